#pragma once

#include <vector>

namespace kit {
class ScreenHost;
class ScreenPanel;
}  // namespace kit

namespace analysis {

// Makes the screens of the draw analysis on the host's window, in the order of their numbers (the two menus,
// then the ball data screen laid over each), and wires each ball data screen to its menu.
std::vector<kit::ScreenPanel*> MakeAnalysisScreens(kit::ScreenHost& host);

}  // namespace analysis
