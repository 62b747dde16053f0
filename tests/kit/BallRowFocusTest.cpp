// One focus-loss guard serves every ball box of a screen: a refused box gives one range message, gets the focus
// back, and the box the focus had moved to is not checked meanwhile. The same for every kind of ball on every
// screen that stores balls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/frmmain.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

struct FocusCase {
    const char* screen;
    int section;
    int suboption;
    int panel;
    const char* boxName;    // with %1 for the index
    bool thunderballEntry;  // screen 18 with "Thunderball" picked
    int refused;            // the box typed into
    const char* bad;
    const char* message;
    int key;   // the key that moves the focus on
    int next;  // the box it moves to, which holds a value no check has seen
};

const QString kMain = "Ball values must be between 1 and 49";
const QString kThunderMain = "Main ball values must be between 1 and 34";
const QString kThunderball = "Thunderball value must be between 1 and 14";

const FocusCase kCases[] = {
    {"add main draw, ball", 1, 1, 6, "F6MBall1(%1)", false, 2, "50", "main", Qt::Key_Return, 3},
    {"add main draw, last ball", 1, 1, 6, "F6MBall1(%1)", false, 6, "0", "main", Qt::Key_Return, 0},
    {"add main draw, bonus", 1, 1, 6, "F6MBall1(%1)", false, 0, "50", "main", Qt::Key_Backtab, 6},
    {"add Thunderball draw, ball", 1, 2, 7, "F7TBall1(%1)", false, 2, "35", "thundermain", Qt::Key_Return, 3},
    {"add Thunderball draw, last ball", 1, 2, 7, "F7TBall1(%1)", false, 5, "35", "thundermain", Qt::Key_Return, 0},
    {"add Thunderball draw, thunderball", 1, 2, 7, "F7TBall1(%1)", false, 0, "15", "thunderball", Qt::Key_Backtab, 2},
    {"add main entry", 3, 2, 18, "F18ent(%1)", false, 2, "50", "main", Qt::Key_Return, 3},
    {"add Thunderball entry, ball", 3, 2, 18, "F18ent(%1)", true, 2, "35", "thundermain", Qt::Key_Return, 3},
    {"add Thunderball entry, thunderball", 3, 2, 18, "F18ent(%1)", true, 6, "15", "thunderball", Qt::Key_Backtab, 5},
};

QString MessageOf(const FocusCase& c) {
    const QString kind = QString::fromLatin1(c.message);
    return kind == "main" ? kMain : kind == "thundermain" ? kThunderMain : kThunderball;
}

TEST(BallRowFocusTest, ARefusedBoxGivesOneMessageAndKeepsTheFocusWhateverTheKindAndScreen) {
    for (const bool realBoxes : {false, true}) {
        for (const FocusCase& c : kCases) {
            SCOPED_TRACE(std::string(c.screen) + (realBoxes ? ", real message box" : ""));
            TempCurrentDir dir;
            MakeDataFolder(dir.Path(), DataOptions{.demoUsers = true});
            RunningProgram program;
            ASSERT_TRUE(program.Start());
            app::frmmain* win = program.Window();
            ClickOn(Find<QPushButton>(win, QStringLiteral("Button%1").arg(c.section)));
            ClickOn(Find<QLabel>(win, QStringLiteral("Suboption%1").arg(c.suboption)));
            QWidget* panel = win->Frame(c.panel);
            ASSERT_TRUE(panel->isVisible());
            if (c.thunderballEntry) PickFromList(Find<QComboBox>(panel, "F18type"), "Thunderball");
            auto box = [&](int i) { return Find<kit::NumberBox>(panel, QString::fromLatin1(c.boxName).arg(i)); };

            box(c.next)->setText("99");
            OkMessages messages(realBoxes);
            ReplaceText(box(c.refused), c.bad);
            Press(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            Settle(win);
            QTest::qWait(20);

            EXPECT_EQ(QStringList{MessageOf(c)}, messages.Texts());
            EXPECT_EQ(box(c.refused), QApplication::focusWidget());
            EXPECT_EQ("", box(c.refused)->text().toStdString());
            EXPECT_EQ("99", box(c.next)->text().toStdString()) << "the box the focus passed through is not checked";
            EXPECT_EQ(Grey, BackColour(box(c.refused)));
        }
    }
}

}  // namespace
