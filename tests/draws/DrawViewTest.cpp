/*
 * Checks the two large-type detail screens, 14 for a main draw and 15 for a Thunderball draw, that
 * open from the draw list on screen 10. Each test starts a program over a few stored draws through
 * Detail, selects grid rows by click or drag, presses a view button and compares the texts and
 * colours shown. The tests also cover the refusal of several selected rows, the way back to the
 * list and the focus. Expected values depend on list order, which is by date and not by key.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/frmmain.h"
#include "draws/DrawRecordsDriver.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "store/ModMain.h"
#include "store/Rows.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

std::string Name(const QColor& c) { return c.name().toStdString(); }

// Listed newest first: keys 4, 3, 2, 1, 5 (key 5 is the oldest).
std::vector<StoredDraw> MainDraws() {
    // Keys 2 and 4 hold the same seven numbers, key 2 with leading zeros, so both must look alike
    // on the detail screen. Key 2 has an empty machine and key 3 an empty set, which lets the
    // tests check that the prefixes then stand alone.
    return {{1, {2015, 9, 30}, {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}},
            {2, {2015, 10, 3}, {"04", "15", "23", "31", "42", "49", "09", "", "2"}},
            {3, {2015, 10, 7}, {"10", "11", "12", "13", "14", "15", "16", "LANCELOT", ""}},
            {4, {2015, 10, 10}, {"4", "15", "23", "31", "42", "49", "9", "MERLIN", "6"}},
            {5, {2015, 9, 26}, {"30", "31", "32", "33", "34", "35", "36", "GUINEVERE", "8"}}};
}
std::vector<StoredDraw> ThunderballDraws() {
    // In the grid, row 1 is key 2 (9 October) and row 2 is key 1 (2 October).
    return {{1, {2015, 10, 2}, {"1", "2", "3", "4", "5", "6"}},
            {2, {2015, 10, 9}, {"07", "12", "20", "33", "34", "14"}}};
}

struct Detail {
    // The list is opened here because the view buttons and both grids are on its screen, so a test
    // can select and view at once.
    Detail() : d(InsertMainDraws(MainDraws()) + InsertThunderballDraws(ThunderballDraws())) { d.OpenList(); }
    QStringList Numbers(int screen, int count) const {
        return d.Numbers(screen, screen == 14 ? QStringLiteral("F14number(%1)") : QStringLiteral("F15number(%1)"),
                         count);
    }
    std::vector<std::string> Discs(int screen, int count) const {
        return d.DiscFills(screen, screen == 14 ? QStringLiteral("F14ball(%1)") : QStringLiteral("F15ball(%1)"), count);
    }
    QString Text(int screen, const char* name) const { return d.Get<QLabel>(screen, name)->text(); }
    void View(bool main) { ClickOn(d.Get<QPushButton>(10, main ? "F10mainviewbutton" : "F10thunderviewbutton")); }
    // The detail screen shows over the draw list, which stays visible beneath it.
    bool Over(int screen) const {
        // Qt keeps child widgets in stacking order with the topmost last, so the larger index is
        // drawn in front. Visibility alone would not show this, as both panels count as visible.
        const QObjectList& stack = d.Window()->children();
        return d.Panel(screen)->isVisible() && d.Panel(10)->isVisible() &&
               stack.indexOf(d.Panel(screen)) > stack.indexOf(d.Panel(10));
    }
    DrawRecords d;
};

TEST(DrawViewTest, RightAfterTheListOpensTheNewestDrawShowsInLargeTypeWithItsMachineAndSet) {
    Detail v;
    ScriptedMessages none;
    // No row is clicked first: the selection the list opens with must already be its first row,
    // key 4.
    v.View(true);
    EXPECT_TRUE(v.Over(14));
    EXPECT_EQ("Main Lottery Draw", v.Text(14, "labeltitle(12)").toStdString());
    EXPECT_EQ("Saturday, 10 October 2015", v.Text(14, "F14date").toStdString());
    EXPECT_EQ((QStringList{"4", "15", "23", "31", "42", "49", "9"}), v.Numbers(14, 7));
    // The fill follows the band of tens: 4 and 9 are white, 15 light blue, 23 pink, 31 light
    // green, 42 and 49 light yellow. The bonus ball is coloured by the same bands.
    EXPECT_EQ((std::vector<std::string>{Name(White), Name(LightBlue), Name(Pink), Name(LightGreen), Name(LightYellow),
                                        Name(LightYellow), Name(White)}),
              v.Discs(14, 7));
    EXPECT_EQ("Machine used: MERLIN", v.Text(14, "F14machine").toStdString());
    EXPECT_EQ("Set of balls used: 6", v.Text(14, "F14ballset").toStdString());
    EXPECT_EQ(4, store::KeyValue(v.d.Mm().UkMainListRs->Fields(0))) << "the list stays on the draw shown";
}

TEST(DrawViewTest, TheDrawOfTheOneSelectedRowShowsHoweverTheRowWasSelected) {
    Detail v;
    ScriptedMessages none;
    // Row 3 shows key 2, stored with leading zeros and no machine; row 2 key 3 with no set.
    ClickGridRow(v.d.MainGrid(), 3);
    v.View(true);
    EXPECT_EQ("Saturday, 3 October 2015", v.Text(14, "F14date").toStdString());
    EXPECT_EQ((QStringList{"4", "15", "23", "31", "42", "49", "9"}), v.Numbers(14, 7)) << "without leading zeros";
    EXPECT_EQ("Machine used: ", v.Text(14, "F14machine").toStdString());
    EXPECT_EQ("Set of balls used: 2", v.Text(14, "F14ballset").toStdString());
    ClickOn(v.d.Get<QPushButton>(14, "F14back"));

    // The drag goes down to row 5 and returns to row 2, so it ends with one row selected. Row and
    // RowSel are the two ends of the selection, and equal values mean a single row.
    DragGridRows(v.d.MainGrid(), {2, 5, 2});
    EXPECT_EQ(2, v.d.MainGrid()->Row());
    EXPECT_EQ(2, v.d.MainGrid()->RowSel());
    v.View(true);
    EXPECT_EQ("Wednesday, 7 October 2015", v.Text(14, "F14date").toStdString());
    EXPECT_EQ("Set of balls used: ", v.Text(14, "F14ballset").toStdString());
}

TEST(DrawViewTest, SeveralSelectedRowsAreRefusedWhicheverEndWasClickedFirst) {
    // Row keeps the end pressed first and RowSel the end reached last, so a drag from 5 to 3
    // leaves Row above RowSel. Both directions are run because a comparison that works only for
    // Row below RowSel would let the second one through.
    for (const auto& [from, to] : {std::pair{3, 5}, std::pair{5, 3}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        Detail v;
        DragGridRows(v.d.MainGrid(), from, to);
        {
            // This script covers one click only; the Thunderball refusal further down gets its
            // own.
            ScriptedMessages answers;
            answers.Expect("Select only ONE draw.");
            v.View(true);
        }
        EXPECT_FALSE(v.d.Panel(14)->isVisible());
        EXPECT_EQ(from, v.d.MainGrid()->Row());
        EXPECT_EQ(to, v.d.MainGrid()->RowSel());
        ClickGridRow(v.d.ThunderballGrid(), 1);
        // Shift extends the selection from the row just clicked, so rows 1 and 2 are both
        // selected.
        ClickGridRow(v.d.ThunderballGrid(), 2, Qt::ShiftModifier);
        {
            ScriptedMessages answers;
            answers.Expect("Select only ONE draw.");
            v.View(false);
        }
        EXPECT_FALSE(v.d.Panel(15)->isVisible());
    }
}

TEST(DrawViewTest, TheThunderballDetailShowsPlainNumbersInItsFixedColoursAndNoMachineOrSet) {
    Detail v;
    ScriptedMessages none;
    v.View(false);
    EXPECT_TRUE(v.Over(15));
    EXPECT_EQ("Thunderball Draw", v.Text(15, "labeltitle(13)").toStdString());
    EXPECT_EQ("Friday, 9 October 2015", v.Text(15, "F15date").toStdString());
    EXPECT_EQ((QStringList{"7", "12", "20", "33", "34", "14"}), v.Numbers(15, 6));
    // Five navy discs and a red one, whatever the numbers are. The second draw below, 1 to 6, is
    // compared with the same list to show that no bands apply here.
    const std::vector<std::string> fixed{Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Red)};
    EXPECT_EQ(fixed, v.Discs(15, 6));
    EXPECT_EQ(Name(White), Name(v.d.Get<QLabel>(15, "F15number(1)")->palette().color(QPalette::WindowText)));
    EXPECT_EQ(Name(Black), Name(v.d.Get<QLabel>(15, "F15number(0)")->palette().color(QPalette::WindowText)));
    QStringList texts;
    // Every label of the panel is searched, so a machine or set line is found under any object
    // name. The bar keeps neighbouring texts from running together into a false match.
    for (QLabel* l : v.d.Panel(15)->findChildren<QLabel*>()) texts << l->text();
    EXPECT_FALSE(texts.join("|").contains("Machine"));
    EXPECT_FALSE(texts.join("|").contains("Set of balls"));
    ClickOn(v.d.Get<QPushButton>(15, "F15back"));
    ClickGridRow(v.d.ThunderballGrid(), 2);
    v.View(false);
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5", "6"}), v.Numbers(15, 6));
    EXPECT_EQ(fixed, v.Discs(15, 6));
}

TEST(DrawViewTest, BackReturnsToTheListAsItWasAndTheSameDrawShowsAgain) {
    for (const int screen : {14, 15}) {
        SCOPED_TRACE(screen);
        Detail v;
        ScriptedMessages none;
        const bool main = screen == 14;
        kit::Grid* grid = main ? v.d.MainGrid() : v.d.ThunderballGrid();
        ClickGridRow(grid, 2);
        // Taken before the detail opens, to be compared with the grid after Back.
        const auto rows = DrawRecords::GridRows(grid);
        v.View(main);
        const QString date = v.Text(screen, main ? "F14date" : "F15date");
        ClickOn(v.d.Get<QPushButton>(screen, main ? "F14back" : "F15back"));
        EXPECT_FALSE(v.d.Panel(screen)->isVisible());
        EXPECT_TRUE(v.d.Panel(10)->isVisible());
        EXPECT_EQ(2, grid->Row());
        EXPECT_EQ(2, grid->RowSel());
        EXPECT_EQ(rows, DrawRecords::GridRows(grid));
        // Viewed again without a new click, so the same date can only come from the selection that
        // was kept.
        v.View(main);
        EXPECT_EQ(date, v.Text(screen, main ? "F14date" : "F15date"));
    }
}

TEST(DrawViewTest, OnlyTheBackButtonTakesTheFocusAndAnotherScreenHidesTheDetail) {
    Detail v;
    ScriptedMessages none;
    for (const auto& [screen, back] : {std::pair{14, "F14back"}, std::pair{15, "F15back"}}) {
        // The search goes through all descendants of the panel, and the list must hold exactly one
        // name. The panels can be examined before they have been shown.
        QStringList focusable;
        for (QWidget* w : v.d.Panel(screen)->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus) focusable << w->objectName();
        EXPECT_EQ(QStringList{back}, focusable);
    }
    v.View(true);
    // OpenList has already clicked Button2, so its sub-option can be clicked directly.
    ClickOn(Find<QLabel>(v.d.Window(), "Suboption1"));
    EXPECT_FALSE(v.d.Panel(14)->isVisible());
    EXPECT_TRUE(v.d.Panel(8)->isVisible());
}

}  // namespace
