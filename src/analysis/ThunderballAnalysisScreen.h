#pragma once

#include "analysis/AnalysisMenuScreen.h"

namespace analysis {

class ThunderballBallDataScreen;

// Screen 22, "Thunderball Draw Analysis": the thumbnails of the four Thunderball charts (main balls on the
// left, thunderballs on the right) and of the Thunderball ball data screen.
class ThunderballAnalysisScreen : public AnalysisMenuScreen {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 22;

    explicit ThunderballAnalysisScreen(kit::ScreenHost& host);
    // The ball data screen that the last thumbnail lays over this menu.
    void SetBallDataScreen(ThunderballBallDataScreen* screen) { mBallData = screen; }

    void Setup() override { SetupThunderballAnalysisScreen(); }
    void SetupThunderballAnalysisScreen();

    void F22screen_MouseMove(int index);
    void F22screen_Click(int index);
    void F22title_Click();
    void F22label_Click();

protected:
    void ShowBallDataScreen() override;

private:
    ThunderballBallDataScreen* mBallData = nullptr;
};

}  // namespace analysis
