#pragma once

#include <QColor>
#include <array>

#include "app/Widgets.h"

class QFrame;
class QLabel;
class QPushButton;

namespace app {
class Calendar;
class LostFocusCheck;
class frmmain;
}  // namespace app

namespace draws {

// Screen 7: stores one Thunderball draw (its date, five main balls and the thunderball). Box i lies on disc i;
// index 0 is the thunderball.
class AddThunderballDrawScreen : public app::ScreenPanel {
    Q_OBJECT
public:
    explicit AddThunderballDrawScreen(app::frmmain& main);

    void Setup() override { SetupAddThunderballDrawScreen(); }

    void SetupAddThunderballDrawScreen();
    void F7Reset_Click();
    void F7cal_DatePicked();
    void F7TBall1_KeyPress(int Index, qint16 KeyAscii);
    void F7TBall1_LostFocus(int Index);
    void F7Store_Click();

private:
    void ColourBall(int i, const QColor& colour, const QColor& text);

    app::frmmain& mMain;
    app::Calendar* F7cal = nullptr;
    QFrame* F7FThunder = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 6> F7Tlabel{};  // element 1 is the label named F7Tabel(1)
    std::array<app::Shape*, 6> F7TBall{};
    std::array<app::NumberBox*, 6> F7TBall1{};
    QPushButton* F7Store = nullptr;
    QPushButton* F7Reset = nullptr;
    app::LostFocusCheck* mFocusCheck = nullptr;
};

}  // namespace draws
