#include "analysis/MainAnalysisScreen.h"

#include "analysis/AnalysisTexts.h"
#include "analysis/ChartBars.h"
#include "analysis/MainBallDataScreen.h"
#include "analysis/frmgraph.h"
#include "store/ModMain.h"

namespace analysis {
namespace {

MenuLayout MainMenuLayout() {
    const QString crLf = store::CrLfText;
    return MenuLayout{
        .number = MainAnalysisScreen::ScreenNumber,
        .heading = MainMenuHeading,
        .headingElement = 19,
        .headingLeft = 2310,
        .headingWidth = 2055,
        .titleLeft = 1980,
        .labelLeft = 1950,
        .hintLeft = 2535,
        .loadingLeft = 2700,
        .loadingTop = 4485,
        .thumbnails = {
            {240, 1335, 1500, 1005, QStringLiteral("Ball Frequency"),
             QStringLiteral("This shows you how many times each lottery ball has been drawn from the main lottery "
                            "draw.") +
                 crLf + CountBallTypesSentence,
             BallFrequencyChart},
            {240, 2685, 1500, 1005, QStringLiteral("Colour Frequency"),
             QStringLiteral("This shows you how many times each lottery ball colour (and it's associated number "
                            "range) has been drawn from the main lottery draw.") +
                 crLf + CountBallTypesSentence,
             ColourFrequencyChart},
            {240, 4035, 1500, 1005, QStringLiteral("Odd/Even Numbers"),
             QStringLiteral("This shows you how many times each drawn lottery ball from the main lottery draw has "
                            "been either an odd or even number.") +
                 crLf + CountBallTypesSentence,
             OddEvenChart},
            {4920, 1335, 1500, 1005, QStringLiteral("How Long Since ?"),
             QStringLiteral("This shows you how many draws have taken place since each lottery ball was last drawn "
                            "in the main lottery draw.") +
                 crLf + StopCountSentence,
             HowLongSinceChart},
            {4920, 2685, 1500, 1005, QStringLiteral("Lottery Machine"),
             QStringLiteral("This shows you how many times each lottery machine has been used for the main lottery "
                            "draw."),
             MachineChart},
            {4920, 4035, 1500, 1005, QStringLiteral("Ball Sets"),
             QStringLiteral("This shows you how many times each set of balls has been used for the main lottery "
                            "draw."),
             BallSetChart},
            {2640, 5025, 1410, 1005, QStringLiteral("Individual Ball Data"),
             QStringLiteral("After entering any ball number, you will be shown how often that ball has appeared and "
                            "when it appeared, as a main ball or bonus ball."),
             0},
        }};
}

}  // namespace

MainAnalysisScreen::MainAnalysisScreen(kit::ScreenHost& host) : AnalysisMenuScreen(host, MainMenuLayout()) {}

void MainAnalysisScreen::SetupMainAnalysisScreen() { SetupMenu(MainMenuTitle); }

void MainAnalysisScreen::F21screen_MouseMove(int index) { ScreenMouseMove(index); }
void MainAnalysisScreen::F21screen_Click(int) { ScreenClick(); }
void MainAnalysisScreen::F21title_Click() { TitleOrLabelClick(); }
void MainAnalysisScreen::F21label_Click() { TitleOrLabelClick(); }

void MainAnalysisScreen::ShowBallDataScreen() {
    if (mBallData) mBallData->ShowMainBallDataScreen();
}

void MainAnalysisScreen::PrepareChart(frmgraph& window, int chartId) {
    switch (chartId) {
        case BallFrequencyChart: return window.ShowBallFrequencyChart();
        case ColourFrequencyChart: return window.ShowColourFrequencyChart();
        case OddEvenChart: return window.ShowOddEvenChart();
        case HowLongSinceChart: return window.ShowHowLongSinceChart();
        case MachineChart: return window.ShowMachineChart();
        case BallSetChart: return window.ShowBallSetChart();
        default: return;
    }
}

}  // namespace analysis
