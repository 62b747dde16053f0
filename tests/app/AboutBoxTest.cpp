/*
 * Checks the About box of the running program: that it holds up the main window while it shows,
 * that it is destroyed afterwards, and that it is laid out to fixed measures. The fixture makes
 * the data files and starts the program before each test, and InAboutBox opens the box, runs a
 * test's checks inside it and closes it again. Only a QPointer to the box outlives that call, so a
 * test can ask afterwards whether the box still exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "app/frmabout.h"
#include "app/frmmain.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;
using app::frmabout;

namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data files must be there before the program starts. If the start fails, the fatal
        // check keeps the test body from running.
        MakeDataFolder(dir.Path());
        ASSERT_TRUE(program.Start());
    }
    // Presses "About...", runs look on the box while it shows, then presses its "BACK".
    void InAboutBox(const std::function<void(frmabout&)>& look) {
        // The handler has to be in place before the click below, since the click does not come
        // back until the box is closed. The fatal check inside leaves only the lambda, so look is
        // skipped when another window turns up.
        ClickInNextModal("back", [&](QWidget* modal) {
            auto* box = qobject_cast<frmabout*>(modal);
            ASSERT_NE(nullptr, box) << "another window opened: " << modal->objectName().toStdString();
            shown = box;
            look(*box);
        });
        ClickOn(Find<QPushButton>(program.Window(), "about"));
    }

    // Members are destroyed in reverse order, so the program ends before the scripted messages and
    // the folder it works in go away. Keep this order.
    TempCurrentDir dir;
    ScriptedMessages messages;
    RunningProgram program;
    QPointer<frmabout> shown;
};

TEST_F(AboutBoxTest, AboutShowsTheBoxModallyUntilBackClosesAndDestroysIt) {
    std::vector<std::string> steps;
    InAboutBox([&](frmabout& box) {
        steps.push_back("shown");
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(&box, QApplication::activeModalWidget());
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(program.Window(), box.parentWidget());
    });
    steps.push_back("returned");
    // The main window waited in about_Click until the box was closed, and the box is gone.
    EXPECT_EQ((std::vector<std::string>{"shown", "returned"}), steps);
    EXPECT_TRUE(shown.isNull());
    // The pointer covers the box of this call; this looks for any other one left behind, hidden
    // ones included.
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(nullptr, qobject_cast<frmabout*>(top));
    EXPECT_TRUE(program.Window()->Frame(0)->isVisible());

    // It can be shown again.
    bool again = false;
    InAboutBox([&](frmabout&) { again = true; });
    EXPECT_TRUE(again);
}

TEST_F(AboutBoxTest, TheBoxIsAFixedToolWindowLaidOutAsDesigned) {
    InAboutBox([&](frmabout& box) {
        EXPECT_EQ("Kadrimo 3 --- About...", box.windowTitle());
        EXPECT_EQ(QSize(kit::Tw(6060), kit::Tw(3240)), box.size());
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        // Qt::Tool is made of several bits that other window types share, so the type part is
        // masked out and compared as a whole.
        EXPECT_EQ(Qt::Tool, flags & Qt::WindowType_Mask);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(QColor(156, 173, 231), box.palette().color(QPalette::Window));
        if (QScreen* s = box.screen()) {
            const QPoint off = box.frameGeometry().center() - s->availableGeometry().center();
            // The sum of the horizontal and vertical distances between the two centres may be 6
            // pixels at most.
            EXPECT_LE(off.manhattanLength(), 6) << "centred on the screen, within the window frame";
        }

        struct Placed {
            const char* name;
            int left, top, width, height;
            const char* caption;
        };
        // The shapes are meant to run past the window's edges: shape(0) ends at 1155 + 5025 = 6180
        // in a window 6060 wide. The button's caption is checked after the loop, because the loop
        // reads text from labels only.
        const Placed placed[] = {
            {"shape(1)", -15, -30, 1245, 3315, nullptr},   {"Label(1)", 1365, 255, 2535, 510, "Halvane's"},
            {"Label(0)", 1710, 675, 3930, 750, "Kadrimo"}, {"Label(3)", 4905, 1170, 915, 480, "v3.01"},
            {"shape(0)", 1155, 2115, 5025, 1200, nullptr}, {"back", 120, 2745, 960, 300, "BACK"},
        };
        for (const Placed& p : placed) {
            SCOPED_TRACE(p.name);
            QWidget* widget = Find<QWidget>(&box, p.name);
            EXPECT_EQ(kit::TwRect(p.left, p.top, p.width, p.height), widget->geometry());
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_EQ(QString(p.caption), label->text());
                EXPECT_TRUE(label->font().bold() && label->font().italic());
            }
        }
        EXPECT_EQ("BACK", box.back->text());
        EXPECT_EQ(QColor(0, 0, 128), box.shape[1]->Fill());
        EXPECT_EQ(QColor(112, 133, 220), box.shape[0]->Fill());
        EXPECT_DOUBLE_EQ(27.75, box.Label[0]->font().pointSizeF());
        EXPECT_DOUBLE_EQ(18, box.Label[1]->font().pointSizeF());
        EXPECT_DOUBLE_EQ(18, box.Label[3]->font().pointSizeF());
    });
}

}  // namespace
