/*
 * Keeps a box's text selected after a mouse click, by filtering the events of the watched boxes.
 * One pointer remembers the box that a click gave the focus to, from FocusIn until the button is
 * released or the focus leaves.
 */
#include "draws/SelectOnFocus.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace draws {

SelectOnFocus::SelectOnFocus(QObject* parent) : QObject(parent) {}

void SelectOnFocus::Watch(QLineEdit* box) { box->installEventFilter(this); }

void SelectOnFocus::Select(QLineEdit* box) { box->selectAll(); }

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            mClicked = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? watched : nullptr;
            break;
        case QEvent::FocusOut:
            if (mClicked == watched) mClicked = nullptr;
            break;
        case QEvent::MouseButtonRelease:
            // Only the click that brought the focus selects; later clicks place the caret as
            // usual.
            if (mClicked == watched) {
                mClicked = nullptr;
                static_cast<QLineEdit*>(watched)->selectAll();
            }
            break;
        default: break;
    }
    // Lets the box still handle the event itself.
    return QObject::eventFilter(watched, event);
}

}  // namespace draws
