/*
 * Drives the real program through its Check Entries screen and compares the report, the controls
 * and the messages with exact expected values. A fixture writes draws, users and entries into two
 * data files, starts the program on them and walks to screen 12, so the data has to be complete
 * before the start. Most report layouts come from a table of cases run by one parameterised test;
 * the separate tests cover focus, locale, message and reset behaviour. The default locale is
 * shared by the whole process, so a test that changes it sets the British one again at its end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <array>
#include <optional>
#include <vector>

#include "app/frmmain.h"
#include "kit/DatePicker.h"
#include "kit/ReportBox.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "lottery/Lottery.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

// Compared in full, so the carriage return and line feed in the middle are part of the expected
// text.
const QString kNoUserMessage =
    QStringLiteral("You cannot check entries until you have\r\ncreated a user profile and created entries.");

// A draw as the fixture stores it: the balls as typed, the last one the bonus or the thunderball.
struct Draw {
    // Picks the table, ukthunder or ukmain, and with it the row's shape: a main draw has seven
    // balls and two further values, a Thunderball draw six balls and none.
    bool thunderball;
    int id;
    const char* date;  // ISO
    std::vector<const char*> balls;
    const char* day = nullptr;  // the stored day name; the weekday of the date unless given
};

// The name is read as UTF-8 and may hold an apostrophe, which the fixture doubles for the SQL
// text.
struct User {
    int id;
    const char* name;
};

// One row of the entries table. Rows go in the order given, and the report numbers a user's
// entries in that order within each section, so reordering them in a case changes the expected
// lines.
struct Entry {
    int id;
    int user;
    int type;  // 1 main, 2 Thunderball
    // For type 2 the sixth number stands apart as the thunderball: against a draw of 1 2 3 4 5 and
    // 6, the entry {6, 10, 11, 12, 13, 9} scores 0 main balls and no thunderball, although it
    // holds a 6. For type 1 all six count alike.
    std::array<double, 6> balls;
    const char* days;  // "Wed Sat"
};

// A data folder written straight into the two files, then the program started on it and screen 12 shown.
class CheckScreen {
public:
    // Prepares everything a test needs in one step: folder, rows, program start, then the clicks
    // to the screen. The rows must precede the start, as the tests expect the program to find them
    // there. A constructor cannot use the ASSERT macros, which return from the function, so a
    // failed start is reported with EXPECT_TRUE.
    CheckScreen(const std::vector<Draw>& draws, const std::vector<User>& users, const std::vector<Entry>& entries) {
        MakeDataFolder(dir.Path());
        for (const Draw& d : draws) AddDraw(d);
        for (const User& u : users)
            Exec(dir.File("userdata.kdm"), QStringLiteral("INSERT INTO users VALUES (%1, '%2', 50)")
                                               .arg(u.id)
                                               .arg(QString::fromUtf8(u.name).replace("'", "''")));
        for (const Entry& e : entries) AddEntry(e);
        EXPECT_TRUE(program.Start());
        Open();
    }

    // The user's road to the screen: "Your Entries", then "Check Your Entries".
    void Open() {
        // Also called by a test to show the screen a second time, so it has to work from screen 12
        // itself as well as from the first screen.
        ClickOn(Find<QPushButton>(Window(), "Button3"));
        ClickOn(Find<kit::ClickLabel>(Window(), "Suboption4"));
    }

    app::frmmain* Window() { return program.Window(); }
    template <typename T>
    T* Control(const char* name) {
        // Searches inside frame 12 rather than the whole window, so the name is looked up among
        // this screen's controls.
        return Find<T>(Window()->Frame(12), QString::fromLatin1(name));
    }
    kit::ReportBox* Report() { return Control<kit::ReportBox>("F12text"); }

    // The choices of the screen, made as the user makes them, then "Check Now".
    void Check(const QString& user, const char* typeOption, std::optional<QDate> date) {
        // The last item of that text: a user named "All Users" rather than the first item.
        auto* list = Control<QComboBox>("F12user");
        // Searching backwards matters when names repeat: with the items "All Users", "All Users",
        // "Bob" the index goes from 2 to 1 and stops at the user, not at item 0. An absent name
        // ends at -1.
        int index = list->count() - 1;
        while (index >= 0 && list->itemText(index) != user) --index;
        // Stops before -1 is passed on as the current index. It leaves this helper only: the
        // calling test goes on and checks whatever the report then holds.
        ASSERT_GE(index, 0) << user.toStdString();
        list->setCurrentIndex(index);
        ClickOn(Control<QRadioButton>(typeOption));
        if (date) {
            // The option has to be clicked before the date is set, because choosing Select Date
            // puts the picker back to today and would overwrite the date.
            ClickOn(Control<QRadioButton>("F12dateselect"));
            Control<kit::DatePicker>("F12cal")->setDate(*date);
        } else {
            ClickOn(Control<QRadioButton>("F12datelatest"));
        }
        ClickOn(Control<QPushButton>("F12check"));
    }

    // The lines of the report written in bold (each bold line is bold throughout, every other line not at all).
    QStringList BoldLines() {
        // Collects the text of the bold lines from top to bottom by walking the document's blocks,
        // one block to a report line. It adds up the bold fragments of a block, as one line may be
        // split into several fragments.
        QStringList bold;
        for (QTextBlock b = Report()->document()->begin(); b.isValid(); b = b.next()) {
            int boldChars = 0;
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontWeight() >= QFont::Bold) boldChars += it.fragment().length();
            if (boldChars == 0) continue;
            // A block's length counts its closing separator as well, hence the 1 taken off: "User:
            // Ann" is 9 characters in a block of length 10, and all 9 must be bold.
            EXPECT_EQ(b.length() - 1, boldChars) << "partly bold line: " << b.text().toStdString();
            bold << b.text();
        }
        return bold;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // program and is still there while the program is torn down. Keep the program last.
    TempCurrentDir dir;
    ScriptedMessages messages;
    RunningProgram program;

private:
    void AddDraw(const Draw& d) {
        // The ISO text serves twice: as it stands for the date column, and parsed here to find the
        // weekday name when the draw gives none of its own.
        const QDate date = QDate::fromString(QString::fromLatin1(d.date), Qt::ISODate);
        QStringList values{QString::number(d.id), Quote(d.date),
                           Quote(d.day ? QString::fromLatin1(d.day) : lottery::DayName(date))};
        // Balls go in as quoted text, so that "03" is passed with its leading zero. The INSERT
        // names no columns, so the count and order of the values must fit the table: 3 + 7 + 2 =
        // 12 for a main draw, 3 + 6 = 9 for a Thunderball draw.
        for (const char* b : d.balls) values << Quote(b);
        if (!d.thunderball) values << Quote("ARTHUR") << Quote("1");
        Exec(
            dir.File("drawdata.kdm"),
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(d.thunderball ? "ukthunder" : "ukmain", values.join(',')));
    }

    void AddEntry(const Entry& e) {
        // The order of the seven flags in the row, Monday first and Sunday last. The names must
        // match those used in the days text of an entry letter for letter, or the flag stays 0.
        static const char* const days[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        const QStringList playing = QString::fromLatin1(e.days).split(' ', Qt::SkipEmptyParts);
        QStringList values{QString::number(e.id), QString::number(e.user), QString::number(e.type)};
        // A whole number held as a double is written without a decimal point, 3 as "3".
        for (double b : e.balls) values << QString::number(b);
        // Turns the day list into seven flags: "Wed Sat" becomes 0, 0, 1, 0, 0, 1, 0. With the id,
        // user, type and six balls the row has 16 values.
        for (const char* d : days) values << (playing.contains(QLatin1String(d)) ? "1" : "0");
        Exec(dir.File("userdata.kdm"), QStringLiteral("INSERT INTO entries VALUES (%1)").arg(values.join(',')));
    }

    // Adds the outer quotes and leaves the text as it is, so the text passed in must not contain
    // an apostrophe.
    static QString Quote(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }
};

// The report as its lines, each ending in a line break.
QString Lines(const std::vector<const char*>& lines) {
    // Since the last item gets a line break too, a closing "" in a list stands for the blank line
    // that ends each user's part: {"a", ""} gives "a", a break and one more break.
    QString text;
    for (const char* l : lines) text += QString::fromLatin1(l) + QLatin1Char('\n');
    return text;
}

// Draws of the cases: Saturday 10 October 2015 is the latest of each kind unless a case says otherwise.
const Draw kMainSat{false, 2, "2015-10-10", {"3", "8", "15", "22", "31", "40", "44"}};
// Older than the Saturday draw, so it shows that Latest Draw passes it over. Its balls 1 to 7 also
// make the matches easy to count by eye.
const Draw kMainWed{false, 1, "2015-10-07", {"1", "2", "3", "4", "5", "6", "7"}};
// Five main balls, then 7 as the thunderball.
const Draw kThunderSat{true, 2, "2015-10-10", {"2", "9", "14", "20", "33", "7"}};
// A day before the Saturday draw, so 8 October lies between the two Wednesday and Friday draws
// with no draw of either kind.
const Draw kThunderFri{true, 1, "2015-10-09", {"1", "2", "3", "4", "5", "6"}};

// One run of the screen: the stored data, the three choices made on it and the whole report
// expected, line by line.
struct ReportCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<Draw> draws;
    // The report takes users in this order, not by name: Zoe, Adam, Mia stay as stored.
    std::vector<User> users;
    std::vector<Entry> entries;
    const char* user;           // the list item chosen
    // F12typem gives the main section alone, F12typet the Thunderball section alone and F12typeb
    // both, main first.
    const char* type;           // the draw-type option chosen
    std::optional<QDate> date;  // "Select Date" with this date; "Latest Draw" when none
    std::vector<const char*> report;
};

// The first case traced: Ann's entry 1 holds 3, 8, 15 and 44 of the draw 3 8 15 22 31 40 with
// bonus 44, so it reads 3 main balls + bonus and wins. Entry 2 is Bob's and is left out, so entry
// 4 becomes number 2. The two rule cases fix where winning starts: a main entry needs three main
// balls, and 2 + bonus is no win; a Thunderball entry needs three main balls, or the thunderball
// with at least one main ball. Thunderball lines have two more spaces after the number.
const ReportCase kReportCases[] = {
    {"OneUserWithBothKindsAgainstTheLatestDraws",
     {kMainWed, kMainSat, kThunderFri, kThunderSat},
     {{1, "Ann"}, {2, "Bob"}},
     {{1, 1, 1, {3, 8, 15, 1, 2, 44}, "Sat"},
      {2, 2, 1, {3, 8, 15, 22, 31, 40}, "Sat"},
      {3, 1, 2, {2, 9, 1, 3, 4, 7}, "Wed Sat"},
      {4, 1, 1, {1, 2, 4, 5, 6, 7}, "Wed Sat"}},
     "Ann",
     "F12typeb",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  3 main balls + bonus. <<WIN>>",
      "    2>  0 main balls. ", "  Draw type: Thunderball (10/10/2015)",
      "    1>    2 main balls + thunderball. <<WIN>>", ""}},
    {"AllUsersInTableOrder",
     {kMainSat, kThunderSat},
     {{1, "Zoe"}, {2, "Adam"}, {3, "Mia"}},
     {{1, 3, 1, {3, 8, 10, 11, 12, 13}, "Sat"},
      {2, 1, 2, {2, 9, 14, 1, 3, 5}, "Sat"},
      {3, 3, 2, {20, 33, 1, 3, 4, 7}, "Sat"},
      {4, 1, 1, {31, 1, 2, 4, 5, 6}, "Sat"},
      {5, 3, 1, {3, 8, 15, 22, 31, 40}, "Sat"}},
     "All Users",
     "F12typeb",
     std::nullopt,
     {"Kadrimo v3.0",
      "",
      "User: Zoe",
      "  Draw type: Main (10/10/2015)",
      "    1>  1 main ball. ",
      "  Draw type: Thunderball (10/10/2015)",
      "    1>    3 main balls. <<WIN>>",
      "",
      "User: Adam",
      "  Draw type: Main (10/10/2015)",
      "    No main entries on this date.",
      "  Draw type: Thunderball (10/10/2015)",
      "    No thunderball entries on this date.",
      "",
      "User: Mia",
      "  Draw type: Main (10/10/2015)",
      "    1>  2 main balls. ",
      "    2>  6 main balls. <<WIN>>",
      "  Draw type: Thunderball (10/10/2015)",
      "    1>    2 main balls + thunderball. <<WIN>>",
      ""}},
    {"SelectDateWithoutADrawOfEitherKind",
     {kMainWed, kMainSat, kThunderFri, kThunderSat},
     {{1, "Ann"}, {2, "Bob"}},
     {{1, 1, 1, {1, 2, 3, 4, 5, 6}, "Mon Tue Wed Thu Fri Sat Sun"},
      {2, 2, 2, {1, 2, 3, 4, 5, 6}, "Mon Tue Wed Thu Fri Sat Sun"}},
     "All Users",
     "F12typeb",
     QDate(2015, 10, 8),
     {"Kadrimo v3.0", "", "User: Ann", "  No main draw on this date.", "  No thunderball draw on this date.", "",
      "User: Bob", "  No main draw on this date.", "  No thunderball draw on this date.", ""}},
    // The draw-day flag comes from the weekday of the draw's date, not from the day name stored with it.
    {"AWednesdayOnlyEntryIsNotListedAgainstASaturdayDraw",
     {{false, 1, "2015-10-10", {"1", "2", "3", "4", "5", "6", "7"}, "Wed"}},
     {{1, "Ann"}, {2, "Bob"}},
     {{1, 1, 1, {1, 2, 3, 4, 5, 6}, "Wed"},
      {2, 1, 1, {1, 2, 3, 10, 11, 12}, "Wed Sat"},
      {3, 2, 1, {1, 2, 3, 4, 5, 6}, "Mon Tue Wed Thu Fri Sun"}},
     "All Users",
     "F12typem",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  3 main balls. <<WIN>>", "",
      "User: Bob", "  Draw type: Main (10/10/2015)", "    No main entries on this date.", ""}},
    // Sunday has a flag of its own, the last of the seven: a Sunday draw lists the Sunday entries only.
    {"ASundayDrawListsTheSundayEntriesAndNotTheMondayOnes",
     {{false, 1, "2015-10-11", {"1", "2", "3", "4", "5", "6", "7"}}},
     {{1, "Ann"}},
     {{1, 1, 1, {1, 2, 3, 10, 11, 12}, "Sun"},
      {2, 1, 1, {1, 2, 3, 4, 5, 6}, "Mon"},
      {3, 1, 1, {1, 2, 20, 21, 22, 23}, "Sat Sun"}},
     "Ann",
     "F12typem",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (11/10/2015)", "    1>  3 main balls. <<WIN>>",
      "    2>  2 main balls. ", ""}},
    // Balls stored as typed: "03" and "07" are the numbers 3 and 7. Matches are pairs, so a number held twice
    // counts twice. From the tenth entry on the number takes one place more.
    {"EveryMainWinRule",
     {{false, 1, "2015-10-10", {"1", "2", "03", "4", "5", "6", "07"}}},
     {{1, "Ann"}},
     {{1, 1, 1, {1, 2, 7, 10, 11, 12}, "Sat"},
      {2, 1, 1, {1, 2, 3, 10, 11, 12}, "Sat"},
      {3, 1, 1, {7, 10, 11, 12, 13, 14}, "Sat"},
      {4, 1, 1, {1, 10, 11, 12, 13, 14}, "Sat"},
      {5, 1, 1, {1, 2, 3, 4, 5, 6}, "Sat"},
      {6, 1, 1, {1, 2, 3, 4, 5, 7}, "Sat"},
      {7, 1, 1, {1, 1, 10, 11, 12, 13}, "Sat"},
      {8, 1, 1, {1, 1, 2, 10, 11, 12}, "Sat"},
      {9, 1, 1, {40, 41, 42, 43, 44, 45}, "Sat"},
      {10, 1, 1, {2, 4, 42, 43, 44, 45}, "Sat"},
      {11, 1, 2, {1, 2, 3, 4, 5, 6}, "Sat"}},
     "Ann",
     "F12typem",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  2 main balls + bonus. ",
      "    2>  3 main balls. <<WIN>>", "    3>  0 main balls + bonus. ", "    4>  1 main ball. ",
      "    5>  6 main balls. <<WIN>>", "    6>  5 main balls + bonus. <<WIN>>", "    7>  2 main balls. ",
      "    8>  3 main balls. <<WIN>>", "    9>  0 main balls. ", "    10>  2 main balls. ", ""}},
    {"EveryThunderballWinRule",
     {{true, 1, "2015-10-10", {"1", "2", "3", "4", "5", "6"}}},
     {{1, "Ann"}},
     {{1, 1, 2, {10, 11, 12, 13, 14, 6}, "Sat"},
      {2, 1, 2, {1, 11, 12, 13, 14, 6}, "Sat"},
      {3, 1, 2, {1, 2, 12, 13, 14, 6}, "Sat"},
      {4, 1, 2, {1, 2, 12, 13, 14, 9}, "Sat"},
      {5, 1, 2, {1, 2, 3, 13, 14, 9}, "Sat"},
      {6, 1, 2, {1, 11, 12, 13, 14, 9}, "Sat"},
      {7, 1, 2, {10, 11, 12, 13, 14, 9}, "Sat"},
      {8, 1, 2, {6, 10, 11, 12, 13, 9}, "Sat"},
      {9, 1, 2, {1, 1, 12, 13, 14, 9}, "Sat"},
      {10, 1, 2, {1, 1, 2, 13, 14, 9}, "Sat"},
      {11, 1, 1, {1, 2, 3, 4, 5, 6}, "Sat"}},
     "Ann",
     "F12typet",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Thunderball (10/10/2015)",
      "    1>    0 main balls + thunderball. ", "    2>    1 main ball + thunderball. <<WIN>>",
      "    3>    2 main balls + thunderball. <<WIN>>", "    4>    2 main balls. ", "    5>    3 main balls. <<WIN>>",
      "    6>    1 main ball. ", "    7>    0 main balls. ", "    8>    0 main balls. ", "    9>    2 main balls. ",
      "    10>    3 main balls. <<WIN>>", ""}},
    {"TheLatestMainAndThunderballDrawsOnDifferentDates",
     {kMainWed, kMainSat, {true, 1, "2015-10-09", {"2", "9", "14", "20", "33", "7"}}},
     {{1, "Ann"}},
     {{1, 1, 2, {2, 9, 1, 3, 4, 7}, "Sat"},
      {2, 1, 2, {2, 9, 14, 3, 4, 8}, "Fri"},
      {3, 1, 1, {3, 8, 1, 2, 4, 5}, "Sat"}},
     "All Users",
     "F12typeb",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  2 main balls. ",
      "  Draw type: Thunderball (09/10/2015)", "    1>    3 main balls. <<WIN>>", ""}},
    // Entries of one kind only, and no Thunderball draw stored at all, checked with "Both".
    {"UsersWithEntriesOfOneKindOnly",
     {kMainWed, kMainSat},
     {{1, "Ann"}, {2, "Bob"}},
     {{1, 1, 1, {3, 8, 15, 22, 1, 2}, "Sat"}, {2, 2, 2, {1, 2, 3, 4, 5, 6}, "Sat"}},
     "All Users",
     "F12typeb",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  4 main balls. <<WIN>>",
      "  No thunderball draw on this date.", "", "User: Bob", "  Draw type: Main (10/10/2015)",
      "    No main entries on this date.", "  No thunderball draw on this date.", ""}},
    // Of two draws on the chosen date the one nearer the top of the list (the one added later) is checked.
    {"SelectDateChecksTheDrawOfThatDate",
     {kMainWed, {false, 3, "2015-10-07", {"10", "11", "12", "13", "14", "15", "16"}}, kMainSat, kThunderSat},
     {{1, "Ann"}},
     {{1, 1, 1, {10, 11, 12, 1, 2, 16}, "Wed"}, {2, 1, 2, {1, 2, 3, 4, 5, 6}, "Wed"}},
     "Ann",
     "F12typeb",
     QDate(2015, 10, 7),
     {"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (07/10/2015)", "    1>  3 main balls + bonus. <<WIN>>",
      "  No thunderball draw on this date.", ""}},
    // A user named "All Users" cannot be checked alone: choosing that name checks every user.
    {"ChoosingAUserNamedAllUsersChecksEveryUser",
     {kMainSat},
     {{1, "All Users"}, {2, "Bob"}},
     {{1, 1, 1, {3, 1, 2, 4, 5, 6}, "Sat"}, {2, 2, 1, {8, 1, 2, 4, 5, 6}, "Sat"}},
     "All Users",
     "F12typem",
     std::nullopt,
     {"Kadrimo v3.0", "", "User: All Users", "  Draw type: Main (10/10/2015)", "    1>  1 main ball. ", "", "User: Bob",
      "  Draw type: Main (10/10/2015)", "    1>  1 main ball. ", ""}},
};

// GoogleTest finds this overload through the type's namespace and prints the name when a case
// fails, in place of a dump of the object's bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Needs no state of its own: each case builds its screen inside the test.
class ReportTest : public ::testing::TestWithParam<ReportCase> {};

// Runs every row of the table through a new data folder and a new program, so no case sees the
// choices or rows of another.
TEST_P(ReportTest, TheReportIsExactlyAsLaidOut) {
    const ReportCase& c = GetParam();
    CheckScreen screen(c.draws, c.users, c.entries);
    screen.Check(QString::fromUtf8(c.user), c.type, c.date);
    // The whole text is compared at once, so an extra space or a missing blank line fails too.
    // Standard strings are used because GoogleTest prints them readably.
    EXPECT_EQ(Lines(c.report).toStdString(), screen.Report()->Text().toStdString());

    // The expected bold lines are derived from the case itself: the heading plus the lines that
    // start with "User: ". For Zoe, Adam and Mia that makes four, in report order.
    QStringList bold{"Kadrimo v3.0"};
    for (const char* line : c.report)
        if (QString::fromLatin1(line).startsWith("User: ")) bold << QString::fromLatin1(line);
    EXPECT_EQ(bold, screen.BoldLines());
}

// The lambda puts the case name in place of GoogleTest's default index, so a single case can be
// picked by name in a filter.
INSTANTIATE_TEST_SUITE_P(CheckEntries, ReportTest, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each section numbers its entries from 1 for every user; the bonus counts in whichever of the six balls it
// stands.
TEST(CheckEntriesTest, EverySectionNumbersItsEntriesFromOne) {
    // Ann's entries are mixed with Bob's and split by kind to catch a counter that runs on: her
    // main entries have ids 1 and 5 but are numbered 1 and 2, and Bob's id 2 starts at 1 again.
    // The bonus 44 is Ann's first ball and Bob's sixth, and both lines show it.
    CheckScreen screen({kMainSat, kThunderSat}, {{1, "Ann"}, {2, "Bob"}},
                       {{1, 1, 1, {44, 10, 11, 12, 13, 14}, "Sat"},
                        {2, 2, 1, {10, 11, 12, 13, 14, 44}, "Sat"},
                        {3, 1, 2, {1, 3, 4, 5, 6, 7}, "Sat"},
                        {4, 2, 2, {1, 3, 4, 5, 6, 8}, "Sat"},
                        {5, 1, 1, {3, 10, 11, 12, 13, 14}, "Sat"}});
    screen.Check("All Users", "F12typeb", std::nullopt);
    EXPECT_EQ(Lines({"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)",
                     "    1>  0 main balls + bonus. ", "    2>  1 main ball. ", "  Draw type: Thunderball (10/10/2015)",
                     "    1>    0 main balls + thunderball. ", "", "User: Bob", "  Draw type: Main (10/10/2015)",
                     "    1>  0 main balls + bonus. ", "  Draw type: Thunderball (10/10/2015)",
                     "    1>    0 main balls. ", ""})
                  .toStdString(),
              screen.Report()->Text().toStdString());
}

TEST(CheckEntriesTest, UsersWithoutEntriesGiveTheOneLineThatNoEntriesAreStored) {
    CheckScreen screen({kMainSat, kThunderSat}, {{1, "Ann"}}, {});
    // Both types run on the same screen, so the second pass also shows that the line replaces the
    // earlier report instead of being added to it.
    for (const char* type : {"F12typeb", "F12typem"}) {
        screen.Check("All Users", type, std::nullopt);
        // Unlike a normal report, this text ends without a line break, and it names no user
        // although Ann is stored.
        EXPECT_EQ("Kadrimo v3.0\n\nThere are no user entries stored.", screen.Report()->Text());
        EXPECT_EQ(QStringList{"Kadrimo v3.0"}, screen.BoldLines());
    }
}

// Sets up folder and program by hand, because the fixture's constructor already clicks its way to
// the screen, and here the answerer has to be in place before those clicks.
TEST(CheckEntriesTest, WithoutUsersTheUserIsSentToUserDetailsAndThenTold) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    app::frmmain* w = program.Window();
    std::vector<int> screenWhenTold;
    // Checks the request while the message is up and notes which screen is current at that moment.
    // After the clicks it would be too late to tell whether the screen changed before or after the
    // message.
    kit::SetMessageAnswerer([&](const kit::MessageRequest& r) {
        EXPECT_EQ(kNoUserMessage.toStdString(), r.text.toStdString());
        EXPECT_EQ(kit::MsgButtons::Ok, r.buttons);
        EXPECT_EQ("Kadrimo 3", r.title);
        screenWhenTold.push_back(w->Vars().mScreenToShow);
        return kit::MsgAnswer::Ok;
    });
    ClickOn(Find<QPushButton>(w, "Button3"));
    ClickOn(Find<kit::ClickLabel>(w, "Suboption4"));
    // The lambda holds references to local variables, so it is taken out before they go out of
    // scope.
    kit::SetMessageAnswerer({});
    // A vector with a single 11 proves two things: the message came exactly once, and screen 11
    // was already current when it did.
    EXPECT_EQ(std::vector<int>{11}, screenWhenTold) << "User Details is shown before the message";
    EXPECT_EQ(11, w->Vars().mScreenToShow);
    EXPECT_FALSE(w->Frame(12)->isVisible());
    auto* mark = Find<kit::Shape>(w, "Optionmark");
    EXPECT_TRUE(mark->isVisible());
    // The mark sits 30 twips below the top of the Suboption1 label, which ties it to that option
    // and not to the one clicked.
    EXPECT_EQ(kit::TopTw(Find<kit::ClickLabel>(w, "Suboption1")) + 30, kit::TopTw(mark));
}

TEST(CheckEntriesTest, TheDrawDateIsWrittenInTheSystemsShortDateFormat) {
    // Set before the program starts, as the default applies to locale objects created afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CheckScreen screen({kMainWed}, {{1, "Ann"}}, {{1, 1, 1, {1, 2, 3, 4, 5, 6}, "Wed"}});
    screen.Check("Ann", "F12typem", std::nullopt);
    // 7 October is written month first with a two-digit year, 10/7/15, where the British form
    // would be 07/10/2015.
    EXPECT_EQ(
        Lines({"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/7/15)", "    1>  6 main balls. <<WIN>>", ""})
            .toStdString(),
        screen.Report()->Text().toStdString());
    // Left American, the default would carry into later tests that expect day-first dates.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(CheckEntriesTest, EveryDrawDateShowsWholeOnItsOwnLineInTheCAndBritishLocales) {
    // The widest dates: a two-digit day and the longest month names of the C locale's short format.
    const Draw main{false, 1, "2015-09-30", {"1", "2", "3", "4", "5", "6", "7"}};
    // Same date as the main draw, so both headings appear in one report and both are measured for
    // width.
    const Draw thunderball{true, 1, "2015-09-30", {"1", "2", "3", "4", "5", "6"}};
    struct Case {
        QLocale locale;
        const char* date;
    };
    // The expected text is spelled out for each locale instead of being formatted with the same
    // calls, so an error in the formatting cannot hide in both sides.
    const Case cases[] = {{QLocale::c(), "30 Sep 2015"},
                          {QLocale(QLocale::English, QLocale::UnitedKingdom), "30/09/2015"}};
    for (const Case& c : cases) {
        // Adds the date to any failure message, since both rounds run the same checks.
        SCOPED_TRACE(c.date);
        QLocale::setDefault(c.locale);
        // 30 September 2015 is a Wednesday, so the entry is playing and the report has an entry
        // line as well as the headings.
        CheckScreen screen({main, thunderball}, {{1, "Ann"}}, {{1, 1, 1, {1, 2, 3, 8, 15, 22}, "Wed"}});
        screen.Check("Ann", "F12typeb", QDate(2015, 9, 30));
        const QString text = screen.Report()->Text();
        EXPECT_TRUE(text.contains(QStringLiteral("  Draw type: Main (%1)\n").arg(c.date))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("  Draw type: Thunderball (%1)\n").arg(c.date))) << text.toStdString();
        // The report box lays every report line out on one line of its own: no date is broken or cut.
        for (QTextBlock b = screen.Report()->document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(1, b.layout()->lineCount()) << b.text().toStdString();
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// Checking has an effect beyond the report: it moves the main draw list to the draw it used and
// keeps that draw's date, which a failed search leaves null.
TEST(CheckEntriesTest, TheCheckedDrawIsLeftCurrentInItsList) {
    CheckScreen screen({kMainWed, {false, 3, "2015-10-07", {"10", "11", "12", "13", "14", "15", "16"}}, kMainSat},
                       {{1, "Ann"}}, {{1, 1, 1, {1, 2, 3, 4, 5, 6}, "Wed"}});
    screen.Check("Ann", "F12typem", QDate(2015, 10, 7));
    store::Recordset& list = *screen.program.Mm().UkMainListRs;
    // Field 0 is the id. Draws 1 and 3 share 7 October, and 3 is the one left current, so the
    // later added draw was taken.
    EXPECT_EQ(3, list.Fields(0).toInt());
    EXPECT_EQ(QDate(2015, 10, 7), screen.Window()->Vars().mCheckDrawDate);
    screen.Check("Ann", "F12typem", QDate(2015, 10, 8));
    EXPECT_TRUE(screen.Window()->Vars().mCheckDrawDate.isNull()) << "no draw found";
}

// Looks at the picker and at the shape whose height goes with it: 765 twips while the picker is
// hidden and 1290 while it shows, 525 more.
TEST(CheckEntriesTest, SelectDateAlwaysStartsAtTodayAndLatestDrawHidesThePicker) {
    CheckScreen screen({kMainSat}, {{1, "Ann"}}, {});
    auto* picker = screen.Control<kit::DatePicker>("F12cal");
    auto* shape = screen.Control<kit::Shape>("F12shape2");
    EXPECT_FALSE(picker->Visible());
    EXPECT_EQ(765, kit::HeightTw(shape));

    ClickOn(screen.Control<QRadioButton>("F12dateselect"));
    EXPECT_TRUE(picker->Visible());
    EXPECT_EQ(QDate::currentDate(), picker->Value());
    EXPECT_EQ(1290, kit::HeightTw(shape));
    // A date far from today, so that the reset to today can be told from a picker that was left
    // alone.
    picker->setDate(QDate(2001, 2, 3));
    // The option is already selected here. Qt still emits clicked for such a click but not
    // toggled, so the reset has to follow the click and not the change of state.
    ClickOn(screen.Control<QRadioButton>("F12dateselect"));
    EXPECT_EQ(QDate::currentDate(), picker->Value()) << "choosing Select Date again resets the date";

    picker->setDate(QDate(2001, 2, 3));
    ClickOn(screen.Control<QRadioButton>("F12datelatest"));
    EXPECT_FALSE(picker->Visible());
    EXPECT_EQ(765, kit::HeightTw(shape));
    // Going by way of Latest Draw must not bring back the 2001 date either.
    ClickOn(screen.Control<QRadioButton>("F12dateselect"));
    EXPECT_EQ(QDate::currentDate(), picker->Value());
}

TEST(CheckEntriesTest, TheDatePickerIsOneTabStopAndTheDateTheKeysSetIsTheDateChecked) {
    CheckScreen screen({kMainWed, kMainSat}, {{1, "Ann"}}, {{1, 1, 1, {1, 2, 3, 8, 15, 22}, "Wed Sat"}});
    auto* picker = screen.Control<kit::DatePicker>("F12cal");
    auto* option = screen.Control<QRadioButton>("F12dateselect");
    ClickOn(option);
    // 9 October has no main draw. The check at the end can find one only if the Up key really
    // moved the date to the 10th.
    picker->SetValue(QDate(2015, 10, 9));
    // Reads the focus anew at every call. Some widget must hold the focus, as the pointer is used
    // directly.
    const auto focused = [] { return QApplication::focusWidget()->objectName().toStdString(); };

    option->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_EQ("F12cal", focused());
    Press(Qt::Key_Tab);
    EXPECT_EQ("F12check", focused()) << "the day, month and year are one stop";
    Press(Qt::Key_Backtab);
    EXPECT_EQ("F12cal", focused());
    Press(Qt::Key_Backtab);
    // Tabbing back into a group of radio buttons may land on either of them, so both names are
    // accepted.
    EXPECT_TRUE(focused() == "F12dateselect" || focused() == "F12datelatest") << focused();

    // Into the picker again: the day is selected; Up makes it the 10th; Right and Right reach the year, which
    // Down and Up leave as it was; Tab goes on to "Check Now", and Enter presses it.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Up);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    // After day 9 to 10 and the year down and up again, the full date is compared, which also
    // shows that the month was passed over unchanged.
    EXPECT_EQ("2015-10-10", picker->Value().toString(Qt::ISODate).toStdString());
    Press(Qt::Key_Tab);
    ASSERT_EQ("F12check", focused());
    Press(Qt::Key_Return);
    // The four matches 3, 8, 15 and 22 belong to the Saturday draw; against Wednesday's the same
    // entry would have three. The type was not touched, so both sections appear.
    EXPECT_EQ(Lines({"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  4 main balls. <<WIN>>",
                     "  No thunderball draw on this date.", ""})
                  .toStdString(),
              screen.Report()->Text().toStdString());
}

TEST(CheckEntriesTest, ClearEmptiesTheReportAndPrintChangesNothing) {
    CheckScreen screen({kMainSat}, {{1, "Ann"}}, {{1, 1, 1, {3, 8, 1, 2, 4, 5}, "Sat"}});
    auto* clear = screen.Control<QPushButton>("F12clear");
    auto* print = screen.Control<QPushButton>("F12print");
    // isHidden asks whether the button itself was hidden, whatever the state of its parents, which
    // isVisible would mix in.
    EXPECT_TRUE(clear->isHidden());
    EXPECT_TRUE(print->isHidden());
    EXPECT_TRUE(screen.Report()->Text().isEmpty());

    screen.Check("All Users", "F12typem", std::nullopt);
    const QString report = screen.Report()->Text();
    EXPECT_EQ(Lines({"Kadrimo v3.0", "", "User: Ann", "  Draw type: Main (10/10/2015)", "    1>  2 main balls. ", ""}),
              report);
    EXPECT_FALSE(clear->isHidden());
    EXPECT_FALSE(print->isHidden());

    // Pressed directly, without making the choices again, so the same settings must give the same
    // text once and not twice.
    ClickOn(screen.Control<QPushButton>("F12check"));
    EXPECT_EQ(report, screen.Report()->Text()) << "a new check replaces the report";

    ClickOn(print);
    EXPECT_EQ(report, screen.Report()->Text());
    EXPECT_FALSE(clear->isHidden());
    EXPECT_FALSE(print->isHidden());

    ClickOn(clear);
    EXPECT_TRUE(screen.Report()->Text().isEmpty());
    EXPECT_TRUE(clear->isHidden());
    EXPECT_TRUE(print->isHidden());
    // Neither printing nor clearing may have brought up a message along the way.
    EXPECT_TRUE(screen.messages.Shown().empty());
}

// Tries typing, Backspace, Return and finally select all with Delete, which would empty an
// editable box in one stroke. The text must be equal to the one taken before.
TEST(CheckEntriesTest, TheUserCannotChangeTheReport) {
    CheckScreen screen({kMainSat}, {{1, "Ann"}}, {{1, 1, 1, {3, 8, 1, 2, 4, 5}, "Sat"}});
    screen.Check("All Users", "F12typem", std::nullopt);
    const QString report = screen.Report()->Text();
    screen.Report()->setFocus();
    QTest::keyClicks(screen.Report(), "abc");
    QTest::keyClick(screen.Report(), Qt::Key_Backspace);
    QTest::keyClick(screen.Report(), Qt::Key_Return);
    QTest::keyClick(screen.Report(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(screen.Report(), Qt::Key_Delete);
    EXPECT_EQ(report, screen.Report()->Text());
}

TEST(CheckEntriesTest, ShowingTheScreenAgainResetsItsChoicesAndEmptiesTheReport) {
    CheckScreen screen({kMainSat}, {{1, "Ann"}, {2, "Bob"}}, {{1, 1, 1, {3, 8, 1, 2, 4, 5}, "Sat"}});
    auto* list = screen.Control<QComboBox>("F12user");
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments. The items are gathered in a lambda called on the spot, to compare order and count
    // together.
    EXPECT_EQ((QStringList{"All Users", "Ann", "Bob"}), [&] {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }());
    EXPECT_EQ(0, list->currentIndex());
    EXPECT_TRUE(screen.Control<QRadioButton>("F12typeb")->isChecked());
    EXPECT_TRUE(screen.Control<QRadioButton>("F12datelatest")->isChecked());
    EXPECT_TRUE(screen.Window()->Frame(12)->isVisible());

    // Moves every choice away from its default, user, type and date option alike, so each reset
    // below is a real change.
    screen.Check("Bob", "F12typet", QDate(2012, 3, 4));
    screen.Open();
    EXPECT_EQ(0, list->currentIndex());
    // Still three items: the list is filled afresh and not added to when the screen is shown
    // again.
    EXPECT_EQ(3, list->count());
    EXPECT_TRUE(screen.Control<QRadioButton>("F12typeb")->isChecked());
    EXPECT_TRUE(screen.Control<QRadioButton>("F12datelatest")->isChecked());
    EXPECT_FALSE(screen.Control<kit::DatePicker>("F12cal")->Visible());
    // Resetting the options hides the picker without touching its date. The return to today
    // happens when Select Date is clicked.
    EXPECT_EQ(QDate(2012, 3, 4), screen.Control<kit::DatePicker>("F12cal")->Value()) << "the date is left as it was";
    EXPECT_EQ(765, kit::HeightTw(screen.Control<kit::Shape>("F12shape2")));
    EXPECT_TRUE(screen.Report()->Text().isEmpty());
    EXPECT_TRUE(screen.Control<QPushButton>("F12clear")->isHidden());
    EXPECT_TRUE(screen.Control<QPushButton>("F12print")->isHidden());
    EXPECT_EQ("User", list->accessibleName());
}

}  // namespace
