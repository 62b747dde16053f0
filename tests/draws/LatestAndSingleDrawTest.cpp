/*
 * Checks the two screens that show draws outside the list: screen 8 with the newest draw of each
 * type and screen 9 with the draws of a date picked in a calendar. Each test stores draws, starts
 * the program over them and compares label texts, disc fills, covers, notices and step buttons.
 * Screen 8 hides an empty block under a cover, so some checks look at the pixels drawn, while
 * screen 9 swaps a block's frame for a notice. Several tests also look at the program's list
 * recordsets, whose current row has to follow the draw on screen 9.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "draws/DrawRecordsDriver.h"
#include "kit/Calendar.h"
#include "kit/Colours.h"
#include "kit/Widgets.h"
#include "store/ModMain.h"
#include "store/Rows.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

// The #rrggbb text makes a failed comparison readable; it leaves out the alpha channel.
std::string Name(const QColor& c) { return c.name().toStdString(); }

const QDate kSat{2015, 10, 10};
const QDate kWed{2015, 10, 7};

// The newest main draw is not the one with the largest key.
const std::vector<StoredDraw> kMainDraws{
    {1, kSat, {"4", "15", "23", "31", "42", "49", "9", "ARTHUR", "3"}},
    {2, kWed, {"1", "2", "3", "4", "5", "6", "7", "MERLIN", "8"}},
};
// The key order is the reverse of the main draws: here the newest draw has the larger key. Taking
// the smallest or the largest key for both types would therefore show a wrong draw in one block.
// The "07" is there for the check on leading zeros.
const std::vector<StoredDraw> kThunderballDraws{
    {1, kWed, {"1", "2", "3", "4", "5", "6"}},
    {2, kSat, {"07", "12", "20", "33", "34", "14"}},
};

// The colour the panel shows inside a disc, above its number, as it is drawn.
QColor DrawnAt(QWidget* panel, QWidget* disc) {
    // The point is centred across the disc and 6 pixels below its top edge, then translated to the
    // panel's coordinates, because the whole panel is grabbed.
    const QPoint inside = disc->mapTo(panel, QPoint(disc->width() / 2, 6));
    // The grab paints the panel with its children in stacking order, so a cover over the disc
    // gives the cover's colour. The disc's own Fill would stay the same under a cover and could
    // not tell the two apart.
    return panel->grab().toImage().pixelColor(inside);
}

// A stands in front of its sibling b.
bool InFrontOf(QWidget* a, QWidget* b) {
    // Both widgets must have the same parent: a widget that is not in the list has index -1, and
    // the comparison would mean nothing. Later children are drawn on top.
    const QObjectList& stack = a->parentWidget()->children();
    return stack.indexOf(a) > stack.indexOf(b);
}

// Fills for 4, 15, 23, 31, 42, 49 and the bonus 9, in the order DiscFills returns them. Tests of
// both screens use this list, so it has to change together with the numbers of the first main
// draw.
const std::vector<std::string> kBandsOfTheNewestDraw{Name(White),       Name(LightBlue),   Name(Pink), Name(LightGreen),
                                                     Name(LightYellow), Name(LightYellow), Name(White)};

TEST(LatestDrawTest, ShowsTheFirstRowOfEachListWithPlainNumbersBandColoursAndOneBlankLines) {
    DrawRecords d(InsertMainDraws(kMainDraws) + InsertThunderballDraws(kThunderballDraws));
    ScriptedMessages none;
    d.OpenLatest();
    EXPECT_EQ("Saturday, 10 October 2015", d.Get<QLabel>(8, "F8Mdate")->text().toStdString());
    EXPECT_EQ((QStringList{"4", "15", "23", "31", "42", "49", "9"}), d.Numbers(8, "F8Mnumber(%1)", 7));
    EXPECT_EQ(kBandsOfTheNewestDraw, d.DiscFills(8, "F8Mball(%1)", 7));
    EXPECT_EQ("Machine: ARTHUR", d.Get<QLabel>(8, "F8Mmachine")->text().toStdString());
    EXPECT_EQ("Set of balls: 3", d.Get<QLabel>(8, "F8Mballset")->text().toStdString());

    EXPECT_EQ("Saturday, 10 October 2015", d.Get<QLabel>(8, "F8Tdate")->text().toStdString());
    EXPECT_EQ((QStringList{"7", "12", "20", "33", "34", "14"}), d.Numbers(8, "F8Tnumber(%1)", 6)) << "07 shows as 7";
    const std::vector<std::string> fixed{Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Red)};
    EXPECT_EQ(fixed, d.DiscFills(8, "F8Tball(%1)", 6));
    EXPECT_EQ(Name(White), Name(d.Get<QLabel>(8, "F8Tnumber(1)")->palette().color(QPalette::WindowText)));
    EXPECT_EQ(Name(Black), Name(d.Get<QLabel>(8, "F8Tnumber(0)")->palette().color(QPalette::WindowText)));

    // Both blocks show: neither cover lies over them, no notice shows.
    EXPECT_EQ(Name(White), Name(DrawnAt(d.Panel(8), d.Get<kit::Shape>(8, "F8Mball(1)"))));
    // Navy is the fill of the first Thunderball disc, so finding it in the picture shows that
    // nothing lies over that block.
    EXPECT_EQ(Name(Navy), Name(DrawnAt(d.Panel(8), d.Get<kit::Shape>(8, "F8Tball(1)"))));
    EXPECT_FALSE(d.Get<QLabel>(8, "Label4")->isVisible());
    EXPECT_FALSE(d.Get<QLabel>(8, "Label5")->isVisible());
}

TEST(LatestDrawTest, AnEmptyListIsCoveredWithItsNoticeAndTheOtherBlockShowsAsUsual) {
    // One empty list per case: the disc that must be hidden, the cover and notice belonging to it,
    // then the disc, its colour and the notice of the block that must be unaffected.
    struct Case {
        const char* what;
        QString prepare;
        const char* coveredDisc;
        const char* cover;
        const char* notice;
        const char* shownDisc;
        QColor shownColour;
        const char* otherNotice;
    };
    const Case cases[] = {
        {"no main draws", InsertThunderballDraws(kThunderballDraws), "F8Mball(1)", "blankshapem", "Label4",
         "F8Tball(1)", Navy, "Label5"},
        {"no Thunderball draws", InsertMainDraws(kMainDraws), "F8Tball(1)", "blankshapet", "Label5", "F8Mball(1)",
         White, "Label4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawRecords d(c.prepare);
        ScriptedMessages none;
        d.OpenLatest();
        // A covered disc reads as the panel's own colour, so the cover blends in with its
        // surroundings.
        EXPECT_EQ(Name(kit::PanelColour), Name(DrawnAt(d.Panel(8), d.Get<kit::Shape>(8, c.coveredDisc))));
        auto* notice = d.Get<QLabel>(8, c.notice);
        EXPECT_TRUE(notice->isVisible());
        // The visible flag is also true for a label lying behind a sibling, so the stacking order
        // is checked as well: behind the cover, the notice could not be read.
        EXPECT_TRUE(InFrontOf(notice, d.Get<kit::Shape>(8, c.cover)));
        EXPECT_EQ(Name(c.shownColour), Name(DrawnAt(d.Panel(8), d.Get<kit::Shape>(8, c.shownDisc))));
        EXPECT_FALSE(d.Get<QLabel>(8, c.otherNotice)->isVisible());
    }
    // Two more programs are started for the wording of the notices, each with one type of draw
    // missing.
    DrawRecords d(InsertMainDraws(kMainDraws));
    d.OpenLatest();
    EXPECT_EQ("There are no thunderball draws stored.", d.Get<QLabel>(8, "Label5")->text().toStdString());
    DrawRecords e(InsertThunderballDraws(kThunderballDraws));
    e.OpenLatest();
    EXPECT_EQ("There are no main draws stored.", e.Get<QLabel>(8, "Label4")->text().toStdString());
}

TEST(LatestDrawTest, ABlockUncoveredOnceIsCoveredAgainWhenItsListHasBecomeEmpty) {
    // Only one main draw is stored, so a single deletion empties that list while the Thunderball
    // list keeps its rows.
    DrawRecords d(InsertMainDraws({kMainDraws[0]}) + InsertThunderballDraws(kThunderballDraws));
    d.OpenLatest();
    EXPECT_EQ(Name(White), Name(DrawnAt(d.Panel(8), d.Get<kit::Shape>(8, "F8Mball(1)"))));
    d.OpenList();
    {
        ScriptedMessages answers;
        // The answers are scripted in the order the boxes appear: first the question, answered
        // with Yes, then the report. The line break is part of the text that has to match.
        answers.Expect("Are you sure you want to\r\ndelete this main draw?", kit::MsgAnswer::Yes).Expect("Deleted");
        // No row is clicked before the deletion; it acts on the only draw, which the list has
        // selected on opening.
        ClickOn(d.Get<QPushButton>(10, "F10maindeletebutton"));
    }
    // The first opening left the block uncovered, so the cover must be put back each time the
    // screen finds the list empty and not only set up at the start.
    d.OpenLatest();
    EXPECT_EQ(Name(kit::PanelColour), Name(DrawnAt(d.Panel(8), d.Get<kit::Shape>(8, "F8Mball(1)"))));
    EXPECT_TRUE(d.Get<QLabel>(8, "Label4")->isVisible());
}

TEST(LatestDrawTest, EmptyMachineAndSetLeaveThePrefixesAndNullBallsShowEmpty) {
    // The second ball, the bonus and the set are NULL, while the machine is an empty string. Both
    // kinds of missing value must show as nothing, and the remaining balls must keep their places.
    DrawRecords d(InsertMainDraws({{1, kSat, {"4", QString(), "23", "31", "42", "49", QString(), "", QString()}}}));
    d.OpenLatest();
    EXPECT_EQ((QStringList{"4", "", "23", "31", "42", "49", ""}), d.Numbers(8, "F8Mnumber(%1)", 7));
    EXPECT_EQ("Machine: ", d.Get<QLabel>(8, "F8Mmachine")->text().toStdString());
    EXPECT_EQ("Set of balls: ", d.Get<QLabel>(8, "F8Mballset")->text().toStdString());
}

TEST(LatestDrawTest, TheDateIsWrittenInTheNamesOfTheSystemsLanguage) {
    // The German default is set before the program is started, so it holds from startup until the
    // label has been read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DrawRecords d(InsertMainDraws(kMainDraws));
    d.OpenLatest();
    const std::string shown = d.Get<QLabel>(8, "F8Mdate")->text().toStdString();
    // The default is put back before the comparison, so that later tests in the same process find
    // English names again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ("Samstag, 10 Oktober 2015", shown);
}

// Screen 9.

struct SingleDraw {
    // Opens screen 9 at once, so a test begins with the calendar on the current date and whatever
    // that date shows.
    explicit SingleDraw(const QString& prepare) : d(prepare) { d.OpenSingle(); }
    QPushButton* Button(const char* name) const { return d.Get<QPushButton>(9, name); }
    // Qt reports a widget as not visible while a parent is hidden too, so this tells whether it is
    // really on show.
    bool Shown(const char* name) const { return d.Get<QWidget>(9, name)->isVisible(); }
    // The four step buttons shown, as "<" and ">" of the main, then of the Thunderball block.
    std::string Steps() const {
        std::string s;
        // One digit per button in this order, 1 for shown. For example, "0101" means that both
        // blocks offer only the step forward, and "1001" that the main block offers only the step
        // back.
        for (const char* b : {"F9Mback", "F9Mforward", "F9Tback", "F9Tforward"}) s += Shown(b) ? "1" : "0";
        return s;
    }
    void Pick(const QDate& date) { PickCalendarDate(d.Get<kit::Calendar>(9, "F9Cal"), date); }
    QStringList MainNumbers() const { return d.Numbers(9, "F9Mballnum(%1)", 7); }
    QStringList ThunderballNumbers() const { return d.Numbers(9, "F9Tballnum(%1)", 6); }
    DrawRecords d;
};

TEST(SingleDrawTest, OpeningShowsTodaysDrawsOrTheNotices) {
    const QDate today = QDate::currentDate();
    {
        // The draw has to carry the current date, since the calendar opens there and nothing is
        // picked. With no Thunderball draw stored, the same start also shows the other block's
        // notice.
        SingleDraw s(InsertMainDraws({{1, today, {"4", "15", "23", "31", "42", "49", "9", "MERLIN", "5"}}}));
        EXPECT_EQ(today, s.d.Get<kit::Calendar>(9, "F9Cal")->Value());
        EXPECT_TRUE(s.Shown("F9Mframe"));
        EXPECT_FALSE(s.Shown("F9Mnodraw"));
        EXPECT_FALSE(s.Shown("F9Tframe"));
        EXPECT_TRUE(s.Shown("F9Tnodraw"));
        EXPECT_EQ("0000", s.Steps());
    }
    // These draws are from October 2015, so the current date matches none of them and both notices
    // must show although neither list is empty.
    SingleDraw s(InsertMainDraws(kMainDraws) + InsertThunderballDraws(kThunderballDraws));
    EXPECT_FALSE(s.Shown("F9Mframe"));
    EXPECT_FALSE(s.Shown("F9Tframe"));
    EXPECT_EQ("There was no main draw on this date.", s.d.Get<QLabel>(9, "F9Mnodraw")->text().toStdString());
    EXPECT_EQ("There was no thunderball draw on this date.", s.d.Get<QLabel>(9, "F9Tnodraw")->text().toStdString());
}

TEST(SingleDrawTest, ADrawShowsAsStoredWithTwoBlankLinesAndItsListStaysOnIt) {
    // The first draw has the bonus "09" because this screen shows numbers as they are stored,
    // whereas the latest-draw screen drops the zero. The Wednesday draw is taken over unchanged
    // for the last step of the test.
    SingleDraw s(
        InsertMainDraws({{1, kSat, {"4", "15", "23", "31", "42", "49", "09", "LANCELOT", "7"}}, kMainDraws[1]}) +
        InsertThunderballDraws(kThunderballDraws));
    s.Pick(kSat);
    EXPECT_TRUE(s.Shown("F9Mframe"));
    EXPECT_TRUE(s.Shown("F9Tframe"));
    EXPECT_FALSE(s.Shown("F9Mnodraw"));
    EXPECT_FALSE(s.Shown("F9Tnodraw"));
    EXPECT_EQ("0000", s.Steps());
    EXPECT_EQ((QStringList{"4", "15", "23", "31", "42", "49", "09"}), s.MainNumbers()) << "09 stays 09";
    EXPECT_EQ(kBandsOfTheNewestDraw, s.d.DiscFills(9, "F9Mball(%1)", 7));
    EXPECT_EQ("Machine:  LANCELOT", s.d.Get<QLabel>(9, "F9Mmachine")->text().toStdString());
    EXPECT_EQ("Set of balls:  7", s.d.Get<QLabel>(9, "F9Msetofballs")->text().toStdString());
    EXPECT_EQ((QStringList{"07", "12", "20", "33", "34", "14"}), s.ThunderballNumbers());
    const std::vector<std::string> fixed{Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Red)};
    EXPECT_EQ(fixed, s.d.DiscFills(9, "F9Tball(%1)", 6));
    // Finding a draw also moves the list to it: Saturday's draw has key 1 in the main list and key
    // 2 in the Thunderball list, so mixing up the two recordsets would be noticed.
    EXPECT_EQ(1, store::KeyValue(s.d.Mm().UkMainListRs->Fields(0)));
    EXPECT_EQ(2, store::KeyValue(s.d.Mm().UkThunderListRs->Fields(0)));

    // Another date with only a Thunderball draw: the main block gives way to its notice.
    s.Pick(kWed.addDays(1));
    EXPECT_TRUE(s.Shown("F9Mnodraw"));
    EXPECT_TRUE(s.Shown("F9Tnodraw"));
    EXPECT_FALSE(s.Shown("F9Mframe"));
    EXPECT_FALSE(s.Shown("F9Tframe"));
    s.Pick(kWed);
    // After a date with nothing to show, the blocks must be filled afresh with Wednesday's numbers
    // and not with those left from Saturday.
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5", "6", "7"}), s.MainNumbers());
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5", "6"}), s.ThunderballNumbers());
}

TEST(SingleDrawTest, OneEmptyListGivesItsNoticeForEveryDateAndTheOtherTypeIsFound) {
    struct Case {
        const char* what;
        QString prepare;
        const char* notice;
        const char* frame;
    };
    // The notice belongs to the empty type and the frame to the other one, so a search in an empty
    // list must not stop the search in the second list.
    const Case cases[] = {
        {"no main draws", InsertThunderballDraws(kThunderballDraws), "F9Mnodraw", "F9Tframe"},
        {"no Thunderball draws", InsertMainDraws(kMainDraws), "F9Tnodraw", "F9Mframe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SingleDraw s(c.prepare);
        // Both dates have a draw of the stored type, one of them in the first row of its list and
        // the other in the last.
        for (const QDate& date : {kSat, kWed}) {
            s.Pick(date);
            EXPECT_TRUE(s.Shown(c.notice));
            EXPECT_TRUE(s.Shown(c.frame));
        }
    }
}

TEST(SingleDrawTest, TheStepButtonsWalkTheDrawsOfOneDateAndNoFurther) {
    // Two main draws of one date, A listed before B (the later key first), and three Thunderball draws.
    SingleDraw s(InsertMainDraws({{1, kSat, {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}},
                                  {2, kWed, {"9", "10", "11", "12", "13", "14", "15", "MERLIN", "2"}},
                                  {3, kSat, {"21", "22", "23", "24", "25", "26", "27", "LANCELOT", "3"}}}) +
                 InsertThunderballDraws({{1, kSat, {"1", "2", "3", "4", "5", "1"}},
                                         {2, kSat, {"6", "7", "8", "9", "10", "2"}},
                                         {3, kSat, {"11", "12", "13", "14", "15", "3"}}}));
    // Here a is key 3 and b is key 1. The Wednesday draw, key 2, has a key between them but must
    // never turn up while stepping through Saturday.
    const QStringList a{"21", "22", "23", "24", "25", "26", "27"}, b{"1", "2", "3", "4", "5", "6", "7"};
    s.Pick(kSat);
    // The date opens on its last row in the list, the smallest key, and the forward button moves
    // towards the start of the list, to larger keys.
    EXPECT_EQ(b, s.MainNumbers()) << "the last of the date in list order";
    EXPECT_EQ("0101", s.Steps());
    ClickOn(s.Button("F9Mforward"));
    EXPECT_EQ(a, s.MainNumbers());
    // The main block is at its last step, so only its back button remains. The Thunderball digits
    // stay at 01, since the blocks step independently.
    EXPECT_EQ("1001", s.Steps());
    EXPECT_EQ("Machine:  LANCELOT", s.d.Get<QLabel>(9, "F9Mmachine")->text().toStdString());
    ClickOn(s.Button("F9Mback"));
    EXPECT_EQ(b, s.MainNumbers());
    EXPECT_EQ("0101", s.Steps());

    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5", "1"}), s.ThunderballNumbers());
    ClickOn(s.Button("F9Tforward"));
    EXPECT_EQ((QStringList{"6", "7", "8", "9", "10", "2"}), s.ThunderballNumbers());
    // The second of three draws has a neighbour on both sides, so both Thunderball buttons show:
    // 11 after the main block's 01.
    EXPECT_EQ("0111", s.Steps());
    ClickOn(s.Button("F9Tforward"));
    EXPECT_EQ((QStringList{"11", "12", "13", "14", "15", "3"}), s.ThunderballNumbers());
    // At the third draw the forward button goes, which gives 10 for the Thunderball block.
    EXPECT_EQ("0110", s.Steps());
    ClickOn(s.Button("F9Tback"));
    EXPECT_EQ("0111", s.Steps());
    ClickOn(s.Button("F9Tback"));
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5", "1"}), s.ThunderballNumbers());
    EXPECT_EQ("0101", s.Steps());
    // The two steps back moved the recordset along with the display, so it stands on key 1 again.
    EXPECT_EQ(1, store::KeyValue(s.d.Mm().UkThunderListRs->Fields(0)));

    // A date of one draw each hides every step button again.
    s.Pick(kWed);
    EXPECT_EQ("0000", s.Steps());
    EXPECT_FALSE(s.Shown("F9Tframe"));
}

TEST(SingleDrawTest, ADateWithNoDrawShowsBothNoticesAndLeavesTheListsBeforeTheirFirstRow) {
    SingleDraw s(InsertMainDraws(kMainDraws) + InsertThunderballDraws(kThunderballDraws));
    // A date with draws comes first so that both lists stand on a row. The failed search that
    // follows must then move them off it, which a fresh start could not show.
    s.Pick(kSat);
    s.Pick(kSat.addDays(1));
    EXPECT_TRUE(s.Shown("F9Mnodraw"));
    EXPECT_TRUE(s.Shown("F9Tnodraw"));
    EXPECT_FALSE(s.Shown("F9Mframe"));
    EXPECT_FALSE(s.Shown("F9Tframe"));
    EXPECT_EQ("0000", s.Steps());
    // With the list before its first row there is no current draw, so nothing can be mistaken for
    // a draw of the date.
    EXPECT_TRUE(s.d.Mm().UkMainListRs->IsBOF());
    EXPECT_TRUE(s.d.Mm().UkThunderListRs->IsBOF());
}

TEST(SingleDrawTest, ADateReachedByTheKeyboardShowsItsDrawsAsAClickDoes) {
    // Two main draws on 11 December, one of each kind on 12 December, none on 4 December or in November.
    const QDate d11{2026, 12, 11}, d12{2026, 12, 12};
    // Neighbouring dates are used so that single key presses lead from one to the other. Two main
    // draws on the 11th give that date a step button, which makes its state differ from that of
    // the 12th.
    SingleDraw s(InsertMainDraws({{1, d11, {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}},
                                  {2, d11, {"11", "12", "13", "14", "15", "16", "17", "MERLIN", "2"}},
                                  {3, d12, {"21", "22", "23", "24", "25", "26", "27", "LANCELOT", "3"}}}) +
                 InsertThunderballDraws({{1, d12, {"6", "7", "8", "9", "10", "2"}}}));
    // The date shows the last of its draws in list order first (key 1), and ">" the newer one (key 2).
    const QStringList b{"1", "2", "3", "4", "5", "6", "7"}, a{"11", "12", "13", "14", "15", "16", "17"},
        twelfth{"21", "22", "23", "24", "25", "26", "27"};
    auto* cal = s.d.Get<kit::Calendar>(9, "F9Cal");
    s.Pick(d11);
    EXPECT_EQ(b, s.MainNumbers());
    EXPECT_EQ("0100", s.Steps());
    // The name is the one Qt gives the table of days inside its calendar widget. The key presses
    // below go to the widget with the focus, so the test stops here if the picked date has not
    // left it there.
    ASSERT_EQ(cal->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")), QApplication::focusWidget());

    struct Move {
        int key;
        QDate to;
        const char* steps;  // the four step buttons, as Steps() gives them
        QStringList main;   // empty: the main notice shows
        bool thunderball;   // the Thunderball block shows (else its notice)
    };
    // Each move starts where the one before it ended. Left and Right go one day, Up and Down a
    // week (11 to 4 December and back), and the page keys a month (11 December to 11 November and
    // back). Inserting or reordering moves changes the dates expected after them.
    const Move moves[] = {
        {Qt::Key_Right, d12, "0000", twelfth, true},
        {Qt::Key_Left, d11, "0100", b, false},
        {Qt::Key_Up, QDate(2026, 12, 4), "0000", {}, false},
        {Qt::Key_Down, d11, "0100", b, false},
        {Qt::Key_PageUp, QDate(2026, 11, 11), "0000", {}, false},
        {Qt::Key_PageDown, d11, "0100", b, false},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(QKeySequence(m.key).toString().toStdString());
        Press(m.key);
        // A wrong date would spoil all the moves after this one, so the test stops here instead of
        // reporting each of them.
        ASSERT_EQ(m.to, cal->Value());
        EXPECT_EQ(m.steps, s.Steps());
        EXPECT_EQ(!m.main.isEmpty(), s.Shown("F9Mframe"));
        EXPECT_EQ(m.main.isEmpty(), s.Shown("F9Mnodraw"));
        // The numbers are compared only when the block shows; what hidden labels hold does not
        // matter.
        if (!m.main.isEmpty()) {
            EXPECT_EQ(m.main, s.MainNumbers());
        }
        EXPECT_EQ(m.thunderball, s.Shown("F9Tframe"));
        EXPECT_EQ(!m.thunderball, s.Shown("F9Tnodraw"));
        EXPECT_EQ(cal->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")), QApplication::focusWidget())
            << "the focus stays in the calendar";
    }

    // The step buttons read the date the screen shows: back on 11 December, ">" reaches A and no further.
    ClickOn(s.Button("F9Mforward"));
    EXPECT_EQ(a, s.MainNumbers());
    // Only the back button is left for the main block, and the 11th has no Thunderball draw, so
    // the last two digits are 0.
    EXPECT_EQ("1000", s.Steps());
    // A move away and back starts the date again from its last draw.
    cal->setFocus(Qt::OtherFocusReason);
    // The step button was clicked in between, so the focus is given to the calendar before these
    // keys are pressed.
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_EQ(b, s.MainNumbers());
    EXPECT_EQ("0100", s.Steps());
    // The forward step had moved the list to key 2. Coming back to the date searches it again,
    // which puts the recordset on key 1 as well as the labels.
    EXPECT_EQ(1, store::KeyValue(s.d.Mm().UkMainListRs->Fields(0)));
}

}  // namespace
