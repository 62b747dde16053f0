#pragma once

#include "analysis/BallDataScreen.h"

namespace analysis {

// Screen 24, "Individual Ball Data" of the Thunderball draw, laid over screen 22: for the ball typed, its number
// on a main ball and (up to 14) on a thunderball, when it was last drawn as a main ball and as the thunderball,
// and how often it was each.
class ThunderballBallDataScreen : public BallDataScreen {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 24;

    explicit ThunderballBallDataScreen(kit::ScreenHost& host);

    void ShowThunderballBallDataScreen() { Open(); }
    void F24back_Click() { Back(); }
    void F24enter_KeyPress(int keyAscii) { EnterKeyPress(keyAscii); }
    void F24enter_Change() { EnterChange(); }
    void FillThunderballBallData(int n);

protected:
    void Fill(int n) override { FillThunderballBallData(n); }

private:
    kit::Shape* F24ball = nullptr;
    QLabel* F24number = nullptr;
    kit::Shape* F24ball2 = nullptr;
    QLabel* F24number2 = nullptr;
};

}  // namespace analysis
