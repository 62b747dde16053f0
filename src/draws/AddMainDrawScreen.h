#pragma once

#include <QColor>
#include <array>

#include "app/Widgets.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace app {
class Calendar;
class LostFocusCheck;
class frmmain;
}  // namespace app

namespace draws {

// Screen 6: stores the result of one main draw (its date, six balls, the bonus ball, the draw machine and the
// set of balls). Box i lies on disc i; index 0 is the bonus.
class AddMainDrawScreen : public app::ScreenPanel {
    Q_OBJECT
public:
    explicit AddMainDrawScreen(app::frmmain& main);

    void Setup() override { SetupAddMainDrawScreen(); }

    void SetupAddMainDrawScreen();
    void F6Reset_Click();
    void F6Cal_DatePicked();
    void F6MBall1_KeyPress(int Index, qint16 KeyAscii);
    void F6MBall1_LostFocus(int Index);
    void F6Store_Click();

private:
    // Box i and its disc in one colour, with that text colour.
    void ColourBall(int i, const QColor& colour, const QColor& text);

    app::frmmain& mMain;
    app::Calendar* F6Cal = nullptr;
    QFrame* F6FMain = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 9> F6Mlabel{};
    std::array<app::Shape*, 7> F6MBall{};
    std::array<app::NumberBox*, 7> F6MBall1{};
    QComboBox* F6Mmachine = nullptr;
    QComboBox* F6Mballset = nullptr;
    QPushButton* F6Store = nullptr;
    QPushButton* F6Reset = nullptr;
    app::LostFocusCheck* mFocusCheck = nullptr;
};

}  // namespace draws
