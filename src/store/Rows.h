#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

#include "store/Schema.h"

namespace store {

class Recordset;

// The draw tables and their lists share the positions of their key and date.
static_assert(int(MainCol::DrawId) == int(ThunderCol::DrawId) && int(MainCol::Date) == int(ThunderCol::Date) &&
              int(MainCol::Day) == int(ThunderCol::Day) && int(MainCol::Ball1) == int(ThunderCol::Ball1));

// A stored key or whole number as a value (0 for a null).
qint64 KeyValue(const QVariant& stored);

// A stored number as a value: entry balls are numbers, draw balls the text typed (7 or 07 alike), read as
// every typed number is read; a null is 0.
double NumberValue(const QVariant& stored);

// A stored text; a null is an empty text.
QString TextValue(const QVariant& stored);

// Read-only copies of the current row of a record set, for the screens that only read: the check, the charts,
// the ball data and the draw screens. Each is read by position through the named columns.

// One row of ukmain or ukmainlist.
struct MainDrawRow {
    qint64 drawId = 0;
    QVariant date;  // a date; a text when the file holds no valid date
    QString day;
    std::array<QString, 6> balls;  // Ball1 to Ball6, the texts typed
    QString bonus;
    QString machine;
    QString ballSet;

    static MainDrawRow Current(const Recordset& rs);
    double BallValue(int i) const;  // ball i from 0
    double BonusValue() const;
};

// One row of ukthunder or ukthunderlist.
struct ThunderballDrawRow {
    qint64 drawId = 0;
    QVariant date;
    QString day;
    std::array<QString, 5> balls;  // Ball1 to Ball5
    QString thunderball;

    static ThunderballDrawRow Current(const Recordset& rs);
    double BallValue(int i) const;
    double ThunderballValue() const;
};

// One row of entries.
struct EntryRow {
    qint64 entryId = 0;
    qint64 userId = 0;
    qint64 drawType = 0;
    std::array<double, 6> balls{};  // for a Thunderball entry the five main balls, then the thunderball
    std::array<bool, 7> days{};     // Monday first

    static EntryRow Current(const Recordset& rs);
};

}  // namespace store
