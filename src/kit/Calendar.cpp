#include "kit/Calendar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTableView>

namespace kit {

Calendar::Calendar(QWidget* parent) : QCalendarWidget(parent) {
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate) { emit DatePicked(); });
    connect(this, &QCalendarWidget::selectionChanged, this, &Calendar::OnSelectionChanged);
    // Enter on the selected day picks it as a click does. The calendar's own signal for Enter also fires on a
    // double click, which has already been reported by its clicks, so the key is watched directly.
    mDays = findChild<QTableView*>();
    if (mDays) {
        mDays->installEventFilter(this);
        mDays->viewport()->installEventFilter(this);
    }
}

void Calendar::Today() {
    const QScopedValueRollback fromCode(mFromCode, true);
    const QDate today = QDate::currentDate();
    setSelectedDate(today);
    setCurrentPage(today.year(), today.month());
}

QDate Calendar::Value() const { return selectedDate(); }

void Calendar::OnSelectionChanged() {
    // A click selects its day and is then reported as the pick it is.
    if (mFromCode || mClicking) return;
    emit DateMoved();
}

bool Calendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mDays && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            emit DatePicked();
            return true;
        }
    }
    // The day table selects the clicked day when the button is let go, then reports the click: the release is
    // delivered here, marked, so that the change of date it makes is not taken for a move.
    if (mDays && watched == mDays->viewport() && event->type() == QEvent::MouseButtonRelease && !mClicking) {
        const QScopedValueRollback clicking(mClicking, true);
        QCoreApplication::sendEvent(watched, event);
        return true;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace kit
