/*
 * Drives the saved-entries screen of a running program through its widgets and checks what the
 * user sees against what is stored. Each test puts users and entries into a database, starts the
 * program, opens the screen, then clicks, drags or picks from lists. Results are read from the
 * grid's cells, from the entries table itself and, in some tests, from the recordset the program
 * holds in memory. Database rows and triggers that the opening screen should meet are set up
 * before it opens, and an expected message is queued before the click that raises it. Most tests
 * share one fixture; two build a new program for each case they loop over.
 */
#include <gtest/gtest.h>

#include <QBrush>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <limits>

#include "EntriesTestSupport.h"
#include "kit/Grid.h"
#include "kit/Twips.h"
#include "store/ModMain.h"
#include "store/Rows.h"
#include "store/Schema.h"
#include "support/GridGestures.h"
#include "support/StoredRows.h"

using namespace entries_testing;

namespace {

const QString kNoUser = QStringLiteral("You cannot view or edit entries until you have created a user profile.");
// The tests compare these texts whole, so the place of the line break counts: it comes after
// "want" here and after "to" in the plural question.
const QString kDeleteOne = QStringLiteral("Are you sure you want\r\nto delete this entry?");
const QString kDeleteMany = QStringLiteral("Are you sure you want to\r\ndelete these entries?");
const QString kAborted = QStringLiteral("Data delete has been aborted.");
// Used as the first part of a message: the tests append a line break and the reason, which may be
// the text raised by a trigger.
const QString kNotDeleted = QStringLiteral("The entries could not be deleted, so every entry has been kept.");

// Background expected in column 1, the running number, on each data row.
const QColor kEntryNumberCell{91, 116, 215};

// Fixture holding one program per test. GoogleTest builds a new fixture object for each test, so
// no entries, selection or chosen user carry over from one to the next.
class EntryList : public ::testing::Test {
protected:
    // Call it after the users and entries are stored, because the screen lists what it finds when
    // it opens. A fatal failure in Start() returns from here before the screen is asked for.
    void Open() {
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenYourEntries(3);
    }
    kit::Grid* Grid() { return p.W<kit::Grid>("F13grid"); }
    QComboBox* Users() { return p.W<QComboBox>("F13user"); }
    QRadioButton* Option(const char* name) { return p.W<QRadioButton>(name); }
    QLabel* NoEntries() { return p.W<QLabel>("F13noentries"); }
    QPushButton* Button(const char* name) { return p.W<QPushButton>(name); }
    // Both helpers check the pair of widgets, so a screen showing grid and label together, or
    // neither, satisfies neither helper. isHidden() reads the widget's own hidden state, which
    // does not depend on whether its parents are on screen.
    bool GridShows() { return !Grid()->isHidden() && NoEntries()->isHidden(); }
    bool LabelShows() { return Grid()->isHidden() && !NoEntries()->isHidden(); }

    // The data rows of the grid, every column from the hidden EntryId on.
    std::vector<QStringList> Listed() {
        std::vector<QStringList> rows;
        // Row 0 holds the headers, so Rows() is one more than the number of entries and an empty
        // list yields no rows here.
        for (int r = 1; r < Grid()->Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < 8; ++c) row << Grid()->CellText(r, c);
            rows.push_back(row);
        }
        return rows;
    }
    // Column 0 is the EntryId, column 1 the running number and columns 2 to 7 the six balls.
    QStringList Column(int c) {
        QStringList column;
        for (const QStringList& row : Listed()) column << row[c];
        return column;
    }
    QStringList Headers() {
        QStringList headers;
        for (int c = 0; c < 8; ++c) headers << Grid()->CellText(0, c);
        return headers;
    }
    // Takes the grid's own row numbers, where the first data row is 1. The model leaves the header
    // out, so grid row 1 is model row 0, while columns have the same number in both.
    QVariant CellData(int row, int col, int role) { return Grid()->model()->index(row - 1, col).data(role); }
    QColor CellBackground(int row, int col) {
        // The role may hold a brush or a plain colour. An empty value ends as an invalid QColor,
        // which is unequal to kEntryNumberCell.
        const QVariant v = CellData(row, col, Qt::BackgroundRole);
        return v.typeId() == QMetaType::QBrush ? v.value<QBrush>().color() : v.value<QColor>();
    }
    // Reads the stored table and not the grid, so a test can tell a row gone from the list from a
    // row gone from the database.
    std::vector<QStringList> Keys() { return p.Rows("SELECT EntryId FROM entries ORDER BY EntryId"); }

