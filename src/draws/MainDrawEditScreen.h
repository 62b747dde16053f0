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
class StoredChoiceList;

// Screen 16, laid over the draw list: the editor of the main draw selected in F10Grid1. The balls, the bonus,
// the machine and the set of balls can be changed; the date, DrawId and Day cannot. "Save Changes" overwrites
// the draw's row of ukmain (found by DrawId) and returns to a rebuilt draw list. Box i lies on disc i; index 0
// is the bonus. From opening until saving, the main list stays on the draw being edited.
class MainDrawEditScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 16;

    MainDrawEditScreen(kit::ScreenHost& host, DrawListScreen& drawList);

    void F10maineditbutton_Click();
    void F16reset_Click();
    void F16back_Click();
    void F16save_Click();
    void F16number_KeyPress(int Index, qint16 KeyAscii);
    void F16number_LostFocus(int Index);
    void F16number_GotFocus(int Index);

private:
    kit::ScreenHost& mHost;
    DrawListScreen& mDrawList;
    QLabel* labeltitle = nullptr;  // element 14
    QLabel* F16date = nullptr;
    std::array<QLabel*, 10> F16entrylabel{};
    kit::BallRow* F16number = nullptr;  // the boxes F16number(i) on their discs F16ball(i)
    StoredChoiceList* F16machine = nullptr;
    StoredChoiceList* F16ballset = nullptr;
    QPushButton* F16save = nullptr;
    QPushButton* F16reset = nullptr;
    QPushButton* F16back = nullptr;
    SelectOnFocus* mSelectOnFocus = nullptr;
};

}  // namespace draws
