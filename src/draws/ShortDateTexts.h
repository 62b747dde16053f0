#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <vector>

namespace draws {

// The system's short date format (QLocale()) for many dates in a row, as the draw list writes tens of
// thousands of them: the same text as lottery::ShortDate gives for each date. A format made only of day,
// month and year numbers with separators, in a locale writing the digits 0 to 9, is read once and then
// written directly; any other format, and any year outside 1000 to 9999, goes through the locale for each date.
class ShortDateTexts {
public:
    explicit ShortDateTexts(const QLocale& locale = QLocale());

    QString Text(const QDate& date) const;
    // A stored Date: a date in the short format; a text that is no valid date as the file holds it; a null
    // as empty.
    QString Text(const QVariant& stored) const;

private:
    enum class Field { Literal, Day, Day2, Month, Month2, Year2, Year4 };
    struct Token {
        Field field;
        QString literal;
    };
    bool ReadFormat(const QString& format);

    QLocale mLocale;
    bool mDirect = false;
    std::vector<Token> mTokens;
};

}  // namespace draws
