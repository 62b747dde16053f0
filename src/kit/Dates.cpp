#include "kit/Dates.h"

#include <QFontMetricsF>
#include <algorithm>

#include "store/Rows.h"

namespace kit {

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString PatternDate(const QDate& date, const QString& pattern) { return QLocale().toString(date, pattern); }

namespace {

// The day, month and year of a date format as numbers, in the format's order and with its separator (the first
// one between two of them, blanks left out), or "/" where it has none: "d MMM yyyy" gives "dd/MM/yyyy".
QString NumericPattern(const QString& format, bool fourDigitYear) {
    QString order;  // 'd', 'M' and 'y' as they first come
    QString separator;
    QString literal;
    for (qsizetype k = 0; k < format.size();) {
        const QChar c = format[k];
        if (c == QLatin1Char('\'')) {  // quoted text: no separator of numbers
            const qsizetype end = format.indexOf(QLatin1Char('\''), k + 1);
            k = end < 0 ? format.size() : end + 1;
            literal.clear();
            continue;
        }
        if (!c.isLetter()) {
            literal += c;
            ++k;
            continue;
        }
        qsizetype n = 1;
        while (k + n < format.size() && format[k + n] == c) ++n;
        const bool weekday = c == QLatin1Char('d') && n > 2;
        if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) && !weekday &&
            !order.contains(c)) {
            if (!order.isEmpty() && separator.isEmpty()) separator = literal.trimmed();
            order += c;
        }
        literal.clear();
        k += n;
    }
    for (const QChar c : {QLatin1Char('d'), QLatin1Char('M'), QLatin1Char('y')})
        if (!order.contains(c)) order += c;
    if (separator.isEmpty()) separator = QStringLiteral("/");
    QString pattern;
    for (const QChar c : order) {
        if (!pattern.isEmpty()) pattern += separator;
        if (c == QLatin1Char('d'))
            pattern += QStringLiteral("dd");
        else if (c == QLatin1Char('M'))
            pattern += QStringLiteral("MM");
        else
            pattern += fourDigitYear ? QStringLiteral("yyyy") : QStringLiteral("yy");
    }
    return pattern;
}

// The widest text a pattern gives: over every month, in years of other digits, and over every weekday where it
// names the weekday.
qreal WidestText(const QLocale& locale, const QFontMetricsF& metrics, const QString& pattern) {
    const int firstDay = pattern.contains(QLatin1String("ddd")) ? 22 : 28;
    qreal widest = 0;
    for (int year : {2000, 2088})
        for (int month = 1; month <= 12; ++month)
            for (int day = firstDay; day <= 28; ++day)
                widest = std::max(widest, metrics.horizontalAdvance(locale.toString(QDate(year, month, day), pattern)));
    return widest;
}

// A number from 0 to 9999 in at least that many digits, without making a text for it.
void AppendNumber(QString& text, int value, int digits) {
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

ShortDates::ShortDates(const QLocale& locale) : mLocale(locale) { Use(mLocale.dateFormat(QLocale::ShortFormat)); }

ShortDates::ShortDates(const QFont& font, int room, const QLocale& locale) : mLocale(locale) {
    const QString format = mLocale.dateFormat(QLocale::ShortFormat);
    const QFontMetricsF metrics(font);
    // The first that fits; where none does, the narrowest.
    QString chosen;
    qreal narrowest = 0;
    for (const QString& pattern : {format, NumericPattern(format, true), NumericPattern(format, false)}) {
        const qreal width = WidestText(mLocale, metrics, pattern);
        if (width <= room) {
            chosen = pattern;
            break;
        }
        if (chosen.isEmpty() || width < narrowest) {
            chosen = pattern;
            narrowest = width;
        }
    }
    Use(chosen);
}

void ShortDates::Use(const QString& pattern) {
    mPattern = pattern;
    mTokens.clear();
    mDirect = mLocale.zeroDigit() == QLatin1String("0") && ReadPattern(pattern);
}

bool ShortDates::ReadPattern(const QString& pattern) {
    QString literal;
    for (qsizetype k = 0; k < pattern.size();) {
        const QChar c = pattern[k];
        if (c == QLatin1Char('\'')) return false;  // quoted text: left to the locale
        if (!c.isLetter()) {
            literal += c;
            ++k;
            continue;
        }
        qsizetype n = 1;
        while (k + n < pattern.size() && pattern[k + n] == c) ++n;
        Field field;
        if (c == QLatin1Char('d') && n <= 2)
            field = n == 1 ? Field::Day : Field::Day2;
        else if (c == QLatin1Char('M') && n <= 2)
            field = n == 1 ? Field::Month : Field::Month2;
        else if (c == QLatin1Char('y') && (n == 2 || n == 4))
            field = n == 2 ? Field::Year2 : Field::Year4;
        else
            return false;  // names, eras and the like: left to the locale
        if (!literal.isEmpty()) mTokens.push_back({Field::Literal, literal});
        literal.clear();
        mTokens.push_back({field, {}});
        k += n;
    }
    if (!literal.isEmpty()) mTokens.push_back({Field::Literal, literal});
    return true;
}

QString ShortDates::Text(const QDate& date) const {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!mDirect || !date.isValid() || year < 1000 || year > 9999) return mLocale.toString(date, mPattern);
    QString text;
    text.reserve(12);
    for (const Token& p : mTokens) {
        switch (p.field) {
            case Field::Literal: text += p.literal; break;
            case Field::Day: AppendNumber(text, day, 1); break;
            case Field::Day2: AppendNumber(text, day, 2); break;
            case Field::Month: AppendNumber(text, month, 1); break;
            case Field::Month2: AppendNumber(text, month, 2); break;
            case Field::Year2: AppendNumber(text, year % 100, 2); break;
            case Field::Year4: AppendNumber(text, year, 4); break;
        }
    }
    return text;
}

QString ShortDates::Text(const QVariant& stored) const {
    if (stored.typeId() == QMetaType::QDate) return Text(stored.toDate());
    return store::TextValue(stored);
}

}  // namespace kit
