#pragma once

#include <vector>

namespace kit {
class ScreenHost;
class ScreenPanel;
}  // namespace kit

namespace draws {

// Makes the screens of the draw records on the host's window, in the order of their numbers, so that each
// overlay lies above its parent screen.
std::vector<kit::ScreenPanel*> MakeDrawScreens(kit::ScreenHost& host);

}  // namespace draws
