#pragma once

#include "analysis/BallDataScreen.h"

namespace analysis {

// Screen 23, "Individual Ball Data" of the main draw, laid over screen 21: for the ball typed, its colour and
// number on a ball, when it was last drawn as a main ball and as the bonus ball, and how often it was each.
class MainBallDataScreen : public BallDataScreen {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 23;

    explicit MainBallDataScreen(kit::ScreenHost& host);

    void ShowMainBallDataScreen() { Open(); }
    void F23back_Click() { Back(); }
    void F23enter_KeyPress(int keyAscii) { EnterKeyPress(keyAscii); }
    void F23enter_Change() { EnterChange(); }
    void FillMainBallData(int n);

protected:
    void Fill(int n) override { FillMainBallData(n); }

private:
    kit::Shape* F23ball = nullptr;
    QLabel* F23number = nullptr;
};

}  // namespace analysis
