// How the check of a box that loses the focus behaves while the focus moves around it: to a real message box
// and back, to the control whose click took the focus, to the box it was taken from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "draws/AddDrawDriver.h"
#include "kit/Calendar.h"
#include "kit/Widgets.h"
#include "support/Harness.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

const QDate kDate{2015, 10, 7};

struct Fixture {
    explicit Fixture(const AddDrawScreen& screen) : screen(screen) {
        MakeDataFolder(dir.Path());
        EXPECT_TRUE(program.Start());
        driver.Open();
    }
    const AddDrawScreen& screen;
    TempCurrentDir dir;
    RunningProgram program;
    AddDrawDriver driver{program, screen};
};

// A box of a screen, a value its check refuses and the message it gives.
struct BadBox {
    const AddDrawScreen& screen;
    int box;
    const char* bad;
    QString message;
};

const BadBox kBadBoxes[] = {
    {MainScreen(), 1, "50", MainRange},
    {MainScreen(), 0, "0", MainRange},
    {ThunderballScreen(), 1, "35", ThunderMainRange},
    {ThunderballScreen(), 0, "15", ThunderballRange},
};

// Good values for every box of the screen.
QStringList GoodDraw(const AddDrawScreen& s) {
    if (&s == &MainScreen()) return {"3", "14", "25", "36", "47", "8", "19"};
    return {"3", "14", "25", "6", "17", "9"};
}

// The box that Enter moves the focus to from ball i.
int NextBox(const AddDrawScreen& s, int i) { return i == s.balls ? 0 : i + 1; }

TEST(FocusLossTest, ARefusedBoxIsCheckedOnceAndGetsTheFocusBackWithoutCheckingTheBoxItTakesItFrom) {
    // With the scripted answer the window stays active while the message shows, so handing the focus back
    // takes it at once from the box Enter had moved it to; with a real box the focus goes to the box and back.
    for (const bool realBoxes : {false, true}) {
        for (const BadBox& b : kBadBoxes) {
            if (b.box == 0) continue;  // Enter moves on from there to a list or to Store, not to a box
            SCOPED_TRACE(std::string(b.screen.name) + " box " + std::to_string(b.box) +
                         (realBoxes ? ", real message box" : ""));
            Fixture f(b.screen);
            const int next = NextBox(b.screen, b.box);
            // The box Enter moves to holds a value that no check has seen yet: should the focus leaving it
            // again, when the refused box takes the focus back, check it, a second message would show.
            f.driver.Box(next)->setText(QStringLiteral("99"));
            OkMessages messages(realBoxes);
            f.driver.TypeInBox(b.box, b.bad);
            Press(Qt::Key_Return);
            f.driver.Settle();
            QTest::qWait(20);
            EXPECT_EQ(QStringList{b.message}, messages.Texts());
            EXPECT_EQ(f.driver.Box(b.box), QApplication::focusWidget());
            EXPECT_EQ("", f.driver.Box(b.box)->text().toStdString());
            EXPECT_EQ("99", f.driver.Box(next)->text().toStdString());

            // The guard lasts only while the check runs: leaving that box later checks it as usual.
            ClickOn(f.driver.Box(next));
            Press(Qt::Key_Tab);
            f.driver.Settle();
            QTest::qWait(20);
            EXPECT_EQ((QStringList{b.message, b.message}), messages.Texts());
            EXPECT_EQ("", f.driver.Box(next)->text().toStdString());
            EXPECT_EQ(f.driver.Box(next), QApplication::focusWidget());
        }
    }
}

// A control a user may click while the focus is in a box with a value its check refuses.
struct Target {
    const char* what;
    std::function<void(AddDrawDriver&)> click;
    bool mainOnly = false;
};

const Target kTargets[] = {
    {"Store", [](AddDrawDriver& d) { d.ClickStore(); }},
    {"Reset", [](AddDrawDriver& d) { ClickOn(d.Reset()); }},
    {"a day of the calendar", [](AddDrawDriver& d) { d.PickDate(kDate.addDays(3)); }},
    {"another box", [](AddDrawDriver& d) { ClickOn(d.Box(3)); }},
    {"the machine list", [](AddDrawDriver& d) { ClickOn(d.List("F6Mmachine")); }, true},
};

// Runs one click on a target while box b holds its bad value, with scripted or with real message boxes.
void ClickFromARefusedBox(const BadBox& b, const Target& t, bool realBoxes) {
    SCOPED_TRACE(std::string(b.screen.name) + " box " + std::to_string(b.box) + ", a click on " + t.what +
                 (realBoxes ? ", real message box" : ""));
    Fixture f(b.screen);
    f.driver.PickDate(kDate);
    const QStringList good = GoodDraw(b.screen);
    f.driver.EnterAll(good);
    f.driver.Settle();
    OkMessages messages(realBoxes);
    f.driver.TypeInBox(b.box, b.bad);  // and no key that leaves the box
    t.click(f.driver);
    f.driver.Settle();
    QTest::qWait(20);

    EXPECT_EQ(QStringList{b.message}, messages.Texts());
    EXPECT_EQ(f.driver.Box(b.box), QApplication::focusWidget());
    QStringList expected = good;
    expected[b.box == 0 ? b.screen.balls : b.box - 1] = QString();
    EXPECT_EQ(expected, f.driver.Texts()) << "nothing reset, sorted or stored";
    EXPECT_EQ(kDate, f.driver.Cal()->Value());
    EXPECT_EQ(nullptr, QApplication::activePopupWidget());
    EXPECT_FALSE(f.driver.Store()->isDown());
    EXPECT_TRUE(f.driver.TableRows().empty());
}

TEST(FocusLossTest, AClickThatTakesTheFocusFromARefusedBoxDoesNothing) {
    for (const BadBox& b : kBadBoxes)
        for (const Target& t : kTargets)
            if (!t.mainOnly || &b.screen == &MainScreen()) ClickFromARefusedBox(b, t, false);
}

TEST(FocusLossTest, AClickThatTakesTheFocusFromARefusedBoxDoesNothingWithARealMessageBox) {
    for (const BadBox& b : kBadBoxes)
        for (const Target& t : kTargets)
            if (!t.mainOnly || &b.screen == &MainScreen()) ClickFromARefusedBox(b, t, true);
}

TEST(FocusLossTest, AfterARefusalByTheKeyboardTheNextClickOnStoreStores) {
    for (const bool realBoxes : {false, true}) {
        for (const BadBox& b : kBadBoxes) {
            SCOPED_TRACE(std::string(b.screen.name) + " box " + std::to_string(b.box) +
                         (realBoxes ? ", real message box" : ""));
            Fixture f(b.screen);
            f.driver.PickDate(kDate);
            const QStringList good = GoodDraw(b.screen);
            f.driver.EnterAll(good);
            f.driver.Settle();
            OkMessages messages(realBoxes);
            f.driver.TypeInBox(b.box, b.bad);
            Press(Qt::Key_Tab);
            f.driver.Settle();
            QTest::qWait(20);
            ASSERT_EQ(f.driver.Box(b.box), QApplication::focusWidget());
            Type(good[b.box == 0 ? b.screen.balls : b.box - 1]);
            f.driver.ClickStore();
            f.driver.Settle();
            QTest::qWait(20);
            EXPECT_EQ((QStringList{b.message, b.screen.stored}), messages.Texts());
            EXPECT_EQ(1u, f.driver.TableRows().size());
        }
    }
}

}  // namespace
