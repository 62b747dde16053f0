#include "kit/LostFocusCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace kit {

LostFocusCheck::LostFocusCheck(QObject* parent) : QObject(parent) {}

void LostFocusCheck::Watch(QWidget* box) {
    mBoxes.insert(box);
    box->installEventFilter(this);
}

LostFocusCheck::Scope::Scope(LostFocusCheck& check) : mCheck(check) {
    mCheck.mRunning = true;
    mCheck.mCheckedLossReason = mCheck.mLastLossReason;
}

LostFocusCheck::Scope::~Scope() { mCheck.mRunning = false; }

void LostFocusCheck::Refused() {
    if (mCheckedLossReason != Qt::MouseFocusReason || mDropping) return;
    // The press that took the focus is delivered as soon as the check returns; it is the next press the
    // application sees. Should it not come, the next turn of the event loop ends the dropping.
    mDropping = true;
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, &LostFocusCheck::StopDropping);
}

void LostFocusCheck::StopDropping() {
    if (!mDropping) return;
    mDropping = false;
    qApp->removeEventFilter(this);
}

bool LostFocusCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && mBoxes.contains(watched))
        mLastLossReason = static_cast<QFocusEvent*>(event)->reason();
    if (mDropping && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        StopDropping();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kit
