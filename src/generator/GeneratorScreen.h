#pragma once

#include <array>

#include "generator/RandomSource.h"
#include "kit/Widgets.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kit {
class Grid;
class Line;
class NumberBox;
class ScreenHost;
struct FormVariables;
}  // namespace kit

namespace generator {

// Screen 26, "Main Draw Entry Generator": five steps to a set of generated main-draw entries (a user, a build
// type, its option or the count of Random entries, the numbers the build type needs, the build), shown in the
// grid and stored for the user on the weekdays chosen in the day picker, within the user's entry limit, which
// the user may raise on the spot.
//
// The screen owns the program's random source: the main window makes one generator screen per run, and the
// builders and the number picker draw from it.
class GeneratorScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 26;

    explicit GeneratorScreen(kit::ScreenHost& host);

    void Setup() override { SetupGeneratorScreen(); }
    void SetupGeneratorScreen();

    void F26combo_Click(int index);
    void F26info_Click();
    void F26text_KeyPress(int keyAscii);
    void F26text_LostFocus();
    void F26choose_Click();
    void F26go_Click();
    void F26store_Click();

    RandomSource& Random() { return mRandom; }

private:
    void UserPicked();
    void BuildTypePicked();
    void OptionPicked();
    void CheckCount();
    int BuildTypeIndex() const;
    int OptionIndex() const;
    // The list set to no selection from code, which is no pick.
    static void ClearPick(QComboBox* list);

    kit::ScreenHost& mHost;
    kit::FormVariables& mVars;
    RandomSource mRandom;

    QLabel* labeltitle = nullptr;  // labeltitle(24)
    std::array<kit::Line*, 6> Line{};
    std::array<QLabel*, 13> Label{};
    std::array<QComboBox*, 3> F26combo{};  // 0 user, 1 build type, 2 option
    QPushButton* F26info = nullptr;
    kit::NumberBox* F26text = nullptr;
    QPushButton* F26choose = nullptr;
    QPushButton* F26go = nullptr;
    kit::Grid* F26grid = nullptr;
    QPushButton* F26store = nullptr;
};

}  // namespace generator