    EntriesProgram p;
};

// Needs EntryId as the first column of the query, as it is in Keys() and in kAllEntries.
QStringList KeyList(const std::vector<QStringList>& rows) {
    QStringList keys;
    for (const QStringList& row : rows) keys << row[0];
    return keys;
}

TEST_F(EntryList, WithoutAUserTheScreenSendsTheUserToUserDetailsFirst) {
    // Declared before the message recorder because the callback writes to it by reference. It
    // captures which frame is up when the callback runs; the checks after Open() see only the
    // final state.
    bool detailsShownFirst = false;
    RecordingMessages messages(
        [&] { detailsShownFirst = p.W<QWidget>("Frame(11)")->isVisible() && !p.W<QWidget>("Frame(13)")->isVisible(); });
    Open();
    EXPECT_EQ(QStringList{kNoUser}, messages.Texts());
    EXPECT_TRUE(detailsShownFirst);
    EXPECT_FALSE(p.W<QWidget>("Frame(13)")->isVisible());
    EXPECT_TRUE(p.W<QWidget>("Frame(11)")->isVisible());
    EXPECT_EQ(11, p.Main().Vars().mScreenToShow);
    EXPECT_EQ(kit::TopTw(p.W<QWidget>("Suboption1")) + 30, kit::TopTw(p.W<QWidget>("Optionmark")));
}

TEST_F(EntryList, WithoutEntriesTheLabelShowsForEveryUserAndTypeAndTheButtonsSaySo) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    ScriptedMessages messages;
    Open();
    EXPECT_TRUE(p.W<QWidget>("Frame(13)")->isVisible());
    EXPECT_EQ("There are no entries of this type, for this user.", NoEntries()->text());
    // Main is the chosen type when each user is picked, since the round ends by clicking it again.
    // Each user is therefore checked under Main, Thunderball and Main once more.
    for (const char* user : {"Ann", "Bob"}) {
        PickFromList(Users(), user);
        EXPECT_TRUE(LabelShows()) << user;
        ClickOn(Option("F13typethunder"));
        EXPECT_TRUE(LabelShows()) << user;
        ClickOn(Option("F13typemain"));
        EXPECT_TRUE(LabelShows()) << user;
    }
    ClickOn(Button("F13delete"));  // nothing happens, no message
    messages.Expect("There are no entries to view");
    ClickOn(Button("F13view"));
    messages.Expect("There are no entries to edit");
    ClickOn(Button("F13edit"));
    EXPECT_FALSE(p.W<QWidget>("Frame(19)")->isVisible());
    EXPECT_FALSE(p.W<QWidget>("Frame(20)")->isVisible());
}

