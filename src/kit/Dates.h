#pragma once

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <vector>

// Every date the program shows is written here, in the system's locale (QLocale(), which a test pins with
// QLocale::setDefault).
namespace kit {

// A date in the system's short date format.
QString ShortDate(const QDate& date);

// A date in a pattern of QLocale's, with the names of the system's language: "dddd, d MMMM yyyy".
QString PatternDate(const QDate& date, const QString& pattern);

// Short dates for a box or a grid column of fixed width, many in a row (the draw list writes tens of thousands).
// Given the room the box has, the dates take the system's short date format when every date in it fits the
// room; where the short format is wider (the C locale spells the month: "19 Dec 2026"), the day, month and
// year as numbers in the order of the short format, joined by its separator, or "/" where it has none
// ("19/12/2026"); and where even that is too wide, with a two-digit year. A pattern made only of day, month and
// year numbers with separators, in a locale writing the digits 0 to 9, is read once and then written directly;
// any other pattern, and any year outside 1000 to 9999, goes through the locale for each date.
class ShortDates {
public:
    // The system's short date format, whatever its width.
    explicit ShortDates(const QLocale& locale = QLocale());
    // room: the widest text, in pixels of font, that the box shows whole.
    ShortDates(const QFont& font, int room, const QLocale& locale = QLocale());

    // The pattern the dates are written in.
    const QString& Pattern() const { return mPattern; }

    QString Text(const QDate& date) const;
    // A stored Date: a date as above; a text that is no valid date as the file holds it; a null as empty.
    QString Text(const QVariant& stored) const;

private:
    enum class Field { Literal, Day, Day2, Month, Month2, Year2, Year4 };
    struct Token {
        Field field;
        QString literal;
    };
    void Use(const QString& pattern);
    bool ReadPattern(const QString& pattern);

    QLocale mLocale;
    QString mPattern;
    bool mDirect = false;
    std::vector<Token> mTokens;
};

}  // namespace kit
