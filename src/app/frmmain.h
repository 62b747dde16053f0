#pragma once

#include <QDate>
#include <QWidget>
#include <array>

#include "store/ModMain.h"

class QLabel;
class QPushButton;

namespace app {

class ClickLabel;
class ScreenPanel;
class Shape;

// The program's main window: the navigation column on the left (logo, five section buttons, the sub-options of
// the chosen section with their mark, the exit button) and on the right a stack of 31 screen panels lying at
// one place, with the loading panel below them. It holds the form-level variables that several screens share.
class frmmain : public QWidget {
    Q_OBJECT
public:
    explicit frmmain(store::ModMain& mm);
    ~frmmain() override;

    static constexpr int ScreenCount = 31;

    // Form-level variables shared by several screens.
    int mSection = 0;
    int mScreenToShow = 0;
    qint16 mScrollBarWidth = 0;
    qint64 mUserId = 0;
    double mUserLimit = 0;
    int mUserEntryCount = 0;
    qint16 mHoveredScreenshot = 0;
    QString mLastDrawType;
    QString mOldUserName;
    QDate mCheckDrawDate;  // null when no draw was found

    ScreenPanel* Frame(int index) const { return mFrames[size_t(index)]; }
    store::ModMain& Mm() { return mm; }

    void Form_Load();
    void ShowSectionMenu();
    void ShowScreen();

    void Button1_Click();
    void Button2_Click();
    void Button3_Click();
    void Button4_Click();
    void Button5_Click();
    void Logo_Click();
    void main_Click(int index);
    void Suboption1_Click();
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
    std::array<ScreenPanel*, ScreenCount> mFrames{};
    QWidget* mLeftframe = nullptr;
    QWidget* mLoadingframe = nullptr;
    std::array<QPushButton*, 5> mButtons{};
    std::array<ClickLabel*, 4> mSuboptions{};
    Shape* mOptionmark = nullptr;
};

}  // namespace app