TEST_F(EntryList, TheGridListsTheUsersEntriesOfTheTypeInTableOrderWithRunningNumbers) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    // Ann owns 3, 40 and 41 of type 1 and 12 of type 2; Bob owns 8. The gaps in the keys keep an
    // EntryId from being mistaken for a running number.
    AddEntry(p.UserDb(), 3, 1, 1, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 8, 2, 1, {7, 8, 9, 10, 11, 12});
    AddEntry(p.UserDb(), 12, 1, 2, {5, 6, 7, 8, 9, 14});
    // Stores 7.5 as the first ball, which the grid has to show as it is and not as a whole number.
    Exec(p.UserDb(), "INSERT INTO entries VALUES (40, 1, 1, 7.5, 9, 12, 20, 33, 49, 1, 0, 0, 0, 0, 0, 0)");
    AddEntry(p.UserDb(), 41, 1, 1, {2, 4, 6, 8, 10, 12});
    ScriptedMessages messages;
    Open();
    EXPECT_EQ("Ann", Users()->currentText());
    EXPECT_EQ(1, p.Main().Vars().mUserId);
    ASSERT_TRUE(GridShows());
    EXPECT_EQ((QStringList{"", "Entry", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6"}), Headers());
    // The second column counts listed rows only: entry 40 is number 2, although 8 and 12 lie
    // between it and entry 3 in the table.
    EXPECT_EQ((std::vector<QStringList>{{"3", "1", "1", "2", "3", "4", "5", "6"},
                                        {"40", "2", "7.5", "9", "12", "20", "33", "49"},
                                        {"41", "3", "2", "4", "6", "8", "10", "12"}}),
              Listed());
    EXPECT_EQ(4, Grid()->Rows());

    // The EntryId column is there but never seen; seven columns share the width beside a scroll bar.
    EXPECT_TRUE(Grid()->isColumnHidden(0));
    const int scrollBar = qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent) * kit::TwipsPerPixel;
    // The width is rounded before it is converted. With a scroll bar of 240, (6180 - 240) / 7 =
    // 848.57 becomes 849, and kit::Tw turns that into the unit columnWidth() reports.
    const int width = kit::Tw(std::nearbyint((6180.0 - scrollBar) / 7));
    for (int c = 1; c < 8; ++c) {
        EXPECT_FALSE(Grid()->isColumnHidden(c));
        EXPECT_EQ(width, Grid()->columnWidth(c)) << c;
    }
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(kEntryNumberCell, CellBackground(r, 1)) << r;
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(int(Qt::AlignCenter), CellData(r, c, Qt::TextAlignmentRole).toInt()) << r << "," << c;
    }
    EXPECT_NE(kEntryNumberCell, CellBackground(1, 2));
    EXPECT_EQ(int(Qt::AlignCenter), Grid()->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    // The first data row is selected.
    EXPECT_EQ(1, Grid()->Row());
    EXPECT_EQ(1, Grid()->RowSel());

    // Changing the type refills the list, renames the last column and starts the numbering again
    // at 1, so entry 12 is number 1.
    ClickOn(Option("F13typethunder"));
    EXPECT_EQ("Thunder", Headers()[7]);
    EXPECT_EQ((std::vector<QStringList>{{"12", "1", "5", "6", "7", "8", "9", "14"}}), Listed());
    EXPECT_EQ(2, Grid()->Rows());

    // Picking a user keeps the chosen type. Bob has no entry of type 2, so the label shows until
    // Main is clicked and his entry 8 appears.
    PickFromList(Users(), "Bob");
    EXPECT_EQ(2, p.Main().Vars().mUserId);
    EXPECT_TRUE(LabelShows()) << "the type stays Thunderball";
    EXPECT_TRUE(Option("F13typethunder")->isChecked());
    ClickOn(Option("F13typemain"));
    EXPECT_EQ("Ball 6", Headers()[7]);
    EXPECT_EQ((std::vector<QStringList>{{"8", "1", "7", "8", "9", "10", "11", "12"}}), Listed());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EntryList, AUserWithOnlyThunderballEntriesSwitchesBetweenTheLabelAndTheGrid) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Cy", 10);
    // Gives Ann a Main entry so that the screen opens on the grid; picking Cy then has to replace
    // a filled grid with the label.
    AddEntry(p.UserDb(), 1, 1, 1, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 2, 2, 2, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 3, 2, 2, {11, 12, 13, 14, 15, 1});
    ScriptedMessages messages;
    Open();
    PickFromList(Users(), "Cy");
    EXPECT_TRUE(LabelShows());
    ClickOn(Option("F13typethunder"));
    EXPECT_TRUE(GridShows());
    EXPECT_EQ((QStringList{"2", "3"}), Column(0));
    EXPECT_EQ((QStringList{"1", "2"}), Column(1));
    ClickOn(Option("F13typemain"));
    EXPECT_TRUE(LabelShows());
    EXPECT_EQ("Cy", Users()->currentText());
    EXPECT_EQ(2, p.Main().Vars().mUserId);
}

