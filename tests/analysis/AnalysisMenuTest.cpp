/*
 * Tests the two analysis menus, screen 21 for the main draw and screen 22 for Thunderball, by
 * pointing and clicking in a running AnalysisProgram. Pointing at a thumbnail stores its index in
 * mHoveredScreenshot, moves the highlight shape behind it and changes the title and description; a
 * later click on either text opens the chart of that stored index. Tests open a menu before they
 * touch its widgets, because opening it resets this state. Clicks that may open a modal window
 * have their handler set up beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "analysis/AnalysisTestSupport.h"
#include "kit/Twips.h"

using namespace analysis_testing;

namespace {

// One draw of each kind is enough for the charts to open; the tests of an empty database pass an
// empty list instead.
const MainDraw kMainDraw{1, "2015-10-07", {"1", "2", "3", "4", "5", "6", "7"}};
const ThunderballDraw kThunderballDraw{1, "2015-10-09", {"1", "2", "3", "4", "5", "6"}};

const QString kHint = QStringLiteral(
    "Move the pointer over the different screenshots to see a description of it, then click to go to it.");

// What one thumbnail must look like and say. Positions and widths are in twips, as the kit
// functions return them; the height is no field because it is 1005 for every thumbnail.
struct ThumbnailCase {
    int screen;
    int index;
    int left, top, width;
    const char* title;
    const char* description;  // lines joined by a line break
};

// Rows of one screen stand together, so the test that walks them opens each menu once. The last
// row of each screen is the narrow thumbnail, 1410 wide instead of 1500.
const ThumbnailCase kThumbnails[] = {
    {21, 1, 240, 1335, 1500, "Ball Frequency",
     "This shows you how many times each lottery ball has been drawn from the main lottery draw.\nYou have the "
     "option to count main balls only, bonus balls only or both main AND bonus balls."},
    {21, 2, 240, 2685, 1500, "Colour Frequency",
     "This shows you how many times each lottery ball colour (and it's associated number range) has been drawn "
     "from the main lottery draw.\nYou have the option to count main balls only, bonus balls only or both main AND "
     "bonus balls."},
    {21, 3, 240, 4035, 1500, "Odd/Even Numbers",
     "This shows you how many times each drawn lottery ball from the main lottery draw has been either an odd or "
     "even number.\nYou have the option to count main balls only, bonus balls only or both main AND bonus balls."},
    {21, 4, 4920, 1335, 1500, "How Long Since ?",
     "This shows you how many draws have taken place since each lottery ball was last drawn in the main lottery "
     "draw.\nYou have the option to stop the count at the first main ball, bonus ball or either found."},
    {21, 5, 4920, 2685, 1500, "Lottery Machine",
     "This shows you how many times each lottery machine has been used for the main lottery draw."},
    {21, 6, 4920, 4035, 1500, "Ball Sets",
     "This shows you how many times each set of balls has been used for the main lottery draw."},
    {21, 7, 2640, 5025, 1410, "Individual Ball Data",
     "After entering any ball number, you will be shown how often that ball has appeared and when it appeared, as "
     "a main ball or bonus ball."},
    {22, 1, 210, 1980, 1500, "Main Ball Frequency",
     "This shows you how many times each lottery ball has been drawn as a main ball in the thunderball lottery "
     "draw."},
    {22, 2, 210, 3570, 1500, "How Long Since ?",
     "This shows you how many draws have taken place since each lottery ball was last drawn as a main ball in the "
     "thunderball lottery draw."},
    {22, 3, 4935, 1980, 1500, "Thunderball Frequency",
     "This shows you how many times each lottery ball has been drawn as the thunderball in the thunderball lottery "
     "draw."},
    {22, 4, 4935, 3570, 1500, "How Long Since ?",
     "This shows you how many draws have taken place since each lottery ball was last drawn as the thunderball in "
     "the thunderball lottery draw."},
    {22, 5, 2625, 5025, 1410, "Individual Ball Data",
     "After entering any ball number, you will be shown how often that ball has appeared and when it appeared, as "
     "a main ball or thunderball."},
};

// The text of a label named after its screen and role: screen 21 and "title" give F21title.
QString Text(AnalysisProgram& p, int screen, const char* role) {
    return p.On<QLabel>(screen, QStringLiteral("F%1%2").arg(screen).arg(role))->text();
}

TEST(AnalysisMenuTest, SetUpShowsItsTitleAndTheHintWithoutHighlightOrLoadingLabel) {
    AnalysisProgram p({kMainDraw}, {kThunderballDraw});
    for (int screen : {21, 22}) {
        p.OpenMenu(screen);
        EXPECT_EQ(screen == 21 ? "Main Draw Analysis" : "Thunderball Draw Analysis",
                  Text(p, screen, "title").toStdString());
        EXPECT_EQ(kHint, Text(p, screen, "label"));
        // The heading labels are numbered apart from the screens: 19 belongs to screen 21 and 20
        // to screen 22.
        const QString heading = QStringLiteral("labeltitle(%1)").arg(screen == 21 ? 19 : 20);
        EXPECT_EQ(screen == 21 ? "Main Draw" : "Thunderball Draw", p.On<QLabel>(screen, heading)->text().toStdString());
        EXPECT_EQ("Click on a screen", Text(p, screen, "hint").toStdString());
        EXPECT_FALSE(p.On<QWidget>(screen, QStringLiteral("F%1shape").arg(screen))->isVisible());
        EXPECT_FALSE(p.On<QLabel>(screen, QStringLiteral("F%1loading").arg(screen))->isVisible());
        // Thumbnails count from 1, so 0 means that none has been pointed at.
        EXPECT_EQ(0, p.Window()->Vars().mHoveredScreenshot);
    }
}

TEST(AnalysisMenuTest, PointingAtAThumbnailPutsTheHighlightBehindItAndShowsItsTitleAndDescription) {
    AnalysisProgram p({kMainDraw}, {kThunderballDraw});
    int shown = 0;
    for (const ThumbnailCase& c : kThumbnails) {
        // The menu opens at the first row and again at the eighth, where screen 22 begins. Between
        // these the highlight and texts of the previous thumbnail are still showing, so each row
        // also checks that they are replaced.
        if (c.screen != shown) p.OpenMenu(shown = c.screen);
        SCOPED_TRACE(c.title);
        QWidget* thumbnail = p.Thumbnail(c.screen, c.index);
        EXPECT_EQ(c.left, kit::LeftTw(thumbnail));
        EXPECT_EQ(c.top, kit::TopTw(thumbnail));
        EXPECT_EQ(c.width, kit::WidthTw(thumbnail));
        EXPECT_EQ(1005, kit::HeightTw(thumbnail));
        PointAt(thumbnail);
        EXPECT_EQ(c.index, p.Window()->Vars().mHoveredScreenshot);
        auto* shape = p.On<QWidget>(c.screen, QStringLiteral("F%1shape").arg(c.screen));
        EXPECT_TRUE(shape->isVisible());
        // The highlight starts 150 above and to the left of the thumbnail and has one fixed size.
        // For the first row that is left 90 and top 1185; its height of 1305 is 1005 plus 150 on
        // both sides.
        EXPECT_EQ(c.left - 150, kit::LeftTw(shape));
        EXPECT_EQ(c.top - 150, kit::TopTw(shape));
        EXPECT_EQ(1800, kit::WidthTw(shape));
        EXPECT_EQ(1305, kit::HeightTw(shape));
        EXPECT_EQ(c.title, Text(p, c.screen, "title").toStdString());
        EXPECT_EQ(c.description, Text(p, c.screen, "label").toStdString());
    }
}

TEST(AnalysisMenuTest, TheHighlightTitleAndDescriptionStayWhenThePointerMovesWithinTheThumbnailOrLeavesIt) {
    AnalysisProgram p({kMainDraw});
    p.OpenMenu(21);
    QWidget* thumbnail = p.Thumbnail(21, 2);
    // Two points inside the same thumbnail, then one outside: neither later move may change the
    // highlight, whose geometry is kept from the first.
    PointAt(thumbnail, QPoint(5, 5));
    auto* shape = p.On<QWidget>(21, QStringLiteral("F21shape"));
    const QRect highlight = shape->geometry();
    PointAt(thumbnail, QPoint(60, 40));
    PointAt(p.Screen(21), QPoint(300, 60));  // off every thumbnail
    EXPECT_EQ(2, p.Window()->Vars().mHoveredScreenshot);
    EXPECT_TRUE(shape->isVisible());
    EXPECT_EQ(highlight, shape->geometry());
    EXPECT_EQ("Colour Frequency", Text(p, 21, "title").toStdString());

    // Only another thumbnail replaces what is shown; the highlight then goes to 4770.
    PointAt(p.Thumbnail(21, 5));
    EXPECT_EQ("Lottery Machine", Text(p, 21, "title").toStdString());
    EXPECT_EQ(4920 - 150, kit::LeftTw(shape));
}

TEST(AnalysisMenuTest, TheHighlightShowsAsANavyFrameBehindTheNarrowThumbnail) {
    AnalysisProgram p({kMainDraw});
    p.OpenMenu(21);
    PointAt(p.Thumbnail(21, 7));
    auto* shape = p.On<QWidget>(21, QStringLiteral("F21shape"));
    QWidget* thumbnail = p.Thumbnail(21, 7);
    EXPECT_EQ(150, kit::LeftTw(thumbnail) - kit::LeftTw(shape));
    // The highlight does not shrink for the narrow thumbnail, so the right margin is wider: 1800 -
    // 150 - 1410 = 240.
    EXPECT_EQ(240, kit::LeftTw(shape) + kit::WidthTw(shape) - kit::LeftTw(thumbnail) - kit::WidthTw(thumbnail));
    // On screen: navy in both margins, the picture in front of the highlight.
    const QImage screen = p.Screen(21)->grab().toImage();
    const QColor navy(0, 0, 128);
    const int y = thumbnail->geometry().center().y();
    // At 15 twips to a pixel the margins are 10 pixels on the left and 16 on the right. The sample
    // 12 pixels past the right edge therefore falls only in the wider margin. Widget coordinates
    // are used as image pixels, which holds at a device pixel ratio of 1.
    EXPECT_EQ(navy, screen.pixelColor(thumbnail->x() - 5, y));
    EXPECT_EQ(navy, screen.pixelColor(thumbnail->geometry().right() + 12, y));
    EXPECT_NE(navy, screen.pixelColor(thumbnail->geometry().center()));
}

TEST(AnalysisMenuTest, AClickOnTheTitleOrDescriptionBeforeAnyThumbnailWasPointedAtDoesNothing) {
    AnalysisProgram p({kMainDraw}, {kThunderballDraw});
    ScriptedMessages messages;
    for (int screen : {21, 22}) {
        p.OpenMenu(screen);
        for (const char* role : {"title", "label"}) {
            bool modal = false;
            // Closes a modal window if one does open, so that the test fails on the flag instead
            // of hanging in the click.
            OnNextModal([&](QWidget* w) {
                modal = true;
                w->close();
            });
            ClickOn(p.On<QWidget>(screen, QStringLiteral("F%1%2").arg(screen).arg(role)));
            // Lets events posted by the click run before the flag is read.
            QApplication::processEvents();
            // The wait is cancelled before modal, which the handler holds by reference, goes out
            // of scope.
            CancelModalWaits();
            EXPECT_FALSE(modal) << role;
            EXPECT_EQ(kHint, Text(p, screen, "label"));
            EXPECT_FALSE(p.On<QLabel>(screen, QStringLiteral("F%1loading").arg(screen))->isVisible());
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(AnalysisMenuTest, SettingUpTheMenuAgainForgetsTheThumbnailLastPointedAt) {
    AnalysisProgram p({kMainDraw});
    p.OpenMenu(21);
    // Without a reset on opening, this 3 would survive and the click on the description below
    // would open a chart.
    PointAt(p.Thumbnail(21, 3));
    p.OpenMenu(21);
    EXPECT_EQ(0, p.Window()->Vars().mHoveredScreenshot);
    EXPECT_FALSE(p.On<QWidget>(21, QStringLiteral("F21shape"))->isVisible());
    bool modal = false;
    OnNextModal([&](QWidget* w) {
        modal = true;
        w->close();
    });
    ClickOn(p.On<QWidget>(21, QStringLiteral("F21label")));
    CancelModalWaits();
    EXPECT_FALSE(modal);
}

TEST(AnalysisMenuTest, TheTitleAndDescriptionOpenTheChartLastPointedAtAfterThePointerLeftIt) {
    AnalysisProgram p({kMainDraw});
    p.OpenMenu(21);
    PointAt(p.Thumbnail(21, 3));
    // The pointer leaves before the clicks, so the chart has to come from the stored index and not
    // from the pointer's place.
    PointAt(p.Screen(21), QPoint(300, 60));
    // The description is clicked a second time to show that opening a chart does not use up the
    // stored index.
    for (const char* role : {"label", "title", "label"}) {
        QString description;
        bool loadingShown = false;
        // The loading label has to be read in here, while the chart is open, since it is hidden
        // again once the click below returns. Clicking back lets that click return.
        OnNextModal([&](QWidget* chart) {
            description = Find<QLabel>(chart, QStringLiteral("description"))->text();
            loadingShown = p.On<QLabel>(21, QStringLiteral("F21loading"))->isVisible();
            ClickOn(Find<QPushButton>(chart, QStringLiteral("back")));
        });
        ClickOn(p.On<QWidget>(21, QStringLiteral("F21%1").arg(role)));
        // This is the chart window's own description, worded differently from the menu's text for
        // thumbnail 3, so it shows which chart opened.
        EXPECT_EQ("This is a bar chart, showing how many times the lottery balls have been either odd, or even, in the "
                  "main lottery draw.",
                  description.toStdString())
            << role;
        EXPECT_TRUE(loadingShown);
        EXPECT_FALSE(p.On<QLabel>(21, QStringLiteral("F21loading"))->isVisible());
        EXPECT_EQ("Loading...", Text(p, 21, "loading").toStdString());
        EXPECT_EQ(3, p.Window()->Vars().mHoveredScreenshot);
    }
}

// Looks through all top-level widgets, hidden ones included, so false means that no chart window
// is left at all, not merely that none is visible.
bool AChartWindowExists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmgraph")) return true;
    return false;
}

// The main draws are there, so the message must depend on the Thunderball draws alone. Thumbnails
// 1 to 4 are the charts; the fifth leads to the ball data screen and needs no draws to open.
TEST(AnalysisMenuTest, WithoutThunderballDrawsEachThunderballChartSaysSoOnceAndTheBallDataScreenStillOpens) {
    AnalysisProgram p({kMainDraw}, {});
    p.OpenMenu(22);
    for (int index = 1; index <= 4; ++index) {
        // A new script for each chart, so that a message from one cannot satisfy the next.
        ScriptedMessages messages;
        messages.Expect(QStringLiteral("There are no draws in the database."));
        EXPECT_FALSE(p.OpenChart(22, index, {})) << index;
        EXPECT_FALSE(AChartWindowExists());
        EXPECT_NE(0, p.Mm().NoDrawsToChart);
        EXPECT_FALSE(p.On<QLabel>(22, QStringLiteral("F22loading"))->isVisible());
        EXPECT_EQ(QStringLiteral("Kadrimo 3"), messages.Shown().at(0).title);
        EXPECT_EQ(kit::MsgButtons::Ok, messages.Shown().at(0).buttons);
    }
    // Opens screen 24 over the menu, which stays visible.
    PointAt(p.Thumbnail(22, 5));
    ClickOn(p.Thumbnail(22, 5));
    EXPECT_TRUE(p.Screen(24)->isVisible());
    EXPECT_TRUE(p.Screen(22)->isVisible());
}

// The same check the other way round: only Thunderball draws are there, charts 1 to 6 of screen 21
// refuse, and thumbnail 7 opens screen 23.
TEST(AnalysisMenuTest, WithoutMainDrawsEachMainChartSaysSoOnceAndTheBallDataScreenStillOpens) {
    AnalysisProgram p({}, {kThunderballDraw});
    p.OpenMenu(21);
    for (int index = 1; index <= 6; ++index) {
        ScriptedMessages messages;
        messages.Expect(QStringLiteral("There are no draws in the database."));
        EXPECT_FALSE(p.OpenChart(21, index, {})) << index;
        EXPECT_FALSE(AChartWindowExists());
    }
    PointAt(p.Thumbnail(21, 7));
    ClickOn(p.Thumbnail(21, 7));
    EXPECT_TRUE(p.Screen(23)->isVisible());
    EXPECT_TRUE(p.Screen(21)->isVisible());
}

}  // namespace
