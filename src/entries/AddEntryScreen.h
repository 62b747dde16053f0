#pragma once

#include <array>

#include "kit/Widgets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kit {
class BallRow;
class ScreenHost;
struct FormVariables;
}  // namespace kit

namespace entries {

// Screen 18, "Add New Entries": one entry typed by hand (six main-draw numbers, or five main balls and a
// thunderball) with the weekdays it plays on, stored for one user within his entry limit.
class AddEntryScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 18;

    explicit AddEntryScreen(kit::ScreenHost& host);

    void Setup() override { SetupAddEntryScreen(); }
    void SetupAddEntryScreen();

    void F18user_Click();
    void F18type_Click();
    void F18ent_LostFocus(int index);
    void F18ent_KeyPress(int index, int keyAscii);
    void F18reset_Click();
    void F18clearday_Click();
    void F18selallday_Click();
    void F18store_Click();

private:
    void ClearDrawDays();
    void LayoutMainEntryBalls();
    void LayoutThunderballEntryBalls();
    void PlaceBalls(const int (&discs)[6], const int (&boxes)[6], const int (&captions)[6]);

    bool MainChosen() const;

    kit::ScreenHost& mHost;
    kit::FormVariables& mVars;

    QLabel* labeltitle = nullptr;  // labeltitle(16)
    QLabel* F18label2 = nullptr;
    QComboBox* F18user = nullptr;
    std::array<QLabel*, 3> F18userdata{};
    QLabel* F18label3 = nullptr;
    QComboBox* F18type = nullptr;
    QLabel* F18label4 = nullptr;
    kit::Shape* Shape1 = nullptr;
    std::array<QCheckBox*, 7> F18day{};  // 0 Monday to 6 Sunday
    QPushButton* F18clearday = nullptr;
    QPushButton* F18selallday = nullptr;
    std::array<QLabel*, 7> F18blab{};  // elements 1 to 6
    kit::BallRow* F18ent = nullptr;    // the boxes F18ent(1) to F18ent(6) on their discs F18ball(1) to F18ball(6)
    QPushButton* F18store = nullptr;
    QPushButton* F18reset = nullptr;
};

}  // namespace entries
