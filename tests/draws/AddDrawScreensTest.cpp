/*
 * Drives the two add-draw screens, the main draw and the Thunderball, through simulated keys and
 * clicks, then checks the boxes, the colours, the focus, the messages and the rows in the
 * database. A test builds a Fixture, which prepares a data folder, starts the program on it and
 * opens one screen. It then types through the driver and compares the outcome with a table of
 * cases or with the screen's own description. Box 0 stands for the bonus or the thunderball, and
 * the main balls count from 1. Message recorders and dialog answers have to be in place before the
 * key press or click that brings the message up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include "app/frmmain.h"
#include "draws/AddDrawDriver.h"
#include "kit/Calendar.h"
#include "kit/Widgets.h"
#include "store/ModMain.h"
#include "support/Harness.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

// The weekday matters because rows hold it in a column of their own, so the expected rows for this
// date carry "Wed".
const QDate kDate{2015, 10, 7};  // a Wednesday

std::string Name(const QColor& c) { return c.name().toStdString(); }

// A running program on a data folder without draws (or with the rows given), showing one add-draw screen.
struct Fixture {
    // The rows in prepare go into the file before Start, so the program finds them when it loads.
    // The check on Start is an EXPECT because a fatal ASSERT can't be used in a constructor.
    explicit Fixture(const AddDrawScreen& screen, const QString& prepare = {}) : screen(screen) {
        MakeDataFolder(dir.Path());
        if (!prepare.isEmpty()) Exec(dir.File("drawdata.kdm"), prepare);
        EXPECT_TRUE(program.Start());
        driver.Open();
    }
    // A reference, so the description of the screen must outlive the fixture.
    const AddDrawScreen& screen;
    // Members are built in this order and destroyed in reverse: the folder exists before the
    // program and outlasts it, and the driver, which takes the program and the screen, comes last.
    TempCurrentDir dir;
    RunningProgram program;
    AddDrawDriver driver{program, screen};
};

// The tests tell the screens apart by comparing addresses with &MainScreen(), so that function has
// to return the same object on each call.
const AddDrawScreen* const kScreens[] = {&MainScreen(), &ThunderballScreen()};

TEST(AddDrawScreensTest, LeavingABoxColoursItAndItsDiscByTheValue) {
    struct Case {
        const AddDrawScreen& screen;
        int box;
        const char* text;
        QColor fill;
        QColor text_colour;
    };
    // The main-screen values sit on both edges of each band of ten, such as 9 and 10 or 19 and 20,
    // so a limit that is off by one shows up. "7a" counts as 7 and gets the colour of the lowest
    // band. On the Thunderball screen the fill depends on the kind of box and on whether it is
    // empty, not on the size of the number; ".5" is still coloured there, though the main screen
    // refuses it.
    const Case cases[] = {
        {MainScreen(), 1, "", Grey, White},
        {MainScreen(), 1, "1", White, Qt::black},
        {MainScreen(), 2, "9", White, Qt::black},
        {MainScreen(), 3, "10", LightBlue, Qt::black},
        {MainScreen(), 4, "19", LightBlue, Qt::black},
        {MainScreen(), 5, "20", Pink, Qt::black},
        {MainScreen(), 6, "29", Pink, Qt::black},
        {MainScreen(), 1, "30", LightGreen, Qt::black},
        {MainScreen(), 2, "39", LightGreen, Qt::black},
        {MainScreen(), 3, "40", LightYellow, Qt::black},
        {MainScreen(), 4, "49", LightYellow, Qt::black},
        {MainScreen(), 5, "07", White, Qt::black},
        {MainScreen(), 6, "7a", White, Qt::black},
        {MainScreen(), 0, "25", Pink, Qt::black},
        {MainScreen(), 0, "", Grey, White},
        {ThunderballScreen(), 1, "1", Navy, White},
        {ThunderballScreen(), 2, "34", Navy, White},
        {ThunderballScreen(), 3, ".5", Navy, White},
        {ThunderballScreen(), 5, "", Grey, White},
        {ThunderballScreen(), 0, "1", Red, Qt::black},
        {ThunderballScreen(), 0, "14", Red, Qt::black},
        {ThunderballScreen(), 0, ".5", Red, Qt::black},
        {ThunderballScreen(), 0, "", Grey, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + " box " + std::to_string(c.box) + " '" + c.text + "'");
        Fixture f(c.screen);
        ScriptedMessages none;
        f.driver.TypeInBox(c.box, QString::fromUtf8(c.text));
        // Enter moves the focus on, and it is leaving the box that runs the check and sets the
        // colours.
        Press(Qt::Key_Return);
        EXPECT_EQ(c.text, f.driver.Box(c.box)->text().toStdString());
        EXPECT_EQ(Name(c.fill), Name(f.driver.BoxColour(c.box)));
        EXPECT_EQ(Name(c.fill), Name(f.driver.DiscColour(c.box)));
        EXPECT_EQ(Name(c.text_colour), Name(f.driver.BoxTextColour(c.box)));
    }
}

TEST(AddDrawScreensTest, ARefusedValueIsWarnedAboutEmptiedGreyedAndGivenTheFocusBack) {
    // The main screen greys the box before its message, the Thunderball screen after it.
    struct Case {
        const AddDrawScreen& screen;
        int box;
        const char* bad;
        QString message;
        QColor fillDuringMessage;
    };
    // The values lie outside the ranges, several of them just outside: 50 and 0 for 1 to 49, 35
    // and 0 for 1 to 34, 15 for 1 to 14. The ".5" is refused here on the main screen only.
    const Case cases[] = {
        {MainScreen(), 2, "50", MainRange, Grey},
        {MainScreen(), 0, "0", MainRange, Grey},
        {MainScreen(), 5, ".5", MainRange, Grey},
        {ThunderballScreen(), 2, "35", ThunderMainRange, Navy},
        {ThunderballScreen(), 4, "0", ThunderMainRange, Navy},
        {ThunderballScreen(), 0, "15", ThunderballRange, Red},
        {ThunderballScreen(), 0, "-1", ThunderballRange, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + " box " + std::to_string(c.box) + " '" + c.bad + "'");
        Fixture f(c.screen);
        f.driver.TypeInBox(c.box, "5");  // accepted first, so that its colour shows
        Press(Qt::Key_Return);
        QString textDuringMessage;
        QColor fill, disc;
        // Runs while the message is up, which is the one moment that shows what happens before it
        // and what after. The 5 accepted earlier left the main box white, so grey seen here proves
        // the greying came first; navy or red proves the Thunderball box has not been touched yet.
        RecordingMessages messages([&]() {
            textDuringMessage = f.driver.Box(c.box)->text();
            fill = f.driver.BoxColour(c.box);
            disc = f.driver.DiscColour(c.box);
        });
        f.driver.TypeInBox(c.box, c.bad);
        Press(Qt::Key_Return);
        EXPECT_EQ(QStringList{c.message}, messages.Texts());
        // The refused text is still in the box while the user reads the message and is emptied
        // only afterwards.
        EXPECT_EQ(c.bad, textDuringMessage.toStdString());
        EXPECT_EQ(Name(c.fillDuringMessage), Name(fill));
        EXPECT_EQ(Name(c.fillDuringMessage), Name(disc));
        EXPECT_EQ("", f.driver.Box(c.box)->text().toStdString());
        EXPECT_EQ(Name(Grey), Name(f.driver.BoxColour(c.box)));
        EXPECT_EQ(Name(Grey), Name(f.driver.DiscColour(c.box)));
        EXPECT_EQ(Name(White), Name(f.driver.BoxTextColour(c.box)));
        // Enter had asked for the next box, so the focus must be brought back for the user to type
        // again.
        EXPECT_EQ(f.driver.Box(c.box), QApplication::focusWidget());
    }
}

// The object name of the widget that has the focus, the calendar for any part of it.
std::string FocusName(const AddDrawDriver& d) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "(none)";
    // The calendar is made up of child widgets and the focus may sit on one of them, so a
    // descendant counts as the calendar itself.
    if (d.Cal() == w || d.Cal()->isAncestorOf(w)) return d.Cal()->objectName().toStdString();
    return w->objectName().toStdString();
}

TEST(AddDrawScreensTest, EnterMovesTheFocusOnInTheScreensOrder) {
    struct Case {
        const AddDrawScreen& screen;
        std::vector<std::string> order;  // from ball 1
    };
    // Box 0 comes after the last main ball despite its index. From there Enter goes to the machine
    // list on the main screen, but straight to the store button on the Thunderball screen, which
    // has no lists.
    const Case cases[] = {
        {MainScreen(),
         {"F6MBall1(1)", "F6MBall1(2)", "F6MBall1(3)", "F6MBall1(4)", "F6MBall1(5)", "F6MBall1(6)", "F6MBall1(0)",
          "F6Mmachine"}},
        {ThunderballScreen(),
         {"F7TBall1(1)", "F7TBall1(2)", "F7TBall1(3)", "F7TBall1(4)", "F7TBall1(5)", "F7TBall1(0)", "F7Store"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        Fixture f(c.screen);
        ScriptedMessages none;
        // The first entry is taken before any key is pressed, so this also checks that an opened
        // screen has the focus on ball 1.
        std::vector<std::string> order{FocusName(f.driver)};
        for (size_t k = 1; k < c.order.size(); ++k) {
            // The numbers run from 3 up to 9 on the main screen and up to 8 on the other. They fit
            // the range of every box, the thunderball's 14 included; a refused value would hold
            // the focus and break the sequence.
            Type(QString::number(k + 2));
            Press(Qt::Key_Return);
            order.push_back(FocusName(f.driver));
        }
        EXPECT_EQ(c.order, order);
    }
}

TEST(AddDrawScreensTest, TabMovesTheFocusInTheScreensOrder) {
    struct Case {
        const AddDrawScreen& screen;
        std::vector<std::string> order;
    };
    // Tab follows a different order from Enter. On the Thunderball screen it goes from ball 1 to
    // ball 5 and then down to ball 2 before the thunderball.
    const Case cases[] = {
        {MainScreen(),
         {"F6Cal", "F6Reset", "F6MBall1(1)", "F6MBall1(2)", "F6MBall1(3)", "F6MBall1(4)", "F6MBall1(5)", "F6MBall1(6)",
          "F6MBall1(0)", "F6Mmachine", "F6Mballset", "F6Store"}},
        {ThunderballScreen(),
         {"F7Reset", "F7Store", "F7TBall1(1)", "F7TBall1(5)", "F7TBall1(4)", "F7TBall1(3)", "F7TBall1(2)",
          "F7TBall1(0)", "F7cal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        Fixture f(c.screen);
        ScriptedMessages none;
        // An opened screen starts on ball 1, so the focus is first put on the head of the expected
        // order. The boxes stay empty throughout, and leaving an empty box is not refused.
        Find<QWidget>(f.driver.Panel(), QString::fromStdString(c.order.front()))->setFocus(Qt::TabFocusReason);
        std::vector<std::string> order{FocusName(f.driver)};
        for (size_t k = 1; k < c.order.size(); ++k) {
            Press(Qt::Key_Tab);
            order.push_back(FocusName(f.driver));
        }
        EXPECT_EQ(c.order, order);
    }
}

TEST(AddDrawScreensTest, ResetAndChoosingTheScreenAgainBringBackTheEmptyScreenOfToday) {
    for (const AddDrawScreen* screen : kScreens) {
        SCOPED_TRACE(screen->name);
        Fixture f(*screen);
        ScriptedMessages none;
        const bool main = screen == &MainScreen();
        // Changes whatever a reset has to undo: the date, the boxes and, on the main screen, both
        // lists.
        auto fill = [&]() {
            f.driver.PickDate(kDate);
            f.driver.EnterAll(main ? QStringList{"1", "2", "3", "4", "5", "6", "7"}
                                   : QStringList{"1", "2", "3", "4", "5", "6"});
            if (main) {
                // Enter on the bonus has left the focus on the machine list, where nothing is
                // chosen. Three presses go from index -1 to 2, which is LANCELOT; four on the
                // ball-set list reach index 3, which is "4".
                for (int k = 0; k < 3; ++k) Press(Qt::Key_Down);  // the machine list
                Press(Qt::Key_Tab);
                for (int k = 0; k < 4; ++k) Press(Qt::Key_Down);  // the ball-set list
                EXPECT_EQ("LANCELOT", f.driver.List("F6Mmachine")->currentText().toStdString());
                EXPECT_EQ("4", f.driver.List("F6Mballset")->currentText().toStdString());
            }
            EXPECT_EQ(kDate, f.driver.Cal()->Value());
        };
        auto expectEmptyScreenOfToday = [&]() {
            EXPECT_EQ(QDate::currentDate(), f.driver.Cal()->Value());
            // The month on view is checked apart from the selected date, since a calendar can
            // select one day while still showing another month.
            EXPECT_EQ(QDate::currentDate().month(), f.driver.Cal()->monthShown());
            for (int i = 0; i <= screen->balls; ++i) {
                EXPECT_EQ("", f.driver.Box(i)->text().toStdString()) << i;
                EXPECT_EQ(Name(Grey), Name(f.driver.BoxColour(i))) << i;
                EXPECT_EQ(Name(Grey), Name(f.driver.DiscColour(i))) << i;
                EXPECT_EQ(Name(White), Name(f.driver.BoxTextColour(i))) << i;
            }
            if (main) {
                const std::pair<const char*, QStringList> lists[] = {
                    {"F6Mmachine", {"ARTHUR", "GUINEVERE", "LANCELOT", "MERLIN"}},
                    {"F6Mballset", {"1", "2", "3", "4", "5", "6", "7", "8"}}};
                for (const auto& [name, items] : lists) {
                    QComboBox* list = f.driver.List(name);
                    QStringList shown;
                    for (int k = 0; k < list->count(); ++k) shown << list->itemText(k);
                    EXPECT_EQ(items, shown) << name;
                    // Index -1 means that no item is chosen, which is different from having the
                    // first one preselected.
                    EXPECT_EQ(-1, list->currentIndex()) << name;
                    EXPECT_FALSE(list->isEditable()) << name;
                }
            }
            EXPECT_EQ(f.driver.Box(1), QApplication::focusWidget());
        };
        // Checked once before anything is entered, so a freshly opened screen and a reset one are
        // held to the same standard.
        expectEmptyScreenOfToday();
        fill();
        ClickOn(f.driver.Reset());
        expectEmptyScreenOfToday();
        fill();
        // Clicking the option of the screen that is already showing must clear it just as Reset
        // does.
        ClickOn(Find<QWidget>(f.driver.Window(), QStringLiteral("Suboption%1").arg(screen->suboption)));
        expectEmptyScreenOfToday();
        EXPECT_TRUE(f.driver.TableRows().empty());
    }
}

TEST(AddDrawScreensTest, OnlyTheUsersPickOfADateIsReportedAndItSendsTheFocusToBall1) {
    for (const AddDrawScreen* screen : kScreens) {
        SCOPED_TRACE(screen->name);
        Fixture f(*screen);
        ScriptedMessages none;
        kit::Calendar* cal = f.driver.Cal();
        // Counts the signal from here on, so the picks below are totals: still 0 after the reset
        // and the arrow key, 1 after Enter, 2 after PickDate.
        QSignalSpy picked(cal, &kit::Calendar::DatePicked);

        ClickOn(f.driver.Reset());  // selects today from code
        cal->setFocus(Qt::TabFocusReason);
        // The arrow changes Value at once but sends no signal, so the focus stays in the calendar
        // and the user can go on moving.
        Press(Qt::Key_Left);  // moves the selection, picks nothing
        EXPECT_EQ(QDate::currentDate().addDays(-1), cal->Value());
        EXPECT_EQ(0, picked.count());
        EXPECT_NE(f.driver.Box(1), QApplication::focusWidget());

        Press(Qt::Key_Return);  // picks the selected day
        EXPECT_EQ(1, picked.count());
        EXPECT_EQ(f.driver.Box(1), QApplication::focusWidget());

        f.driver.PickDate(kDate);
        EXPECT_EQ(2, picked.count());
        EXPECT_EQ(kDate, cal->Value());
        EXPECT_EQ(f.driver.Box(1), QApplication::focusWidget());
    }
}

TEST(AddDrawScreensTest, ADateMovedWithTheKeysIsTheDateStored) {
    for (const AddDrawScreen* screen : kScreens) {
        SCOPED_TRACE(screen->name);
        Fixture f(*screen);
        RecordingMessages messages;
        f.driver.PickDate(kDate);
        // PickDate has sent the focus to ball 1, so the calendar needs it back before the arrow
        // keys can reach it.
        f.driver.Cal()->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Right);  // Thursday 8 October
        Press(Qt::Key_Down);   // Thursday 15 October
        const QStringList typed = screen == &MainScreen() ? QStringList{"1", "2", "3", "4", "5", "6", "7"}
                                                          : QStringList{"1", "2", "3", "4", "5", "6"};
        // Typing starts without an Enter in the calendar, so the date was moved but not picked
        // again. The store must read the selected day, not the day last reported by the signal.
        f.driver.EnterAll(typed);
        f.driver.ClickStore();
        EXPECT_EQ(QStringList{screen->stored}, messages.Texts());
        const std::vector<QStringList> rows = f.driver.TableRows();
        ASSERT_EQ(1u, rows.size());
        // Right adds one day and Down adds seven, so 7 October becomes the 15th. The weekday must
        // follow the moved date: "Thu", not the "Wed" of the day picked.
        EXPECT_EQ((QStringList{"1", "2015-10-15", "Thu"}), rows[0].mid(0, 3));
    }
}

// The typed balls (1 to n, then box 0) and what the row must hold from Ball1 on.
struct Draw {
    QStringList typed;
    QStringList stored;
};

// The typed order is chosen so that sorting by number and sorting by text differ: as text, 12
// would come before 5. Only the main balls are sorted; the bonus or thunderball keeps its place at
// the end.
Draw SortedDraw(const AddDrawScreen& s) {
    if (&s == &MainScreen()) return {{"40", "5", "23", "1", "49", "12", "7"}, {"1", "5", "12", "23", "40", "49", "7"}};
    // The thunderball may equal a main ball.
    return {{"30", "4", "20", "17", "9", "4"}, {"4", "9", "17", "20", "30", "4"}};
}

TEST(AddDrawScreensTest, TheFirstDrawGetsKey1WithoutADialogIsStoredSortedAndListedAfterTheReset) {
    for (const AddDrawScreen* screen : kScreens) {
        SCOPED_TRACE(screen->name);
        Fixture f(*screen);
        const bool main = screen == &MainScreen();
        const Draw draw = SortedDraw(*screen);
        bool resetBeforeConfirmation = false;
        // Evaluated while the confirmation is showing, so it proves that the screen was reset
        // before the message and not after the user closed it.
        RecordingMessages messages([&]() {
            resetBeforeConfirmation = f.driver.Texts().join("").isEmpty() &&
                                      f.driver.Cal()->Value() == QDate::currentDate() && f.driver.BoxColour(1) == Grey;
        });
        f.driver.PickDate(kDate);
        f.driver.EnterAll(draw.typed);
        QStringList expected = QStringList{"1", "2015-10-07", "Wed"} + draw.stored;
        if (main) {
            // The focus is on the machine list after the last Enter, and a typed letter picks the
            // item that starts with it.
            Type("M");  // MERLIN
            Press(Qt::Key_Tab);
            Type("3");
            expected << "MERLIN"
                     << "3";
        }
        f.driver.ClickStore();

        // A single message, the confirmation: with an empty table there is no draw of the same
        // date to ask about.
        EXPECT_EQ(QStringList{screen->stored}, messages.Texts());
        EXPECT_TRUE(resetBeforeConfirmation);
        EXPECT_EQ(std::vector<QStringList>{expected}, f.driver.TableRows());
        EXPECT_EQ(std::vector<QStringList>{expected}, f.driver.ListRows());
        store::Recordset& list = main ? *f.program.Mm().UkMainListRs : *f.program.Mm().UkThunderListRs;
        ASSERT_EQ(1, list.RecordCount());
        // Fields reads the current record, so the recordset is placed on its first row before the
        // values are compared.
        list.MoveFirst();
        EXPECT_EQ(1, list.Fields(0).toInt());
        EXPECT_EQ(kDate, list.Fields("Date").toDate());
    }
}

TEST(AddDrawScreensTest, TextsAreStoredAsTypedAndUnchosenListsAsEmptyTexts) {
    struct Case {
        const AddDrawScreen& screen;
        Draw draw;
    };
    // Sorting goes by the number a text stands for, while the text itself is stored unchanged. In
    // the second case "1.", "7a", " 8" and "+9" count as 1, 7, 8 and 9 and so come before 20 and
    // 49. The two empty texts at the end of the main rows are the unchosen machine and ball set.
    const Case cases[] = {
        {MainScreen(), {{"07", "12", "3", "33", "41", "28", "8a"}, {"3", "07", "12", "28", "33", "41", "8a", "", ""}}},
        {MainScreen(),
         {{"+9", " 8", "1.", "49", "7a", "20", "02"}, {"1.", "7a", " 8", "+9", "20", "49", "02", "", ""}}},
        {ThunderballScreen(), {{"7a", "01", "3", "33", "12", "07"}, {"01", "3", "7a", "12", "33", "07"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        Fixture f(c.screen);
        RecordingMessages messages;
        f.driver.PickDate(kDate);
        f.driver.EnterAll(c.draw.typed);
        f.driver.ClickStore();
        EXPECT_EQ(QStringList{c.screen.stored}, messages.Texts());
        const std::vector<QStringList> expected{QStringList{"1", "2015-10-07", "Wed"} + c.draw.stored};
        EXPECT_EQ(expected, f.driver.TableRows());
        if (&c.screen == &MainScreen()) {
            // SQLite's typeof tells an empty text from a NULL, two values that could look alike
            // once read into strings.
            const auto kinds =
                Query(f.program.Mm().DrawDataPath, "SELECT typeof(Machine), typeof(BallSet) FROM ukmain");
            EXPECT_EQ((std::vector<QStringList>{{"text", "text"}}), kinds);
        }
    }
}

TEST(AddDrawScreensTest, TheStoreRefusesAnEmptyBoxARepeatedNumberOrAValueBelowOne) {
    struct Case {
        const AddDrawScreen& screen;
        const char* what;
        QStringList typed;
    };
    // These entries pass the check made on leaving a box, so the store has to catch them. Numbers
    // are compared by value, which makes 7, 07 and 7a equal. The bonus may not repeat a main ball,
    // whereas a thunderball may.
    const Case cases[] = {
        {MainScreen(), "an empty ball", {"1", "2", "3", "", "5", "6", "7"}},
        {MainScreen(), "an empty bonus", {"1", "2", "3", "4", "5", "6", ""}},
        {MainScreen(), "7 and 07", {"7", "07", "3", "4", "5", "6", "8"}},
        {MainScreen(), "7a and 7", {"1", "2", "7a", "4", "5", "6", "7"}},
        {MainScreen(), "the bonus equal to a ball", {"1", "2", "3", "4", "5", "6", "6"}},
        {MainScreen(), "two balls alike", {"10", "20", "10", "4", "5", "6", "7"}},
        {ThunderballScreen(), "a ball of .5", {"30", "4", ".5", "17", "9", "4"}},
        {ThunderballScreen(), "a thunderball of .5", {"30", "4", "20", "17", "9", ".5"}},
        {ThunderballScreen(), "an empty ball", {"30", "", "20", "17", "9", "4"}},
        {ThunderballScreen(), "an empty thunderball", {"30", "4", "20", "17", "9", ""}},
        {ThunderballScreen(), "7 and 07", {"7", "4", "20", "07", "9", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + ": " + c.what);
        Fixture f(c.screen);
        RecordingMessages messages;
        f.driver.PickDate(kDate);
        f.driver.EnterAll(c.typed);
        f.driver.ClickStore();
        EXPECT_EQ(QStringList{ErrorInData()}, messages.Texts());
        // The refusal comes before the sorting step; a draw that gets past these checks is left
        // sorted on the screen even if it is not stored in the end.
        EXPECT_EQ(c.typed, f.driver.Texts()) << "unsorted, as typed";
        EXPECT_TRUE(f.driver.TableRows().empty());
    }
}

// Two draws of 7 October 2015 (keys 1 and 3) and one of 10 October (key 2), as the file holds them.
QString TwoDrawsOfOneDate(const AddDrawScreen& s) {
    // Two rows share the date so that overwriting can be seen to change the first of them, key 1,
    // and leave key 3 alone. The highest key is 3, so an added draw gets 4.
    if (&s == &MainScreen())
        return "INSERT INTO ukmain VALUES (1,'2015-10-07','Wed','2','4','6','8','10','12','14','ARTHUR','1'),"
               "(2,'2015-10-10','Sat','1','3','5','7','9','11','13','MERLIN','8'),"
               "(3,'2015-10-07','Wed','3','5','7','9','11','13','15','LANCELOT','2')";
    return "INSERT INTO ukthunder VALUES (1,'2015-10-07','Wed','2','4','6','8','10','12'),"
           "(2,'2015-10-10','Sat','1','3','5','7','9','11'),"
           "(3,'2015-10-07','Wed','3','5','7','9','11','13')";
}

TEST(AddDrawScreensTest, AStoredDateAsksWhatToDoAndFollowsTheAnswer) {
    struct Case {
        const char* button;
        const char* answer;
    };
    const Case answers[] = {{"Command3", "cancel"}, {"Command2", "overwrite"}, {"Command1", "add"}};
    for (const AddDrawScreen* screen : kScreens) {
        for (const Case& a : answers) {
            SCOPED_TRACE(std::string(screen->name) + ", " + a.answer);
            Fixture f(*screen, TwoDrawsOfOneDate(*screen));
            const bool main = screen == &MainScreen();
            const std::vector<QStringList> before = f.driver.TableRows();
            const Draw draw = SortedDraw(*screen);
            RecordingMessages messages;
            f.driver.PickDate(kDate);
            f.driver.EnterAll(draw.typed);
            // Taken before the store sorts the entries. On the main screen box 1 is typed as 40
            // and holds 1 after the sort, yet it must keep the colour it got for 40.
            std::vector<QColor> colours;
            for (int i = 1; i <= screen->balls; ++i) colours.push_back(f.driver.BoxColour(i));
            QString question;
            // Set up before the click, because the dialog opens while the store is running and
            // needs its answer then.
            AnswerDuplicateDate(a.button, &question);
            f.driver.ClickStore();
            f.driver.Settle();
            EXPECT_EQ(screen->duplicateQuestion, question);

            std::vector<QStringList> after = before;
            // No machine or ball set is chosen in this test, so overwriting key 1 on the main
            // screen also replaces its ARTHUR and "1" with empty texts.
            const QStringList values = draw.stored + (main ? QStringList{"", ""} : QStringList{});
            if (std::string(a.answer) == "cancel") {
                EXPECT_EQ(QStringList{NotStored}, messages.Texts());
                QStringList sorted = draw.stored.mid(0, screen->balls);
                sorted << draw.stored.last();
                EXPECT_EQ(sorted, f.driver.Texts()) << "the screen keeps the sorted entries";
                for (int i = 1; i <= screen->balls; ++i)
                    EXPECT_EQ(Name(colours[size_t(i - 1)]), Name(f.driver.BoxColour(i))) << "colours stay, box " << i;
            } else if (std::string(a.answer) == "overwrite") {
                EXPECT_EQ(QStringList{screen->stored}, messages.Texts());
                after[0] = QStringList{"1", "2015-10-07", "Wed"} + values;
            } else {
                EXPECT_EQ(QStringList{screen->stored}, messages.Texts());
                after.push_back(QStringList{"4", "2015-10-07", "Wed"} + values);
            }
            EXPECT_EQ(after, f.driver.TableRows());
            const auto listed = f.driver.ListRows();
            EXPECT_EQ(after.size(), listed.size());
            store::Recordset& list = main ? *f.program.Mm().UkMainListRs : *f.program.Mm().UkThunderListRs;
            EXPECT_EQ(int(listed.size()), list.RecordCount()) << "the list was read again";
            // Looks up each row instead of comparing the two lists in order, so the test does not
            // depend on how the list is sorted; the equal sizes checked above rule out extra rows.
            for (const QStringList& row : after)
                EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), row)) << row.join(' ').toStdString();
        }
    }
}

TEST(AddDrawScreensTest, ARowTheDatabaseRefusesLeavesNothingStoredAndTheScreenAsTyped) {
    for (const AddDrawScreen* screen : kScreens) {
        for (const bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(screen->name) + (overwrite ? ", overwrite" : ", new row"));
            const QString table = screen->table;
            // The triggers make SQLite abort an insert or update with a known text, which imitates
            // a failing disk without needing one.
            const QString refuse = QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 BEGIN SELECT "
                                                  "RAISE(ABORT, 'the disk is full'); END;"
                                                  "CREATE TRIGGER refuse_update BEFORE UPDATE ON %1 BEGIN SELECT "
                                                  "RAISE(ABORT, 'the disk is full'); END;")
                                       .arg(table);
            // The rows are inserted before the triggers exist, or they would be refused too.
            // TwoDrawsOfOneDate ends without a semicolon, so one is added between the statements.
            // Without overwrite the table stays empty and no question comes up.
            Fixture f(*screen, (overwrite ? TwoDrawsOfOneDate(*screen) + ";" : QString()) + refuse);
            const bool main = screen == &MainScreen();
            store::Recordset& rs = main ? *f.program.Mm().UkMainRs : *f.program.Mm().UkThunderRs;
            const std::vector<QStringList> before = f.driver.TableRows();
            // The program's open recordset is checked as well as the file: a row added or changed
            // in memory must be taken back when the database refuses it.
            const int inMemory = rs.RecordCount();
            const Draw draw = SortedDraw(*screen);

            RecordingMessages messages;
            f.driver.PickDate(kDate);
            f.driver.EnterAll(draw.typed);
            if (overwrite) AnswerDuplicateDate("Command2");
            f.driver.ClickStore();
            f.driver.Settle();

            EXPECT_EQ(QStringList{"The draw could not be stored, so nothing has been changed.\r\nthe disk is full"},
                      messages.Texts());
            EXPECT_EQ(std::vector<kit::MsgIcon>{kit::MsgIcon::Critical}, messages.Icons());
            EXPECT_EQ(before, f.driver.TableRows());
            EXPECT_EQ(inMemory, rs.RecordCount());
            // Move counts from the current record, so each round starts again at the first one.
            // Field 3 is Ball1; after a failed overwrite it must show the old number, for example
            // 2 in the first row and not the new 1 or 4.
            for (int k = 0; k < rs.RecordCount(); ++k) {
                rs.MoveFirst();
                rs.Move(k);
                EXPECT_EQ(before[size_t(k)][3].toStdString(), rs.Fields(3).toString().toStdString()) << "row " << k;
            }
            QStringList sorted = draw.stored.mid(0, screen->balls);
            sorted << draw.stored.last();
            EXPECT_EQ(sorted, f.driver.Texts());
            EXPECT_EQ(kDate, f.driver.Cal()->Value());

            // Once the database takes rows again, the same screen stores the draw.
            Exec(f.program.Mm().DrawDataPath, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update");
            // The date is still a duplicate on the second try, so the dialog opens again and needs
            // another answer.
            if (overwrite) AnswerDuplicateDate("Command2");
            f.driver.ClickStore();
            f.driver.Settle();
            // The recorder still holds the earlier failure message, so only the last text is
            // compared.
            EXPECT_EQ(screen->stored, messages.Texts().last());
            const QStringList values = draw.stored + (main ? QStringList{"", ""} : QStringList{});
            std::vector<QStringList> after = before;
            // The new row gets key 1, which shows that the refused attempt used up no key.
            if (overwrite)
                after[0] = QStringList{"1", "2015-10-07", "Wed"} + values;
            else
                after.push_back(QStringList{"1", "2015-10-07", "Wed"} + values);
            EXPECT_EQ(after, f.driver.TableRows());
        }
    }
}

TEST(AddDrawScreensTest, AfterTheLargestDrawIdNoDrawIsAddedAndTheUserIsToldWhy) {
    for (const AddDrawScreen* screen : kScreens) {
        SCOPED_TRACE(screen->name);
        const bool main = screen == &MainScreen();
        // The key is the largest signed 64-bit integer, so adding one to it would overflow. The
        // stored row is dated 10 October and the new draw 7 October, so the duplicate question
        // does not get in the way.
        Fixture f(*screen, main ? "INSERT INTO ukmain VALUES (9223372036854775807, '2015-10-10', 'Sat', '1', '2', "
                                  "'3', '4', '5', '6', '7', 'MERLIN', '8')"
                                : "INSERT INTO ukthunder VALUES (9223372036854775807, '2015-10-10', 'Sat', '1', "
                                  "'2', '3', '4', '5', '6')");
        const std::vector<QStringList> before = f.driver.TableRows();
        const Draw draw = SortedDraw(*screen);
        RecordingMessages messages;
        f.driver.PickDate(kDate);
        f.driver.EnterAll(draw.typed);
        f.driver.ClickStore();
        f.driver.Settle();
        EXPECT_EQ(QStringList{"The draw could not be stored, so nothing has been changed.\r\nNo record can be added "
                              "to " +
                              screen->table + ": its last record has the largest key there is."},
                  messages.Texts());
        EXPECT_EQ(before, f.driver.TableRows());
        // Neither the file nor the recordset in memory may keep a trace of the draw that was
        // turned down.
        EXPECT_EQ(1, (main ? *f.program.Mm().UkMainRs : *f.program.Mm().UkThunderRs).RecordCount());
    }
}

}  // namespace