TEST_F(EntryList, EachVisitOpensOnTheFirstUserAndMain) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    AddEntry(p.UserDb(), 1, 1, 1, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 2, 2, 2, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    Open();
    // Leaves the screen on the second user and the other type, so the checks after the return
    // would fail if either choice were kept.
    PickFromList(Users(), "Bob");
    ClickOn(Option("F13typethunder"));
    EXPECT_EQ((QStringList{"2"}), Column(0));
    p.OpenYourEntries(1);
    EXPECT_FALSE(p.W<QWidget>("Frame(13)")->isVisible());
    p.OpenYourEntries(3);
    EXPECT_EQ("Ann", Users()->currentText());
    EXPECT_EQ((QStringList{"Ann", "Bob"}), (QStringList{Users()->itemText(0), Users()->itemText(1)}));
    EXPECT_TRUE(Option("F13typemain")->isChecked());
    EXPECT_FALSE(Option("F13typethunder")->isChecked());
    EXPECT_EQ(1, p.Main().Vars().mUserId);
    EXPECT_EQ((QStringList{"1"}), Column(0));
}

TEST_F(EntryList, DeletingOneEntryAsksInTheSingularAndNoKeepsEverything) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    // Stores keys 2, 4, 6, 8 and 10, with 6 belonging to Bob. Grid row 3 is therefore entry 8,
    // while the third row of the table is entry 6, so a delete that counted table rows would take
    // the wrong one.
    for (int id = 1; id <= 5; ++id) AddEntry(p.UserDb(), id * 2, id == 3 ? 2 : 1, 1, {id, 10, 20, 30, 40, 49});
    ScriptedMessages messages;
    Open();
    ASSERT_EQ((QStringList{"2", "4", "8", "10"}), Column(0));
    ClickGridRow(Grid(), 3);
    // Answering No brings a second message, so both are queued in the order they appear.
    messages.Expect(kDeleteOne, kit::MsgAnswer::No).Expect(kAborted);
    ClickOn(Button("F13delete"));
    EXPECT_EQ((QStringList{"2", "4", "6", "8", "10"}), KeyList(Keys()));
    EXPECT_EQ((QStringList{"2", "4", "8", "10"}), Column(0));
    EXPECT_EQ(3, Grid()->Row()) << "the selection stays";
    EXPECT_EQ(3, Grid()->RowSel());

    messages.Expect(kDeleteOne, kit::MsgAnswer::Yes);
    // No row is clicked again: this delete acts on the selection that survived the refusal, row 3
    // with entry 8.
    ClickOn(Button("F13delete"));
    EXPECT_EQ((QStringList{"2", "4", "6", "10"}), KeyList(Keys())) << "Bob's entry stays";
    EXPECT_EQ((QStringList{"2", "4", "10"}), Column(0));
    EXPECT_EQ((QStringList{"1", "2", "3"}), Column(1)) << "renumbered at the refill";
    // The refill after a delete puts the selection back on the first data row.
    EXPECT_EQ(1, Grid()->Row());
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryList, ABlockSelectedUpwardsAsksInThePluralAndDeletesEveryRowOfIt) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    // Ann's main entries 1 to 6, with Bob's and a Thunderball entry of hers between them.
    int key = 0;
    // Ann's main entries get the odd keys 1 to 11. The even keys alternate: 2, 6 and 10 are Bob's
    // main entries, 4, 8 and 12 are Ann's of type 2. Any block of listed rows thus spans keys that
    // must survive.
    for (int n = 1; n <= 6; ++n) {
        AddEntry(p.UserDb(), ++key, 1, 1, {n, 10, 20, 30, 40, 49});
        AddEntry(p.UserDb(), ++key, n % 2 ? 2 : 1, n % 2 ? 1 : 2, {n, 11, 21, 31, 41, 14});
    }
    ScriptedMessages messages;
    Open();
    ASSERT_EQ((QStringList{"1", "3", "5", "7", "9", "11"}), Column(0));
    // Row() stays where the drag began and RowSel() is where it ended, so here Row() is the
    // larger. Rows 2 to 5 hold keys 3, 5, 7 and 9, which are the ones missing after the Yes.
    DragGridRows(Grid(), 5, 2);
    EXPECT_EQ(5, Grid()->Row());
    EXPECT_EQ(2, Grid()->RowSel());
    messages.Expect(kDeleteMany, kit::MsgAnswer::No).Expect(kAborted);
    ClickOn(Button("F13delete"));
    EXPECT_EQ(12u, Keys().size());

    messages.Expect(kDeleteMany, kit::MsgAnswer::Yes);
    ClickOn(Button("F13delete"));
    EXPECT_EQ((QStringList{"1", "2", "4", "6", "8", "10", "11", "12"}), KeyList(Keys()));
    EXPECT_EQ((QStringList{"1", "11"}), Column(0));
    EXPECT_EQ((QStringList{"1", "2"}), Column(1));
    EXPECT_EQ((QStringList{"1", "6"}), Column(2));

    // Deleting every listed entry leaves the label.
    DragGridRows(Grid(), 1, 2);
    messages.Expect(kDeleteMany, kit::MsgAnswer::Yes);
    ClickOn(Button("F13delete"));
    EXPECT_TRUE(LabelShows());
    EXPECT_EQ((QStringList{"2", "4", "6", "8", "10", "12"}), KeyList(Keys()));
    ClickOn(Option("F13typethunder"));
    EXPECT_EQ((QStringList{"4", "8", "12"}), Column(0)) << "her Thunderball entries stay";
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(EntryList, SelectedEntriesAreDeletedAllOrNone) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    for (int id = 1; id <= 5; ++id) AddEntry(p.UserDb(), id, 1, 1, {id, 10, 20, 30, 40, 49});
    // The file refuses to delete the fourth entry, after the second and third have gone.
    Exec(p.UserDb(),
         "CREATE TRIGGER keep4 BEFORE DELETE ON entries WHEN old.EntryId = 4 BEGIN SELECT RAISE(ABORT, 'kept'); END");
    ScriptedMessages messages;
    Open();
    DragGridRows(Grid(), 2, 4);
    // The text given to RAISE comes back as the reason on the second line of the message.
    messages.Expect(kDeleteMany, kit::MsgAnswer::Yes).Expect(kNotDeleted + "\r\nkept");
    ClickOn(Button("F13delete"));
    // Fatal, because the next line reads the second message and must not index past the end.
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ(kit::MsgIcon::Critical, messages.Shown()[1].icon);
    // Entries 2 and 3 are back although their deletes had succeeded before entry 4 failed, which
    // holds only if the whole selection is undone together.
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5"}), KeyList(Keys()));
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5"}), Column(0)) << "the list shows what the file holds";

    // Without the entry the file keeps, the others go.
    DragGridRows(Grid(), 2, 3);
    messages.Expect(kDeleteMany, kit::MsgAnswer::Yes);
    ClickOn(Button("F13delete"));
    EXPECT_EQ((QStringList{"1", "4", "5"}), KeyList(Keys()));
    EXPECT_EQ((QStringList{"1", "4", "5"}), Column(0));
    EXPECT_TRUE(messages.AllShown());
}

