// Whatever is typed into a ball box, the screen does what its checks say, never crashes and never stores a
// ball out of its range.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <algorithm>

#include "draws/AddDrawDriver.h"
#include "kit/Widgets.h"
#include "support/Harness.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

enum Outcome {
    Refused,   // refused when the box loses the focus (message, emptied), so the store refuses the empty box
    Accepted,  // accepted when it loses the focus and stored as shown
    Late       // accepted when it loses the focus, refused by the store (below 1)
};

struct Input {
    const char* typed;
    const char* shown;  // the box takes two characters at most
    double value;       // the number the shown text stands for
    Outcome main;       // a main-draw ball or the bonus
    Outcome thunderMain;
    Outcome thunderball;
};

const Input kInputs[] = {
    {"a", "a", 0, Refused, Refused, Refused},
    {"7a", "7a", 7, Accepted, Accepted, Accepted},
    {"a7", "a7", 0, Refused, Refused, Refused},
    {"-1", "-1", -1, Refused, Refused, Refused},
    {"+7", "+7", 7, Accepted, Accepted, Accepted},
    {"-", "-", 0, Refused, Refused, Refused},
    {"--", "--", 0, Refused, Refused, Refused},
    {" ", " ", 0, Refused, Refused, Refused},
    {"  7", "  ", 0, Refused, Refused, Refused},
    {" 7", " 7", 7, Accepted, Accepted, Accepted},
    {"7 ", "7 ", 7, Accepted, Accepted, Accepted},
    {"1 2", "1 ", 1, Accepted, Accepted, Accepted},
    {".5", ".5", 0.5, Refused, Late, Late},
    {".9", ".9", 0.9, Refused, Late, Late},
    {"0.5", "0.", 0, Refused, Refused, Refused},
    {"1.5", "1.", 1, Accepted, Accepted, Accepted},
    {"9.5", "9.", 9, Accepted, Accepted, Accepted},
    {"1,5", "1,", 1, Accepted, Accepted, Accepted},
    {"1e5", "1e", 1, Accepted, Accepted, Accepted},
    {"0x1", "0x", 0, Refused, Refused, Refused},
    {"159", "15", 15, Accepted, Accepted, Refused},
    {"4999", "49", 49, Accepted, Refused, Refused},
    {"99999999999999999999", "99", 99, Refused, Refused, Refused},
    {"00", "00", 0, Refused, Refused, Refused},
    {"0", "0", 0, Refused, Refused, Refused},
    {"07", "07", 7, Accepted, Accepted, Accepted},
    {"14", "14", 14, Accepted, Accepted, Accepted},
    {"34", "34", 34, Accepted, Accepted, Refused},
    {"35", "35", 35, Accepted, Refused, Refused},
    {"50", "50", 50, Refused, Refused, Refused},
    {"\u0667", "\u0667", 0, Refused, Refused, Refused},              // Arabic-Indic seven
    {"\u0664\u0669", "\u0664\u0669", 0, Refused, Refused, Refused},  // Arabic-Indic forty-nine
    {"\uFF17", "\uFF17", 0, Refused, Refused, Refused},              // full-width seven
    {"\u00BD", "\u00BD", 0, Refused, Refused, Refused},              // one half
    {"\u00B3", "\u00B3", 0, Refused, Refused, Refused},              // superscript three
    {"\u2166", "\u2166", 0, Refused, Refused, Refused},              // Roman numeral seven
    {"\u00E9", "\u00E9", 0, Refused, Refused, Refused},
    {"\u00A07", "\u00A07", 0, Refused, Refused, Refused},        // no-break space, seven
    {"\U0001F600", "\U0001F600", 0, Refused, Refused, Refused},  // an emoji, two UTF-16 units
};

// A kind of box: where it is, what the other boxes hold, what its check says and how it colours.
struct BoxKind {
    const char* name;
    const AddDrawScreen& screen;
    int box;
    QStringList others;  // boxes 1 to n then box 0, the box under test left out
    std::vector<double> otherValues;
    Outcome Input::*outcome;
    QString rangeMessage;
};

const BoxKind kKinds[] = {
    {"main ball", MainScreen(), 3, {"11", "22", "44", "45", "46", "47"}, {11, 22, 44, 45, 46}, &Input::main, MainRange},
    {"bonus", MainScreen(), 0, {"11", "22", "33", "44", "45", "46"}, {11, 22, 33, 44, 45, 46}, &Input::main, MainRange},
    {"Thunderball main ball",
     ThunderballScreen(),
     2,
     {"21", "23", "24", "25", "13"},
     {21, 23, 24, 25},
     &Input::thunderMain,
     ThunderMainRange},
    {"thunderball",
     ThunderballScreen(),
     0,
     {"21", "22", "23", "24", "25"},
     {21, 22, 23, 24, 25},
     &Input::thunderball,
     ThunderballRange},
};

