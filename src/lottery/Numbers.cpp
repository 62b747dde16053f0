#include "lottery/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace lottery {

double TextToNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string number;
    bool anyDigit = false, wholePartNonZero = false;
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    for (; isDigit(i); ++i) {
        number += char(text[i].unicode());
        anyDigit = true;
        wholePartNonZero = wholePartNonZero || text[i] != QLatin1Char('0');
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        for (++i; isDigit(i); ++i) {
            number += char(text[i].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

QString NumberText(double value) {
    if (value == 0) return QStringLiteral("0");
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString SignedNumberText(double value) {
    const QString digits = NumberText(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

}  // namespace lottery
