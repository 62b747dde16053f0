#pragma once

#include <QItemSelectionModel>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kit/Grid.h"
#include "support/Gestures.h"

// The ways a user selects rows of a grid with the mouse and the keys, each with the block of rows it must leave
// selected, for the tests of the screens that act on the rows selected.
namespace testing_support {

struct GridGesture {
    std::string name;
    std::function<void(kit::Grid*)> act;
    int row;     // Row afterwards: where the block began
    int rowSel;  // RowSel afterwards: where it ended
};

// The middle of a data row's first seen cell, the row scrolled into view first.
inline QPoint GridRowPoint(kit::Grid* grid, int row) {
    const QModelIndex cell = grid->model()->index(row - 1, grid->isColumnHidden(0) ? 1 : 0);
    grid->scrollTo(cell);
    return grid->visualRect(cell).center();
}

// The gestures on a grid of at least five data rows. A click gives the grid the focus, so the keys that follow
// one reach the grid.
inline std::vector<GridGesture> GridGestures() {
    auto click = [](int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [=](kit::Grid* g) { ClickGridRow(g, row, mods); };
    };
    auto then = [](std::function<void(kit::Grid*)> a, std::function<void(kit::Grid*)> b) {
        return [=](kit::Grid* g) {
            a(g);
            b(g);
        };
    };
    auto keys = [](int key, Qt::KeyboardModifiers mods, int times) {
        return [=](kit::Grid* g) {
            for (int k = 0; k < times; ++k) QTest::keyClick(g, Qt::Key(key), mods);
        };
    };
    const auto shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    return {
        {"click", click(3), 3, 3},
        {"double click",
         [](kit::Grid* g) { QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, GridRowPoint(g, 4)); }, 4, 4},
        {"Shift+click downwards", then(click(2), click(4, shift)), 2, 4},
        {"Shift+click upwards", then(click(4), click(2, shift)), 4, 2},
        {"drag downwards", [](kit::Grid* g) { DragGridRows(g, 1, 3); }, 1, 3},
        {"drag upwards", [](kit::Grid* g) { DragGridRows(g, 5, 4); }, 5, 4},
        {"drag down and back",
         [](kit::Grid* g) {
             DragGridRows(g, {2, 5, 3});
         },
         2, 3},
        {"Ctrl+click further down", then(click(2), click(4, ctrl)), 4, 4},
        {"Ctrl+click the next row", then(click(3), click(4, ctrl)), 4, 4},
        {"Ctrl+click after a block", then([](kit::Grid* g) { DragGridRows(g, 1, 2); }, click(5, ctrl)), 5, 5},
        {"Ctrl+Shift+click", then(click(2), click(4, shift | ctrl)), 2, 4},
        {"Ctrl+A", then(click(3), keys(Qt::Key_A, ctrl, 1)), 3, 3},
        {"Ctrl+A after a block", then([](kit::Grid* g) { DragGridRows(g, 1, 2); }, keys(Qt::Key_A, ctrl, 1)), 1, 2},
        {"Ctrl+Space", then(click(3), keys(Qt::Key_Space, ctrl, 1)), 3, 3},
        {"Shift+Down", then(click(1), keys(Qt::Key_Down, shift, 2)), 1, 3},
        {"Shift+Up", then(click(5), keys(Qt::Key_Up, shift, 1)), 5, 4},
        {"Shift+Down then Shift+Up past the start",
         then(click(3), then(keys(Qt::Key_Down, shift, 1), keys(Qt::Key_Up, shift, 3))), 3, 1},
        {"Down", then(click(2), keys(Qt::Key_Down, Qt::NoModifier, 2)), 4, 4},
        {"Ctrl+Down", then(click(2), keys(Qt::Key_Down, ctrl, 1)), 3, 3},
        {"a typed digit", then(click(2), [](kit::Grid* g) { QTest::keyClicks(g, QStringLiteral("4")); }), 2, 2},
        {"right click",
         then(click(2),
              [](kit::Grid* g) { QTest::mouseClick(g->viewport(), Qt::RightButton, {}, GridRowPoint(g, 4)); }),
         2, 2},
    };
}

// The grid rows (from 1) that show selected, in order.
inline std::vector<int> HighlightedRows(const kit::Grid* grid) {
    std::set<int> rows;
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes()) rows.insert(i.row() + 1);
    return {rows.begin(), rows.end()};
}

// The block from Row to RowSel, in order.
inline std::vector<int> BlockOf(const kit::Grid* grid) {
    std::vector<int> rows;
    for (int r = std::min(grid->Row(), grid->RowSel()); r <= std::max(grid->Row(), grid->RowSel()); ++r)
        rows.push_back(r);
    return rows;
}

}  // namespace testing_support
