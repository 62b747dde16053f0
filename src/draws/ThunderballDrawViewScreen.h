#pragma once

#include <array>

#include "draws/ShownDraw.h"
#include "kit/Widgets.h"

class QLabel;
class QPushButton;

namespace kit {
class ScreenHost;
}

namespace draws {

class DrawListScreen;

// Screen 15, laid over the draw list: the Thunderball draw selected in F10Grid2, read-only and in large type.
// "View in Detail" under the grid opens it; "BACK" uncovers the list again.
class ThunderballDrawViewScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 15;

    ThunderballDrawViewScreen(kit::ScreenHost& host, DrawListScreen& drawList);

    void F10thunderviewbutton_Click();
    void F15back_Click();

private:
    void ShowDraw();

    kit::ScreenHost& mHost;
    DrawListScreen& mDrawList;
    QLabel* labeltitle = nullptr;  // element 13
    QLabel* F15date = nullptr;
    std::array<QLabel*, 6> F15label{};
    std::array<ShownBall, 6> F15ball;  // F15ball(i) with F15number(i); 0 the thunderball
    QPushButton* F15back = nullptr;
};

}  // namespace draws
