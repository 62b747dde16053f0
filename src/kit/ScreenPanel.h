#pragma once

#include <QFrame>
#include <QPointer>

namespace kit {

// One screen panel of the main window's stack: light blue, without border, hidden until its set-up shows it.
//
// A panel keeps the focus away from what the user cannot see:
// - An overlay (a panel laid over another screen with LayOver) covers that screen completely while it shows, and
//   the screen beneath is disabled meanwhile, so that none of its controls takes the focus, a key or a click:
//   Tab and Shift+Tab go round the overlay's own controls and the navigation column. Disabling keeps every value,
//   pick and selection of the screen beneath and raises none of its change events; the screen is enabled again as
//   soon as the overlay hides, however it is hidden (its own back button, or ShowScreen hiding every panel).
// - When the overlay shows while a control of the screen beneath has the focus (the button that opened it), the
//   overlay takes the focus itself, and gives it back to that button when it hides.
// - When a control holding the focus hides or is disabled, the next control of the same screen in Tab order
//   takes the focus, or the screen itself when it has none left; never a control of another screen or of the
//   navigation column.
// - When a screen hides with the focus in it (ShowScreen run from one of its buttons), the main window holds the
//   focus until a control takes it; when the screen shows again while the window still holds it, the control
//   that had it gets it back.
class ScreenPanel : public QFrame {
    Q_OBJECT
public:
    ScreenPanel(QWidget* parent, int index, int heightTw = 6255);
    int Index() const { return mIndex; }
    // The set-up that ShowScreen runs for this screen: it fills the panel and shows it. Screens shown
    // otherwise (the menus, the overlays) have none.
    virtual void Setup() {}

    // Makes this panel an overlay of screen, which it covers while it shows.
    void LayOver(ScreenPanel& screen);
    ScreenPanel* Covered() const { return mCovered; }
    // The control that gets the focus back when the overlay next hides; unless one is given, the control of the
    // covered screen that had the focus when the overlay showed.
    void SetOpener(QWidget* opener) { mOpener = opener; }

    void setVisible(bool visible) override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void CoverScreenBeneath();
    void UncoverScreenBeneath();
    void HoldFocusInWindow(QWidget* focus);
    void GiveFocusBack();
    bool HoldsFocus(const QWidget* focus) const;
    QWidget* NextControl(QWidget* from, bool next) const;

    int mIndex;
    // As an overlay: the screen beneath, whether it is covered now, and where the focus goes back to.
    QPointer<ScreenPanel> mCovered;
    bool mCovering = false;
    QPointer<QWidget> mOpener;
    // As a screen beneath overlays: how many cover it, and whether it was disabled before the first did.
    int mCoveredBy = 0;
    bool mDisabledUncovered = false;
    // The control that had the focus when this screen hid with it.
    QPointer<QWidget> mFocusWhenHidden;
};

}  // namespace kit
