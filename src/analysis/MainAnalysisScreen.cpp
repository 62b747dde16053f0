/*
 * Fits the shared analysis menu to the main draw by giving AnalysisMenuScreen a layout and passing
 * this screen's events on to it. The base class calls back through ShowBallDataScreen for the
 * thumbnail that is not a chart.
 */
#include "analysis/MainAnalysisScreen.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/MainBallDataScreen.h"
#include "kit/Texts.h"

namespace analysis {
namespace {

// A free function, because the base class needs the layout before this object's own members exist.
MenuLayout MainMenuLayout() {
    return MenuLayout{
        .number = MainAnalysisScreen::ScreenNumber,
        .heading = kit::MainDrawCaption,
        .headingElement = 19,
        .headingLeft = 2310,
        .headingWidth = 2055,
        .titleLeft = 1980,
        .labelLeft = 1950,
        .hintLeft = 2535,
        .loadingLeft = 2700,
        .loadingTop = 4485,
        .ballData = {2640, 5025, 1410, 1005, BallDataHeading,
                     QStringLiteral("After entering any ball number, you will be shown how often that ball has "
                                    "appeared and when it appeared, as a main ball or bonus ball."),
                     0},
    };
}

}  // namespace

MainAnalysisScreen::MainAnalysisScreen(kit::ScreenHost& host) : AnalysisMenuScreen(host, MainMenuLayout()) {}

void MainAnalysisScreen::SetupMainAnalysisScreen() { SetupMenu(MainMenuTitle); }

void MainAnalysisScreen::F21screen_MouseMove(int index) { ScreenMouseMove(index); }
void MainAnalysisScreen::F21screen_Click(int) { ScreenClick(); }
void MainAnalysisScreen::F21title_Click() { TitleOrLabelClick(); }
void MainAnalysisScreen::F21label_Click() { TitleOrLabelClick(); }

void MainAnalysisScreen::ShowBallDataScreen() {
    // The ball data screen is set after construction through SetBallDataScreen; until then the
    // pointer is null and this call does nothing.
    if (mBallData) mBallData->ShowMainBallDataScreen();
}

}  // namespace analysis
