#pragma once

#include <array>

#include "kit/Widgets.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace kit {
class BallRow;
class Calendar;
class ScreenHost;
}  // namespace kit

namespace draws {

// Screen 6: stores the result of one main draw (its date, six balls, the bonus ball, the draw machine and the
// set of balls). Box i lies on disc i; index 0 is the bonus.
class AddMainDrawScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 6;

    explicit AddMainDrawScreen(kit::ScreenHost& host);

    void Setup() override { SetupAddMainDrawScreen(); }

    void SetupAddMainDrawScreen();
    void F6Reset_Click();
    void F6Cal_DatePicked();
    void F6MBall1_KeyPress(int Index, qint16 KeyAscii);
    void F6MBall1_LostFocus(int Index);
    void F6Store_Click();

private:
    kit::ScreenHost& mHost;
    kit::Calendar* F6Cal = nullptr;
    QFrame* F6FMain = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 9> F6Mlabel{};
    kit::BallRow* F6MBall1 = nullptr;  // the boxes F6MBall1(i) on their discs F6MBall(i)
    QComboBox* F6Mmachine = nullptr;
    QComboBox* F6Mballset = nullptr;
    QPushButton* F6Store = nullptr;
    QPushButton* F6Reset = nullptr;
};

}  // namespace draws
