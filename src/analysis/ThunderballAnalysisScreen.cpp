#include "analysis/ThunderballAnalysisScreen.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/ThunderballBallDataScreen.h"
#include "kit/Texts.h"

namespace analysis {
namespace {

MenuLayout ThunderballMenuLayout() {
    return MenuLayout{
        .number = ThunderballAnalysisScreen::ScreenNumber,
        .heading = kit::ThunderballDrawCaption,
        .headingElement = 20,
        .headingLeft = 1560,
        .headingWidth = 3555,
        .titleLeft = 1950,
        .labelLeft = 1935,
        .hintLeft = 2475,
        .loadingLeft = 2685,
        .loadingTop = 4500,
        .ballData = {2625, 5025, 1410, 1005, BallDataHeading,
                     QStringLiteral("After entering any ball number, you will be shown how often that ball has "
                                    "appeared and when it appeared, as a main ball or thunderball."),
                     0},
    };
}

}  // namespace

ThunderballAnalysisScreen::ThunderballAnalysisScreen(kit::ScreenHost& host)
    : AnalysisMenuScreen(host, ThunderballMenuLayout()) {}

void ThunderballAnalysisScreen::SetupThunderballAnalysisScreen() { SetupMenu(ThunderballMenuTitle); }

void ThunderballAnalysisScreen::F22screen_MouseMove(int index) { ScreenMouseMove(index); }
void ThunderballAnalysisScreen::F22screen_Click(int) { ScreenClick(); }
void ThunderballAnalysisScreen::F22title_Click() { TitleOrLabelClick(); }
void ThunderballAnalysisScreen::F22label_Click() { TitleOrLabelClick(); }

void ThunderballAnalysisScreen::ShowBallDataScreen() {
    if (mBallData) mBallData->ShowThunderballBallDataScreen();
}

}  // namespace analysis
