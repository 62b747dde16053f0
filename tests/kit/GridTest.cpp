/*
 * Exercises kit::Grid through its own calls, the Qt model behind it and mouse and key events. The
 * grid counts its header as row 0, while the model counts data rows from 0, so the tests add or
 * subtract one when they pass between the two. SetRow and SetCol choose a current cell, and
 * SetText and SetCellBackColor then act on it. Row is where a selected block began and RowSel
 * where it ended, so RowSel may be the smaller. Calling SetCol(0), SetRow(r) and SetColSel(2) in
 * that order selects the whole of row r, as a fill does when it ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "kit/Grid.h"
#include "support/GridGestures.h"

using namespace kit;
using testing_support::BlockOf;
using testing_support::HighlightedRows;

namespace {

// A shown grid of three columns and eight rows, header included. Each cell holds its own
// "row,column", so a mix-up of rows or columns shows in the text read back.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(600, 400);
        grid.SetRows(8);
        // Starts at 0, so the header gets texts as well. The current cell is left at row 7, column
        // 2, so tests choose their own cell first.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 3; ++c) {
                grid.SetRow(r);
                grid.SetCol(c);
                grid.SetText(QStringLiteral("%1,%2").arg(r).arg(c));
            }
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // Takes a row of the model, one less than the grid's row. The model gives the alignment flags
    // as an int.
    Qt::Alignment CellAlignment(int modelRow, int col) const {
        return Qt::Alignment(grid.model()->index(modelRow, col).data(Qt::TextAlignmentRole).toInt());
    }
    Qt::Alignment HeaderAlignment(int col) const {
        return Qt::Alignment(grid.model()->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    }
    // A point five pixels into column 1 and half a row down, in viewport coordinates. It takes the
    // height of the first data row for every row, so it relies on equal heights. Row 0, the
    // header, has no such point.
    QPoint RowCentre(int row) const {
        return QPoint(grid.columnViewportPosition(1) + 5, grid.rowViewportPosition(row - 1) + grid.rowHeight(0) / 2);
    }
    Grid grid{3};
};

TEST_F(GridTest, RowZeroIsTheHeaderAndCellsAreAddressedByRowAndCol) {
    grid.SetRow(0);
    grid.SetCol(2);
    EXPECT_EQ("0,2", grid.Text());
    EXPECT_EQ("0,2", grid.model()->headerData(2, Qt::Horizontal).toString());
    grid.SetRow(3);
    grid.SetCol(1);
    EXPECT_EQ("3,1", grid.Text());
    // Grid row 3 is model row 2, because the model leaves out the header.
    EXPECT_EQ("3,1", grid.model()->index(2, 1).data().toString());
    EXPECT_EQ(8, grid.Rows());
}

TEST_F(GridTest, AlignmentOfColumnZeroAndItsHeaderFollowTheirOwnSettings) {
    // Column -1 stands for every column, headers included; the next two calls then set column 0
    // apart. By the checks below, 4 centres and 7 aligns right, so column 0 has right-aligned
    // cells under a centred header.
    grid.SetColAlignment(-1, 4);
    grid.SetColAlignment(0, 7);
    grid.SetFixedAlignment(0, 4);
    EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, HeaderAlignment(0));
    EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, CellAlignment(0, 0));
    EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, CellAlignment(4, 0 + 1));
    EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, HeaderAlignment(2));
    // Cells written after the setting take it too.
    grid.SetRows(10);
    grid.SetRow(9);
    grid.SetCol(0);
    grid.SetText("new");
    EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, CellAlignment(8, 0));
}

TEST_F(GridTest, ADragUpwardsReadsRowWhereItBeganAndRowSelWhereItEnded) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, RowCentre(5));
    // The event names no button as its cause but the left one as held, which is what makes the
    // move a drag.
    QMouseEvent move(QEvent::MouseMove, RowCentre(3), grid.viewport()->mapToGlobal(RowCentre(3)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, RowCentre(3));
    EXPECT_EQ(5, grid.Row());
    EXPECT_EQ(3, grid.RowSel());

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(6));
    EXPECT_EQ(6, grid.Row());
    EXPECT_EQ(6, grid.RowSel());

    // A shift-click extends the block from where it began.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(2));
    EXPECT_EQ(6, grid.Row());
    EXPECT_EQ(2, grid.RowSel());
    // So do shifted arrow keys; a plain arrow starts a new block.
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(6, grid.Row());
    EXPECT_EQ(3, grid.RowSel());
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(4, grid.Row());
    EXPECT_EQ(4, grid.RowSel());
}

// What the grid highlights is always the block that Row and RowSel give the screen, whole rows of it, after
// every gesture of the mouse and the keys; Ctrl neither adds rows to a block nor selects everything.
TEST_F(GridTest, EveryGestureLeavesExactlyTheBlockFromRowToRowSelHighlighted) {
    for (const testing_support::GridGesture& g : testing_support::GridGestures()) {
        SCOPED_TRACE(g.name);
        // The gestures share one grid and each leaves a block behind, so every one starts again
        // from row 1 selected alone.
        grid.SetCol(0);
        grid.SetRow(1);
        grid.SetColSel(2);
        g.act(&grid);
        EXPECT_EQ(g.row, grid.Row());
        EXPECT_EQ(g.rowSel, grid.RowSel());
        EXPECT_EQ(BlockOf(&grid), HighlightedRows(&grid));
        // Checks that the row is selected across all its columns; r - 1 is its model row.
        for (int r : BlockOf(&grid)) EXPECT_TRUE(grid.selectionModel()->isRowSelected(r - 1, {})) << "row " << r;
        EXPECT_TRUE(grid.hasFocus()) << "a click gives the grid the focus";
    }
}

// A block extended from the keyboard begins at the row the program selected last, not at a row the user
// clicked before it.
TEST_F(GridTest, ShiftArrowsAfterAFillExtendTheBlockTheFillSelected) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(5));
    grid.SetCol(0);
    grid.SetRow(1);
    grid.SetColSel(2);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(1, grid.Row());
    EXPECT_EQ(2, grid.RowSel());
    EXPECT_EQ((std::vector<int>{1, 2}), HighlightedRows(&grid));
    // The rows of a block that a smaller grid no longer has are no longer selected.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{3, 4, 5}), HighlightedRows(&grid));
    // Four rows leave data rows 1 to 3, so the block from 3 to 5 is cut down to row 3.
    grid.SetRows(4);
    EXPECT_EQ(3, grid.Row());
    EXPECT_EQ(3, grid.RowSel());
    EXPECT_EQ((std::vector<int>{3}), HighlightedRows(&grid));
}

TEST(GridScrollTest, ABlockDraggedOrExtendedBeyondTheRowsInViewScrollsAndStaysWhatTheScreenGets) {
    QWidget window;
    window.resize(400, 300);
    Grid grid(3, &window);
    grid.resize(300, 150);
    grid.SetRows(201);
    for (int r = 1; r <= 200; ++r) {
        QString cells[3] = {QString::number(r), QString(), QString()};
        grid.SetRowTexts(r, cells);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The model row at the bottom pixel, plus one for the header; a row only partly in view
    // counts. The two checks below make sure that row 2 can be pressed and that many of the 200
    // rows are left to scroll to.
    const int lastInView = grid.rowAt(grid.viewport()->height() - 1) + 1;
    ASSERT_GT(lastInView, 2);
    ASSERT_LT(lastInView, 30);

    const QPoint row2 = grid.visualRect(grid.model()->index(1, 0)).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, row2);
    // Ten pixels under the viewport. The wait that follows runs the event loop with the button
    // still held, which lets the scrolling continue after this single move.
    const QPoint below(row2.x(), grid.viewport()->height() + 10);
    QMouseEvent move(QEvent::MouseMove, below, grid.viewport()->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::qWait(400);  // the pointer stays below the grid: the grid goes on scrolling
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(2, grid.Row());
    // More than one row past the last in view, so the grid went on scrolling and did not just step
    // once.
    EXPECT_GT(grid.RowSel(), lastInView + 1);
    EXPECT_EQ(BlockOf(&grid), HighlightedRows(&grid));
    EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.model()->index(grid.RowSel() - 1, 0))))
        << "the end of the block is in view";

    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(2, grid.Row());
    EXPECT_EQ(200, grid.RowSel());
    EXPECT_EQ(BlockOf(&grid), HighlightedRows(&grid));
    QTest::keyClick(&grid, Qt::Key_PageUp, Qt::ShiftModifier);
    // How far a page goes depends on the row height, so only the limits are checked: the end has
    // moved up but is still below row 2, where the block began.
    EXPECT_LT(grid.RowSel(), 200);
    EXPECT_GT(grid.RowSel(), 2);
    EXPECT_EQ(BlockOf(&grid), HighlightedRows(&grid));
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(1, grid.Row());
    EXPECT_EQ(1, grid.RowSel());
    EXPECT_EQ((std::vector<int>{1}), HighlightedRows(&grid));
}

TEST_F(GridTest, AFillEndsWithTheFirstDataRowSelected) {
    grid.SetCol(0);
    grid.SetRow(1);
    grid.SetColSel(2);
    EXPECT_EQ(1, grid.Row());
    EXPECT_EQ(1, grid.RowSel());
    const QItemSelection ranges = grid.selectionModel()->selection();
    // One range, not a piece for each cell. The ASSERT also guards the reads of ranges[0] below.
    ASSERT_EQ(1, ranges.size());
    EXPECT_EQ(0, ranges[0].top());
    EXPECT_EQ(0, ranges[0].bottom());
    EXPECT_EQ(0, ranges[0].left());
    EXPECT_EQ(2, ranges[0].right());
}

TEST_F(GridTest, RowsOneLeavesTheHeaderAndGrowingAgainGivesEmptyRows) {
    // The count includes the header, so one row means an empty model.
    grid.SetRows(1);
    EXPECT_EQ(1, grid.Rows());
    EXPECT_EQ(0, grid.model()->rowCount());
    grid.SetRow(0);
    grid.SetCol(0);
    EXPECT_EQ("0,0", grid.Text()) << "the header row stays";
    // Rows 1 to 3 had texts before the shrink; they must come back empty, not with their old
    // cells.
    grid.SetRows(4);
    EXPECT_EQ(4, grid.Rows());
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ("", grid.CellText(r, c));
}

TEST_F(GridTest, ClearEmptiesEveryCellHeaderIncluded) {
    grid.SetRow(2);
    grid.SetCol(1);
    grid.SetCellBackColor(Qt::blue);
    grid.Clear();
    // Goes from row 0 to take in the header. Clear empties the texts but keeps all eight rows.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ("", grid.CellText(r, c));
    EXPECT_EQ(8, grid.Rows());
}

TEST_F(GridTest, ColWidthSetsOneOrEveryColumnAndZeroHides) {
    // Widths are given in twips, 15 to a pixel here: 1500 gives 100 pixels and 750 gives 50.
    grid.SetColWidth(-1, 1500);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(100, grid.columnWidth(c));
    grid.SetColWidth(1, 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    // A width other than 0 must also bring a hidden column back.
    grid.SetColWidth(1, 750);
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(50, grid.columnWidth(1));
    EXPECT_DOUBLE_EQ(600 * 15.0, grid.WidthTw());
}

TEST_F(GridTest, CellBackColorColoursOnlyTheCurrentCell) {
    grid.SetRow(2);
    grid.SetCol(0);
    grid.SetCellBackColor(QColor(91, 116, 215));
    EXPECT_EQ(QColor(91, 116, 215), grid.model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>());
    // An invalid value means that the cell has no colour of its own. The neighbours to the right
    // and below are checked, so a colour spread over a row or column would be noticed.
    EXPECT_FALSE(grid.model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(grid.model()->index(2, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(GridTest, TheUserCannotEditCells) {
    grid.SetRow(1);
    grid.SetCol(0);
    // The double click lands in column 1 while the code chose column 0, so both cells are checked
    // after the typing.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(1));
    QTest::keyClicks(&grid, "zz");
    EXPECT_EQ("1,1", grid.CellText(1, 1));
    EXPECT_EQ("1,0", grid.CellText(1, 0));
}

}  // namespace

namespace {

// A grid of three columns and rows rows, each cell "r,c", written while it is hidden, as the fills do.
void FillHidden(Grid& grid, int rows) {
    // The grid is still hidden on return, so callers can write more cells before they show it. The
    // header row is not written.
    grid.hide();
    grid.SetRows(rows);
    for (int r = 1; r < rows; ++r) {
        QString cells[3] = {QStringLiteral("%1,0").arg(r), QStringLiteral("%1,1").arg(r),
                            QStringLiteral("%1,2").arg(r)};
        grid.SetRowTexts(r, cells);
    }
}

TEST(GridFillTest, CellsAndSelectionWrittenWhileHiddenShowWhenTheGridShowsAgain) {
    QWidget window;
    window.resize(400, 300);
    Grid grid(3, &window);
    grid.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid.SetRows(4);
    grid.SetRow(1);
    grid.SetCol(0);
    // This text is in the grid while it is shown, so a view that kept its old content through the
    // hidden fill would differ from the fresh grid compared below.
    grid.SetText("old");
    QApplication::processEvents();

    FillHidden(grid, 5000);
    grid.SetRow(2);
    grid.SetCol(1);
    grid.SetText("written");
    grid.show();
    // The selection is made after show but before events are processed, so it must hold even
    // though the grid has not yet had its turn to update.
    grid.SetCol(0);
    grid.SetRow(3);
    grid.SetColSel(2);
    QApplication::processEvents();
    EXPECT_EQ(5000, grid.Rows());
    EXPECT_EQ("1,0", grid.CellText(1, 0));
    EXPECT_EQ("written", grid.CellText(2, 1));
    EXPECT_EQ("4999,2", grid.CellText(4999, 2));
    EXPECT_EQ(3, grid.Row());
    EXPECT_EQ(3, grid.RowSel());
    const QItemSelection selected = grid.selectionModel()->selection();
    ASSERT_EQ(1, selected.size());
    EXPECT_EQ(2, selected[0].top());
    EXPECT_EQ(2, selected[0].bottom());
    EXPECT_EQ(2, selected[0].right());

    // The cells show as in a grid given the same cells from the start.
    Grid fresh(3, &window);
    // The same place and size, so that the two viewports can be compared pixel by pixel.
    fresh.setGeometry(grid.geometry());
    FillHidden(fresh, 5000);
    fresh.SetRow(2);
    fresh.SetCol(1);
    fresh.SetText("written");
    fresh.show();
    fresh.SetCol(0);
    fresh.SetRow(3);
    fresh.SetColSel(2);
    fresh.raise();
    QApplication::processEvents();
    // Neither draws the focus frame of the current cell.
    grid.setFocusPolicy(Qt::NoFocus);
    fresh.setFocusPolicy(Qt::NoFocus);
    grid.clearFocus();
    QApplication::processEvents();
    // grab draws each widget by itself, so it does not matter that the fresh grid lies on top of
    // the other.
    EXPECT_EQ(fresh.viewport()->grab().toImage(), grid.viewport()->grab().toImage());
}

TEST(GridFillTest, ASelectionMadeFromCodeBeforeTheGridFirstShowsIsShownWithIt) {
    QWidget window;
    Grid grid(3, &window);
    FillHidden(grid, 10);
    grid.show();  // its window is not shown yet
    grid.SetCol(0);
    grid.SetRow(1);
    grid.SetColSel(2);
    EXPECT_EQ(1, grid.Row());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QItemSelection selected = grid.selectionModel()->selection();
    ASSERT_EQ(1, selected.size());
    EXPECT_EQ(0, selected[0].top());
    EXPECT_EQ(0, selected[0].left());
    EXPECT_EQ(2, selected[0].right());
    // The current cell must move with the selection, as the arrow keys start from it.
    EXPECT_EQ(0, grid.currentIndex().row());
}

TEST(GridFillTest, ShrinkingDropsTheRowsWithTheirColoursAndWidthsReadBackInTwips) {
    Grid grid(3);
    grid.SetRows(6);
    grid.SetRow(5);
    grid.SetCol(2);
    grid.SetCellBackColor(Qt::red);
    grid.SetText("x");
    EXPECT_EQ(QColor(Qt::red), grid.CellBackColour(5, 2));
    // Leaves rows 0 to 2, so the current row, which was 5, moves to the new last row.
    grid.SetRows(3);
    EXPECT_EQ(2, grid.Row());
    grid.SetRows(6);
    // Row 5 exists again but is a new row: neither the red nor the "x" may return.
    EXPECT_FALSE(grid.CellBackColour(5, 2).isValid());
    EXPECT_EQ("", grid.CellText(5, 2));
    grid.SetColWidth(-1, 639);
    grid.SetColWidth(0, 840);
    EXPECT_EQ(840, grid.ColWidthTw(0));
    EXPECT_EQ(639, grid.ColWidthTw(2));
    // 639 twips are 42.6 pixels, shown as 43. Reading the width back gives 639 and not 43 times
    // 15, which is 645, so the width in twips is kept as it was set and not worked out from the
    // pixels.
    EXPECT_EQ(43, grid.columnWidth(2));
    grid.SetRow(0);
    grid.SetCol(1);
    grid.SetText("head");
    EXPECT_EQ("head", grid.CellText(0, 1));
    EXPECT_EQ("head", grid.model()->headerData(1, Qt::Horizontal).toString());
}

TEST(GridFillTest, TabLeavesTheGridForTheNextControl) {
    QWidget window;
    // The window owns both widgets, and the grid is made first because Qt's Tab order follows the
    // order of creation.
    auto* grid = new Grid(3, &window);
    auto* next = new QPushButton("next", &window);
    next->move(0, 250);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid->SetRows(4);
    grid->setFocus(Qt::TabFocusReason);
    // By default a Qt table uses Tab to step from cell to cell; this grid has to let it through,
    // even with rows still to step to.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(next, QApplication::focusWidget());
}

}  // namespace
