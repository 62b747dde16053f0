#include "kit/ScreenPanel.h"

#include "kit/Colours.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"

namespace kit {
namespace {

bool CanHoldFocus(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isEnabled(); }

// A control that the Tab key stops at, as the window's own Tab walk chooses them; a control that hands its
// focus to an inner part stands in the walk through that part.
bool TabStop(const QWidget* w) { return !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && CanHoldFocus(w); }

}  // namespace

ScreenPanel::ScreenPanel(QWidget* parent, int index, int heightTw) : QFrame(parent), mIndex(index) {
    setObjectName(QStringLiteral("Frame(%1)").arg(index));
    setFrameShape(QFrame::NoFrame);
    PlaceTw(this, 2520, 0, 6615, heightTw);
    SetColours(this, PanelColour, Qt::black);
    hide();
}

void ScreenPanel::LayOver(ScreenPanel& screen) { mCovered = &screen; }

bool ScreenPanel::HoldsFocus(const QWidget* focus) const { return focus && (focus == this || isAncestorOf(focus)); }

void ScreenPanel::setVisible(bool visible) {
    const bool shows = visible && isHidden();
    if (!visible && !isHidden()) {
        // Everything is settled before the panel hides, so that the window has no focus left to move on by
        // itself (it would move it to the next control of the whole window, in another screen or the
        // navigation column): the screen beneath is enabled again and the focus goes where it belongs.
        if (mCovering) UncoverScreenBeneath();
        if (QWidget* focus = window()->focusWidget(); HoldsFocus(focus)) HoldFocusInWindow(focus);
    }
    QFrame::setVisible(visible);
    if (visible && mCovered && !mCovering) CoverScreenBeneath();
    if (shows) GiveFocusBack();
}

void ScreenPanel::CoverScreenBeneath() {
    ScreenPanel& screen = *mCovered;
    mCovering = true;
    QWidget* focus = window()->focusWidget();
    if (screen.HoldsFocus(focus)) {
        if (!mOpener && focus != &screen) mOpener = focus;
        // The overlay takes the focus before the screen beneath is disabled, so that disabling moves no focus
        // (a control losing it would run its check).
        setFocus(Qt::OtherFocusReason);
    }
    if (screen.mCoveredBy++ == 0) {
        screen.mDisabledUncovered = screen.testAttribute(Qt::WA_ForceDisabled);
        if (!screen.mDisabledUncovered) screen.setEnabled(false);
    }
}

void ScreenPanel::UncoverScreenBeneath() {
    mCovering = false;
    const QPointer<QWidget> opener = mOpener;
    mOpener = nullptr;
    if (!mCovered) return;
    ScreenPanel& screen = *mCovered;
    if (--screen.mCoveredBy == 0 && !screen.mDisabledUncovered) screen.setEnabled(true);

    QWidget* focus = window()->focusWidget();
    if (!HoldsFocus(focus)) return;  // the focus is elsewhere (the navigation column) and stays there
    const bool openerFits = opener && screen.isAncestorOf(opener) && CanHoldFocus(opener);
    if (!CanHoldFocus(&screen)) {
        // The screen beneath hides too (ShowScreen hides every panel): should it show again while the window
        // still holds the focus, the opener gets it back.
        if (openerFits) screen.mFocusWhenHidden = opener;
        return;
    }
    // A screen without a control of its own to give it to (a menu of thumbnails) keeps the focus itself.
    QWidget* back = openerFits ? opener.data() : static_cast<QWidget*>(&screen);
    back->setFocus(Qt::OtherFocusReason);
}

void ScreenPanel::HoldFocusInWindow(QWidget* focus) {
    if (focus != this && !mCovered) mFocusWhenHidden = focus;
    window()->setFocus(Qt::OtherFocusReason);
}

void ScreenPanel::GiveFocusBack() {
    const QPointer<QWidget> control = mFocusWhenHidden;
    mFocusWhenHidden = nullptr;
    if (!control || window()->focusWidget() != window()) return;
    if (isAncestorOf(control) && CanHoldFocus(control)) control->setFocus(Qt::OtherFocusReason);
}

bool ScreenPanel::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab, and every other move from a control that can keep the focus, walk the whole window.
    QWidget* focus = window()->focusWidget();
    if (!HoldsFocus(focus) || CanHoldFocus(focus)) return QFrame::focusNextPrevChild(next);
    if (!CanHoldFocus(this)) {
        // The focus came back into this screen while it hides (the check of a box that lost it handed it back).
        HoldFocusInWindow(focus);
        return true;
    }
    // A control of this screen hid or was disabled while it had the focus.
    QWidget* control = NextControl(focus, next);
    (control ? control : this)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QWidget* ScreenPanel::NextControl(QWidget* from, bool next) const {
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain())
        if (w != this && isAncestorOf(w) && TabStop(w)) return w;
    return nullptr;
}

}  // namespace kit
