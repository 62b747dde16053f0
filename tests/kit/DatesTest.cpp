#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "kit/Dates.h"
#include "kit/Fonts.h"

namespace {

const QDate kDates[] = {{2015, 10, 7}, {1994, 11, 19}, {2003, 1, 1}, {2099, 12, 31}, {999, 5, 5}, {10000, 1, 1}};

std::vector<QLocale> EveryLocale() {
    std::vector<QLocale> all{QLocale::c()};
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        all.push_back(l);
    return all;
}

TEST(DatesTest, WithoutARoomTheDatesAreTheLocalesShortDatesInEveryLocale) {
    int direct = 0;
    for (const QLocale& locale : EveryLocale()) {
        const kit::ShortDates texts(locale);
        EXPECT_EQ(locale.dateFormat(QLocale::ShortFormat), texts.Pattern());
        for (const QDate& date : kDates)
            ASSERT_EQ(locale.toString(date, QLocale::ShortFormat).toStdString(), texts.Text(date).toStdString())
                << locale.name().toStdString() << " " << date.toString(Qt::ISODate).toStdString();
        direct += locale.dateFormat(QLocale::ShortFormat) == QLatin1String("dd/MM/yyyy");
    }
    EXPECT_GT(direct, 10);
    // The pinned locale of the tests, as the program reads it.
    const kit::ShortDates pinned;
    EXPECT_EQ("07/10/2015", kit::ShortDate({2015, 10, 7}).toStdString());
    EXPECT_EQ("07/10/2015", pinned.Text(QDate(2015, 10, 7)).toStdString());
    EXPECT_EQ("", pinned.Text(QVariant()).toStdString());
    EXPECT_EQ("later", pinned.Text(QVariant(QStringLiteral("later"))).toStdString());
    EXPECT_EQ("Wednesday, 7 October 2015", kit::PatternDate({2015, 10, 7}, QStringLiteral("dddd, d MMMM yyyy")));
}

// The width of the widest of the dates, in the font.
qreal Widest(const QFont& font, const std::vector<QString>& texts) {
    qreal widest = 0;
    for (const QString& t : texts) widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(t));
    return widest;
}

TEST(DatesTest, TheShortFormatWhereItFitsElseTheNumbersInItsOrderElseWithATwoDigitYear) {
    const QFont font = kit::Arial(7.5);
    const QDate date{2026, 12, 19};
    struct Case {
        QLocale locale;
        const char* shortText;  // the locale's own short date
        const char* numbers;    // its numbers with a four-digit year
        const char* twoDigits;  // and with a two-digit year
    };
    const Case cases[] = {
        {QLocale::c(), "19 Dec 2026", "19/12/2026", "19/12/26"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "19/12/2026", "19/12/2026", "19/12/26"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/19/26", "12/19/2026", "12/19/26"},
        {QLocale(QLocale::German, QLocale::Germany), "19.12.26", "19.12.2026", "19.12.26"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2026/12/19", "2026/12/19", "26/12/19"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2026-12-19", "2026-12-19", "26-12-19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        ASSERT_EQ(c.shortText, c.locale.toString(date, QLocale::ShortFormat).toStdString());
        const int shortWidth = int(std::ceil(Widest(font, {c.locale.toString(date, QLocale::ShortFormat)})));
        const int numberWidth = int(std::ceil(Widest(font, {QString::fromLatin1(c.numbers)})));
        const int twoDigitWidth = int(std::ceil(Widest(font, {QString::fromLatin1(c.twoDigits)})));
        // Room enough for the short format: the short format.
        EXPECT_EQ(c.shortText, kit::ShortDates(font, 200, c.locale).Text(date).toStdString());
        // Room for the numbers only.
        if (numberWidth < shortWidth)
            EXPECT_EQ(c.numbers, kit::ShortDates(font, numberWidth, c.locale).Text(date).toStdString());
        // Room for a two-digit year only; and too little room for anything: the narrowest.
        if (twoDigitWidth < std::min(shortWidth, numberWidth)) {
            EXPECT_EQ(c.twoDigits, kit::ShortDates(font, twoDigitWidth, c.locale).Text(date).toStdString());
            EXPECT_EQ(c.twoDigits, kit::ShortDates(font, 5, c.locale).Text(date).toStdString());
        }
    }
}

TEST(DatesTest, EveryDateOfEveryLocaleWritingTheDigits0To9FitsTheDrawListsDateColumn) {
    // The draw list's date column: 840 twips (56 pixels), a pixel of grid line and a pixel of margin each side.
    // (The digits of other scripts come from fonts of their own, whose widths are theirs.)
    const QFont font = kit::Arial(7.5);
    const int room = 56 - 3;
    for (const QLocale& locale : EveryLocale()) {
        if (locale.zeroDigit() != QLatin1String("0")) continue;
        const kit::ShortDates texts(font, room, locale);
        for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1))
            ASSERT_LE(QFontMetricsF(font).horizontalAdvance(texts.Text(date)), room)
                << locale.name().toStdString() << " " << texts.Text(date).toStdString();
    }
}

}  // namespace