// The entries table in memory, row for row as the file's own query gives it.
std::vector<QStringList> EntriesInMemory(EntriesProgram& p) {
    // Reads as many columns as the table has, so the result can be compared directly with a SELECT
    // * on the stored table.
    return RecordsetRows(*p.program.Mm().EntriesRs, store::EntryCol::Count);
}
// Sorted by key because the comparison with the rows in memory goes position by position.
const char* const kAllEntries = "SELECT * FROM entries ORDER BY EntryId";

// Every way of selecting rows: the rows highlighted are the rows "View in Detail" and "Delete" act on.
TEST(EntryListGestures, TheEntriesViewedAndDeletedAreTheRowsTheGridHighlightsWhateverTheGesture) {
    for (const GridGesture& g : GridGestures()) {
        SCOPED_TRACE(g.name);
        // A new program for each gesture, since every round ends by deleting entries.
        EntriesProgram p;
        AddUser(p.UserDb(), 1, "Ann", 20);
        AddUser(p.UserDb(), 2, "Bob", 20);
        // Ann's main entries 2, 4, ..., 12, with one of Bob's after each.
        for (int n = 1; n <= 6; ++n) {
            // Bob gets the odd keys and Ann the even ones, so grid row r shows entry 2r.
            AddEntry(p.UserDb(), 2 * n - 1, 2, 1, {n, 11, 21, 31, 41, 49});
            AddEntry(p.UserDb(), 2 * n, 1, 1, {n, 10, 20, 30, 40, 49});
        }
        ScriptedMessages messages;
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenYourEntries(3);
        auto* grid = p.W<kit::Grid>("F13grid");
        ASSERT_EQ(7, grid->Rows());

        g.act(grid);
        ASSERT_EQ(g.row, grid->Row());
        ASSERT_EQ(g.rowSel, grid->RowSel());
        // A gesture may select upwards, leaving rowSel below row; the checks that follow need the
        // block in ascending order.
        const int first = std::min(g.row, g.rowSel), last = std::max(g.row, g.rowSel);
        EXPECT_EQ(BlockOf(grid), HighlightedRows(grid));

        // Viewing accepts a single row only. A longer block brings the message and Frame(19) stays
        // closed.
        if (first != last) messages.Expect("Select only ONE draw.");
        ClickOn(p.W<QPushButton>("F13view"));
        EXPECT_TRUE(messages.AllShown());
        ASSERT_EQ(first == last, p.W<QWidget>("Frame(19)")->isVisible());
        if (first == last) {
            // After viewing, the current record of the recordset is the entry shown: for row 3 its
            // key is 6.
            EXPECT_EQ(2 * first, store::KeyValue(p.program.Mm().EntriesRs->Fields(0))) << "the entry shown";
            ClickOn(p.W<QPushButton>("F19back"));
        }
        EXPECT_EQ(g.row, grid->Row()) << "the selection stays";
        EXPECT_EQ(g.rowSel, grid->RowSel());

        messages.Expect(first == last ? kDeleteOne : kDeleteMany, kit::MsgAnswer::Yes);
        ClickOn(p.W<QPushButton>("F13delete"));
        EXPECT_TRUE(messages.AllShown());
        QStringList left;
        // Lists the keys that should survive: all of Bob's odd ones and Ann's outside the block.
        // For rows 2 to 4, keys 4, 6 and 8 go.
        for (int k = 1; k <= 12; ++k)
            if (k % 2 || k / 2 < first || k / 2 > last) left << QString::number(k);
        EXPECT_EQ(left, KeyList(p.Rows(kAllEntries)));
        EXPECT_EQ(p.Rows(kAllEntries), EntriesInMemory(p));
        // Ann's six entries less the block, plus the header row: 6 - 3 + 1 = 4 for rows 2 to 4.
        EXPECT_EQ(6 - (last - first + 1) + 1, grid->Rows());
    }
}

