/*
 * Moves generated entries into the screen's grid and reads them back out as numbers. FillEntryGrid
 * sizes the grid and writes a header row and one row per entry through Write, which selects a cell
 * and sets its text. GridEntries takes the balls from the same cells, so a caller stores what the
 * grid shows.
 */
#include "generator/EntryGrid.h"

#include <cmath>

#include "kit/Grid.h"
#include "kit/Texts.h"
#include "lottery/BallColours.h"
#include "lottery/Numbers.h"

namespace generator {
namespace {

constexpr int EntryColumn = 1, FirstBallColumn = 2;

void Write(kit::Grid& grid, int row, int col, const QString& text) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText(text);
}

}  // namespace

// Clears and resizes first, then writes cell by cell while the grid is hidden. An empty table
// leaves just the header row.
void FillEntryGrid(kit::Grid& grid, const EntryTable& table, int scrollBarWidth) {
    const int n = int(table.size());
    grid.Clear();
    grid.SetRows(n + 1);
    grid.SetColWidth(-1, int(std::lround((grid.WidthTw() - scrollBarWidth) / 7)));
    // Must follow the width set for column -1, so that the hidden column ends at zero.
    grid.SetColWidth(0, 0);
    grid.SetColAlignment(-1, kit::Grid::CenterCenter);
    grid.setVisible(false);
    grid.SetFixedAlignment(0, kit::Grid::CenterCenter);

    Write(grid, 0, EntryColumn, kit::EntryColumnHeading);
    for (int j = 1; j <= 6; ++j) Write(grid, 0, FirstBallColumn + j - 1, kit::BallCaption(j));
    for (int e = 1; e <= n; ++e) {
        Write(grid, e, EntryColumn, QString::number(e));
        // Colours the cell that the Write above left current, so no other Write may come between
        // them.
        grid.SetCellBackColor(lottery::EntryNumberCellColour);
        for (int j = 0; j < 6; ++j)
            Write(grid, e, FirstBallColumn + j, QString::number(table[size_t(e - 1)][size_t(j)]));
    }
    grid.Refresh();
    grid.setVisible(true);
    grid.scrollToTop();
}

std::vector<std::array<double, 6>> GridEntries(kit::Grid& grid) {
    std::vector<std::array<double, 6>> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        std::array<double, 6> balls{};
        for (int c = 1; c <= 6; ++c) {
            grid.SetRow(r);
            // Ball c stands one column to the right of its number: ball 1 in column 2, ball 6 in
            // column 7.
            grid.SetCol(c + 1);
            balls[size_t(c - 1)] = lottery::TextToNumber(grid.Text());
        }
        rows.push_back(balls);
    }
    return rows;
}

}  // namespace generator
