/*
 * Creates the generator screen for the given host and returns it in a one-element list.
 */
#include "generator/GeneratorScreens.h"

#include "generator/GeneratorScreen.h"

namespace generator {

std::vector<kit::ScreenPanel*> MakeGeneratorScreens(kit::ScreenHost& host) { return {new GeneratorScreen(host)}; }

}  // namespace generator
