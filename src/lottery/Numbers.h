#pragma once

#include <QString>

namespace lottery {

// The value of the leading number of a text, 0 when it has none; every typed number is read with it, the
// same way everywhere and whatever the locale. Read: leading blanks and tabs, then one optional sign, then
// ASCII digits with at most one decimal point ("7", "07", "7a" 7; ".5" 0.5; "2.5" 2.5; " 7" 7; "-3" -3).
// Nothing else is part of the number: no exponent ("1e3" is 1), no blanks inside ("1 2" is 1), no
// decimal comma ("2,5" is 2), no digits of other scripts. A number too large for a double reads as infinity.
double TextToNumber(const QString& text);

// A number as text with a leading blank when it is not negative: " 7", " 2.5", "-3".
QString SignedNumberText(double value);

// A number as plain text that TextToNumber reads back as the very same value: the fewest digits that do so, in
// decimal form and never with an exponent ("12", "2.5", "10000000000000000").
QString NumberText(double value);

// True when the leading number of text, as TextToNumber reads it, is held as exactly that number: false for
// more digits than a double keeps ("9999999999999999" is read as 10000000000000000) and for a number beyond
// every double.
bool IsHeldExactly(const QString& text);

}  // namespace lottery
