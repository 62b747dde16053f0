#include "app/Lottery.h"

#include <QLocale>

namespace app {

QString DayName(const QDate& date) {
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return QString::fromLatin1(names[WeekdaySundayFirst(date) - 1]);
}

int WeekdaySundayFirst(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

}  // namespace app
