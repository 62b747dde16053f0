#pragma once

#include <array>

#include "kit/Widgets.h"

class QLabel;
class QPushButton;

namespace kit {
class BallRow;
class ScreenHost;
}  // namespace kit

namespace draws {

class DrawListScreen;
class SelectOnFocus;

// Screen 17, laid over the draw list: the editor of the Thunderball draw selected in F10Grid2. The five balls
// and the thunderball can be changed; no colour ever changes. "Save Changes" overwrites the draw's row of
// ukthunder (found by DrawId) and returns to a rebuilt draw list. Box i lies on disc i; index 0 is the
// thunderball. From opening until saving, the Thunderball list stays on the draw being edited.
class ThunderballDrawEditScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 17;

    ThunderballDrawEditScreen(kit::ScreenHost& host, DrawListScreen& drawList);

    void F10thundereditbutton_Click();
    void F17reset_Click();
    void F17back_Click();
    void F17save_Click();
    void F17number_KeyPress(int Index, qint16 KeyAscii);
    void F17number_LostFocus(int Index);
    void F17number_GotFocus(int Index);

private:
    kit::ScreenHost& mHost;
    DrawListScreen& mDrawList;
    QLabel* labeltitle = nullptr;  // element 15
    QLabel* F17date = nullptr;
    std::array<QLabel*, 6> F17entrylabel{};
    kit::BallRow* F17number = nullptr;  // the boxes F17number(i) on their discs F17ball(i)
    QPushButton* F17save = nullptr;
    QPushButton* F17reset = nullptr;
    QPushButton* F17back = nullptr;
    SelectOnFocus* mSelectOnFocus = nullptr;
};

}  // namespace draws
