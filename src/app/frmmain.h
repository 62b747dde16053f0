#pragma once

#include <QDate>
#include <QWidget>
#include <array>

#include "kit/ScreenHost.h"
#include "store/ModMain.h"

class QLabel;
class QPushButton;

namespace kit {
class ClickLabel;
class ScreenPanel;
class Shape;
}  // namespace kit

namespace app {

// The program's main window: the navigation column on the left (logo, five section buttons, the sub-options of
// the chosen section with their mark, the exit button) and on the right a stack of 31 screen panels lying at
// one place, with the loading panel below them. It holds the form-level variables that several screens share.
// The screens see the window only as their host.
class frmmain : public QWidget, public kit::ScreenHost {
    Q_OBJECT
public:
    explicit frmmain(store::ModMain& mm);
    ~frmmain() override;

    static constexpr int ScreenCount = 31;

    kit::ScreenPanel* Frame(int index) const { return mFrames[size_t(index)]; }

    // The screen host.
    store::ModMain& Mm() override { return mm; }
    kit::FormVariables& Vars() override { return mVars; }
    QWidget* Window() override { return this; }
    void ShowScreen() override;
    void Button3_Click() override;
    void Suboption1_Click() override;

    void Form_Load();
    void ShowSectionMenu();

    void Button1_Click();
    void Button2_Click();
    void Button4_Click();
    void Button5_Click();
    void Logo_Click();
    void main_Click(int index);
    void Suboption2_Click();
    void Suboption3_Click();
    void Suboption4_Click();
    void lab_Click(int index);

    void about_Click();
    void advanced_Click();
    void F0links_Click();
    void Exit_Click();
    // Every end of the program passes through here: both databases are closed and their files compacted, then
    // the program ends. No further handler runs.
    void CompactAndExit();

protected:
    // Form_Unload: the close box ends the program through CompactAndExit, without a question.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildNavigationColumn();
    void BuildScreens();
    void ChooseSection(int section);
    void SuboptionClick(int k);

    store::ModMain& mm;
    kit::FormVariables mVars;
    std::array<kit::ScreenPanel*, ScreenCount> mFrames{};
    QWidget* mLeftframe = nullptr;
    QWidget* mLoadingframe = nullptr;
    std::array<QPushButton*, 5> mButtons{};
    std::array<kit::ClickLabel*, 4> mSuboptions{};
    kit::Shape* mOptionmark = nullptr;
};

}  // namespace app
