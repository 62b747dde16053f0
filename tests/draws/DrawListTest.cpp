/*
 * Drives the screen that lists stored main and Thunderball draws through its two grids and their
 * View, Edit and Delete buttons. A test hands SQL to the DrawList fixture, which prepares a draw
 * file and opens the list; the test then makes mouse or key gestures and compares what it sees. Up
 * to three copies of the data are checked against each other: the rows in the file, the recordsets
 * in memory and the cells of the grid. Replies to message boxes are queued before the click that
 * raises them. Grid row 0 is the header, so draws start at row 1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "app/frmmain.h"
#include "draws/DrawListScreen.h"
#include "draws/DrawRecordsDriver.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Rows.h"
#include "store/Schema.h"
#include "store/Walks.h"
#include "support/GridGestures.h"
#include "support/StoredRows.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

using kit::MsgAnswer;

// The question takes the singular for one selected row and the plural for a block, so these texts
// also tell a test how many rows the screen believed were selected. The line break inside is part
// of the text expected.
const QString kDeleteOneMain = QStringLiteral("Are you sure you want to\r\ndelete this main draw?");
const QString kDeleteSeveralMain = QStringLiteral("Are you sure you want to\r\ndelete these main draws?");
const QString kDeleteOneThunderball = QStringLiteral("Are you sure you want to\r\ndelete this thunderball draw?");
const QString kDeleteSeveralThunderball = QStringLiteral("Are you sure you want to\r\ndelete these thunderball draws?");

// Five main draws, listed newest first: keys 5, 3, 4, 2, 1 (two of them on one date, the later key first).
std::vector<StoredDraw> MainDraws() {
    // Each entry is the key, the date, then the strings of the columns after the weekday: six
    // balls, the bonus, the machine and the ball set. Draw 2 has "07" with its leading zero, to
    // show that the grid keeps the text as stored, and draw 4 has an empty machine and ball set.
    return {{1, {2015, 9, 30}, {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}},
            {2, {2015, 10, 3}, {"07", "12", "23", "34", "41", "45", "9", "MERLIN", "2"}},
            {3, {2015, 10, 7}, {"10", "11", "12", "13", "14", "15", "16", "LANCELOT", "3"}},
            {4, {2015, 10, 7}, {"20", "21", "22", "23", "24", "25", "26", "", ""}},
            {5, {2015, 10, 10}, {"30", "31", "32", "33", "34", "35", "36", "GUINEVERE", "8"}}};
}
// Draws 3 and 4 share 7 October 2015, and the higher key comes first, so 4 precedes 3. Grid row r
// shows the entry at index r - 1: row 2 is draw 4 and row 4 is draw 2.
const std::vector<qint64> kMainListOrder{5, 4, 3, 2, 1};

std::vector<StoredDraw> ThunderballDraws() {
    // Six strings here: five balls and the Thunderball. The dates rise with the keys, so the list
    // shows 3, 2, 1, and draw 3 on grid row 1 carries the leading zero in "01".
    return {{1, {2015, 10, 2}, {"1", "2", "3", "4", "5", "6"}},
            {2, {2015, 10, 7}, {"6", "7", "8", "9", "10", "11"}},
            {3, {2015, 10, 9}, {"01", "12", "20", "33", "34", "14"}}};
}

// The two SQL scripts are simply joined, so tests can append further statements such as a trigger
// to the result.
QString AllDraws() { return InsertMainDraws(MainDraws()) + InsertThunderballDraws(ThunderballDraws()); }

// A key that is not in the list gives an empty draw instead of a failure, so the orders handed to
// Listed must name keys that are present.
StoredDraw Draw(const std::vector<StoredDraw>& draws, qint64 id) {
    for (const StoredDraw& d : draws)
        if (d.id == id) return d;
    return {};
}

// Builds the rows a grid is expected to show: order gives the keys from the top row down, and
// columns the number of cells. That is 9 for main draws (date, day, six balls, bonus) and 8 for
// Thunderball draws, whose ninth cell the caller adds as an empty string.
std::vector<QStringList> Listed(const std::vector<StoredDraw>& draws, const std::vector<qint64>& order, int columns) {
    std::vector<QStringList> rows;
    for (qint64 id : order) rows.push_back(ListedRow(Draw(draws, id), columns));
    return rows;
}

// The keys of a table's or list's rows as the file holds them.
std::vector<qint64> Keys(const std::vector<QStringList>& rows) {
    // The key is the first column of a stored row. It is parsed straight to a 64-bit integer,
    // without passing through a double, so keys above 2^53 keep every digit. Text that is no whole
    // number would become 0, which is why the tests with odd keys compare whole rows instead.
    std::vector<qint64> keys;
    for (const QStringList& r : rows) keys.push_back(r[0].toLongLong());
    return keys;
}

// The fixture shared by the list tests: a program running on a prepared file with the list, panel
// 10, open. Button and Label look up that panel's widgets by object name.
struct DrawList {
    explicit DrawList(const QString& prepare = AllDraws(), int scrollBarWidth = 255) : d(prepare) {
        // This must come before OpenList, because the column widths are worked out from the grid
        // width less this value. Set afterwards, it would come too late for the layout the tests
        // measure.
        d.Window()->Vars().mScrollBarWidth = qint16(scrollBarWidth);
        d.OpenList();
    }
    QPushButton* Button(const char* name) const { return d.Get<QPushButton>(10, name); }
    QLabel* Label(const char* name) const { return d.Get<QLabel>(10, name); }
    DrawRecords d;
};

TEST(DrawListTest, EachGridShowsItsListNewestFirstWithTheFirstRowSelected) {
    DrawList l;
    kit::Grid* main = l.d.MainGrid();
    kit::Grid* thunderball = l.d.ThunderballGrid();
    EXPECT_EQ((QStringList{"Date", "Day", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6", "Bonus"}),
              DrawRecords::GridHeader(main));
    // Both grids have nine columns, but a Thunderball draw fills eight, so the last header is
    // empty.
    EXPECT_EQ((QStringList{"Date", "Day", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Thunderball", ""}),
              DrawRecords::GridHeader(thunderball));
    EXPECT_EQ(Listed(MainDraws(), kMainListOrder, 9), DrawRecords::GridRows(main));
    // Row 4 is draw 2, dated 3 October 2015; the day comes first under the UK date format.
    EXPECT_EQ("03/10/2015", main->CellText(4, 0).toStdString());
    EXPECT_EQ("07", main->CellText(4, 2).toStdString()) << "as stored";
    std::vector<QStringList> thunderballRows = Listed(ThunderballDraws(), {3, 2, 1}, 8);
    // Pads the eight expected cells to the nine that GridRows returns.
    for (QStringList& r : thunderballRows) r << "";
    EXPECT_EQ(thunderballRows, DrawRecords::GridRows(thunderball)) << "column 8 stays empty";

    for (kit::Grid* grid : {main, thunderball}) {
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(1, grid->Row());
        EXPECT_EQ(1, grid->RowSel());
        const QItemSelection selected = grid->selectionModel()->selection();
        // Fatal on purpose: the lines below index the first range, which must exist.
        ASSERT_EQ(1, selected.size());
        // The selection model counts rows without the header, so grid row 1 is model row 0.
        EXPECT_EQ(0, selected[0].top());
        EXPECT_EQ(0, selected[0].bottom());
        EXPECT_EQ(0, selected[0].left());
        // The highlight spans the columns that hold data: 0 to 8 for main draws, and 0 to 7 for
        // Thunderball draws, whose column 8 is empty.
        EXPECT_EQ(grid == main ? 8 : 7, selected[0].right());
    }
    EXPECT_FALSE(l.Label("Label(15)")->isVisible());
    EXPECT_FALSE(l.Label("Label(16)")->isVisible());
    for (const char* b : {"F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton", "F10thunderviewbutton",
                          "F10thundereditbutton", "F10thunderdeletebutton"})
        EXPECT_TRUE(l.Button(b)->isEnabled()) << b;
    EXPECT_EQ("Main Draw", main->accessibleName().toStdString());
    EXPECT_EQ("Thunderball Draw", thunderball->accessibleName().toStdString());
}

TEST(DrawListTest, ColumnWidthsComeFromTheGridWidthLessTheScrollBarRoundedHalfToEven) {
    // The widths are given in column order for both grids. They differ between the grids only in
    // the last two columns, where Thunderball has a wide column 7 in place of a sixth ball.
    struct Case {
        int scrollBarWidth;
        std::vector<int> main;
        std::vector<int> thunderball;
    };
    const Case cases[] = {
        {255, {840, 520, 639, 639, 639, 639, 639, 639, 632}, {840, 520, 639, 639, 639, 639, 639, 1265, 639}},
        // w 5865: w / 9.2 is 637.5, which goes to 638; w 5911: 642.5 goes to 642.
        {270, {838, 519, 638, 638, 638, 638, 638, 638, 631}, {838, 519, 638, 638, 638, 638, 638, 1261, 638}},
        {224, {844, 523, 642, 642, 642, 642, 642, 642, 636}, {844, 523, 642, 642, 642, 642, 642, 1271, 642}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrollBarWidth);
        DrawList l(AllDraws(), c.scrollBarWidth);
        for (const auto& [grid, expected] :
             {std::pair{l.d.MainGrid(), c.main}, {l.d.ThunderballGrid(), c.thunderball}}) {
            // The grid is 6135 wide in the units of the scroll bar width, so a scroll bar of 255
            // leaves 5880, and 5880 / 9.2 = 639.1 gives the 639 of a ball column. If the grid
            // width changed, every expected figure above would have to be worked out again.
            EXPECT_DOUBLE_EQ(6135, grid->WidthTw());
            std::vector<int> widths;
            for (int col = 0; col < 9; ++col) widths.push_back(grid->ColWidthTw(col));
            EXPECT_EQ(expected, widths);
        }
    }
    // The two ties are needed together. 637.5 must go up to 638 and 642.5 down to 642; rounding
    // halves up would give 643 for the second, and rounding them down would give 637 for the
    // first.
    EXPECT_EQ(638, draws::ColumnWidth(5865.0f, 9.2));
    EXPECT_EQ(642, draws::ColumnWidth(5911.0f, 9.2));
}

TEST(DrawListTest, EveryCellIsCentredButTheDatesWhichStandRight) {
    DrawList l;
    for (kit::Grid* grid : {l.d.MainGrid(), l.d.ThunderballGrid()}) {
        // Row 0 is the header, which is centred even above the dates. Rows 1 and 3 are the first
        // and last draws of the shorter Thunderball grid, so the alignment is checked at both ends
        // of the column.
        EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, grid->CellAlignment(0, 0)) << "the header of column 0";
        EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, grid->CellAlignment(1, 0));
        EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, grid->CellAlignment(3, 0));
        for (int col = 1; col < 9; ++col) {
            EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, grid->CellAlignment(0, col)) << col;
            EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, grid->CellAlignment(2, col)) << col;
        }
    }
}

TEST(DrawListTest, AnEmptyListHidesItsGridShowsItsNoticeAndDisablesItsButtons) {
    // Each case empties one list and fills the other, so it proves both that the empty side is
    // switched off and that the other side is untouched by it.
    struct Case {
        const char* what;
        QString prepare;
        const char* notice;
        const char* grid;
        std::vector<const char*> disabled;
        const char* otherGrid;
        std::vector<const char*> enabled;
    };
    const Case cases[] = {
        {"no Thunderball draws",
         InsertMainDraws(MainDraws()),
         "Label(16)",
         "F10Grid2",
         {"F10thunderviewbutton", "F10thundereditbutton", "F10thunderdeletebutton"},
         "F10Grid1",
         {"F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton"}},
        {"no main draws",
         InsertThunderballDraws(ThunderballDraws()),
         "Label(15)",
         "F10Grid1",
         {"F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton"},
         "F10Grid2",
         {"F10thunderviewbutton", "F10thundereditbutton", "F10thunderdeletebutton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList l(c.prepare);
        EXPECT_TRUE(l.Label(c.notice)->isVisible());
        EXPECT_FALSE(l.d.Get<kit::Grid>(10, c.grid)->isVisible());
        // One row means the header alone: the hidden grid holds no leftover draws.
        EXPECT_EQ(1, l.d.Get<kit::Grid>(10, c.grid)->Rows());
        for (const char* b : c.disabled) EXPECT_FALSE(l.Button(b)->isEnabled()) << b;
        EXPECT_TRUE(l.d.Get<kit::Grid>(10, c.otherGrid)->isVisible());
        for (const char* b : c.enabled) EXPECT_TRUE(l.Button(b)->isEnabled()) << b;
    }
    // The wording of the notices is checked apart from their visibility, with a fresh program for
    // each empty list.
    DrawList l(InsertMainDraws(MainDraws()));
    EXPECT_EQ("There are no Thunderball draws stored.", l.Label("Label(16)")->text().toStdString());
    DrawList m(InsertThunderballDraws(ThunderballDraws()));
    EXPECT_EQ("There are no main draws stored.", m.Label("Label(15)")->text().toStdString());
}

TEST(DrawListTest, ANullColumnShowsEmptyAndADateTheFileHoldsAsTextShowsAsItStands) {
    // The null strings stand at the second ball and the bonus of the main draw, and the
    // Thunderball row has a NULL in its last column. The text 'sometime' cannot be read as a date,
    // so the cell must show it unchanged instead of going blank.
    DrawList l(InsertMainDraws({{1, {2015, 10, 7}, {"1", QString(), "3", "4", "5", "6", QString(), "", ""}}}) +
               "INSERT INTO ukthunder VALUES (1,'sometime','Fri','1','2','3','4','5',NULL);");
    EXPECT_EQ((std::vector<QStringList>{{"07/10/2015", "Wed", "1", "", "3", "4", "5", "6", ""}}),
              DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ((std::vector<QStringList>{{"sometime", "Fri", "1", "2", "3", "4", "5", "", ""}}),
              DrawRecords::GridRows(l.d.ThunderballGrid()));
}

TEST(DrawListTest, DeletingTheOnlyDrawLeavesTheNoticeAndDisabledButtons) {
    DrawList l(InsertMainDraws({MainDraws()[0]}) + InsertThunderballDraws(ThunderballDraws()));
    {
        ScriptedMessages answers;
        // Queued before the click, because the click runs the whole delete, its question and its
        // closing message included, before it returns. The order of the Expect calls is the order
        // in which the boxes must appear.
        answers.Expect(kDeleteOneMain, MsgAnswer::Yes).Expect("Deleted");
        ClickOn(l.Button("F10maindeletebutton"));
    }
    EXPECT_TRUE(l.d.Rows("ukmain").empty());
    // ukmainlist is a view over ukmain that supplies the newest-first order, so it empties
    // together with the table.
    EXPECT_TRUE(l.d.Rows("ukmainlist").empty());
    EXPECT_FALSE(l.d.MainGrid()->isVisible());
    EXPECT_EQ(1, l.d.MainGrid()->Rows());
    EXPECT_TRUE(l.Label("Label(15)")->isVisible());
    for (const char* b : {"F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton"})
        EXPECT_FALSE(l.Button(b)->isEnabled()) << b;
    // The other game must be left alone: its three draws stay in the file and, less the header
    // row, in its grid.
    EXPECT_EQ(3u, l.d.Rows("ukthunder").size());
    EXPECT_EQ(3, l.d.ThunderballGrid()->Rows() - 1);
}

TEST(DrawListTest, ABlockSelectedUpwardsOrDownwardsDeletesExactlyItsDrawsAndTheGridIsFilledAgain) {
    // The row where the drag starts and the row where it ends. Row() keeps the start and RowSel()
    // the end, so for 4 to 2 the start is the larger number and a delete that counted upwards from
    // Row() would miss the block.
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{4, 2}, Case{2, 4}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        DrawList l;
        DragGridRows(l.d.MainGrid(), c.from, c.to);
        EXPECT_EQ(c.from, l.d.MainGrid()->Row());
        EXPECT_EQ(c.to, l.d.MainGrid()->RowSel());
        {
            ScriptedMessages answers;
            answers.Expect(kDeleteSeveralMain, MsgAnswer::Yes).Expect("Deleted");
            ClickOn(l.Button("F10maindeletebutton"));
        }
        // Rows 2 to 4 showed the draws 4, 3 and 2.
        const std::vector<qint64> left{5, 1};
        // The table comes back in key order, 1 then 5, while the list below gives the newest
        // first, 5 then 1.
        EXPECT_EQ((std::vector<qint64>{1, 5}), Keys(l.d.Rows("ukmain")));
        EXPECT_EQ(left, Keys(l.d.Rows("ukmainlist")));
        EXPECT_EQ(Listed(MainDraws(), left, 9), DrawRecords::GridRows(l.d.MainGrid()));
        // After the refill the selection returns to the first row, as when the list was opened, so
        // it does not point at rows that are gone.
        EXPECT_EQ(1, l.d.MainGrid()->Row());
        EXPECT_EQ(1, l.d.MainGrid()->RowSel());
        EXPECT_EQ((QStringList{"Date", "Day", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6", "Bonus"}),
                  DrawRecords::GridHeader(l.d.MainGrid()));
        // 639 is the ball column's width for the fixture's default scroll bar width of 255.
        // Filling the grid again must not reset it.
        EXPECT_EQ(639, l.d.MainGrid()->ColWidthTw(2)) << "the layout stays";
        EXPECT_EQ(3u, l.d.Rows("ukthunder").size());
    }
}

// The keys of the draws at grid rows first to last of a list in the order given.
std::vector<qint64> KeysOfRows(const std::vector<qint64>& order, int first, int last) {
    // Turns 1-based, inclusive grid rows into a half-open iterator range. With the order 5, 4, 3,
    // 2, 1, rows 2 to 4 run from index 1 up to but not including index 4, giving 4, 3, 2.
    return {order.begin() + (first - 1), order.begin() + last};
}

// Every way of selecting rows: the rows highlighted are the rows "View in Detail" and "Delete" act on, in both
// grids, and the record sets then hold exactly what the file holds.
TEST(DrawListTest, TheDrawsViewedAndDeletedAreTheRowsTheGridHighlightsWhateverTheGesture) {
    for (const GridGesture& g : GridGestures()) {
        for (const bool main : {true, false}) {
            SCOPED_TRACE(g.name + (main ? " on the main draws" : " on the Thunderball draws"));
            std::vector<StoredDraw> thunderball = ThunderballDraws();
            // Two more draws bring the Thunderball list to five, as many as the main list, so that
            // the same gestures and their expected row numbers fit both grids.
            thunderball.push_back({4, {2015, 10, 14}, {"2", "4", "6", "8", "10", "12"}});
            thunderball.push_back({5, {2015, 10, 16}, {"3", "5", "7", "9", "11", "13"}});
            DrawList l(InsertMainDraws(MainDraws()) + InsertThunderballDraws(thunderball));
            const std::vector<qint64> order = main ? kMainListOrder : std::vector<qint64>{5, 4, 3, 2, 1};
            kit::Grid* grid = main ? l.d.MainGrid() : l.d.ThunderballGrid();
            QPushButton* view = l.Button(main ? "F10mainviewbutton" : "F10thunderviewbutton");
            QPushButton* del = l.Button(main ? "F10maindeletebutton" : "F10thunderdeletebutton");
            const int detail = main ? 14 : 15;
            store::Recordset& list = main ? *l.d.Mm().UkMainListRs : *l.d.Mm().UkThunderListRs;
            store::Recordset& table = main ? *l.d.Mm().UkMainRs : *l.d.Mm().UkThunderRs;
            const int columns = main ? int(store::MainCol::Count) : int(store::ThunderCol::Count);
            const QString tableName = main ? "ukmain" : "ukthunder";

            g.act(grid);
            // These are fatal because all that follows derives from the selection: with another
            // block selected, the wrong message would be scripted and the wrong rows expected to
            // go.
            ASSERT_EQ(g.row, grid->Row());
            ASSERT_EQ(g.rowSel, grid->RowSel());
            // A gesture may end above its starting row, so the block is put in order before it is
            // used to index the list.
            const int first = std::min(g.row, g.rowSel), last = std::max(g.row, g.rowSel);
            EXPECT_EQ(BlockOf(grid), HighlightedRows(grid));

            {
                ScriptedMessages answers;
                // Viewing takes one draw. With a block selected the screen shows this message and
                // the detail panel must stay closed; with a single row no message is expected.
                if (first != last) answers.Expect("Select only ONE draw.");
                ClickOn(view);
                EXPECT_TRUE(answers.AllShown());
                ASSERT_EQ(first == last, l.d.Panel(detail)->isVisible());
                if (first == last) {
                    // Viewing moves the list's recordset to the chosen draw, so its current key
                    // must be that of the highlighted row: row 1 is order[0].
                    EXPECT_EQ(order[size_t(first - 1)], store::KeyValue(list.Fields(0))) << "the draw shown";
                    // The detail panel has to be left again, because the delete below is made from
                    // the list.
                    ClickOn(l.d.Get<QPushButton>(detail, main ? "F14back" : "F15back"));
                }
            }
            // Neither the refusal nor the trip to the detail panel may move the selection, since
            // the delete that follows acts on it.
            EXPECT_EQ(g.row, grid->Row()) << "the selection stays";
            EXPECT_EQ(g.rowSel, grid->RowSel());

            {
                ScriptedMessages answers;
                answers
                    .Expect(first == last ? (main ? kDeleteOneMain : kDeleteOneThunderball)
                                          : (main ? kDeleteSeveralMain : kDeleteSeveralThunderball),
                            MsgAnswer::Yes)
                    .Expect("Deleted");
                ClickOn(del);
                EXPECT_TRUE(answers.AllShown());
            }
            std::vector<qint64> left = order;
            // The keys are taken out of a copy of the listed order, so what is left is already in
            // the order expected of the list.
            for (qint64 gone : KeysOfRows(order, first, last)) std::erase(left, gone);
            EXPECT_EQ(left, Keys(l.d.Rows(tableName + "list")));
            // The table is read in key order rather than newest first, so the same keys are sorted
            // for the comparison.
            std::vector<qint64> sorted = left;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, Keys(l.d.Rows(tableName)));
            EXPECT_EQ(l.d.Rows(tableName), RecordsetRows(table, columns)) << "the table in memory is the file's";
            EXPECT_EQ(l.d.Rows(tableName + "list"), RecordsetRows(list, columns));
            // One more than the draws left, for the header row.
            EXPECT_EQ(int(left.size()) + 1, grid->Rows());
        }
    }
}

TEST(DrawListTest, NoToTheQuestionAbortsAndChangesNothing) {
    DrawList l;
    ClickGridRow(l.d.ThunderballGrid(), 2);
    // Shift extends the selection from the row clicked before, giving Row() 2 and RowSel() 3, so
    // the plural question is due.
    ClickGridRow(l.d.ThunderballGrid(), 3, Qt::ShiftModifier);
    const auto mainTable = l.d.Rows("ukmain"), thunderTable = l.d.Rows("ukthunder");
    const auto mainGrid = DrawRecords::GridRows(l.d.MainGrid()),
               thunderGrid = DrawRecords::GridRows(l.d.ThunderballGrid());
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteSeveralThunderball, MsgAnswer::No).Expect("Data delete has been aborted.");
        ClickOn(l.Button("F10thunderdeletebutton"));
        // The next pair is queued only after the first click has used up its own. The main grid
        // was never clicked and still has row 1 alone selected from the opening, hence the
        // singular question.
        answers.Expect(kDeleteOneMain, MsgAnswer::No).Expect("Data delete has been aborted.");
        ClickOn(l.Button("F10maindeletebutton"));
    }
    EXPECT_EQ(mainTable, l.d.Rows("ukmain"));
    EXPECT_EQ(thunderTable, l.d.Rows("ukthunder"));
    EXPECT_EQ(mainGrid, DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ(thunderGrid, DrawRecords::GridRows(l.d.ThunderballGrid()));
    // A refusal also keeps the selected block, so the user can go on from where they were.
    EXPECT_EQ(2, l.d.ThunderballGrid()->Row());
    EXPECT_EQ(3, l.d.ThunderballGrid()->RowSel());
}

TEST(DrawListTest, DeletingThunderballDrawsRefillsColumnsZeroToSevenAndLeavesColumnEightEmpty) {
    DrawList l;
    // Row 1 is the newest draw, key 3, which leaves 1 and 2 in the table.
    ClickGridRow(l.d.ThunderballGrid(), 1);
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteOneThunderball, MsgAnswer::Yes).Expect("Deleted");
        ClickOn(l.Button("F10thunderdeletebutton"));
    }
    EXPECT_EQ((std::vector<qint64>{1, 2}), Keys(l.d.Rows("ukthunder")));
    EXPECT_EQ((std::vector<qint64>{2, 1}), Keys(l.d.Rows("ukthunderlist")));
    std::vector<QStringList> rows = Listed(ThunderballDraws(), {2, 1}, 8);
    for (QStringList& r : rows) r << "";
    EXPECT_EQ(rows, DrawRecords::GridRows(l.d.ThunderballGrid()));
    // Row 0 is the header: the refill must not put a title over the empty ninth column either.
    EXPECT_EQ("", l.d.ThunderballGrid()->CellText(0, 8).toStdString());
    EXPECT_EQ(5u, l.d.Rows("ukmain").size());
}

TEST(DrawListTest, ADeleteTheDatabaseRefusesDeletesNothingAndSaysSo) {
    // The file refuses to delete draw 3, the third of the four selected.
    DrawList l(AllDraws() + "CREATE TRIGGER keep3 BEFORE DELETE ON ukmain WHEN old.DrawId = 3 "
                            "BEGIN SELECT RAISE(ABORT, 'draw 3 is kept'); END;");
    const auto table = l.d.Rows("ukmain");
    const auto grid = DrawRecords::GridRows(l.d.MainGrid());
    // Rows 1 to 4 show draws 5, 4, 3 and 2. The protected draw has others on either side of it, so
    // a delete that took them one by one from either end would already have removed some when the
    // refusal came, and those must be back afterwards.
    DragGridRows(l.d.MainGrid(), 1, 4);
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteSeveralMain, MsgAnswer::Yes)
            .Expect("The draws could not be deleted, so nothing has been changed.\r\ndraw 3 is kept");
        ClickOn(l.Button("F10maindeletebutton"));
        // Fatal, as the next line indexes the second message. The question comes first and the
        // error second; the error's last line is the text raised by the trigger.
        ASSERT_EQ(2u, answers.Shown().size());
        EXPECT_EQ(kit::MsgIcon::Critical, answers.Shown()[1].icon);
    }
    EXPECT_EQ(table, l.d.Rows("ukmain"));
    EXPECT_EQ(grid, DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ(5, l.d.Mm().UkMainRs->RecordCount()) << "the table in memory matches the file";
    // The grid is not filled again after a failure, so the block from 1 to 4 is still selected,
    // unlike after a successful delete, which goes back to row 1.
    EXPECT_EQ(1, l.d.MainGrid()->Row());
    EXPECT_EQ(4, l.d.MainGrid()->RowSel());

    // The draws the file lets go still go.
    DragGridRows(l.d.MainGrid(), 4, 5);
    {
        ScriptedMessages answers;
        // Rows 4 and 5 are draws 2 and 1. Draw 2 was in the refused block, so its going now shows
        // that the failure left nothing behind that blocks a later delete.
        answers.Expect(kDeleteSeveralMain, MsgAnswer::Yes).Expect("Deleted");
        ClickOn(l.Button("F10maindeletebutton"));
    }
    EXPECT_EQ((std::vector<qint64>{3, 4, 5}), Keys(l.d.Rows("ukmain")));
    EXPECT_EQ((std::vector<qint64>{5, 4, 3}), Keys(l.d.Rows("ukmainlist")));
    EXPECT_EQ(Listed(MainDraws(), {5, 4, 3}, 9), DrawRecords::GridRows(l.d.MainGrid()));
}

// The first line of the error; the tests append a line break and the particular reason.
const QString kNotDeleted = QStringLiteral("The draws could not be deleted, so nothing has been changed.");

// A delete that cannot find a selected draw in its table, or whose delete the file does not carry out, deletes
// none of the draws and never says "Deleted"; the table in memory still holds what the file holds.
TEST(DrawListTest, ADrawTheTableNoLongerHoldsOrTheFileKeepsStopsTheDeleteWithoutSayingDeleted) {
    struct Case {
        const char* what;
        QString prepare;
        bool removedBehindTheList;
        QString reason;
    };
    // RAISE(IGNORE) makes SQLite skip the row without reporting an error, unlike RAISE(ABORT) in
    // the test before. A statement that ran without error is therefore no proof that the record is
    // gone, and the second case expects the program to notice this.
    const Case cases[] = {
        {"the draw left the table after the list was read", AllDraws(), true,
         "A draw selected is no longer stored as the list shows it."},
        {"the file ignores the delete",
         AllDraws() + "CREATE TRIGGER keep3 BEFORE DELETE ON ukmain WHEN old.DrawId = 3 BEGIN SELECT RAISE(IGNORE); "
                      "END;",
         false, "The database did not delete the record from ukmain."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList l(c.prepare);
        if (c.removedBehindTheList) {
            store::Recordset& table = *l.d.Mm().UkMainRs;
            // The search leaves the table on draw 3, and Delete removes that current record. The
            // list is not read again, so the grid still shows draw 3 on row 3.
            ASSERT_TRUE(store::FindDrawById(table, 3));
            table.Delete();
        }
        // Taken after the removal above, so the file holds four draws in the first case and five
        // in the second; the failed delete must leave just these.
        const auto table = l.d.Rows("ukmain");
        const auto grid = DrawRecords::GridRows(l.d.MainGrid());
        DragGridRows(l.d.MainGrid(), 2, 4);  // the draws 4, 3 and 2
        {
            ScriptedMessages answers;
            answers.Expect(kDeleteSeveralMain, MsgAnswer::Yes).Expect(kNotDeleted + "\r\n" + c.reason);
            ClickOn(l.Button("F10maindeletebutton"));
            EXPECT_TRUE(answers.AllShown());
        }
        EXPECT_EQ(table, l.d.Rows("ukmain")) << "no draw deleted";
        EXPECT_EQ(l.d.Rows("ukmain"), RecordsetRows(*l.d.Mm().UkMainRs, store::MainCol::Count));
        EXPECT_EQ(grid, DrawRecords::GridRows(l.d.MainGrid()));
    }
}

// The list read again after the grid was filled (another program added a draw, so every row moved down one):
// the buttons find that the list's row is no longer the draw the grid row shows and act on none.
TEST(DrawListTest, AListReadAgainSinceTheGridWasFilledIsNotActedOnThroughTheOldRows) {
    DrawList l;
    // Draw 9 is dated 20 October 2015, later than all the others, so it takes the first place in
    // the list once that is read again.
    Exec(l.d.DrawPath(), InsertMainDraws({{9, {2015, 10, 20}, {"5", "6", "7", "8", "9", "10", "11", "", ""}}}));
    l.d.Mm().UkMainRs->Requery();
    // The recordsets now hold six draws while the grid still shows five. Row 2 of the grid shows
    // draw 4, but the second record of the list is now draw 5, so going by row number alone would
    // act on the wrong draw.
    l.d.Mm().UkMainListRs->Requery();
    const auto table = l.d.Rows("ukmain");
    ClickGridRow(l.d.MainGrid(), 2);  // draw 4
    {
        // Nothing is queued: viewing and editing are expected to do nothing here, without a
        // message. Only the delete below explains itself.
        ScriptedMessages none;
        ClickOn(l.Button("F10mainviewbutton"));
        EXPECT_FALSE(l.d.Panel(14)->isVisible()) << "no draw shown in its place";
        ClickOn(l.Button("F10maineditbutton"));
        EXPECT_FALSE(l.d.Panel(16)->isVisible()) << "no draw edited in its place";
    }
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteOneMain, MsgAnswer::Yes)
            .Expect(kNotDeleted + "\r\nA draw selected is no longer stored as the list shows it.");
        ClickOn(l.Button("F10maindeletebutton"));
        EXPECT_TRUE(answers.AllShown());
    }
    EXPECT_EQ(table, l.d.Rows("ukmain"));
    EXPECT_EQ(l.d.Rows("ukmain"), RecordsetRows(*l.d.Mm().UkMainRs, store::MainCol::Count));
}

// Keys beyond the whole numbers a double holds exactly: each delete takes exactly the draw selected.
TEST(DrawListTest, KeysBeyondTwoToTheFiftyThirdDeleteExactlyTheDrawSelected) {
    // 2^53 + 1 has no exact double and rounds to 2^53, so a search through doubles would confuse
    // the first two draws. The third key lies just below the upper limit of a 64-bit integer; as a
    // double it would round up to 2^63, which no longer fits in one.
    const qint64 k53 = qint64(1) << 53, top = std::numeric_limits<qint64>::max() - 7;
    DrawList l(InsertMainDraws({{k53, {2015, 10, 1}, {"1", "2", "3", "4", "5", "6", "7", "", ""}},
                                {k53 + 1, {2015, 10, 2}, {"8", "9", "10", "11", "12", "13", "14", "", ""}},
                                {top, {2015, 10, 3}, {"15", "16", "17", "18", "19", "20", "21", "", ""}}}) +
               InsertThunderballDraws({{k53, {2015, 10, 1}, {"1", "2", "3", "4", "5", "6"}},
                                       {k53 + 1, {2015, 10, 2}, {"7", "8", "9", "10", "11", "12"}}}));
    struct Step {
        bool main;
        int row;
        std::vector<qint64> left;
    };
    // The steps build on each other in one program. The main list starts as top, k53 + 1, k53:
    // deleting row 2 takes k53 + 1, and then row 1 is top, leaving k53. The Thunderball list
    // starts as k53 + 1, k53, so row 1 there is k53 + 1.
    for (const Step& s : {Step{true, 2, {k53, top}}, Step{true, 1, {k53}}, Step{false, 1, {k53}}}) {
        SCOPED_TRACE(s.main ? "main" : "Thunderball");
        ClickGridRow(s.main ? l.d.MainGrid() : l.d.ThunderballGrid(), s.row);
        ScriptedMessages answers;
        answers.Expect(s.main ? kDeleteOneMain : kDeleteOneThunderball, MsgAnswer::Yes).Expect("Deleted");
        ClickOn(l.Button(s.main ? "F10maindeletebutton" : "F10thunderdeletebutton"));
        const QString table = s.main ? "ukmain" : "ukthunder";
        EXPECT_EQ(s.left, Keys(l.d.Rows(table)));
        EXPECT_EQ(l.d.Rows(table), RecordsetRows(s.main ? *l.d.Mm().UkMainRs : *l.d.Mm().UkThunderRs,
                                                 s.main ? int(store::MainCol::Count) : int(store::ThunderCol::Count)));
    }
}

// A main-draw table made elsewhere, whose DrawId is no key: a null, a repeated 5, 2.5 beside 2. The program
// opens it, and a delete or an edit takes exactly the rows selected, found by what they hold.
QString OddKeyedMainTable() {
    const QString columns = "Date TEXT NOT NULL, Day TEXT NOT NULL, Ball1 TEXT, Ball2 TEXT, Ball3 TEXT, Ball4 TEXT, "
                            "Ball5 TEXT, Ball6 TEXT, Bonus TEXT, Machine TEXT, BallSet TEXT";
    // Replaces the program's own table. The view is dropped first and created last because it
    // reads from ukmain. DrawId is declared NUMERIC with no key constraint, which lets SQLite
    // accept the null, the repeated 5 and the fraction.
    QString sql = "DROP VIEW ukmainlist; DROP INDEX ukmain_by_date; DROP TABLE ukmain; CREATE TABLE ukmain (DrawId "
                  "NUMERIC, " +
                  columns + "); CREATE INDEX ukmain_by_date ON ukmain (Date, DrawId); " +
                  store::schema::CreateStatementOf(store::schema::ukmainlist) + ";";
    // Listed newest first: 3, 2, 2.5, 5 (the 3rd), 5 (the 2nd), null.
    const char* keys[] = {"NULL", "5", "5", "2.5", "2", "3"};
    // d is the day of the month and the one reliable mark of a row, as the keys are not unique. It
    // also goes into the last two balls and the ball set: for d = 2 the key is 5, the fifth ball
    // 12, the sixth 22 and the set 2. So the two rows with key 5 differ in their contents.
    for (int d = 1; d <= 6; ++d)
        sql += QStringLiteral("INSERT INTO ukmain VALUES (%1, '2015-10-0%2', '%3', '1', '2', '3', '4', '%4', '%5', "
                              "'49', 'ARTHUR', '%2');")
                   .arg(QLatin1String(keys[d - 1]))
                   .arg(d)
                   .arg(lottery::DayName(QDate(2015, 10, d)))
                   .arg(10 + d)
                   .arg(20 + d);
    return sql;
}

// The rows of the table as the file holds them, in the order of their dates.
std::vector<QStringList> ByDate(const QString& path) {
    // quote() makes a null key visible as the word NULL and puts one extra column in front. The
    // date is therefore at index 2 and Ball6 at index 9, which the tests below rely on. Ordering
    // by date is unambiguous because each row has its own.
    return Query(path, "SELECT quote(DrawId), * FROM ukmain ORDER BY Date");
}

// For comparing two sets of rows without regard to order, since this table has no key to fix the
// order in which its rows are read.
template <typename T>
std::vector<T> Sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(DrawListTest, InATableWhoseDrawIdIsNoKeyADeleteTakesExactlyTheRowsSelected) {
    struct Case {
        int from, to;
        std::vector<int> gone;  // the days of the dates deleted
    };
    // Grid row r shows the draw of day 7 - r, so rows 3 to 5 are days 4, 3 and 2. The single rows
    // are the hard ones: row 6 has the null key, and rows 4 and 5 both have key 5, where deleting
    // by key alone would take both. The last case drags the first block upwards.
    const Case cases[] = {{3, 5, {4, 3, 2}}, {6, 6, {1}}, {4, 4, {3}}, {5, 5, {2}}, {1, 2, {6, 5}}, {5, 3, {4, 3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        DrawList l(OddKeyedMainTable());
        // Six draws and the header. It is fatal because the rows selected below would otherwise
        // not exist.
        ASSERT_EQ(7, l.d.MainGrid()->Rows()) << "the file opens";
        std::vector<QStringList> expected = ByDate(l.d.DrawPath());
        // The days are 1 to 6, each a single digit at the end of the date, so comparing the ending
        // picks one row: "2015-10-03" for day 3.
        for (int day : c.gone)
            std::erase_if(expected, [&](const QStringList& r) { return r[2].endsWith(QString::number(day)); });
        if (c.from == c.to)
            ClickGridRow(l.d.MainGrid(), c.from);
        else
            DragGridRows(l.d.MainGrid(), c.from, c.to);
        {
            ScriptedMessages answers;
            answers.Expect(c.from == c.to ? kDeleteOneMain : kDeleteSeveralMain, MsgAnswer::Yes).Expect("Deleted");
            ClickOn(l.Button("F10maindeletebutton"));
            EXPECT_TRUE(answers.AllShown());
        }
        EXPECT_EQ(expected, ByDate(l.d.DrawPath()));
        EXPECT_EQ(Sorted(l.d.Rows("ukmain")), Sorted(RecordsetRows(*l.d.Mm().UkMainRs, store::MainCol::Count)));
        // Not sorted here, unlike the table above: the view sets the order, and the recordset must
        // agree with it.
        EXPECT_EQ(l.d.Rows("ukmainlist"), RecordsetRows(*l.d.Mm().UkMainListRs, store::MainCol::Count));
        EXPECT_EQ(int(expected.size()) + 1, l.d.MainGrid()->Rows());
    }
}

TEST(DrawListTest, InATableWhoseDrawIdIsNoKeyAnEditChangesExactlyTheRowEdited) {
    // Rows 4 and 5 share key 5, row 6 has the null key and row 3 has 2.5, so none of them could be
    // found reliably by a whole-number key.
    for (const int row : {4, 5, 6, 3}) {
        SCOPED_TRACE(row);
        DrawList l(OddKeyedMainTable());
        std::vector<QStringList> expected = ByDate(l.d.DrawPath());
        const int day = 7 - row;              // the date of the row: newest first
        expected[size_t(day - 1)][9] = "40";  // Ball6
        ClickGridRow(l.d.MainGrid(), row);
        ClickOn(l.d.Get<QPushButton>(10, "F10maineditbutton"));
        ASSERT_TRUE(l.d.Panel(16)->isVisible());
        // 40 is not yet in the row, whose numbers are 1 to 4, two between 11 and 26, and 49, so
        // the edit does not create a repeated ball.
        ReplaceText(l.d.Get<kit::NumberBox>(16, "F16number(6)"), "40");
        {
            ScriptedMessages answers;
            answers.Expect("Are you sure you want to replace the old data with this new data?", MsgAnswer::Yes)
                .Expect("The edited main draw data has been stored.");
            ClickOn(l.d.Get<QPushButton>(16, "F16save"));
            EXPECT_TRUE(answers.AllShown());
        }
        // The whole table is compared, so a change to the other row with the same key would show
        // up here.
        EXPECT_EQ(expected, ByDate(l.d.DrawPath()));
        EXPECT_EQ(Sorted(l.d.Rows("ukmain")), Sorted(RecordsetRows(*l.d.Mm().UkMainRs, store::MainCol::Count)));
    }
}

// Another program (the sqlite3 shell, say) changes the draws while the list is open: the list shows the file's
// draws when it is next shown.
TEST(DrawListTest, DrawsAnotherProgramChangedShowWhenTheListIsNextShown) {
    DrawList l;
    StoredDraw added{6, {2015, 10, 14}, {"2", "4", "6", "8", "10", "12", "14", "ARTHUR", "4"}};
    Exec(l.d.DrawPath(), InsertMainDraws({added}) + "; DELETE FROM ukmain WHERE DrawId = 2");
    // Showing the list again is the sole trigger: the test does not requery the recordsets itself.
    l.d.OpenList();
    std::vector<StoredDraw> now = MainDraws();
    now.push_back(added);
    // The draws to compare still include draw 2, but the order leaves it out, as the file no
    // longer has it.
    EXPECT_EQ(Listed(now, {6, 5, 4, 3, 1}, 9), DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ((std::vector<qint64>{6, 5, 4, 3, 1}), Keys(l.d.Rows("ukmainlist")));
}

TEST(DrawListTest, TabRunsThroughTheGridsAndTheirButtonsInTheScreensOrder) {
    DrawList l;
    ScriptedMessages none;
    l.d.MainGrid()->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order{QApplication::focusWidget()->objectName().toStdString()};
    // Seven presses from the first grid visit the other seven controls. One Tab must leave a grid
    // altogether; if it moved from cell to cell, the grid's name would repeat in the order.
    for (int k = 0; k < 7; ++k) {
        Press(Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ((std::vector<std::string>{"F10Grid1", "F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton",
                                        "F10Grid2", "F10thunderviewbutton", "F10thundereditbutton",
                                        "F10thunderdeletebutton"}),
              order);
}

TEST(DrawListTest, EveryDateShowsWholeInTheSystemsShortFormatOrWhereThatIsTooWideAsItsNumbers) {
    // The widest dates of the year first: a long month name and two-digit days.
    std::vector<StoredDraw> main, thunderball;
    const QDate dates[] = {{2026, 1, 1}, {2026, 5, 28}, {2026, 9, 30}, {2026, 12, 19}};
    // The dates rise with the keys, so the lists show key 4 first and the expected texts run from
    // December back to January.
    for (qint64 key = 1; key <= 4; ++key) {
        main.push_back({key, dates[key - 1], {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}});
        thunderball.push_back({key, dates[key - 1], {"1", "2", "3", "4", "5", "6"}});
    }
    struct Case {
        const char* what;
        QLocale locale;
        std::vector<std::string> shown;  // newest first
    };
    const Case cases[] = {
        // As a program run under LC_ALL=C.UTF-8 finds the system's locale: the short format spells the month
        // ("19 Dec 2026"), too wide for the column.
        {"C", QLocale::c(), {"19/12/2026", "30/09/2026", "28/05/2026", "01/01/2026"}},
        {"en_GB",
         QLocale(QLocale::English, QLocale::UnitedKingdom),
         {"19/12/2026", "30/09/2026", "28/05/2026", "01/01/2026"}},
        {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), {"12/19/26", "9/30/26", "5/28/26", "1/1/26"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the program is started, so that the grids are filled under this locale.
        QLocale::setDefault(c.locale);
        DrawList l(InsertMainDraws(main) + InsertThunderballDraws(thunderball));
        for (kit::Grid* grid : {l.d.MainGrid(), l.d.ThunderballGrid()}) {
            std::vector<std::string> shown;
            for (int row = 1; row < grid->Rows(); ++row) shown.push_back(grid->CellText(row, 0).toStdString());
            EXPECT_EQ(c.shown, shown);
            // The width the view itself needs to show the column's texts whole, its grid line included.
            EXPECT_LE(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(0), grid->columnWidth(0));
            // The column keeps its width in every locale: a date that would not fit is written in
            // another form, and the column is not widened for it.
            EXPECT_EQ(840, grid->ColWidthTw(0));
        }
    }
    // The default locale is shared by the whole process, and other tests expect dates such as
    // 03/10/2015. The checks in the loop do not end the test when they fail, so this line is still
    // reached.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(DrawListTest, TheKeySearchOfADeleteFindsEveryKeyOfATableWithGapsAndNoOther) {
    std::vector<StoredDraw> draws;
    // The keys leave gaps of different sizes, and each date is the key's number of days after 1
    // January 2015, so dates rise with keys and none repeats.
    for (qint64 key : {2, 3, 7, 8, 20})
        draws.push_back({key, QDate(2015, 1, 1).addDays(key), {"1", "2", "3", "4", "5", "6", "7", "", ""}});
    DrawRecords d(InsertMainDraws(draws));
    store::Recordset& table = *d.Mm().UkMainRs;
    for (qint64 key : {2, 3, 7, 8, 20}) {
        ASSERT_TRUE(store::FindDrawById(table, key)) << key;
        EXPECT_EQ(key, store::KeyValue(table.Fields(0)));
    }
    // The misses cover a key below the first, keys inside each gap, among them neighbours of
    // stored keys, and one above the last. A failed search must leave the table at its end, so
    // that no record is current which a caller could take for the one it asked for.
    for (qint64 key : {0, 1, 4, 9, 19, 21}) {
        EXPECT_FALSE(store::FindDrawById(table, key)) << key;
        EXPECT_TRUE(table.IsEOF()) << key;
    }
}

}  // namespace
