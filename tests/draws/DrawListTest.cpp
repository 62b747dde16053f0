#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/frmmain.h"
#include "draws/DrawListScreen.h"
#include "draws/DrawRecordsDriver.h"
#include "draws/ShortDateTexts.h"
#include "kit/Grid.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Rows.h"
#include "store/Walks.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

using kit::MsgAnswer;

const QString kDeleteOneMain = QStringLiteral("Are you sure you want to\r\ndelete this main draw?");
const QString kDeleteSeveralMain = QStringLiteral("Are you sure you want to\r\ndelete these main draws?");
const QString kDeleteOneThunderball = QStringLiteral("Are you sure you want to\r\ndelete this thunderball draw?");
const QString kDeleteSeveralThunderball = QStringLiteral("Are you sure you want to\r\ndelete these thunderball draws?");

// Five main draws, listed newest first: keys 5, 3, 4, 2, 1 (two of them on one date, the later key first).
std::vector<StoredDraw> MainDraws() {
    return {{1, {2015, 9, 30}, {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}},
            {2, {2015, 10, 3}, {"07", "12", "23", "34", "41", "45", "9", "MERLIN", "2"}},
            {3, {2015, 10, 7}, {"10", "11", "12", "13", "14", "15", "16", "LANCELOT", "3"}},
            {4, {2015, 10, 7}, {"20", "21", "22", "23", "24", "25", "26", "", ""}},
            {5, {2015, 10, 10}, {"30", "31", "32", "33", "34", "35", "36", "GUINEVERE", "8"}}};
}
const std::vector<qint64> kMainListOrder{5, 4, 3, 2, 1};

std::vector<StoredDraw> ThunderballDraws() {
    return {{1, {2015, 10, 2}, {"1", "2", "3", "4", "5", "6"}},
            {2, {2015, 10, 7}, {"6", "7", "8", "9", "10", "11"}},
            {3, {2015, 10, 9}, {"01", "12", "20", "33", "34", "14"}}};
}

QString AllDraws() { return InsertMainDraws(MainDraws()) + InsertThunderballDraws(ThunderballDraws()); }

StoredDraw Draw(const std::vector<StoredDraw>& draws, qint64 id) {
    for (const StoredDraw& d : draws)
        if (d.id == id) return d;
    return {};
}

std::vector<QStringList> Listed(const std::vector<StoredDraw>& draws, const std::vector<qint64>& order, int columns) {
    std::vector<QStringList> rows;
    for (qint64 id : order) rows.push_back(ListedRow(Draw(draws, id), columns));
    return rows;
}

// The keys of a table's or list's rows as the file holds them.
std::vector<qint64> Keys(const std::vector<QStringList>& rows) {
    std::vector<qint64> keys;
    for (const QStringList& r : rows) keys.push_back(r[0].toLongLong());
    return keys;
}

