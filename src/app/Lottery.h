#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The facts of the two draws that several screens share.
namespace app {

inline const QStringList DrawMachines{QStringLiteral("ARTHUR"), QStringLiteral("GUINEVERE"),
                                      QStringLiteral("LANCELOT"), QStringLiteral("MERLIN")};
inline const QStringList BallSets{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};

inline constexpr int MainBallMax = 49;
inline constexpr int ThunderMainBallMax = 34;
inline constexpr int ThunderballMax = 14;

// The three-letter weekday name stored with a draw: "Sun" to "Sat".
QString DayName(const QDate& date);

// The weekday of a date counted with Sunday as 1 and Saturday as 7.
int WeekdaySundayFirst(const QDate& date);

// A date in the system's short date format (QLocale(), which a test may pin with QLocale::setDefault).
QString ShortDate(const QDate& date);

}  // namespace app
