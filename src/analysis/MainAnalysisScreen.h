#pragma once

#include "analysis/AnalysisMenuScreen.h"

namespace analysis {

class MainBallDataScreen;

// Screen 21, "Main Draw Analysis": the thumbnails of the six main-draw charts and of the main ball data screen.
class MainAnalysisScreen : public AnalysisMenuScreen {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 21;

    explicit MainAnalysisScreen(kit::ScreenHost& host);
    // The ball data screen that the last thumbnail lays over this menu.
    void SetBallDataScreen(MainBallDataScreen* screen) { mBallData = screen; }

    void Setup() override { SetupMainAnalysisScreen(); }
    void SetupMainAnalysisScreen();

    void F21screen_MouseMove(int index);
    void F21screen_Click(int index);
    void F21title_Click();
    void F21label_Click();

protected:
    void ShowBallDataScreen() override;

private:
    MainBallDataScreen* mBallData = nullptr;
};

}  // namespace analysis
