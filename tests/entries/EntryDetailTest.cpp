/*
 * Checks, by simulated mouse and keyboard, how one lottery entry is viewed, edited and stored from
 * the entry list. The fixture writes rows into the data file and starts the program on them. A
 * list row is then opened in the view, Frame(19), or in the editor, Frame(20), which lie over the
 * list, Frame(13). Results are read back from the widgets and, by SQL, from the file, so a test
 * can tell what is shown from what is stored. Rows are written before the program starts, and a
 * scripted message is queued before the click that raises it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "EntriesTestSupport.h"
#include "kit/Grid.h"
#include "store/ModMain.h"
#include "store/Walks.h"

using namespace entries_testing;

namespace {

// Some tests compare these texts as whole strings, so the wording and the \r\n breaks have to
// match what the program shows.
const QString kStored = QStringLiteral("The changes have been stored.");
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes to this entry");
const QString kSameValue = QStringLiteral("Two or more balls have the same value,\r\nplease retry.");
const QString kSameMainValue = QStringLiteral("Two or more main balls have the same value,\r\nplease retry.");
const QString kMainRange = QStringLiteral("Ball values must be between 1 and 49");
const QString kThunderMainRange = QStringLiteral("Main ball values must be between 1 and 34");
const QString kThunderballRange = QStringLiteral("Thunderball value must be between 1 and 14");
const QString kUnexpected = QStringLiteral("An unexpected error has occured,\r\nplease try again.");
// The first part of the message: the refusal test appends a line break and the database's own
// reason to it.
const QString kNotStored = QStringLiteral("The changes could not be stored, so the entry has been kept as it was.");
const QColor kUnplayed{128, 128, 128};

// Used as the column list of a SELECT, so the order here is the order of the values Stored
// returns. For a Thunderball entry Ball6 is the thunderball.
const char* const kBalls = "Ball1, Ball2, Ball3, Ball4, Ball5, Ball6";
// Monday comes first, as in the day masks, so value d of the result belongs to bit d and to the
// box Day(d).
const char* const kDays = "DrawMonday, DrawTuesday, DrawWednesday, DrawThursday, DrawFriday, DrawSaturday, DrawSunday";

// Days as a mask, bit 0 Monday.
constexpr int Mon = 1, Tue = 2, Wed = 4, Fri = 16, Sat = 32, Sun = 64;

// Fixture with a fresh data folder for each test. SetUp only fills the database; the program
// starts in OpenList, so a test can still add rows or a trigger before that call.
class EntryDetail : public ::testing::Test {
protected:
    // Ann and Bob; Bob's Thunderball entries lie among his main entries and Ann's.
    void SetUp() override {
        AddUser(p.UserDb(), 1, "Ann", 20);
        AddUser(p.UserDb(), 2, "Bob", 20);
        // The ids are interleaved so that a list row, an EntryId and a place in the table rarely
        // agree. Bob's Thunderball rows 1 to 4 are entries 1, 4, 7 and 8, and Ann's main rows 1
        // and 2 are entries 2 and 9. Code that confuses these numbers opens the wrong entry.
        AddEntry(p.UserDb(), 1, 2, 2, {1, 2, 3, 4, 5, 6});
        // The mask is 1 + 4 + 64 = 69, so day boxes 0, 2 and 6 start ticked.
        AddEntry(p.UserDb(), 2, 1, 1, {5, 15, 25, 35, 45, 49}, Mon | Wed | Sun);
        AddEntry(p.UserDb(), 3, 2, 1, {40, 41, 42, 43, 44, 45});
        AddEntry(p.UserDb(), 4, 2, 2, {7, 8, 9, 10, 11, 12});
        AddEntry(p.UserDb(), 5, 1, 2, {1, 2, 3, 4, 5, 6});
        AddEntry(p.UserDb(), 6, 2, 1, {1, 2, 3, 4, 5, 6});
        // Balls 34 and 14 are the highest values the two Thunderball ranges accept, and the mask 2
        // + 32 ticks days 1 and 5.
        AddEntry(p.UserDb(), 7, 2, 2, {3, 17, 21, 30, 34, 14}, Tue | Sat);
        AddEntry(p.UserDb(), 8, 2, 2, {6, 7, 8, 9, 10, 11});
        // Written as plain SQL because AddEntry takes whole numbers, and this entry needs 9.5 and
        // 7.5. Its balls are also out of order, which shows whether a screen sorts what it merely
        // displays. It plays on Wednesday and Friday.
        Exec(p.UserDb(), "INSERT INTO entries VALUES (9, 1, 1, 9.5, 12, 20, 30, 40, 7.5, 0, 0, 1, 0, 1, 0, 0)");
    }
    // The list of the user and type, with row selected.
    void OpenList(const QString& user, bool thunderball, int row = 1) {
        // A failed ASSERT inside Start returns from Start alone. This wrapper also ends OpenList,
        // before it looks for widgets in a window that is still null.
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenYourEntries(3);
        PickFromList(p.W<QComboBox>("F13user"), user);
        // For a main list nothing is clicked, so this relies on the main type being selected when
        // the screen opens.
        if (thunderball) ClickOn(p.W<QRadioButton>("F13typethunder"));
        // Row 0 holds the headings, so entries count from 1.
        ClickGridRow(Grid(), row);
    }
    kit::Grid* Grid() { return p.W<kit::Grid>("F13grid"); }
    QWidget* Frame(int n) { return p.W<QWidget>(QStringLiteral("Frame(%1)").arg(n)); }
    QPushButton* Button(const char* name) { return p.W<QPushButton>(name); }
    QLabel* Label(const QString& name) { return p.W<QLabel>(name); }
    QLineEdit* Text(const char* name) { return p.W<QLineEdit>(name); }
    // Boxes count from 1, and box 6 holds the thunderball of a Thunderball entry. The day boxes
    // count from 0.
    kit::NumberBox* Box(int i) { return p.W<kit::NumberBox>(QStringLiteral("F20num(%1)").arg(i)); }
    // The prefix picks the screen: "F19" for the discs of the view, "F20" for those of the editor.
    kit::Shape* Disc(const char* prefix, int i) {
        return p.W<kit::Shape>(QStringLiteral("%1ball(%2)").arg(prefix).arg(i));
    }
    QCheckBox* Day(int d) { return p.W<QCheckBox>(QStringLiteral("F20day(%1)").arg(d)); }
    // Returns the texts as they stand, not as numbers, so "7" and "07" stay distinguishable.
    QStringList Boxes() {
        QStringList texts;
        for (int i = 1; i <= 6; ++i) texts << Box(i)->text();
        return texts;
    }
    QStringList ViewNumbers() {
        QStringList texts;
        for (int i = 1; i <= 6; ++i) texts << Label(QStringLiteral("F19num(%1)").arg(i))->text();
        return texts;
    }
    // Reads the file by SQL instead of asking the program, so a change held only in memory is not
    // mistaken for a stored one. An unknown id gives an empty list, which fails the comparison
    // instead of indexing a missing row.
    QStringList Stored(qint64 id, const char* columns) {
        const auto rows = p.Rows(QStringLiteral("SELECT %1 FROM entries WHERE EntryId = %2").arg(columns).arg(id));
        return rows.empty() ? QStringList() : rows[0];
    }
    // The eight cells are the entry's id, its position in the list and its six balls. Bob's entry
    // 7 as third row starts "7", "3", where the 3 is the position and not his user id.
    QStringList ListedRow(int row) {
        QStringList cells;
        for (int c = 0; c < 8; ++c) cells << Grid()->CellText(row, c);
        return cells;
    }
    // Replaces each box's text in turn; the click into the next box checks the one left.
    void ReplaceBoxes(const QStringList& texts) {
        // The last box filled keeps the focus, so its check is still to come when this returns.
        for (int i = 0; i < texts.size(); ++i) ReplaceText(Box(i + 1), texts[i]);
    }
    // Field 0 is the EntryId of the record the program's entries recordset stands on, which shows
    // whether a button moved it to the row selected.
    qint64 CurrentEntry() { return p.program.Mm().EntriesRs->Fields(0).toLongLong(); }

    EntriesProgram p;
};

TEST_F(EntryDetail, TheThirdThunderballEntryOfTheSecondUserIsViewedWithItsColoursAndDays) {
    ScriptedMessages messages;
    OpenList("Bob", true, 3);
    ClickOn(Button("F13view"));
    ASSERT_TRUE(Frame(19)->isVisible());
    EXPECT_TRUE(Frame(13)->isVisible()) << "laid over the list";
    // childAt gives the topmost visible child at that point, which may be a label inside the
    // overlay instead of the overlay itself, so both are accepted.
    QWidget* atMiddle = p.Main().childAt(Frame(13)->geometry().center());
    EXPECT_TRUE(atMiddle == Frame(19) || Frame(19)->isAncestorOf(atMiddle)) << "in front of the list";
    // The third of Bob's Thunderball rows 1, 4, 7, 8.
    EXPECT_EQ(7, CurrentEntry());
    EXPECT_EQ("View Entry in Detail", Label("labeltitle(17)")->text());
    EXPECT_EQ("Bob", Text("F19user")->text());
    EXPECT_EQ("Thunderball", Text("F19type")->text());
    EXPECT_TRUE(Label("F19thunderlabel")->isVisible());
    EXPECT_EQ((QStringList{"3", "17", "21", "30", "34", "14"}), ViewNumbers());
    // The five main balls share one colour whatever their value. The sixth differs in both disc
    // and text colour.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(i < 6 ? Navy : Red, Disc("F19", i)->Fill()) << i;
        EXPECT_EQ(i < 6 ? White : Black, TextColour(Label(QStringLiteral("F19num(%1)").arg(i)))) << i;
    }
    const QString days[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int d = 0; d < 7; ++d) {
        QLabel* day = Label(QStringLiteral("F19day(%1)").arg(d));
        EXPECT_EQ(days[d], day->text());
        EXPECT_EQ(d == 1 || d == 5 ? Black : kUnplayed, day->palette().color(QPalette::WindowText)) << d;
    }
    EXPECT_EQ(Button("F19back"), QApplication::focusWidget());

    ClickOn(Button("F19back"));
    EXPECT_FALSE(Frame(19)->isVisible());
    EXPECT_EQ(3, Grid()->Row()) << "the list is uncovered unchanged";
    EXPECT_EQ((QStringList{"7", "3", "3", "17", "21", "30", "34", "14"}), ListedRow(3));

    // The editor opens on the same entry.
    ClickOn(Button("F13edit"));
    ASSERT_TRUE(Frame(20)->isVisible());
    EXPECT_EQ("View Entry in Detail", Label("labeltitle(18)")->text());
    EXPECT_EQ("Bob", Text("F20user")->text());
    EXPECT_EQ("Thunderball", Text("F20type")->text());
    EXPECT_TRUE(Label("F20thunderlabel")->isVisible());
    EXPECT_EQ((QStringList{"3", "17", "21", "30", "34", "14"}), Boxes());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(i < 6 ? Navy : Red, BackColour(Box(i))) << i;
        EXPECT_EQ(i < 6 ? Navy : Red, Disc("F20", i)->Fill()) << i;
        EXPECT_EQ(i < 6 ? White : Black, TextColour(Box(i))) << i;
    }
    for (int d = 0; d < 7; ++d) EXPECT_EQ(d == 1 || d == 5, Day(d)->isChecked()) << d;
    // The spoken name of box 6 follows the draw type: it is "Ball 6" when a main entry is open.
    EXPECT_EQ("Thunderball", Box(6)->accessibleName());
    EXPECT_EQ("Ball 5", Box(5)->accessibleName());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EntryDetail, AMainEntryShowsSixDiscsInTheirBandsAndNoThunderballLabel) {
    ScriptedMessages messages;
    OpenList("Ann", false, 2);
    ClickOn(Button("F13view"));
    EXPECT_EQ("Main", Text("F19type")->text());
    EXPECT_FALSE(Label("F19thunderlabel")->isVisible());
    EXPECT_EQ((QStringList{"9.5", "12", "20", "30", "40", "7.5"}), ViewNumbers());
    // One colour for each stored ball, in the order 9.5, 12, 20, 30, 40, 7.5. The 9.5 already
    // counts as LightBlue while 7.5 is White, so fractions matter at the edge of a band. The sixth
    // ball is coloured by its value like the others, not as a thunderball.
    const QColor bands[6] = {LightBlue, LightBlue, Pink, LightGreen, LightYellow, White};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(bands[i - 1], Disc("F19", i)->Fill()) << i;
        EXPECT_EQ(Black, TextColour(Label(QStringLiteral("F19num(%1)").arg(i)))) << i;
    }
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(d == 2 || d == 4 ? Black : kUnplayed,
                  Label(QStringLiteral("F19day(%1)").arg(d))->palette().color(QPalette::WindowText));
    ClickOn(Button("F19back"));

    ClickOn(Button("F13edit"));
    EXPECT_FALSE(Label("F20thunderlabel")->isVisible());
    EXPECT_EQ("Ball 6", Box(6)->accessibleName());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(bands[i - 1], BackColour(Box(i))) << i;
        EXPECT_EQ(bands[i - 1], Disc("F20", i)->Fill()) << i;
        EXPECT_EQ(Black, TextColour(Box(i))) << i;
    }
    // The read-only boxes are named by their captions and skipped by the Tab key.
    for (const char* name : {"F19user", "F20user", "F19type", "F20type"}) {
        EXPECT_EQ(Qt::NoFocus, Text(name)->focusPolicy()) << name;
        EXPECT_TRUE(Text(name)->isReadOnly()) << name;
    }
    EXPECT_EQ("User", Text("F20user")->accessibleName());
    EXPECT_EQ("Draw Type", Text("F19type")->accessibleName());
}

TEST_F(EntryDetail, ABlockOfRowsInEitherDirectionIsRefusedByBothButtons) {
    ScriptedMessages messages;
    OpenList("Bob", true);
    // The block is dragged upwards and then downwards, so a check that handles one direction alone
    // does not pass.
    for (const auto& [from, to] : {std::pair{4, 2}, std::pair{2, 4}}) {
        DragGridRows(Grid(), from, to);
        // Two messages are queued because both buttons are tried on the same block.
        messages.Expect("Select only ONE draw.").Expect("Select only ONE draw.");
        ClickOn(Button("F13view"));
        ClickOn(Button("F13edit"));
        EXPECT_FALSE(Frame(19)->isVisible());
        EXPECT_FALSE(Frame(20)->isVisible());
    }
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryDetail, WhenTheListNoLongerMatchesTheEntriesTheOverlayClosesAgain) {
    ScriptedMessages messages;
    OpenList("Bob", true, 4);
    // Bob's second Thunderball entry goes behind the list's back, so the list has a row more than the table.
    store::Recordset& entries = *p.program.Mm().EntriesRs;
    // Finds by user 2, draw type 2 and position 2, which is entry 4, and leaves the recordset on
    // it for Delete. Three of Bob's Thunderball entries remain, so the selected fourth row has no
    // entry to lead to.
    ASSERT_TRUE(store::FindListedEntry(entries, 2, 2, 2));
    entries.Delete();
    for (const char* button : {"F13view", "F13edit"}) {
        SCOPED_TRACE(button);
        messages.Expect(kUnexpected);
        ClickOn(Button(button));
        EXPECT_FALSE(Frame(19)->isVisible());
        EXPECT_FALSE(Frame(20)->isVisible());
        EXPECT_TRUE(Frame(13)->isVisible());
        // Once the overlay has closed, the focus is back on the button that was pressed, so the
        // keyboard user is not left on a hidden screen.
        EXPECT_EQ(Button(button), QApplication::focusWidget());
    }
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryDetail, AnEditedMainEntryIsStoredSortedAndTheListShowsIt) {
    ScriptedMessages messages;
    OpenList("Ann", false, 1);
    ClickOn(Button("F13edit"));
    EXPECT_EQ(2, CurrentEntry());
    EXPECT_EQ((QStringList{"5", "15", "25", "35", "45", "49"}), Boxes());
    for (int d = 0; d < 7; ++d) EXPECT_EQ(d == 0 || d == 2 || d == 6, Day(d)->isChecked()) << d;
    // The editor opens on Sunday, which is also where its Tab order is taken to begin in the
    // keyboard test below.
    EXPECT_EQ(Day(6), QApplication::focusWidget());

    ReplaceBoxes({"40", "5", "17", "3", "22", "9"});
    // Monday was ticked and Friday was not, so the two clicks turn Monday, Wednesday, Sunday into
    // Wednesday, Friday, Sunday.
    ClickOn(Day(0));
    ClickOn(Day(4));
    messages.Expect(kStored);
    ClickOn(Button("F20store"));
    EXPECT_EQ((QStringList{"3", "5", "9", "17", "22", "40"}), Stored(2, kBalls));
    EXPECT_EQ((QStringList{"0", "0", "1", "0", "1", "0", "1"}), Stored(2, kDays));
    EXPECT_EQ((QStringList{"2", "1", "1"}), Stored(2, "EntryId, UserId, DrawType"));
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5", "6"}), Stored(5, kBalls)) << "no other entry changes";
    EXPECT_FALSE(Frame(20)->isVisible());
    EXPECT_EQ(Button("F13edit"), QApplication::focusWidget());
    // The list keeps its user and type, is filled again and has its first row selected.
    EXPECT_EQ("Ann", p.W<QComboBox>("F13user")->currentText());
    EXPECT_TRUE(p.W<QRadioButton>("F13typemain")->isChecked());
    EXPECT_EQ((QStringList{"2", "1", "3", "5", "9", "17", "22", "40"}), ListedRow(1));
    // Row and RowSel are the two ends of the selection. Both being 1 means a single row is
    // selected, which the view and edit buttons require.
    EXPECT_EQ(1, Grid()->Row());
    EXPECT_EQ(1, Grid()->RowSel());
}

TEST_F(EntryDetail, FractionsAndTrailingLettersAreStoredAsTheyAreRead) {
    ScriptedMessages messages;
    OpenList("Ann", false, 1);
    ClickOn(Button("F13edit"));
    // "12ab" is read as 12 and 7.5 keeps its fraction. The numbers are out of order so that the
    // stored result also shows a sort by value: as text, "12" would come before "2".
    ReplaceBoxes({"12ab", "7.5", "30", "1", "2", "3"});
    // Leaving box 6 triggers its check; the boxes before it were checked as the next one was
    // clicked.
    ClickOn(Box(1));  // box 6 is checked
    EXPECT_EQ(LightBlue, BackColour(Box(1)));
    EXPECT_EQ(White, BackColour(Box(2)));
    messages.Expect(kStored);
    ClickOn(Button("F20store"));
    EXPECT_EQ((QStringList{"1", "2", "3", "7.5", "12", "30"}), Stored(2, kBalls));
    EXPECT_EQ((QStringList{"2", "1", "1", "2", "3", "7.5", "12", "30"}), ListedRow(1));
}

TEST_F(EntryDetail, RepeatedNumbersAreRefusedAfterTheSortAndNothingIsStored) {
    ScriptedMessages messages;
    OpenList("Ann", false, 1);
    ClickOn(Button("F13edit"));
    // "7" and "07" differ as text but are the same number, so the repeat is found only by
    // comparing values.
    ReplaceBoxes({"30", "7", "49", "12", "07", "3"});
    messages.Expect(kSameValue);
    ClickOn(Button("F20store"));
    EXPECT_TRUE(Frame(20)->isVisible());
    // The sort comes before the comparison and is not undone by the refusal. The equal values keep
    // their typed order, "7" from box 2 before "07" from box 5.
    EXPECT_EQ((QStringList{"3", "7", "07", "12", "30", "49"}), Boxes()) << "sorted, the texts as typed";
    // The discs follow the sorted numbers: 3, 7 and 07 are White, 12 LightBlue, 30 LightGreen and
    // 49 LightYellow.
    const QColor bands[6] = {White, White, White, LightBlue, LightGreen, LightYellow};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(bands[i - 1], Disc("F20", i)->Fill()) << i;
    EXPECT_EQ((QStringList{"5", "15", "25", "35", "45", "49"}), Stored(2, kBalls));
}

TEST_F(EntryDetail, AThunderballEntryComparesOnlyItsMainBallsAndKeepsTheThunderballLast) {
    ScriptedMessages messages;
    OpenList("Bob", true, 2);
    ClickOn(Button("F13edit"));
    EXPECT_EQ(4, CurrentEntry());
    // Among the main balls 5 and 05 repeat. The thunderball 9 is smaller than 12 and 20, yet has
    // to stay in box 6 when the others are sorted.
    ReplaceBoxes({"20", "5", "12", "05", "1", "9"});
    messages.Expect(kSameMainValue);
    ClickOn(Button("F20store"));
    EXPECT_EQ((QStringList{"1", "5", "05", "12", "20", "9"}), Boxes());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Navy, BackColour(Box(i))) << "the boxes keep their common colour";
    EXPECT_EQ((QStringList{"7", "8", "9", "10", "11", "12"}), Stored(4, kBalls));

    // The thunderball may equal a main ball.
    ReplaceText(Box(3), "34");
    // 34 is allowed as a main ball but lies above the thunderball's limit of 14, so the same text
    // passes in box 3 and fails here.
    ReplaceText(Box(6), "34");  // box 3 is checked
    messages.Expect(kThunderballRange);
    ClickOn(Box(1));  // box 6 is refused
    ReplaceText(Box(6), "5");
    messages.Expect(kStored);
    ClickOn(Button("F20store"));
    // Main balls 1, 5, 34, 12, 20 are stored in order, followed by the thunderball 5. Its equality
    // with the second ball does not count as a repeat.
    EXPECT_EQ((QStringList{"1", "5", "12", "20", "34", "5"}), Stored(4, kBalls));
    EXPECT_EQ((QStringList{"4", "2", "2"}), Stored(4, "EntryId, UserId, DrawType"));
    // The heading of the last column shows that the list was refilled for Thunderball and did not
    // fall back to the main type.
    EXPECT_EQ("Thunder", Grid()->CellText(0, 7)) << "the Thunderball list is filled again";
    EXPECT_EQ((QStringList{"4", "2", "1", "5", "12", "20", "34", "5"}), ListedRow(2));
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryDetail, EachBoxIsCheckedWhenItLosesTheFocus) {
    // One check: the text typed into a box, then the colours and the message expected once the
    // focus has left it.
    struct Case {
        const char* user;
        bool thunderball;
        int box;
        const char* text;
        QColor colour, textColour;
        QString message;  // empty when accepted
    };
    // The cases sit on the edges of the ranges. 0.5 is below 1 and 14.5 above 14, so both are
    // refused without rounding. An empty box turns grey like a refused one but raises no message,
    // so a user can pass through it.
    const Case cases[] = {
        {"Ann", false, 2, "50", Grey, White, kMainRange},
        {"Ann", false, 2, "0", Grey, White, kMainRange},
        {"Ann", false, 2, "abc", Grey, White, kMainRange},
        {"Ann", false, 2, "", Grey, White, ""},
        {"Ann", false, 2, "7.5", White, Black, ""},
        {"Ann", false, 2, "9.5", LightBlue, Black, ""},
        {"Ann", false, 2, "12ab", LightBlue, Black, ""},
        {"Ann", false, 6, "49", LightYellow, Black, ""},
        {"Bob", true, 3, "35", Grey, White, kThunderMainRange},
        {"Bob", true, 3, "0.5", Grey, White, kThunderMainRange},
        {"Bob", true, 3, "34", Navy, White, ""},
        {"Bob", true, 3, "", Grey, White, ""},
        {"Bob", true, 6, "15", Grey, White, kThunderballRange},
        {"Bob", true, 6, "14", Red, Black, ""},
        {"Bob", true, 6, "14.5", Grey, White, kThunderballRange},
    };
    // The cases share one program for each draw type instead of one each. The fixture's own p is
    // not started here.
    for (const bool thunderball : {false, true}) {
        EntriesProgram q;
        AddUser(q.UserDb(), 1, "Ann", 20);
        AddUser(q.UserDb(), 2, "Bob", 20);
        AddEntry(q.UserDb(), 1, 1, 1, {1, 2, 3, 4, 5, 6});
        AddEntry(q.UserDb(), 2, 2, 2, {1, 2, 3, 4, 5, 6});
        ScriptedMessages messages;
        ASSERT_NO_FATAL_FAILURE(q.Start());
        q.OpenYourEntries(3);
        PickFromList(q.W<QComboBox>("F13user"), thunderball ? "Bob" : "Ann");
        if (thunderball) ClickOn(q.W<QRadioButton>("F13typethunder"));
        // No row is clicked first, so this relies on the filled list having its first row
        // selected.
        ClickOn(q.W<QPushButton>("F13edit"));
        auto box = [&](int i) { return q.W<kit::NumberBox>(QStringLiteral("F20num(%1)").arg(i)); };
        for (const Case& c : cases) {
            if (c.thunderball != thunderball) continue;
            SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(c.box));
            const int other = c.box == 1 ? 2 : 1;
            ReplaceText(box(c.box), c.text);
            if (!c.message.isEmpty()) messages.Expect(c.message);
            ClickOn(box(other));
            EXPECT_EQ(c.colour, BackColour(box(c.box)));
            EXPECT_EQ(c.colour, q.W<kit::Shape>(QStringLiteral("F20ball(%1)").arg(c.box))->Fill());
            EXPECT_EQ(c.textColour, TextColour(box(c.box)));
            // A refused box gets the focus back and is emptied. An accepted one lets the focus go
            // and keeps its text exactly as typed, for example "12ab".
            EXPECT_EQ(c.message.isEmpty() ? box(other) : box(c.box), QApplication::focusWidget());
            EXPECT_EQ(c.message.isEmpty() ? QString(c.text) : QString(), box(c.box)->text());
            // Puts back a valid number, so that the next case starts from an accepted box. Boxes
            // 2, 3 and 6 get 22, 23 and 26, or 7 for the thunderball, each within its range.
            ReplaceText(box(c.box), thunderball && c.box == 6 ? QStringLiteral("7") : QString::number(c.box + 20));
            ClickOn(box(other));
        }
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(
            (QStringList{"1", "2", "3", "4", "5", "6"}),
            q.Rows(QStringLiteral("SELECT %1 FROM entries WHERE EntryId = %2").arg(kBalls).arg(thunderball ? 2 : 1))[0])
            << "a check stores nothing";
    }
}

TEST_F(EntryDetail, NoBallOutOfItsRangeIsStoredNotEvenAnEmptyBox) {
    // A Thunderball entry of Bob's that the file holds with a thunderball of 0.
    Exec(p.UserDb(), "INSERT INTO entries VALUES (10, 2, 2, 2, 3, 4, 5, 6, 0, 1, 0, 0, 0, 0, 0, 0)");
    ScriptedMessages messages;
    OpenList("Ann", false, 1);
    ClickOn(Button("F13edit"));
    // An empty box may be left without a message, so it can still be empty when the entry is
    // stored. Storing has to refuse it itself.
    ReplaceText(Box(3), "");
    ClickOn(Box(1));  // box 3 greys, without a message
    EXPECT_EQ(Grey, BackColour(Box(3)));
    messages.Expect(kMainRange);
    ClickOn(Button("F20store"));
    EXPECT_TRUE(Frame(20)->isVisible());
    EXPECT_EQ(Box(3), QApplication::focusWidget());
    // The range check runs before the sort: a refused value leaves the boxes in their places, with
    // the focus on the one at fault.
    EXPECT_EQ((QStringList{"5", "15", "", "35", "45", "49"}), Boxes()) << "nothing is sorted";
    EXPECT_EQ((QStringList{"5", "15", "25", "35", "45", "49"}), Stored(2, kBalls));
    // "BACK" and Yes refuse alike, and the editor stays open.
    messages.Expect(kSaveQuestion, kit::MsgAnswer::Yes).Expect(kMainRange);
    // Answering Yes takes the same checks as the store button, so the refusal also keeps the
    // editor from closing.
    ClickOn(Button("F20back"));
    EXPECT_TRUE(Frame(20)->isVisible());
    messages.Expect(kSaveQuestion, kit::MsgAnswer::No);
    ClickOn(Button("F20back"));
    EXPECT_FALSE(Frame(20)->isVisible());
    EXPECT_EQ((QStringList{"5", "15", "25", "35", "45", "49"}), Stored(2, kBalls));

    PickFromList(p.W<QComboBox>("F13user"), "Bob");
    ClickOn(p.W<QRadioButton>("F13typethunder"));
    // Entry 10 comes after entries 1, 4, 7 and 8 in Bob's Thunderball list, which makes it row 5.
    ClickGridRow(Grid(), 5);
    ClickOn(Button("F13edit"));
    EXPECT_EQ((QStringList{"2", "3", "4", "5", "6", "0"}), Boxes());
    // The 0 was loaded from the file and not typed, so no focus check has seen it. Storing still
    // tests it against 1 to 14.
    messages.Expect(kThunderballRange);
    ClickOn(Button("F20store"));
    EXPECT_EQ(Box(6), QApplication::focusWidget());
    EXPECT_EQ((QStringList{"2", "3", "4", "5", "6", "0"}), Stored(10, kBalls));
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryDetail, BackAsksAndCancelStaysNoLeavesAndYesStores) {
    ScriptedMessages messages;
    OpenList("Ann", false, 2);
    ClickOn(Button("F13edit"));
    EXPECT_EQ(9, CurrentEntry());
    ReplaceText(Box(1), "1");
    ClickOn(Day(0));

    messages.Expect(kSaveQuestion, kit::MsgAnswer::Cancel);
    ClickOn(Button("F20back"));
    EXPECT_TRUE(Frame(20)->isVisible());
    EXPECT_EQ("1", Box(1)->text());

    messages.Expect(kSaveQuestion, kit::MsgAnswer::No);
    ClickOn(Button("F20back"));
    EXPECT_FALSE(Frame(20)->isVisible());
    // Still in the unsorted order the fixture wrote, which shows that nothing was written, not
    // even the same numbers sorted.
    EXPECT_EQ((QStringList{"9.5", "12", "20", "30", "40", "7.5"}), Stored(9, kBalls));
    EXPECT_EQ((QStringList{"0", "0", "1", "0", "1", "0", "0"}), Stored(9, kDays));
    // A refill would select row 1, as it does after the store at the end of this test. Row 2 shows
    // that leaving with No does not touch the list.
    EXPECT_EQ(2, Grid()->Row()) << "the list is not filled again";

    // Opened again, the editor shows the stored entry; Yes with a repeated number gives that message only.
    ClickOn(Button("F13edit"));
    EXPECT_EQ("9.5", Box(1)->text());
    EXPECT_FALSE(Day(0)->isChecked());
    ReplaceText(Box(2), "20");
    messages.Expect(kSaveQuestion, kit::MsgAnswer::Yes).Expect(kSameValue);
    ClickOn(Button("F20back"));
    EXPECT_TRUE(Frame(20)->isVisible());

    // The refused attempt has sorted the boxes, so the repeated 20 now stands in boxes 3 and 4.
    // Replacing box 3 with 2 removes the repeat, and the next store sorts that 2 to the front.
    EXPECT_EQ((QStringList{"7.5", "9.5", "20", "20", "30", "40"}), Boxes());
    ReplaceText(Box(3), "2");
    messages.Expect(kSaveQuestion, kit::MsgAnswer::Yes).Expect(kStored);
    ClickOn(Button("F20back"));
    EXPECT_FALSE(Frame(20)->isVisible());
    EXPECT_EQ((QStringList{"2", "7.5", "9.5", "20", "30", "40"}), Stored(9, kBalls));
    EXPECT_EQ(1, Grid()->Row()) << "filled again";
    // Saving by way of the question confirms once, the same as the store button.
    EXPECT_EQ(1, messages.Texts().count(kStored)) << "once";
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryDetail, AnEntryStoredWithNoDayTickedPlaysInNoDraw) {
    ScriptedMessages messages;
    OpenList("Bob", true, 3);
    ClickOn(Button("F13edit"));
    // Entry 7 plays on Tuesday and Saturday, so these two clicks clear its last days. The editor
    // accepts that without a message.
    ClickOn(Day(1));
    ClickOn(Day(5));
    messages.Expect(kStored);
    ClickOn(Button("F20store"));
    EXPECT_EQ((QStringList{"0", "0", "0", "0", "0", "0", "0"}), Stored(7, kDays));
    EXPECT_EQ((QStringList{"3", "17", "21", "30", "34", "14"}), Stored(7, kBalls));
}

TEST_F(EntryDetail, EnterMovesThroughTheBoxesToStoreChangesAndTabRunsFromSundayToTheBoxes) {
    ScriptedMessages messages;
    OpenList("Ann", false, 1);
    ClickOn(Button("F13edit"));
    ReplaceText(Box(1), "8");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Box(i), QApplication::focusWidget());
        if (i == 3) {
            // End puts the cursor behind the 25 in this box, so the 0 makes it 250, which is above
            // 49.
            Press(Qt::Key_End);
            Type("0");  // 250
            messages.Expect(kMainRange);
            Press(Qt::Key_Return);
            EXPECT_EQ(Box(3), QApplication::focusWidget()) << "refused when left";
            // The refusal has emptied the box, so typing 26 gives 26 with nothing to delete first.
            Type("26");
        }
        Press(Qt::Key_Return);
    }
    // Enter in box 6 only moves the focus to the store button. If it also pressed the button, the
    // file would already hold the 8 and the 26.
    EXPECT_EQ(Button("F20store"), QApplication::focusWidget());
    EXPECT_EQ(Pink, BackColour(Box(3)));
    EXPECT_EQ((QStringList{"5", "15", "25", "35", "45", "49"}), Stored(2, kBalls)) << "Enter stores nothing";

    // The expected Tab order runs from Sunday back to Monday, then "BACK", the store button and
    // boxes 1 to 6.
    std::vector<QWidget*> order;
    for (int d = 6; d >= 0; --d) order.push_back(Day(d));
    order.push_back(Button("F20back"));
    order.push_back(Button("F20store"));
    for (int i = 1; i <= 6; ++i) order.push_back(Box(i));
    order.front()->setFocus();
    for (size_t k = 1; k < order.size(); ++k) {
        // Tab leaves the boxes too and so triggers their checks. The values 8, 15, 26, 35, 45 and
        // 49 are valid and distinct, so no message interrupts the walk.
        Press(Qt::Key_Tab);
        EXPECT_EQ(order[k], QApplication::focusWidget()) << k;
    }
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryDetail, AChangeTheFileRefusesLeavesTheEntryAndTheEditorAsTheyWere) {
    // The trigger makes SQLite abort an UPDATE of entries with the text "kept", so the write fails
    // after the editor's own checks have passed.
    Exec(p.UserDb(), "CREATE TRIGGER keep BEFORE UPDATE ON entries BEGIN SELECT RAISE(ABORT, 'kept'); END");
    ScriptedMessages messages;
    OpenList("Ann", false, 1);
    ClickOn(Button("F13edit"));
    ReplaceText(Box(1), "1");
    messages.Expect(kNotStored + "\r\nkept");
    ClickOn(Button("F20store"));
    // Has to be an ASSERT, because the next line reads the first message and would run past an
    // empty list.
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(kit::MsgIcon::Critical, messages.Shown()[0].icon);
    EXPECT_TRUE(Frame(20)->isVisible());
    EXPECT_EQ((QStringList{"5", "15", "25", "35", "45", "49"}), Stored(2, kBalls));
    EXPECT_EQ((QStringList{"2", "1", "5", "15", "25", "35", "45", "49"}), ListedRow(1));
    // Field 3 is Ball1, after the entry's id, user and draw type. It has to be 5 again and not the
    // 1 that was typed, or the program would go on working with a number the file never took.
    EXPECT_EQ(5.0, p.program.Mm().EntriesRs->Fields(3).toDouble()) << "memory matches the file";
}

}  // namespace

namespace {

TEST_F(EntryDetail, ARefusedBoxGivesOneMessageAndKeepsTheFocusAlsoWithRealMessageBoxes) {
    // The key moves the focus from box "refused" to box "next", and the refusal has to bring it
    // back.
    struct Case {
        bool thunderball;
        int refused;
        const char* bad;
        QString message;
        int key;
        int next;
    };
    // Return leads forwards from 2 to 3 and from 4 to 5. Backtab leads backwards from 6 to 5, so
    // the return of the focus is tried in both directions.
    const Case cases[] = {{false, 2, "50", kMainRange, Qt::Key_Return, 3},
                          {true, 4, "35", kThunderMainRange, Qt::Key_Return, 5},
                          {true, 6, "15", kThunderballRange, Qt::Key_Backtab, 5}};
    for (const bool realBoxes : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.bad) + (realBoxes ? ", real message box" : ""));
            EntriesProgram q;
            AddUser(q.UserDb(), 1, "Ann", 20);
            AddEntry(q.UserDb(), 1, 1, c.thunderball ? 2 : 1, {1, 2, 3, 4, 5, 6});
            ASSERT_NO_FATAL_FAILURE(q.Start());
            q.OpenYourEntries(3);
            if (c.thunderball) ClickOn(q.W<QRadioButton>("F13typethunder"));
            ClickOn(q.W<QPushButton>("F13edit"));
            auto box = [&](int i) { return q.W<kit::NumberBox>(QStringLiteral("F20num(%1)").arg(i)); };
            // 99 is outside both main ranges. If the neighbouring box were checked while the focus
            // passes back through it, there would be a second message and the 99 would be erased.
            box(c.next)->setText("99");
            OkMessages messages(realBoxes);
            ReplaceText(box(c.refused), c.bad);
            Press(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            Settle(q.win);
            // Gives delayed events time to run, so that a second message or a late move of the
            // focus shows up before the checks below.
            QTest::qWait(20);
            // Compares the whole list of messages, so a repeated message fails as well as a wrong
            // one.
            EXPECT_EQ(QStringList{c.message}, messages.Texts());
            EXPECT_EQ(box(c.refused), QApplication::focusWidget());
            EXPECT_EQ("", box(c.refused)->text());
            EXPECT_EQ("99", box(c.next)->text()) << "the box the focus passed through is not checked";
            EXPECT_EQ(Grey, BackColour(box(c.refused)));
        }
    }
}

}  // namespace
