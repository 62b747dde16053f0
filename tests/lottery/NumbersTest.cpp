/*
 * Checks how numbers pass between text and double: reading a leading number, writing a number
 * without an exponent, and telling whether typed text survives being held as a double. The tests
 * lean on each other's rules, since what NumberText writes must be read back by TextToNumber as
 * the same value, infinity included. The cases are tables of inputs and expected results, run one
 * by one. The reading test also changes the default locale of the process and sets it to British
 * English when done. A last table checks the colour bands of the balls.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "lottery/BallColours.h"
#include "lottery/Numbers.h"

using namespace lottery;

namespace {

struct NumberCase {
    const char* text;
    double value;
};

// Reading skips leading white space, takes one sign, ASCII digits and one decimal point, and stops
// at the first character that does not fit. So "3.4.5" gives 3.4, "1e3" gives 1 because exponents
// are not read, and "- 3" gives 0 because no digit follows the sign.
TEST(NumbersTest, TextToNumberReadsTheLeadingNumberWhateverTheLocale) {
    const NumberCase cases[] = {
        {"7", 7},
        {"07", 7},
        {"7a", 7},
        {".5", 0.5},
        {"12abc", 12},
        {"2.5", 2.5},
        {"", 0},
        {"abc", 0},
        {" 7", 7},
        {"-3", -3},
        {"+4", 4},
        {"\t9", 9},
        {"1e3", 1},
        {"1 2", 1},
        {"2,5", 2},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"- 3", 0},
        {"--3", 0},
        {"3.4.5", 3.4},
        {"0.5", 0.5},
        {"49", 49},
        {"50", 50},
        {"\u0667", 0},
        {"\uFF17", 0},
        {"7\u0667", 7},
        {"000000000000000000007", 7},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    // These locales differ in decimal sign and digits; German, for one, writes 2,5 where the
    // expected result stays 2.
    for (const char* locale : {"C", "de_DE", "ar_EG", "fr_FR"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const NumberCase& c : cases) {
            SCOPED_TRACE(std::string(locale) + " \"" + c.text + "\"");
            EXPECT_DOUBLE_EQ(c.value, TextToNumber(QString::fromUtf8(c.text)));
        }
    }
    // The default locale belongs to the whole process, so later tests would otherwise run under
    // the last one of the loop.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(NumbersTest, AVeryLongDigitStringIsOutOfEveryRangeNeverANumberInIt) {
    // Four hundred nines are beyond the largest double, about 1.8e308, and must become infinity,
    // so that a range check such as "at most 49" still refuses them.
    EXPECT_TRUE(std::isinf(TextToNumber(QString(400, '9'))));
    EXPECT_GT(TextToNumber(QString(400, '9')), 49);
    // The value is far below the smallest double above zero, about 4.9e-324, so it becomes 0.
    EXPECT_DOUBLE_EQ(0, TextToNumber("0." + QString(400, '0') + "1"));
    EXPECT_DOUBLE_EQ(7, TextToNumber("7" + QString(100000, 'x')));
}

// The blank stands where a minus sign would. Negative zero counts as not negative and is written
// as " 0".
TEST(NumbersTest, SignedNumberTextPutsABlankBeforeNumbersThatAreNotNegative) {
    const std::pair<double, const char*> cases[] = {
        {0, " 0"}, {-0.0, " 0"}, {2, " 2"}, {12, " 12"}, {2.5, " 2.5"}, {-3, "-3"}, {1000000, " 1000000"}};
    for (auto [value, text] : cases) EXPECT_EQ(QString(text), SignedNumberText(value)) << value;
}

TEST(NumbersTest, EveryNumberWrittenReadsBackAsTheSameValueInPlainDecimals) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal itself already
    // becomes 9007199254740992. A null text means that only the exponent and the reading back are
    // checked.
    const std::pair<double, const char*> cases[] = {
        {12, "12"},
        {2.5, "2.5"},
        {-3, "-3"},
        {0.1, "0.1"},
        {1e16, "10000000000000000"},
        {9007199254740993.0, "9007199254740992"},
        {1e23, "99999999999999991611392"},  // every digit of the whole number the double holds
        {123456789.125, "123456789.125"},
        {1e-7, "0.0000001"},
        {1e300, nullptr},
        {5e-324, nullptr},
        {std::numeric_limits<double>::max(), nullptr},
        {std::numeric_limits<double>::infinity(), nullptr},
        {-std::numeric_limits<double>::infinity(), nullptr},
    };
    for (auto [value, text] : cases) {
        SCOPED_TRACE(value);
        const QString written = NumberText(value);
        if (text) EXPECT_EQ(QString(text), written);
        EXPECT_FALSE(written.contains('e') || written.contains('E')) << written.toStdString();
        // Infinity has to come back as well, so it must be written as something TextToNumber reads
        // as infinity, as it does a digit string too long for a double.
        EXPECT_EQ(value, TextToNumber(written)) << written.toStdString();
    }
}

TEST(NumbersTest, ANumberIsHeldExactlyWhenItReadsBackAsTyped) {
    // Only a change of value counts: extra zeros, as in "007" and "2.50", and trailing letters do
    // no harm. "9999999999999999" is not held, because doubles of that size are 2 apart and it
    // becomes 10000000000000000, while that number typed directly is held.
    const std::pair<QString, bool> cases[] = {
        {"12", true},
        {"12abc", true},
        {"007", true},
        {"2.50", true},
        {"-3", true},
        {"", true},
        {"-0", true},
        {"0.1", true},
        {"9007199254740992", true},
        {"10000000000000000", true},
        {"9999999999999999", false},
        {"9007199254740993", false},
        {"100000000000000000000000", false},
        {"0.10000000000000000001", false},
        {QString(400, '9'), false},
        {"1" + QString(309, '0'), false},
    };
    for (const auto& [text, held] : cases) EXPECT_EQ(held, IsHeldExactly(text)) << text.toStdString();
}

TEST(NumbersTest, BallBandColourTakesTheLastBandThatMatches) {
    const QColor grey(64, 64, 64);
    // A value between two bands takes the upper one: 9.5 is coloured like 10 and 29.5 like 39.
    // Above 49 the last band goes on until 50, where the colour passed in is used. Zero and
    // negative values take the first band.
    const std::pair<double, QColor> cases[] = {
        {1, QColor(255, 255, 255)},    {9, QColor(255, 255, 255)},    {9.5, QColor(128, 255, 255)},
        {10, QColor(128, 255, 255)},   {19, QColor(128, 255, 255)},   {20, QColor(255, 128, 128)},
        {29.5, QColor(128, 255, 128)}, {39, QColor(128, 255, 128)},   {40, QColor(255, 255, 128)},
        {49, QColor(255, 255, 128)},   {49.5, QColor(255, 255, 128)}, {50, grey},
        {0, QColor(255, 255, 255)},    {-3, QColor(255, 255, 255)},
    };
    for (auto [value, colour] : cases) EXPECT_EQ(colour, BallBandColour(value, grey)) << value;
}

}  // namespace
