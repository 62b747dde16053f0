#include "lottery/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace lottery {
namespace {

// The leading number of a text, as its parts: leading blanks and tabs, then one optional sign, then ASCII
// digits with at most one decimal point.
struct LeadingNumber {
    bool negative = false;
    std::string whole;     // the digits before the point
    std::string fraction;  // the digits after it
};

LeadingNumber ReadLeadingNumber(const QString& text) {
    LeadingNumber number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        number.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    for (; isDigit(i); ++i) number.whole += char(text[i].unicode());
    if (i < n && text[i] == QLatin1Char('.'))
        for (++i; isDigit(i); ++i) number.fraction += char(text[i].unicode());
    return number;
}

}  // namespace

double TextToNumber(const QString& text) {
    const LeadingNumber number = ReadLeadingNumber(text);
    if (number.whole.empty() && number.fraction.empty()) return 0;
    const std::string digits = number.whole + '.' + number.fraction;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        const bool wholePartNonZero = number.whole.find_first_not_of('0') != std::string::npos;
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -value : value;
}

QString NumberText(double value) {
    if (value == 0) return QStringLiteral("0");
    // Infinity is what TextToNumber gives for a number beyond every double; this is the shortest such text.
    if (std::isinf(value)) return QLatin1String(value < 0 ? "-1" : "1") + QString(309, QLatin1Char('0'));
    // The fewest digits that read back as this very value, in plain decimal form.
    char text[1100];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) return QString::number(value, 'f');
    return QString::fromLatin1(text, end - text);
}

bool IsHeldExactly(const QString& text) {
    // The leading number in its shortest spelling: no leading zeros, no trailing zeros after the point, no
    // point without digits after it, no sign of zero.
    LeadingNumber number = ReadLeadingNumber(text);
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    std::string typed = number.whole.empty() ? "0" : number.whole;
    if (!number.fraction.empty()) typed += '.' + number.fraction;
    if (number.negative && typed != "0") typed.insert(0, 1, '-');

    const double value = TextToNumber(text);
    return std::isfinite(value) && NumberText(value) == QLatin1String(typed.c_str());
}

QString SignedNumberText(double value) {
    const QString digits = NumberText(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

}  // namespace lottery
