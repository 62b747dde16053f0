/*
 * Turns Qt's weekday numbers, Monday 1 to Sunday 7, into the program's own and checks ball values
 * for range and repeats.
 */
#include "lottery/Lottery.h"

namespace lottery {

QString DayName(const QDate& date) { return QString::fromLatin1(StoredDayNames[size_t(WeekdaySundayFirst(date) - 1)]); }

// Sunday gives 7 % 7 + 1 = 1, and Saturday 6 % 7 + 1 = 7.
int WeekdaySundayFirst(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

int WeekdayMondayFirst(const QDate& date) { return date.dayOfWeek() - 1; }

bool AllInRangeAndDistinct(const std::vector<double>& values, double max) {
    for (size_t i = 0; i < values.size(); ++i) {
        // The negated form also refuses NaN, which fails both comparisons.
        if (!(values[i] >= 1 && values[i] <= max)) return false;
        for (size_t j = 0; j < i; ++j)
            if (values[i] == values[j]) return false;
    }
    return true;
}

}  // namespace lottery
