#include "kit/DatePicker.h"

#include <algorithm>

namespace kit {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setDateRange(First(), Last());
    setCalendarPopup(true);
    SetValue(QDate::currentDate());
}

void DatePicker::SetValue(const QDate& value) {
    if (!value.isValid()) return;
    setDate(std::clamp(value, First(), Last()));
}

}  // namespace kit
