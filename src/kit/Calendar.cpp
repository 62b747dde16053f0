#include "kit/Calendar.h"

#include <QKeyEvent>
#include <QTableView>

namespace kit {

Calendar::Calendar(QWidget* parent) : QCalendarWidget(parent) {
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate) { emit DatePicked(); });
    // Enter on the selected day picks it as a click does. The calendar's own signal for Enter also fires on a
    // double click, which has already been reported by its clicks, so the key is watched directly.
    mDays = findChild<QTableView*>();
    if (mDays) mDays->installEventFilter(this);
}

void Calendar::Today() {
    const QDate today = QDate::currentDate();
    setSelectedDate(today);
    setCurrentPage(today.year(), today.month());
}

QDate Calendar::Value() const { return selectedDate(); }

bool Calendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mDays && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            emit DatePicked();
            return true;
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace kit
