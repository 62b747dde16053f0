/*
 * Keeps the date within First and Last and handles Left, Right and Tab itself, leaving other keys
 * to QDateEdit. It starts at today's date.
 */
#include "kit/DatePicker.h"

#include <QKeyEvent>
#include <algorithm>

namespace kit {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setDateRange(First(), Last());
    setCalendarPopup(true);
    SetValue(QDate::currentDate());
}

void DatePicker::SetValue(const QDate& value) {
    // An invalid date sorts before every valid one, so clamping would turn it into First; the
    // current date stays instead.
    if (!value.isValid()) return;
    setDate(std::clamp(value, First(), Last()));
}

// The date box would stop Tab at each of its fields; the picker is one stop.
bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool shiftOrAlt = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier);
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && !shiftOrAlt && sectionCount() > 0) {
        const int step = (key == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight) ? 1 : -1;
        // Adding the count avoids a negative index: from 0 of 3, a step back gives 2.
        setCurrentSectionIndex((currentSectionIndex() + step + sectionCount()) % sectionCount());
        setSelectedSection(currentSection());
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

}  // namespace kit
