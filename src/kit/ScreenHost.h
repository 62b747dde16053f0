#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace store {
class ModMain;
}

// What a screen may use of the main window: the shared data, the form-level variables several screens share,
// the showing of a screen, and the few calls one screen makes on the navigation. Screens are made with a host
// and never see the main window itself.
namespace kit {

// The form-level variables of the main window that several screens share.
struct FormVariables {
    int mSection = 0;               // the chosen section, 0 (start page) to 5
    int mScreenToShow = 0;          // the screen ShowScreen is to show
    qint16 mScrollBarWidth = 0;     // the vertical scroll-bar width in twips
    qint64 mUserId = 0;             // the chosen user
    double mUserLimit = 0;          // the chosen user's entry limit
    int mUserEntryCount = 0;        // the chosen user's stored entries
    qint16 mHoveredScreenshot = 0;  // the last analysis thumbnail under the pointer, 0 for none
    QString mLastDrawType;          // the draw type last laid out on the add-entry screen
    QString mOldUserName;           // a user's name as it was when editing began
    QDate mCheckDrawDate;           // the date of the draw being checked; null when none was found
};

class ScreenHost {
public:
    virtual store::ModMain& Mm() = 0;
    virtual FormVariables& Vars() = 0;
    // The main window: the parent of every screen panel and of the dialogs a screen opens.
    virtual QWidget* Window() = 0;
    // Hides every other screen and runs the set-up of screen Vars().mScreenToShow.
    virtual void ShowScreen() = 0;
    // The section button "Your Entries".
    virtual void Button3_Click() = 0;
    // The first sub-option of the chosen section ("User Details" in "Your Entries").
    virtual void Suboption1_Click() = 0;

protected:
    ~ScreenHost() = default;
};

}  // namespace kit
