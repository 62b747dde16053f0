#pragma once

#include <array>

#include "app/Widgets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace app {
class frmmain;
}

namespace entries {

// Screen 18, "Add New Entries": one entry typed by hand (six main-draw numbers, or five main balls and a
// thunderball) with the weekdays it plays on, stored for one user within his entry limit.
class AddEntryScreen : public app::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 18;

    explicit AddEntryScreen(app::frmmain& main);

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

    // Box index and disc index take that colour; the box's text takes textColour.
    void PaintBall(int index, const QColor& colour, const QColor& textColour);
    void GreyBall(int index);
    double BallNumber(int index) const;
    bool MainChosen() const;

    app::frmmain& main;

    QLabel* labeltitle = nullptr;  // labeltitle(16)
    QLabel* F18label2 = nullptr;
    QComboBox* F18user = nullptr;
    std::array<QLabel*, 3> F18userdata{};
    QLabel* F18label3 = nullptr;
    QComboBox* F18type = nullptr;
    QLabel* F18label4 = nullptr;
    app::Shape* Shape1 = nullptr;
    std::array<QCheckBox*, 7> F18day{};  // 0 Monday to 6 Sunday
    QPushButton* F18clearday = nullptr;
    QPushButton* F18selallday = nullptr;
    std::array<QLabel*, 7> F18blab{};         // elements 1 to 6
    std::array<app::Shape*, 7> F18ball{};     // elements 1 to 6
    std::array<app::NumberBox*, 7> F18ent{};  // elements 1 to 6
    QPushButton* F18store = nullptr;
    QPushButton* F18reset = nullptr;
};

}  // namespace entries
