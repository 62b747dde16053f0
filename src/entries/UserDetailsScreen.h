#pragma once

#include "kit/Widgets.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kit {
class ScreenHost;
struct FormVariables;
}  // namespace kit

namespace entries {

// Screen 11, "User Details": lists every user, shows one user's name, entry limit and number of stored entries,
// and adds, edits and deletes users (a deleted user takes all his entries with him). Three modes, told apart by
// the store button that shows: show mode (neither; the boxes are locked), add mode ("Store New User") and edit
// mode ("Store Changes").
class UserDetailsScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 11;

    explicit UserDetailsScreen(kit::ScreenHost& host);

    // SetupUserDetailsScreen: show mode with nothing selected, or add mode when there is no user.
    void Setup() override { SetupUserDetailsScreen(); }
    void SetupUserDetailsScreen();

    void F11list_Click();
    void F11adduser_Click();
    void F11edituser_Click();
    void F11storech_Click();
    void F11storenu_Click();
    void F11deleteuser_Click();
    void F11seluser_KeyPress(int keyAscii);
    void F11spend_KeyPress(int keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when a list entry is picked; its text then names the selected user.
    bool UserPicked() const;
    void SetNameCaption(const QString& caption);
    void LockBoxes(bool locked);
    // True when the limit box holds a number the store keeps exactly as typed; else says so and gives false.
    bool LimitCanBeStored();

    kit::ScreenHost& mHost;
    kit::FormVariables& mVars;
    int mRowAtPress = -1;  // the selected row when the mouse went down on the list

    QLabel* labeltitle = nullptr;  // labeltitle(9)
    QLabel* F11label1 = nullptr;
    kit::ListBox* F11list = nullptr;
    QLabel* F11label2 = nullptr;
    QLineEdit* F11seluser = nullptr;
    QLabel* F11label3 = nullptr;
    QLineEdit* F11spend = nullptr;
    QLabel* F11label4 = nullptr;
    QLineEdit* F11entrycount = nullptr;
    QPushButton* F11storenu = nullptr;
    QPushButton* F11storech = nullptr;
    QPushButton* F11adduser = nullptr;
    QPushButton* F11edituser = nullptr;
    QPushButton* F11deleteuser = nullptr;
};

}  // namespace entries
