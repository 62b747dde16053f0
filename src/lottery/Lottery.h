#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The facts of the two draws that the screens, the store and the database tool share.
namespace lottery {

inline const QStringList DrawMachines{QStringLiteral("ARTHUR"), QStringLiteral("GUINEVERE"), QStringLiteral("LANCELOT"),
                                      QStringLiteral("MERLIN")};
inline const QStringList BallSets{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};

inline constexpr int MainBallMax = 49;
inline constexpr int ThunderMainBallMax = 34;
inline constexpr int ThunderballMax = 14;

// The balls of each draw besides its bonus or thunderball.
inline constexpr int MainDrawBalls = 6;
inline constexpr int ThunderballDrawBalls = 5;

// DrawType of an entry.
inline constexpr int MainDrawType = 1;
inline constexpr int ThunderballDrawType = 2;

// The three-letter weekday names stored with a draw, Sunday first.
inline constexpr std::array<const char*, 7> StoredDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The full weekday names, Monday first, as the entries' draw-day flags run.
inline constexpr std::array<const char*, 7> WeekdayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                         "Friday", "Saturday", "Sunday"};

// The three-letter weekday name stored with a draw: "Sun" to "Sat".
QString DayName(const QDate& date);

// The weekday of a date counted with Sunday as 1 and Saturday as 7.
int WeekdaySundayFirst(const QDate& date);

// The weekday of a date counted with Monday as 0 and Sunday as 6: the index of its draw-day flag.
int WeekdayMondayFirst(const QDate& date);

// True when every value lies from 1 to max and no two values are equal (7 and 07 are equal values).
bool AllInRangeAndDistinct(const std::vector<double>& values, double max);

}  // namespace lottery
