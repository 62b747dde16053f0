#pragma once

#include <vector>

namespace kit {
class ScreenHost;
class ScreenPanel;
}  // namespace kit

namespace generator {

// Makes the screens of the entry generator, in the order of their numbers: screen 26, the generator.
std::vector<kit::ScreenPanel*> MakeGeneratorScreens(kit::ScreenHost& host);

}  // namespace generator