struct DrawList {
    explicit DrawList(const QString& prepare = AllDraws(), int scrollBarWidth = 255) : d(prepare) {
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
    EXPECT_EQ((QStringList{"Date", "Day", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Thunderball", ""}),
              DrawRecords::GridHeader(thunderball));
    EXPECT_EQ(Listed(MainDraws(), kMainListOrder, 9), DrawRecords::GridRows(main));
    EXPECT_EQ("03/10/2015", main->CellText(4, 0).toStdString());
    EXPECT_EQ("07", main->CellText(4, 2).toStdString()) << "as stored";
    std::vector<QStringList> thunderballRows = Listed(ThunderballDraws(), {3, 2, 1}, 8);
    for (QStringList& r : thunderballRows) r << "";
    EXPECT_EQ(thunderballRows, DrawRecords::GridRows(thunderball)) << "column 8 stays empty";

    for (kit::Grid* grid : {main, thunderball}) {
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(1, grid->Row());
        EXPECT_EQ(1, grid->RowSel());
        const QItemSelection selected = grid->selectionModel()->selection();
        ASSERT_EQ(1, selected.size());
        EXPECT_EQ(0, selected[0].top());
        EXPECT_EQ(0, selected[0].bottom());
        EXPECT_EQ(0, selected[0].left());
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
            EXPECT_DOUBLE_EQ(6135, grid->WidthTw());
            std::vector<int> widths;
            for (int col = 0; col < 9; ++col) widths.push_back(grid->ColWidthTw(col));
            EXPECT_EQ(expected, widths);
        }
    }
    EXPECT_EQ(638, draws::ColumnWidth(5865.0f, 9.2));
    EXPECT_EQ(642, draws::ColumnWidth(5911.0f, 9.2));
}

TEST(DrawListTest, EveryCellIsCentredButTheDatesWhichStandRight) {
    DrawList l;
    for (kit::Grid* grid : {l.d.MainGrid(), l.d.ThunderballGrid()}) {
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
        EXPECT_EQ(1, l.d.Get<kit::Grid>(10, c.grid)->Rows());
        for (const char* b : c.disabled) EXPECT_FALSE(l.Button(b)->isEnabled()) << b;
        EXPECT_TRUE(l.d.Get<kit::Grid>(10, c.otherGrid)->isVisible());
        for (const char* b : c.enabled) EXPECT_TRUE(l.Button(b)->isEnabled()) << b;
    }
    DrawList l(InsertMainDraws(MainDraws()));
    EXPECT_EQ("There are no Thunderball draws stored.", l.Label("Label(16)")->text().toStdString());
    DrawList m(InsertThunderballDraws(ThunderballDraws()));
    EXPECT_EQ("There are no main draws stored.", m.Label("Label(15)")->text().toStdString());
}

TEST(DrawListTest, ANullColumnShowsEmptyAndADateTheFileHoldsAsTextShowsAsItStands) {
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
        answers.Expect(kDeleteOneMain, MsgAnswer::Yes).Expect("Deleted");
        ClickOn(l.Button("F10maindeletebutton"));
    }
    EXPECT_TRUE(l.d.Rows("ukmain").empty());
    EXPECT_TRUE(l.d.Rows("ukmainlist").empty());
    EXPECT_FALSE(l.d.MainGrid()->isVisible());
    EXPECT_EQ(1, l.d.MainGrid()->Rows());
    EXPECT_TRUE(l.Label("Label(15)")->isVisible());
    for (const char* b : {"F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton"})
        EXPECT_FALSE(l.Button(b)->isEnabled()) << b;
    EXPECT_EQ(3u, l.d.Rows("ukthunder").size());
    EXPECT_EQ(3, l.d.ThunderballGrid()->Rows() - 1);
}

TEST(DrawListTest, ABlockSelectedUpwardsOrDownwardsDeletesExactlyItsDrawsAndTheGridIsFilledAgain) {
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
        EXPECT_EQ((std::vector<qint64>{1, 5}), Keys(l.d.Rows("ukmain")));
        EXPECT_EQ(left, Keys(l.d.Rows("ukmainlist")));
        EXPECT_EQ(Listed(MainDraws(), left, 9), DrawRecords::GridRows(l.d.MainGrid()));
        EXPECT_EQ(1, l.d.MainGrid()->Row());
        EXPECT_EQ(1, l.d.MainGrid()->RowSel());
        EXPECT_EQ((QStringList{"Date", "Day", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6", "Bonus"}),
                  DrawRecords::GridHeader(l.d.MainGrid()));
        EXPECT_EQ(639, l.d.MainGrid()->ColWidthTw(2)) << "the layout stays";
        EXPECT_EQ(3u, l.d.Rows("ukthunder").size());
    }
}

TEST(DrawListTest, NoToTheQuestionAbortsAndChangesNothing) {
    DrawList l;
    ClickGridRow(l.d.ThunderballGrid(), 2);
    ClickGridRow(l.d.ThunderballGrid(), 3, Qt::ShiftModifier);
    const auto mainTable = l.d.Rows("ukmain"), thunderTable = l.d.Rows("ukthunder");
    const auto mainGrid = DrawRecords::GridRows(l.d.MainGrid()),
               thunderGrid = DrawRecords::GridRows(l.d.ThunderballGrid());
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteSeveralThunderball, MsgAnswer::No).Expect("Data delete has been aborted.");
        ClickOn(l.Button("F10thunderdeletebutton"));
        answers.Expect(kDeleteOneMain, MsgAnswer::No).Expect("Data delete has been aborted.");
        ClickOn(l.Button("F10maindeletebutton"));
    }
    EXPECT_EQ(mainTable, l.d.Rows("ukmain"));
    EXPECT_EQ(thunderTable, l.d.Rows("ukthunder"));
    EXPECT_EQ(mainGrid, DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ(thunderGrid, DrawRecords::GridRows(l.d.ThunderballGrid()));
    EXPECT_EQ(2, l.d.ThunderballGrid()->Row());
    EXPECT_EQ(3, l.d.ThunderballGrid()->RowSel());
}

TEST(DrawListTest, DeletingThunderballDrawsRefillsColumnsZeroToSevenAndLeavesColumnEightEmpty) {
    DrawList l;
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
    EXPECT_EQ("", l.d.ThunderballGrid()->CellText(0, 8).toStdString());
    EXPECT_EQ(5u, l.d.Rows("ukmain").size());
}

TEST(DrawListTest, ADeleteTheDatabaseRefusesDeletesNothingAndSaysSo) {
    // The file refuses to delete draw 3, the third of the four selected.
    DrawList l(AllDraws() + "CREATE TRIGGER keep3 BEFORE DELETE ON ukmain WHEN old.DrawId = 3 "
                            "BEGIN SELECT RAISE(ABORT, 'draw 3 is kept'); END;");
    const auto table = l.d.Rows("ukmain");
    const auto grid = DrawRecords::GridRows(l.d.MainGrid());
    DragGridRows(l.d.MainGrid(), 1, 4);
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteSeveralMain, MsgAnswer::Yes)
            .Expect("The draws could not be deleted, so nothing has been changed.\r\ndraw 3 is kept");
        ClickOn(l.Button("F10maindeletebutton"));
        ASSERT_EQ(2u, answers.Shown().size());
        EXPECT_EQ(kit::MsgIcon::Critical, answers.Shown()[1].icon);
    }
    EXPECT_EQ(table, l.d.Rows("ukmain"));
    EXPECT_EQ(grid, DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ(5, l.d.Mm().UkMainRs->RecordCount()) << "the table in memory matches the file";
    EXPECT_EQ(1, l.d.MainGrid()->Row());
    EXPECT_EQ(4, l.d.MainGrid()->RowSel());

    // The draws the file lets go still go.
    DragGridRows(l.d.MainGrid(), 4, 5);
    {
        ScriptedMessages answers;
        answers.Expect(kDeleteSeveralMain, MsgAnswer::Yes).Expect("Deleted");
        ClickOn(l.Button("F10maindeletebutton"));
    }
    EXPECT_EQ((std::vector<qint64>{3, 4, 5}), Keys(l.d.Rows("ukmain")));
    EXPECT_EQ((std::vector<qint64>{5, 4, 3}), Keys(l.d.Rows("ukmainlist")));
    EXPECT_EQ(Listed(MainDraws(), {5, 4, 3}, 9), DrawRecords::GridRows(l.d.MainGrid()));
}

