#include "kit/Dates.h"

#include <QFontMetricsF>
#include <algorithm>

#include "store/Rows.h"

namespace kit {

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString PatternDate(const QDate& date, const QString& pattern) { return QLocale().toString(date, pattern); }

namespace {

// A date format in its pieces: each run of one letter (a field such as "dd" or "MMM"), and the text between
// them; text in quotes is a piece of its own.
struct Piece {
    QChar letter;  // null for text
    qsizetype count = 0;
    QString text;
    bool quoted = false;
};

std::vector<Piece> Pieces(const QString& format) {
    std::vector<Piece> pieces;
    for (qsizetype k = 0; k < format.size();) {
        const QChar c = format[k];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), k + 1);
            const qsizetype next = end < 0 ? format.size() : end + 1;
            pieces.push_back({QChar(), 0, format.mid(k, next - k), true});
            k = next;
        } else if (c.isLetter()) {
            qsizetype n = 1;
            while (k + n < format.size() && format[k + n] == c) ++n;
            pieces.push_back({c, n, {}, false});
            k += n;
        } else {
            if (pieces.empty() || !pieces.back().letter.isNull() || pieces.back().quoted)
                pieces.push_back({QChar(), 0, {}, false});
            pieces.back().text += c;
            ++k;
        }
    }
    return pieces;
}

// The day, month and year of a date format as numbers, in the format's order and with its separator (the first
// text between two of them, blanks left out), or "/" where it has none: "d MMM yyyy" gives "dd/MM/yyyy".
QString NumericPattern(const QString& format, bool fourDigitYear) {
    QString order;  // 'd', 'M' and 'y' as they first come
    QString separator;
    QString between;
    for (const Piece& p : Pieces(format)) {
        if (p.letter.isNull()) {
            between = p.quoted ? QString() : p.text;
            continue;
        }
        const bool weekday = p.letter == QLatin1Char('d') && p.count > 2;
        const bool number =
            p.letter == QLatin1Char('d') || p.letter == QLatin1Char('M') || p.letter == QLatin1Char('y');
        if (number && !weekday && !order.contains(p.letter)) {
            if (!order.isEmpty() && separator.isEmpty()) separator = between.trimmed();
            order += p.letter;
        }
        between.clear();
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
    for (const Piece& p : Pieces(pattern)) {
        if (p.quoted) return false;  // quoted text: left to the locale
        if (p.letter.isNull()) {
            mTokens.push_back({Field::Literal, p.text});
            continue;
        }
        Field field;
        if (p.letter == QLatin1Char('d') && p.count <= 2)
            field = p.count == 1 ? Field::Day : Field::Day2;
        else if (p.letter == QLatin1Char('M') && p.count <= 2)
            field = p.count == 1 ? Field::Month : Field::Month2;
        else if (p.letter == QLatin1Char('y') && (p.count == 2 || p.count == 4))
            field = p.count == 2 ? Field::Year2 : Field::Year4;
        else
            return false;  // names, eras and the like: left to the locale
        mTokens.push_back({field, {}});
    }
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
