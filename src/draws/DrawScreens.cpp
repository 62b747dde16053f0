#include "draws/DrawScreens.h"

#include "draws/AddMainDrawScreen.h"
#include "draws/AddThunderballDrawScreen.h"
#include "draws/LinksScreen.h"

namespace draws {

std::vector<kit::ScreenPanel*> MakeDrawScreens(kit::ScreenHost& host) {
    return {new AddMainDrawScreen(host), new AddThunderballDrawScreen(host), new LinksScreen(host)};
}

}  // namespace draws
