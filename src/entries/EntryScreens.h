#pragma once

#include <vector>

namespace kit {
class ScreenHost;
class ScreenPanel;
}  // namespace kit

namespace entries {

// Makes the screens of the users and their entries on the host's window, in the order of their numbers, so
// that each overlay lies above its parent screen.
std::vector<kit::ScreenPanel*> MakeEntryScreens(kit::ScreenHost& host);

}  // namespace entries