// A delete whose row the file does not delete (a trigger that skips it) deletes none of the entries selected,
// says so, and the entries in memory still hold what the file holds.
TEST_F(EntryList, AnEntryTheFileDoesNotDeleteKeepsEveryEntryAndSaysSo) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    for (int id = 1; id <= 5; ++id) AddEntry(p.UserDb(), id, 1, 1, {id, 10, 20, 30, 40, 49});
    // RAISE(IGNORE) skips the row without any SQLite error, so the failure can be noticed only by
    // finding that nothing was deleted. The reason shown is therefore the program's own text and
    // not one from the trigger.
    Exec(p.UserDb(),
         "CREATE TRIGGER skip4 BEFORE DELETE ON entries WHEN old.EntryId = 4 BEGIN SELECT RAISE(IGNORE); END");
    ScriptedMessages messages;
    Open();
    DragGridRows(Grid(), 2, 4);
    messages.Expect(kDeleteMany, kit::MsgAnswer::Yes)
        .Expect(kNotDeleted + "\r\nThe database did not delete the record from entries.");
    ClickOn(Button("F13delete"));
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5"}), KeyList(Keys()));
    EXPECT_EQ(p.Rows(kAllEntries), EntriesInMemory(p));
    EXPECT_EQ((QStringList{"1", "2", "3", "4", "5"}), Column(0));
}

