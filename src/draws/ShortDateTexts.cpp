/*
 * Writes dates in a locale's short format, quickly where the format is simple. The constructor
 * splits the format into tokens once, and Text then walks them for each date; whatever the tokens
 * can't express goes to the locale.
 */
#include "draws/ShortDateTexts.h"

#include "store/Rows.h"

namespace draws {

ShortDateTexts::ShortDateTexts(const QLocale& locale) : mLocale(locale) {
    // The format is read only if the locale's zero is "0", because AppendNumber writes those
    // digits alone.
    mDirect = mLocale.zeroDigit() == QLatin1String("0") && ReadFormat(mLocale.dateFormat(QLocale::ShortFormat));
}

// Turns "dd/MM/yyyy" into Day2, "/", Month2, "/", Year4. On false some tokens may remain, but
// mDirect is then false and Text doesn't read them.
bool ShortDateTexts::ReadFormat(const QString& format) {
    QString literal;
    for (qsizetype k = 0; k < format.size();) {
        const QChar c = format[k];
        if (c == QLatin1Char('\'')) return false;  // quoted text: left to the locale
        if (!c.isLetter()) {
            literal += c;
            ++k;
            continue;
        }
        qsizetype n = 1;
        while (k + n < format.size() && format[k + n] == c) ++n;
        Field field;
        if (c == QLatin1Char('d') && n <= 2)
            field = n == 1 ? Field::Day : Field::Day2;
        else if (c == QLatin1Char('M') && n <= 2)
            field = n == 1 ? Field::Month : Field::Month2;
        else if (c == QLatin1Char('y') && (n == 2 || n == 4))
            field = n == 2 ? Field::Year2 : Field::Year4;
        else
            return false;  // names, eras and the like: left to the locale
        // Separators collected so far go in ahead of the field, which keeps the order of the
        // format.
        if (!literal.isEmpty()) mTokens.push_back({Field::Literal, literal});
        literal.clear();
        mTokens.push_back({field, {}});
        k += n;
    }
    // Separators after the last field, as in "d. M. yyyy.".
    if (!literal.isEmpty()) mTokens.push_back({Field::Literal, literal});
    return true;
}

namespace {

// A number from 0 to 9999 in at least that many digits, without making a text for it.
void AppendNumber(QString& text, int value, int digits) {
    // Digits come out last first: 2024 is stored as 4, 2, 0, 2 and read backwards. Four places
    // suffice for 9999.
    char reversed[4];
    int n = 0;
    do {
        reversed[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 4);
    while (n < digits) reversed[n++] = '0';
    while (n > 0) text += QLatin1Char(reversed[--n]);
}

}  // namespace

QString ShortDateTexts::Text(const QDate& date) const {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // Invalid dates go to the locale too.
    if (!mDirect || !date.isValid() || year < 1000 || year > 9999) return mLocale.toString(date, QLocale::ShortFormat);
    QString text;
    text.reserve(12);
    for (const Token& p : mTokens) {
        switch (p.field) {
            case Field::Literal: text += p.literal; break;
            case Field::Day: AppendNumber(text, day, 1); break;
            case Field::Day2: AppendNumber(text, day, 2); break;
            case Field::Month: AppendNumber(text, month, 1); break;
            case Field::Month2: AppendNumber(text, month, 2); break;
            // 2007 gives 7, padded to "07".
            case Field::Year2: AppendNumber(text, year % 100, 2); break;
            case Field::Year4: AppendNumber(text, year, 4); break;
        }
    }
    return text;
}

QString ShortDateTexts::Text(const QVariant& stored) const {
    if (stored.typeId() == QMetaType::QDate) return Text(stored.toDate());
    return store::TextValue(stored);
}

}  // namespace draws
