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

// Screen 14, laid over the draw list: the main draw selected in F10Grid1, read-only and in large type, with
// its machine and set of balls. "View in Detail" under the grid opens it; "BACK" uncovers the list again.
class MainDrawViewScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 14;

    MainDrawViewScreen(kit::ScreenHost& host, DrawListScreen& drawList);

    void F10mainviewbutton_Click();
    void F14back_Click();

private:
    void ShowDraw();

    kit::ScreenHost& mHost;
    DrawListScreen& mDrawList;
    QLabel* labeltitle = nullptr;  // element 12
    QLabel* F14date = nullptr;
    std::array<QLabel*, 7> F14label{};
    std::array<ShownBall, 7> F14ball;  // the discs F14ball(i) with their numbers F14number(i); 0 the bonus
    QLabel* F14machine = nullptr;
    QLabel* F14ballset = nullptr;
    QPushButton* F14back = nullptr;
};

}  // namespace draws
