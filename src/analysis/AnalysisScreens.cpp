/*
 * Builds two menus and two ball data screens on one host, then joins each menu to its own ball
 * data screen in both directions.
 */
#include "analysis/AnalysisScreens.h"

#include "analysis/MainAnalysisScreen.h"
#include "analysis/MainBallDataScreen.h"
#include "analysis/ThunderballAnalysisScreen.h"
#include "analysis/ThunderballBallDataScreen.h"

namespace analysis {

std::vector<kit::ScreenPanel*> MakeAnalysisScreens(kit::ScreenHost& host) {
    auto* mainMenu = new MainAnalysisScreen(host);
    auto* thunderballMenu = new ThunderballAnalysisScreen(host);
    auto* mainBallData = new MainBallDataScreen(host);
    auto* thunderballBallData = new ThunderballBallDataScreen(host);
    // Each link needs both of its screens, so the wiring follows all four constructions.
    mainMenu->SetBallDataScreen(mainBallData);
    thunderballMenu->SetBallDataScreen(thunderballBallData);
    mainBallData->LayOver(*mainMenu);
    thunderballBallData->LayOver(*thunderballMenu);
    return {mainMenu, thunderballMenu, mainBallData, thunderballBallData};
}

}  // namespace analysis
