#include "draws/DrawScreens.h"

#include "draws/AddMainDrawScreen.h"
#include "draws/AddThunderballDrawScreen.h"

namespace draws {

std::vector<kit::ScreenPanel*> MakeDrawScreens(kit::ScreenHost& host) {
    return {new AddMainDrawScreen(host), new AddThunderballDrawScreen(host)};
}

}  // namespace draws
