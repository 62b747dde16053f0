#pragma once

#include <array>

#include "kit/Widgets.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kit {
class BallRow;
class Calendar;
class ScreenHost;
}  // namespace kit

namespace draws {

// Screen 7: stores one Thunderball draw (its date, five main balls and the thunderball). Box i lies on disc i;
// index 0 is the thunderball.
class AddThunderballDrawScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 7;

    explicit AddThunderballDrawScreen(kit::ScreenHost& host);

    void Setup() override { SetupAddThunderballDrawScreen(); }

    void SetupAddThunderballDrawScreen();
    void F7Reset_Click();
    void F7cal_DatePicked();
    void F7TBall1_KeyPress(int Index, qint16 KeyAscii);
    void F7TBall1_LostFocus(int Index);
    void F7Store_Click();

private:
    kit::ScreenHost& mHost;
    kit::Calendar* F7cal = nullptr;
    QFrame* F7FThunder = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 6> F7Tlabel{};  // element 1 is the label named F7Tabel(1)
    kit::BallRow* F7TBall1 = nullptr;   // the boxes F7TBall1(i) on their discs F7TBall(i)
    QPushButton* F7Store = nullptr;
    QPushButton* F7Reset = nullptr;
};

}  // namespace draws