// Another program (the sqlite3 shell, say) changes the draws while the list is open: the list shows the file's
// draws when it is next shown.
TEST(DrawListTest, DrawsAnotherProgramChangedShowWhenTheListIsNextShown) {
    DrawList l;
    StoredDraw added{6, {2015, 10, 14}, {"2", "4", "6", "8", "10", "12", "14", "ARTHUR", "4"}};
    Exec(l.d.DrawPath(), InsertMainDraws({added}) + "; DELETE FROM ukmain WHERE DrawId = 2");
    l.d.OpenList();
    std::vector<StoredDraw> now = MainDraws();
    now.push_back(added);
    EXPECT_EQ(Listed(now, {6, 5, 4, 3, 1}, 9), DrawRecords::GridRows(l.d.MainGrid()));
    EXPECT_EQ((std::vector<qint64>{6, 5, 4, 3, 1}), Keys(l.d.Rows("ukmainlist")));
}

TEST(DrawListTest, TabRunsThroughTheGridsAndTheirButtonsInTheScreensOrder) {
    DrawList l;
    ScriptedMessages none;
    l.d.MainGrid()->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order{QApplication::focusWidget()->objectName().toStdString()};
    for (int k = 0; k < 7; ++k) {
        Press(Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ((std::vector<std::string>{"F10Grid1", "F10mainviewbutton", "F10maineditbutton", "F10maindeletebutton",
                                        "F10Grid2", "F10thunderviewbutton", "F10thundereditbutton",
                                        "F10thunderdeletebutton"}),
              order);
}

TEST(DrawListTest, TheKeySearchOfADeleteFindsEveryKeyOfATableWithGapsAndNoOther) {
    std::vector<StoredDraw> draws;
    for (qint64 key : {2, 3, 7, 8, 20})
        draws.push_back({key, QDate(2015, 1, 1).addDays(key), {"1", "2", "3", "4", "5", "6", "7", "", ""}});
    DrawRecords d(InsertMainDraws(draws));
    store::Recordset& table = *d.Mm().UkMainRs;
    for (qint64 key : {2, 3, 7, 8, 20}) {
        ASSERT_TRUE(store::FindDrawById(table, key)) << key;
        EXPECT_EQ(key, store::KeyValue(table.Fields(0)));
    }
    for (qint64 key : {0, 1, 4, 9, 19, 21}) {
        EXPECT_FALSE(store::FindDrawById(table, key)) << key;
        EXPECT_TRUE(table.IsEOF()) << key;
    }
}

TEST(ShortDateTextsTest, GiveTheLocalesShortDateForEveryLocaleAndDate) {
    const QDate dates[] = {{2015, 10, 7}, {1994, 11, 19}, {2003, 1, 1}, {2099, 12, 31}, {999, 5, 5}, {10000, 1, 1}};
    int direct = 0;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const draws::ShortDateTexts texts(locale);
        for (const QDate& date : dates)
            ASSERT_EQ(locale.toString(date, QLocale::ShortFormat).toStdString(), texts.Text(date).toStdString())
                << locale.name().toStdString() << " " << date.toString(Qt::ISODate).toStdString();
        direct += locale.dateFormat(QLocale::ShortFormat) == QLatin1String("dd/MM/yyyy");
    }
    EXPECT_GT(direct, 10);
    // The pinned locale of the tests, as the program reads it.
    const draws::ShortDateTexts pinned;
    EXPECT_EQ(lottery::ShortDate({2015, 10, 7}).toStdString(), pinned.Text(QDate(2015, 10, 7)).toStdString());
    EXPECT_EQ("", pinned.Text(QVariant()).toStdString());
    EXPECT_EQ("later", pinned.Text(QVariant(QStringLiteral("later"))).toStdString());
}

}  // namespace
