/*
 * Clicks through the real main window and checks which screen shows, how the column of section
 * buttons lays itself out, and where the option mark stands. Screen 0 is the start page, screens 1
 * to 5 are the section menus, and higher numbers are the screens that sub-options choose. Tests
 * commonly click a section button before each case, because that returns to the menu and clears
 * the mark left by the case before. Positions are compared in twips, 15 to the pixel, while the
 * fit of captions is measured in pixels with the font in use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <map>

#include "app/frmmain.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "support/Harness.h"

using namespace testing_support;
using app::frmmain;

namespace {

// Starts a new program on its own data folder for each test. The members are destroyed in reverse
// order, so the program goes first, while the message script and the folder still exist; keep that
// order when adding members.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With users, the screens that need one show themselves instead of sending the user to "User Details".
        MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use w without checking it for null.
        ASSERT_TRUE(program.Start());
        w = program.Window();
    }
    QWidget* Widget(const QString& name) { return Find<QWidget>(w, name); }
    // Returns the index of the screen that shows, or -1 when none does. It goes on after the first
    // hit so that a second visible screen is reported as a failure; in that case the higher index
    // is returned.
    int VisibleScreen() {
        int shown = -1;
        for (int i = 0; i < frmmain::ScreenCount; ++i)
            if (w->Frame(i)->isVisible()) {
                EXPECT_EQ(-1, shown) << "two screens show: " << shown << " and " << i;
                shown = i;
            }
        return shown;
    }
    // Tops of Button1 to Button5 in that order, so element 0 belongs to section 1.
    std::vector<int> ButtonTops() {
        std::vector<int> tops;
        for (int k = 1; k <= 5; ++k) tops.push_back(kit::TopTw(Widget(QString("Button%1").arg(k))));
        return tops;
    }

    TempCurrentDir dir;
    ScriptedMessages messages;
    RunningProgram program;
    frmmain* w = nullptr;
};

TEST_F(NavigationTest, TheWindowIsFixedWithoutMaximiseAndOpensOnTheStartPage) {
    EXPECT_EQ("Kadrimo 3", w->windowTitle());
    EXPECT_EQ(QSize(609, 416), w->size());
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(0, VisibleScreen());
    EXPECT_EQ((std::vector<int>{1440, 1920, 2400, 2880, 3360}), ButtonTops());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Widget(QString("Suboption%1").arg(k))->isVisible());
    EXPECT_FALSE(Widget("Optionmark")->isVisible());
    EXPECT_TRUE(Widget("Loadingframe")->isVisible());
    // The width is kept in twips: a scroll bar of 16 pixels gives 240. It is taken from the
    // current style, so the test holds for any style.
    EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 15, w->Vars().mScrollBarWidth);
}

// One row of the layout table. The buttons up to the chosen section keep their places at 960 +
// 480k, and those after it drop to 2640 + 480k. For section 3 that gives 1440, 1920 and 2400, then
// 4560 and 5040, which leaves room for sub-options from 2880 to 3960.
struct SectionCase {
    int section;
    std::vector<int> buttonTops;
    std::vector<std::pair<int, const char*>> suboptions;  // Top and caption of each shown sub-option
};

TEST_F(NavigationTest, EachSectionButtonLaysOutTheColumnAndShowsItsMenu) {
    const SectionCase cases[] = {
        {1, {1440, 3600, 4080, 4560, 5040}, {{1920, "Add Main Draw"}, {2290, "Add Thunderball Draw"}}},
        {2,
         {1440, 1920, 4080, 4560, 5040},
         {{2400, "View Latest Draw"}, {2760, "View Any Single Draw"}, {3120, "View or Edit All Draws"}}},
        {3,
         {1440, 1920, 2400, 4560, 5040},
         {{2880, "User Details"},
          {3240, "Add New Entries"},
          {3600, "View or Edit Entries"},
          {3960, "Check Your Entries"}}},
        {4, {1440, 1920, 2400, 2880, 5040}, {{3360, "Main Draw"}}},
        {5, {1440, 1920, 2400, 2880, 3360}, {{3840, "Main Draw"}, {4200, "Thunderball Draw"}}},
    };
    // The cases run in one window without going back to the start page, so each layout must come
    // out right from the one before it. Going from section 3 to section 4, for example, three of
    // four sub-options have to disappear.
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.section);
        ClickOn(Widget(QString("Button%1").arg(c.section)));
        EXPECT_EQ(c.section, w->Vars().mSection);
        EXPECT_EQ(c.section, VisibleScreen());
        EXPECT_EQ(c.buttonTops, ButtonTops());
        for (int k = 1; k <= 4; ++k) {
            auto* s = Find<QLabel>(w, QString("Suboption%1").arg(k));
            // Labels count from 1 and the vector from 0. The labels beyond the section's own must
            // be hidden, or they would show captions of another section.
            if (k <= int(c.suboptions.size())) {
                EXPECT_TRUE(s->isVisible());
                EXPECT_EQ(c.suboptions[size_t(k - 1)].first, kit::TopTw(s));
                EXPECT_EQ(QString(c.suboptions[size_t(k - 1)].second), s->text());
            } else {
                EXPECT_FALSE(s->isVisible());
            }
        }
        EXPECT_FALSE(Widget("Optionmark")->isVisible());
    }
}

TEST_F(NavigationTest, SubOptionsMarkThemselvesAndChooseTheirScreen) {
    // Section, sub-option, screen; 0 where the section has no such sub-option.
    const int table[5][4] = {{6, 7, 0, 0}, {8, 9, 10, 0}, {11, 18, 13, 12}, {26, 0, 0, 0}, {21, 22, 0, 0}};
    // Row section - 1 and column k - 1 hold the expected screen. The numbers do not follow the
    // order of the options: in section 3 the third chooses 13 and the fourth 12.
    for (int section = 1; section <= 5; ++section) {
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(QString("section %1 sub-option %2").arg(section).arg(k).toStdString());
            if (table[section - 1][k - 1] == 0) continue;
            // Goes back to the menu before each sub-option, so the mark and the screen number
            // checked below come from this click.
            ClickOn(Widget(QString("Button%1").arg(section)));
            auto* s = Find<QLabel>(w, QString("Suboption%1").arg(k));
            ClickOn(s);
            EXPECT_EQ(table[section - 1][k - 1], w->Vars().mScreenToShow);
            EXPECT_TRUE(Widget("Optionmark")->isVisible());
            // The mark stands 30 twips, or 2 pixels, below the top of its label.
            EXPECT_EQ(kit::TopTw(s) + 30, kit::TopTw(Widget("Optionmark")));
            const int shown = VisibleScreen();
            // The chosen screen may show or no screen at all; a different one is a failure. The
            // choice itself is checked through mScreenToShow above.
            EXPECT_TRUE(shown == -1 || shown == w->Vars().mScreenToShow) << shown;
        }
    }
}

TEST_F(NavigationTest, ASectionButtonClickedAgainReturnsToItsMenuAndClearsTheMark) {
    ClickOn(Widget("Button3"));
    ClickOn(Widget("Suboption3"));
    EXPECT_TRUE(Widget("Optionmark")->isVisible());
    ClickOn(Widget("Button3"));
    EXPECT_EQ(3, VisibleScreen());
    // The section number is also the number of its menu screen, so the earlier choice of 13 has to
    // be replaced by 3.
    EXPECT_EQ(3, w->Vars().mScreenToShow);
    EXPECT_FALSE(Widget("Optionmark")->isVisible());
    EXPECT_TRUE(Widget("Suboption4")->isVisible());
}

TEST_F(NavigationTest, MenuTitlesActAsTheirSubOptionsAndDescriptionsDoNothing) {
    // Menu label index, its menu, and the screen its click chooses (0: a description, nothing happens).
    const std::tuple<int, int, int> table[] = {
        {0, 1, 6},   {1, 1, 7},   {2, 1, 0},  {3, 1, 0},  {4, 1, 0},   {9, 2, 8},   {8, 2, 9},   {26, 2, 10},
        {7, 2, 0},   {6, 2, 0},   {5, 2, 0},  {25, 2, 0}, {14, 3, 11}, {13, 3, 18}, {15, 3, 13}, {21, 3, 12},
        {12, 3, 0},  {11, 3, 0},  {10, 3, 0}, {20, 3, 0}, {22, 3, 0},  {19, 4, 26}, {17, 4, 0},  {16, 4, 0},
        {24, 5, 21}, {23, 5, 22}, {28, 5, 0}, {29, 5, 0}, {30, 5, 0},
    };
    // The table covers indexes 0 to 30 except 18 and 27, which the end of the test expects to be
    // absent.
    for (auto [index, menu, screen] : table) {
        SCOPED_TRACE(index);
        // Sets mScreenToShow to the menu's own number, which is the value a click on a description
        // has to leave in place.
        ClickOn(Widget(QString("Button%1").arg(menu)));
        // Searches inside the menu's frame, so a label that sits on the wrong menu is not found.
        auto* label = Find<QLabel>(w->Frame(menu), QString("lab(%1)").arg(index));
        ClickOn(label);
        if (screen == 0) {
            EXPECT_EQ(menu, w->Vars().mScreenToShow);
            EXPECT_EQ(menu, VisibleScreen());
            EXPECT_FALSE(Widget("Optionmark")->isVisible());
        } else {
            EXPECT_EQ(screen, w->Vars().mScreenToShow);
            EXPECT_TRUE(Widget("Optionmark")->isVisible());
        }
    }
    EXPECT_EQ(nullptr, w->findChild<QLabel*>("lab(18)"));
    EXPECT_EQ(nullptr, w->findChild<QLabel*>("lab(27)"));
}

TEST_F(NavigationTest, TheLogoAndGoToStartScreenReturnToTheStartPage) {
    for (int section = 1; section <= 5; ++section) {
        ClickOn(Widget(QString("Button%1").arg(section)));
        // The start-screen buttons count from 0 while the sections count from 1, so section 3 has
        // main(2).
        ClickOn(Find<QPushButton>(w->Frame(section), QString("main(%1)").arg(section - 1)));
        EXPECT_EQ(0, w->Vars().mSection);
        EXPECT_EQ(0, VisibleScreen());
        EXPECT_EQ((std::vector<int>{1440, 1920, 2400, 2880, 3360}), ButtonTops());
        // Opens the section again, since the button has already gone back to the start page and
        // the logo needs a menu to return from.
        ClickOn(Widget(QString("Button%1").arg(section)));
        ClickOn(Widget("Logo"));
        EXPECT_EQ(0, VisibleScreen());
        EXPECT_FALSE(Widget("Suboption1")->isVisible());
    }
}

TEST_F(NavigationTest, TheMenusHoldTheirTitlesAndTexts) {
    const std::pair<int, const char*> titles[] = {{1, "Add Draw to Records"},
                                                  {2, "Draw Records"},
                                                  {3, "Your Entries"},
                                                  {4, "Entry Generator"},
                                                  {5, "Draw Analysis"}};
    for (auto [k, title] : titles) {
        auto* label = Find<QLabel>(w->Frame(k), QString("labeltitle(%1)").arg(k));
        EXPECT_EQ(QString(title), label->text());
        EXPECT_EQ(480, kit::TopTw(label));
        EXPECT_EQ("Go to Start Screen", Find<QPushButton>(w->Frame(k), QString("main(%1)").arg(k - 1))->text());
    }
    // Compared character for character, double space included, so any change to the wording in the
    // window has to be made here too.
    EXPECT_EQ("Use any of a  number of different build methods to create entries and then store them under any user.",
              Find<QLabel>(w->Frame(4), "lab(16)")->text());
    EXPECT_EQ("Welcome to", Find<QLabel>(w->Frame(0), "labeltitle(0)")->text());
    EXPECT_EQ("Loading Data", Find<QLabel>(w, "LFlabel1")->text());
    EXPECT_EQ("Please wait", Find<QLabel>(w, "LFlabel2")->text());
}

}  // namespace

namespace {

TEST_F(NavigationTest, TheSameSubOptionTwiceRunsItsSetUpTwice) {
    ClickOn(Widget("Button1"));
    ClickOn(Widget("Suboption1"));
    auto* ball = Find<QLineEdit>(w->Frame(6), "F6MBall1(1)");
    ASSERT_TRUE(w->Frame(6)->isVisible());
    // Puts in a value that the second click has to clear. That click comes while screen 6 already
    // shows, so a program that acted only on a change of screen would leave the 12 standing.
    ball->setText("12");
    ClickOn(Widget("Suboption1"));
    EXPECT_EQ("", ball->text()) << "the screen is reset";
    EXPECT_EQ(6, VisibleScreen());
}

}  // namespace

namespace {

// The captions the layout measured for Arial show whole in the font in use: each sub-option ends clear of the
// screens that lie over the column's right edge, right of the option mark, and keeps its Left where it fits.
TEST_F(NavigationTest, EverySubOptionShowsWholeInTheColumn) {
    // Positions are relative to the parent widget, so the comparisons below hold only while the
    // screens, the mark and the sub-options share one parent.
    const int screensLeft = w->Frame(0)->x();
    const int markRight = Widget("Optionmark")->geometry().right();
    for (int section = 1; section <= 5; ++section) {
        ClickOn(Widget(QString("Button%1").arg(section)));
        for (int k = 1; k <= 4; ++k) {
            auto* s = Find<QLabel>(w, QString("Suboption%1").arg(k));
            if (!s->isVisible()) continue;
            SCOPED_TRACE(s->text().toStdString());
            const QRect g = s->geometry();
            EXPECT_LE(s->fontMetrics().horizontalAdvance(s->text()), g.width()) << "the label holds its caption";
            // Left plus width is the first pixel past the label, so at least two pixels stay free
            // before the screens. QRect::right is the last pixel inside, so the check on the mark
            // also leaves at least two free.
            EXPECT_LE(g.left() + g.width(), screensLeft - 2) << "the caption runs into the column's edge";
            EXPECT_GT(g.left(), markRight + 2) << "the caption runs into the option mark";
            // The usual Left of 600 twips is 40 pixels. If the screens began at x = 200, a caption
            // 150 wide would end at 190 and stay, while one 170 wide would end at 210 and have to
            // move left to 28, ending exactly at 198.
            if (kit::Tw(600) + g.width() <= screensLeft - 2)
                EXPECT_EQ(600, kit::LeftTw(s)) << "a caption that fits keeps its place";
            else
                EXPECT_EQ(screensLeft - 2, g.left() + g.width()) << "it moves no further than it must";
        }
    }
}

// The start page's text shows all three of its lines, descenders included, above the buttons.
TEST_F(NavigationTest, TheStartPageTextShowsWhole) {
    auto* label = Find<QLabel>(w->Frame(0), "Label3");
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(405, kit::LeftTw(label));
    EXPECT_EQ(3810, kit::TopTw(label));
    EXPECT_EQ(5775, kit::WidthTw(label));
    const QFontMetrics fm(label->font());
    // The height of 10000 leaves the text room to wrap freely at the label's width, so the result
    // is the height it needs, not the height it was given.
    const QRect text =
        fm.boundingRect(QRect(0, 0, label->width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap, label->text());
    // Whole-number division turns the height into lines: 48 pixels at a spacing of 16 make 3. A
    // wider font that wraps into a fourth line would fail here.
    EXPECT_EQ(3, text.height() / fm.lineSpacing()) << "three lines";
    EXPECT_LE(text.height(), label->height());
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LT(label->geometry().bottom(), Widget("F0links")->geometry().top());
}

}  // namespace

namespace {

// Each menu and the navigation column show the same options: every option title on a menu (the underlined
// labels) acts exactly as the sub-option of the same caption, marking it and showing its screen, and every
// description does nothing.
TEST_F(NavigationTest, EachMenuTitleActsAsTheSubOptionOfItsCaption) {
    for (int section = 1; section <= 5; ++section) {
        SCOPED_TRACE(section);
        ClickOn(Widget(QString("Button%1").arg(section)));
        // What each sub-option of the section does when it is clicked itself.
        struct Done {
            int markTop;
            int screen;
        };
        // Keyed by caption, since the caption is what ties a title on the menu to its sub-option.
        // Two sub-options with the same caption would fall together and upset the count at the
        // end.
        std::map<QString, Done> suboptions;
        for (int k = 1; k <= 4; ++k) {
            auto* s = Find<QLabel>(w, QString("Suboption%1").arg(k));
            if (!s->isVisible()) continue;
            ClickOn(s);
            suboptions[s->text()] = {kit::TopTw(Widget("Optionmark")), w->Vars().mScreenToShow};
            // Brings the menu back, so the next sub-option is clicked from the same state as the
            // first.
            ClickOn(Widget(QString("Button%1").arg(section)));
        }

        int titles = 0;
        for (QLabel* label : w->Frame(section)->findChildren<QLabel*>()) {
            // Leaves out the other labels of the frame, such as labeltitle(1), which does not
            // begin with this prefix.
            if (!label->objectName().startsWith("lab(")) continue;
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_EQ(1, w->findChildren<QLabel*>(label->objectName()).size()) << "one label of each index";
            ClickOn(Widget(QString("Button%1").arg(section)));
            ClickOn(label);
            // The underline alone decides which labels count as titles here, so a description
            // given an underlined font would be looked up as a sub-option and fail.
            if (label->font().underline()) {
                ++titles;
                // Must stop the test, because operator[] on the next line would add an empty entry
                // for an unknown caption and so change the size compared at the end.
                ASSERT_TRUE(suboptions.count(label->text())) << label->text().toStdString() << " is no sub-option";
                const Done& done = suboptions[label->text()];
                EXPECT_TRUE(Widget("Optionmark")->isVisible());
                EXPECT_EQ(done.markTop, kit::TopTw(Widget("Optionmark")));
                EXPECT_EQ(done.screen, w->Vars().mScreenToShow);
            } else {
                EXPECT_FALSE(Widget("Optionmark")->isVisible());
                EXPECT_EQ(section, w->Vars().mScreenToShow);
                EXPECT_EQ(section, VisibleScreen());
            }
        }
        // Catches what the loop cannot see: a sub-option without a title on the menu, or a title
        // that appears twice. Section 3 needs four of them.
        EXPECT_EQ(int(suboptions.size()), titles) << "a title for every sub-option";
    }
}

}  // namespace
