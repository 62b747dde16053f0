#include "draws/DrawScreens.h"

#include "draws/AddMainDrawScreen.h"
#include "draws/AddThunderballDrawScreen.h"
#include "draws/DrawListScreen.h"
#include "draws/LatestDrawScreen.h"
#include "draws/LinksScreen.h"
#include "draws/MainDrawEditScreen.h"
#include "draws/MainDrawViewScreen.h"
#include "draws/SingleDrawScreen.h"
#include "draws/ThunderballDrawEditScreen.h"
#include "draws/ThunderballDrawViewScreen.h"

namespace draws {

std::vector<kit::ScreenPanel*> MakeDrawScreens(kit::ScreenHost& host) {
    std::vector<kit::ScreenPanel*> screens{new AddMainDrawScreen(host), new AddThunderballDrawScreen(host),
                                           new LatestDrawScreen(host), new SingleDrawScreen(host)};
    auto* drawList = new DrawListScreen(host);
    // The detail and edit screens lie over the draw list; the links page lies over the start page (the shell
    // lays it there).
    std::vector<kit::ScreenPanel*> overlays{
        new MainDrawViewScreen(host, *drawList), new ThunderballDrawViewScreen(host, *drawList),
        new MainDrawEditScreen(host, *drawList), new ThunderballDrawEditScreen(host, *drawList)};
    for (kit::ScreenPanel* overlay : overlays) overlay->LayOver(*drawList);
    screens.push_back(drawList);
    screens.insert(screens.end(), overlays.begin(), overlays.end());
    screens.push_back(new LinksScreen(host));
    return screens;
}

}  // namespace draws