// The entries read again after the grid was filled (another program stored an entry of Ann's with a smaller
// key, so her entries moved down one): no button acts on the entry that now stands at the row's place.
TEST_F(EntryList, EntriesReadAgainSinceTheGridWasFilledAreNotActedOnThroughTheOldRows) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    for (int id = 2; id <= 4; ++id) AddEntry(p.UserDb(), id, 1, 1, {id, 10, 20, 30, 40, 49});
    ScriptedMessages messages;
    Open();
    AddEntry(p.UserDb(), 1, 1, 1, {1, 10, 20, 30, 40, 49});
    // Renews the rows in memory but not the grid. Grid row 2 still shows entry 3, while Ann's
    // second entry in memory is now 2.
    p.program.Mm().EntriesRs->Requery();
    ClickGridRow(Grid(), 2);  // entry 3
    for (const char* button : {"F13view", "F13edit"}) {
        SCOPED_TRACE(button);
        messages.Expect("An unexpected error has occured,\r\nplease try again.");
        ClickOn(Button(button));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_FALSE(p.W<QWidget>("Frame(19)")->isVisible());
        EXPECT_FALSE(p.W<QWidget>("Frame(20)")->isVisible());
    }
    // The plain click starts the selection anew at row 2, and the click with Shift extends it to
    // row 3.
    ClickGridRow(Grid(), 2);
    ClickGridRow(Grid(), 3, Qt::ShiftModifier);  // entries 3 and 4
    messages.Expect(kDeleteMany, kit::MsgAnswer::Yes)
        .Expect(kNotDeleted + "\r\nAn entry selected is no longer stored as the list shows it.");
    ClickOn(Button("F13delete"));
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ((QStringList{"1", "2", "3", "4"}), KeyList(Keys()));
    EXPECT_EQ(p.Rows(kAllEntries), EntriesInMemory(p));
    // The refused delete refills the list too, which is why entry 1 appears in it for the first
    // time.
    EXPECT_EQ((QStringList{"1", "2", "3", "4"}), Column(0)) << "the list shows what the file holds";
}

// Keys beyond the whole numbers a double holds exactly: the key the grid shows is read back exactly, and the
// delete takes that entry and no other.
TEST_F(EntryList, KeysBeyondTwoToTheFiftyThirdDeleteExactlyTheEntrySelected) {
    // As doubles, 2^53 and 2^53 + 1 are the same number, so a key passed through a double would
    // match the wrong entry. The third key, 9223372036854775800, would round up to 2^63, beyond
    // the qint64 range.
    const qint64 k53 = qint64(1) << 53, top = std::numeric_limits<qint64>::max() - 7;
    AddUser(p.UserDb(), 1, "Ann", 10);
    // The remainder keeps the first ball between 1 and 7 however large the key is; the three
    // entries get 5, 6 and 1.
    for (const qint64 key : {k53, k53 + 1, top})
        Exec(p.UserDb(),
             QStringLiteral("INSERT INTO entries VALUES (%1, 1, 1, %2, 10, 20, 30, 40, 49, 1, 0, 0, 0, 0, 0, 0)")
                 .arg(key)
                 .arg(key % 7 + 1));
    ScriptedMessages messages;
    Open();
    ASSERT_EQ((QStringList{QString::number(k53), QString::number(k53 + 1), QString::number(top)}), Column(0));
    // One delete: the grid row to click and the keys that should be left afterwards.
    struct Step {
        int row;
        QStringList left;
    };
    // The steps build on each other. Row 2 is first 2^53 + 1; once that has gone, row 2 is the
    // largest key, and the last step empties the table.
    for (const Step& s :
         {Step{2, {QString::number(k53), QString::number(top)}}, Step{2, {QString::number(k53)}}, Step{1, {}}}) {
        ClickGridRow(Grid(), s.row);
        messages.Expect(kDeleteOne, kit::MsgAnswer::Yes);
        ClickOn(Button("F13delete"));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(s.left, KeyList(Keys()));
        EXPECT_EQ(p.Rows(kAllEntries), EntriesInMemory(p));
    }
}

