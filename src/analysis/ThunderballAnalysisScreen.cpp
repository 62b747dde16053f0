#include "analysis/ThunderballAnalysisScreen.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/ChartBars.h"
#include "analysis/ThunderballBallDataScreen.h"
#include "analysis/frmgraph.h"

namespace analysis {
namespace {

MenuLayout ThunderballMenuLayout() {
    return MenuLayout{
        .number = ThunderballAnalysisScreen::ScreenNumber,
        .heading = ThunderballMenuHeading,
        .headingElement = 20,
        .headingLeft = 1560,
        .headingWidth = 3555,
        .titleLeft = 1950,
        .labelLeft = 1935,
        .hintLeft = 2475,
        .loadingLeft = 2685,
        .loadingTop = 4500,
        .thumbnails = {
            {210, 1980, 1500, 1005, QStringLiteral("Main Ball Frequency"),
             QStringLiteral("This shows you how many times each lottery ball has been drawn as a main ball in the "
                            "thunderball lottery draw."),
             ThunderMainFrequencyChart},
            {210, 3570, 1500, 1005, QStringLiteral("How Long Since ?"),
             QStringLiteral("This shows you how many draws have taken place since each lottery ball was last drawn "
                            "as a main ball in the thunderball lottery draw."),
             ThunderMainHowLongSinceChart},
            {4935, 1980, 1500, 1005, QStringLiteral("Thunderball Frequency"),
             QStringLiteral("This shows you how many times each lottery ball has been drawn as the thunderball in "
                            "the thunderball lottery draw."),
             ThunderballFrequencyChart},
            {4935, 3570, 1500, 1005, QStringLiteral("How Long Since ?"),
             QStringLiteral("This shows you how many draws have taken place since each lottery ball was last drawn "
                            "as the thunderball in the thunderball lottery draw."),
             ThunderballHowLongSinceChart},
            {2625, 5025, 1410, 1005, QStringLiteral("Individual Ball Data"),
             QStringLiteral("After entering any ball number, you will be shown how often that ball has appeared and "
                            "when it appeared, as a main ball or thunderball."),
             0},
        }};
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

void ThunderballAnalysisScreen::PrepareChart(frmgraph& window, int chartId) {
    switch (chartId) {
        case ThunderMainFrequencyChart: return window.ShowThunderMainFrequencyChart();
        case ThunderMainHowLongSinceChart: return window.ShowThunderMainHowLongSinceChart();
        case ThunderballFrequencyChart: return window.ShowThunderballFrequencyChart();
        case ThunderballHowLongSinceChart: return window.ShowThunderballHowLongSinceChart();
        default: return;
    }
}

}  // namespace analysis
