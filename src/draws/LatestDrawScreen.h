#pragma once

#include <array>

#include "draws/ShownDraw.h"
#include "kit/Widgets.h"

class QLabel;

namespace kit {
class ScreenHost;
class Shape;
}  // namespace kit

namespace draws {

// Screen 8: the newest main draw and the newest Thunderball draw, each in a block of its own, or a notice
// over a block whose list is empty. Ball i of a block lies on disc i; index 0 is the bonus or the thunderball.
class LatestDrawScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 8;

    explicit LatestDrawScreen(kit::ScreenHost& host);

    void Setup() override { SetupLatestDrawScreen(); }

    void SetupLatestDrawScreen();

private:
    void ShowMainBlock();
    void ShowThunderballBlock();

    kit::ScreenHost& mHost;
    QLabel* labeltitle = nullptr;      // element 6
    std::array<QLabel*, 3> F8label{};  // elements 1 and 2
    kit::Shape* F8Mbox = nullptr;
    QLabel* F8Mdate = nullptr;
    std::array<ShownBall, 7> F8Mball;  // the discs F8Mball(i) with their numbers F8Mnumber(i)
    QLabel* F8Mmachine = nullptr;
    QLabel* F8Mballset = nullptr;
    kit::Line* Line3 = nullptr;
    kit::Shape* F8Tbox = nullptr;
    QLabel* F8Tdate = nullptr;
    std::array<ShownBall, 6> F8Tball;  // F8Tball(i) with F8Tnumber(i)
    kit::Shape* blankshapem = nullptr;
    kit::Shape* blankshapet = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
};

}  // namespace draws