// An entries table made elsewhere, whose EntryId is no key: a null, 2 beside 2.5, a repeated 7. Ann's main
// entries in table order: null, 2, 2.5, 7 (balls from 4), 7 (balls from 5); each delete takes exactly the rows
// selected.
TEST(EntryListOddKeys, InATableWhoseEntryIdIsNoKeyADeleteTakesExactlyTheRowsSelected) {
    // The grid rows where the selection starts and ends; from is the larger in the case that drags
    // upwards.
    struct Case {
        int from, to;
        std::vector<int> gone;  // Ball1 of the entries deleted
    };
    const Case cases[] = {{4, 4, {4}}, {5, 5, {5}}, {1, 1, {1}}, {2, 3, {2, 3}}, {5, 4, {4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EntriesProgram p;
        QString table = store::schema::CreateStatementOf(store::schema::entries);
        // Without INTEGER PRIMARY KEY the column is no longer SQLite's row id, so it accepts
        // nulls, fractions and repeated values. The table is replaced before the program starts.
        table.replace("EntryId INTEGER PRIMARY KEY", "EntryId NUMERIC");
        Exec(p.UserDb(), "DROP TABLE entries; " + table);
        AddUser(p.UserDb(), 1, "Ann", 20);
        // Inserted out of order, with first balls chosen so that each equals the grid row its
        // entry should land on. The ball then identifies an entry where the key cannot, as with
        // the two sevens.
        const char* keys[] = {"7", "NULL", "2.5", "7", "2"};
        const int firstBall[] = {4, 1, 3, 5, 2};
        for (int k = 0; k < 5; ++k)
            Exec(p.UserDb(),
                 QStringLiteral("INSERT INTO entries VALUES (%1, 1, 1, %2, 10, 20, 30, 40, 49, 1, 0, 0, 0, 0, 0, 0)")
                     .arg(QLatin1String(keys[k]))
                     .arg(firstBall[k]));
        ScriptedMessages messages;
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenYourEntries(3);
        auto* grid = p.W<kit::Grid>("F13grid");
        ASSERT_EQ(6, grid->Rows()) << "the file opens and lists every entry";
        QStringList balls;
        for (int r = 1; r <= 5; ++r) balls << grid->CellText(r, 2);
        ASSERT_EQ((QStringList{"1", "2", "3", "4", "5"}), balls);

        // quote() writes a null as NULL, so it cannot be confused with an empty text. Ordering by
        // the first ball gives a definite order, since no two entries share one.
        const char* byBalls = "SELECT quote(EntryId), * FROM entries ORDER BY Ball1";
        std::vector<QStringList> expected = p.Rows(byBalls);
        for (int ball : c.gone)
            std::erase_if(expected, [&](const QStringList& r) { return r[4] == QString::number(ball); });
        if (c.from == c.to)
            ClickGridRow(grid, c.from);
        else
            DragGridRows(grid, c.from, c.to);
        messages.Expect(c.from == c.to ? kDeleteOne : kDeleteMany, kit::MsgAnswer::Yes);
        ClickOn(p.W<QPushButton>("F13delete"));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(expected, p.Rows(byBalls));
        std::vector<QStringList> file = p.Rows(kAllEntries), memory = EntriesInMemory(p);
        // Ordering by EntryId leaves the order of the two sevens open, so both sides are sorted
        // before they are compared.
        std::sort(file.begin(), file.end());
        std::sort(memory.begin(), memory.end());
        EXPECT_EQ(file, memory);
        EXPECT_EQ(int(expected.size()) + 1, grid->Rows());
    }
}

TEST_F(EntryList, TheControlsWithoutCaptionsAreNamedAndTheTabOrderRunsAsOnTheScreen) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddEntry(p.UserDb(), 1, 1, 1, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    Open();
    EXPECT_EQ("User", Users()->accessibleName());
    EXPECT_EQ("Entries", Grid()->accessibleName());
    EXPECT_FALSE(Users()->isEditable());
    // No caption is cut: the options and the no-entries label are as wide as their text needs.
    for (QWidget* w : {static_cast<QWidget*>(Option("F13typemain")), static_cast<QWidget*>(Option("F13typethunder")),
                       static_cast<QWidget*>(NoEntries())})
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
    EXPECT_FALSE(NoEntries()->wordWrap()) << "one line";
    QWidget* order[] = {
        Grid(), Users(), Button("F13view"), Button("F13edit"), Button("F13delete"), Option("F13typemain")};
    // Focus is set explicitly before each Tab, so a wrong step fails on its own and does not shift
    // the ones after it.
    for (size_t k = 1; k < std::size(order); ++k) {
        order[k - 1]->setFocus();
        Press(Qt::Key_Tab);
        EXPECT_EQ(order[k], QApplication::focusWidget()) << k;
    }
    // Tab reaches only the chosen one of the two options; "Thunderball" follows "Main".
    EXPECT_EQ(Option("F13typethunder"), Option("F13typemain")->nextInFocusChain());
}

}  // namespace