bool AcceptedColours(const BoxKind& k, const AddDrawDriver& d) {
    const QColor fill = d.BoxColour(k.box), text = d.BoxTextColour(k.box);
    if (d.DiscColour(k.box) != fill) return false;
    if (&k.screen == &ThunderballScreen())
        return k.box == 0 ? fill == Red && text == Qt::black : fill == Navy && text == White;
    const QColor bands[] = {White, LightBlue, Pink, LightGreen, LightYellow};
    return std::find(std::begin(bands), std::end(bands), fill) != std::end(bands) && text == Qt::black;
}

// The values of a stored row from Ball1 on, as the program must have written them.
QStringList ExpectedRow(const BoxKind& k, const Input& in) {
    const QString shown = QString::fromUtf8(in.shown);
    if (k.box == 0)
        return k.others + QStringList{shown} + (&k.screen == &MainScreen() ? QStringList{"", ""} : QStringList{});
    std::vector<std::pair<double, QString>> balls;
    for (size_t i = 0; i < k.otherValues.size(); ++i) balls.push_back({k.otherValues[i], k.others[qsizetype(i)]});
    balls.push_back({in.value, shown});
    std::stable_sort(balls.begin(), balls.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList row;
    for (const auto& b : balls) row << b.second;
    row << k.others.last();
    if (&k.screen == &MainScreen())
        row << ""
            << "";
    return row;
}

TEST(BadInputTest, EveryTextTypedIntoEveryKindOfBoxGetsTheChecksAnswer) {
    for (const BoxKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        TempCurrentDir dir;
        MakeDataFolder(dir.Path());
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        AddDrawDriver d(program, k.screen);
        d.Open();
        RecordingMessages messages;
        std::vector<QStringList> stored;
        QDate date(2014, 1, 1);
        for (const Input& in : kInputs) {
            SCOPED_TRACE(std::string("typed '") + in.typed + "'");
            date = date.addDays(1);
            const qsizetype already = messages.Texts().size();
            d.PickDate(date);
            int other = 0;
            for (int i = 1; i <= k.screen.balls; ++i)
                if (i != k.box) d.TypeInBox(i, k.others[other++]);
            if (k.box != 0) d.TypeInBox(0, k.others.last());
            d.TypeInBox(k.box, QString::fromUtf8(in.typed));
            EXPECT_EQ(in.shown, d.Box(k.box)->text().toStdString());
            Press(Qt::Key_Return);

            const Outcome outcome = in.*(k.outcome);
            QStringList expected;
            if (outcome == Refused) {
                expected << k.rangeMessage;
                EXPECT_EQ("", d.Box(k.box)->text().toStdString());
                EXPECT_EQ(Grey, d.BoxColour(k.box));
                EXPECT_EQ(d.Box(k.box), QApplication::focusWidget());
            } else {
                EXPECT_EQ(in.shown, d.Box(k.box)->text().toStdString());
                EXPECT_TRUE(AcceptedColours(k, d));
            }
            d.ClickStore();
            if (outcome == Accepted) {
                expected << k.screen.stored;
                stored.push_back(QStringList{QString::number(stored.size() + 1), date.toString(Qt::ISODate),
                                             QLocale(QLocale::English).toString(date, "ddd")} +
                                 ExpectedRow(k, in));
            } else {
                expected << ErrorInData();
            }
            EXPECT_EQ(expected, messages.Texts().mid(already));
            EXPECT_EQ(stored, d.TableRows());
        }
        // Read back from the file: every stored ball, bonus and thunderball within its range.
        const auto rows = d.TableRows();
        EXPECT_EQ(size_t(std::count_if(std::begin(kInputs), std::end(kInputs),
                                       [&](const Input& i) { return i.*(k.outcome) == Accepted; })),
                  rows.size());
        for (const QStringList& row : rows) {
            for (int c = 3; c <= 3 + k.screen.balls; ++c) {
                const auto* in = std::find_if(std::begin(kInputs), std::end(kInputs),
                                              [&](const Input& i) { return QString::fromUtf8(i.shown) == row[c]; });
                const double v = in != std::end(kInputs) ? in->value : row[c].toDouble();
                const bool thunderball = &k.screen == &ThunderballScreen() && c == 3 + k.screen.balls;
                const double max = &k.screen == &MainScreen() ? 49 : thunderball ? 14 : 34;
                EXPECT_TRUE(v >= 1 && v <= max) << "column " << c << " holds " << row[c].toStdString();
            }
        }
    }
}

}  // namespace
