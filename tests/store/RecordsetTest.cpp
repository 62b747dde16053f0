/*
 * Drives record sets over database files in a temporary folder and compares what they hold in
 * memory with what Query reads from the same file. Rows mostly go in through Exec before the
 * Database is opened; the record set then moves, edits or deletes, and the file is read back.
 * Short move strings drive the walk test through Apply, and State reports where the walk ended.
 * The later tests pair the table ukmain with the query ukmainlist, which keeps its rows until
 * Requery, and look up the table row behind a list row. Refused, skipped or widened writes are
 * provoked with triggers added to the file.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "store/Database.h"
#include "store/Keys.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Sql.h"
#include "store/StoreError.h"
#include "store/Walks.h"
#include "support/Gestures.h"
#include "support/Harness.h"
#include "support/StoredRows.h"

using namespace store;
using namespace testing_support;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and rows
// written by one test never reach another.
class RecordsetTest : public ::testing::Test {
protected:
    // MakeDataFolder has to come first: the helpers below insert into and open tables that nothing
    // in this fixture creates.
    void SetUp() override {
        MakeDataFolder(dir.Path());
        userPath = dir.File("userdata.kdm");
        drawPath = dir.File("drawdata.kdm");
    }
    // One argument fills all three places, so key, name and limit follow from each other:
    // AddUsers(2) adds (1, 'user1', 1) and (2, 'user2', 2). Tests rely on this to predict values.
    void AddUsers(int n) {
        for (int i = 1; i <= n; ++i)
            Exec(userPath, QStringLiteral("INSERT INTO users VALUES (%1, 'user%1', %1)").arg(i));
    }
    std::unique_ptr<Database> OpenUsers() { return Database::Open(userPath, QString()); }
    // Unlike the users file, the draw file is opened with a password part in its connect text.
    std::unique_ptr<Database> OpenDraws() { return Database::Open(drawPath, ";pwd=" + TestPassword); }

    // Tests keep their Database in a local variable, which is destroyed before the fixture and so
    // before this folder.
    TempCurrentDir dir;
    QString userPath, drawPath;
};

// What a record set shows after a series of moves.
struct WalkCase {
    // An empty string makes no move and shows where a new record set stands. A signed step takes
    // exactly one digit.
    const char* moves;   // F first, L last, N next, P previous, D delete, +k / -k Move(k)
    // An empty set stands at both ends and is written "BOF+EOF".
    const char* expect;  // "BOF", "EOF" or the key of the current row
};

// Carries out the moves from left to right on one record set, so each starts where the last one
// ended: "L-2" on three rows goes to key 3 and then back two, to key 1.
void Apply(Recordset& rs, const std::string& moves) {
    for (size_t i = 0; i < moves.size(); ++i) {
        switch (moves[i]) {
            case 'F': rs.MoveFirst(); break;
            case 'L': rs.MoveLast(); break;
            case 'N': rs.MoveNext(); break;
            case 'P': rs.MovePrevious(); break;
            case 'D': rs.Delete(); break;
            case '+':
            case '-': {
                // The character after the sign must be a digit; '2' - '0' gives 2.
                const int n = moves[i + 1] - '0';
                rs.Move(moves[i] == '+' ? n : -n);
                // Steps over the digit, which belongs to the sign just handled.
                ++i;
                break;
            }
            // An unknown letter makes no move and reports nothing, so a mistyped case shows up
            // only through its expected position.
            default: break;
        }
    }
}

// Both ends are tested before the key is read, because Fields throws when there is no current row.
// The empty set has to be told apart inside the BOF branch, as it answers true to both tests.
std::string State(const Recordset& rs) {
    if (rs.IsBOF()) return rs.IsEOF() ? "BOF+EOF" : "BOF";
    if (rs.IsEOF()) return "EOF";
    return rs.Fields(0).toString().toStdString();
}

TEST_F(RecordsetTest, MovesOverThreeRowsAsTheWalksExpect) {
    // For example "FNDP" goes to key 1, then 2, deletes 2 and steps back to 1, while "FNDN" from
    // the same gap steps on to 3. The row after a deleted one must be neither skipped nor visited
    // twice.
    const WalkCase cases[] = {
        {"", "1"},  // a new record set stands on its first row
        {"FNN", "3"},
        {"FNNN", "EOF"},
        {"FNNNN", "EOF"},  // EOF stays EOF
        {"L", "3"},
        {"FP", "BOF"},
        {"FPP", "BOF"},
        {"FPN", "1"},
        {"F+0", "1"},
        {"F+1", "2"},
        {"F+2", "3"},
        {"F+3", "EOF"},
        {"F+5", "EOF"},
        {"L-2", "1"},
        {"L-3", "BOF"},
        {"FNNNP", "3"},
        {"FDN", "2"},  // deleting inside a walk: MoveNext reaches the row after the
                       // deleted one
        {"FNDN", "3"},
        {"LDN", "EOF"},
        {"FNDP", "1"},
        {"FDNDNDN", "BOF+EOF"},  // a walk that deletes every row
                                 // ends on an empty set
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.moves);
        // Each case gets new files, since a D in one walk would leave fewer than three rows for
        // the next.
        TempCurrentDir fresh;
        MakeDataFolder(fresh.Path());
        const QString path = fresh.File("userdata.kdm");
        for (int i = 1; i <= 3; ++i) Exec(path, QStringLiteral("INSERT INTO users VALUES (%1, 'u%1', 0)").arg(i));
        auto db = Database::Open(path, QString());
        auto rs = db->OpenRecordset("users");
        Apply(*rs, c.moves);
        EXPECT_EQ(c.expect, State(*rs));
    }
}

// With keys 1 to 5 the loop deletes 1, 3 and 5. MoveNext after a delete must land on the direct
// neighbour, or an even key would go unvisited and the pattern would break.
TEST_F(RecordsetTest, DeleteInsideAWalkRemovesExactlyTheChosenRowsFromTheFile) {
    AddUsers(5);
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    // MoveFirst is allowed here without a test because AddUsers has put rows in; on an empty table
    // it throws.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        if (rs->Fields(0).toInt() % 2 == 1) rs->Delete();
    EXPECT_EQ(2, rs->RecordCount());
    EXPECT_EQ((std::vector<QStringList>{{"2"}, {"4"}}), Query(userPath, "SELECT UserId FROM users ORDER BY 1"));
}

// MoveFirst and MoveLast throw on an empty set but MoveNext does not, so code that begins a walk
// with MoveFirst must know that there is a row.
TEST_F(RecordsetTest, AnEmptyTableIsAtBothEndsAndRefusesMoveFirstAndReading) {
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    EXPECT_TRUE(rs->IsBOF());
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_THROW(rs->MoveFirst(), StoreError);
    EXPECT_THROW(rs->MoveLast(), StoreError);
    EXPECT_THROW(rs->Fields(0), StoreError);
    rs->MoveNext();  // a walk that does not test first ends at once
    EXPECT_TRUE(rs->IsEOF());
}

TEST_F(RecordsetTest, AddNewUpdateWritesTheRowAndKeepsKeyOrder) {
    AddUsers(2);
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    // Moves off the first row, so that a set which merely jumped back to its start after Update
    // would be noticed.
    rs->MoveNext();  // on key 2
    rs->AddNew();
    rs->SetField(0, 3);
    rs->SetField(1, "Ann");
    rs->SetField(2, 2.5);
    rs->Update();
    EXPECT_EQ(2, rs->Fields(0).toInt()) << "the row that was current stays current";
    // The new row is last because its key, 3, is the largest.
    rs->MoveLast();
    EXPECT_EQ(3, rs->Fields(0).toInt());
    EXPECT_EQ("Ann", rs->Fields(1).toString());
    EXPECT_DOUBLE_EQ(2.5, rs->Fields(2).toDouble());
    // Reads the file as well, since the checks above would also pass for a row held only in
    // memory.
    EXPECT_EQ((std::vector<QStringList>{{"3", "Ann", "2.5"}}),
              Query(userPath, "SELECT UserId, UserName, EntryLimit FROM users WHERE UserId = 3"));
}

// Only column 1 is set between Edit and Update, so the limit of row 2 and both neighbouring rows
// must come through untouched.
TEST_F(RecordsetTest, EditUpdateChangesOnlyTheSetColumnsAndStaysOnTheRow) {
    AddUsers(3);
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    rs->MoveNext();
    rs->Edit();
    rs->SetField(1, "Renamed");
    rs->Update();
    EXPECT_EQ(2, rs->Fields(0).toInt());
    EXPECT_EQ("Renamed", rs->Fields(1).toString());
    // The limits were inserted as whole numbers but read back as 1.0, 2.0 and 3.0.
    EXPECT_EQ((std::vector<QStringList>{{"user1", "1.0"}, {"Renamed", "2.0"}, {"user3", "3.0"}}),
              Query(userPath, "SELECT UserName, EntryLimit FROM users ORDER BY UserId"));
}

// The ball texts are chosen so that any conversion would show: "07" would lose its zero as a
// number, "7a" is no number, and " 5" would lose its space if trimmed.
TEST_F(RecordsetTest, TextIsStoredExactlyAsGivenAndDatesAsIsoText) {
    auto db = OpenDraws();
    auto rs = db->OpenRecordset("ukmain");
    rs->AddNew();
    rs->SetField(0, 1);
    rs->SetField(1, QDate(2015, 10, 7));
    rs->SetField(2, "Wed");
    const char* balls[] = {"07", "7a", "12", "23", "40", "49", " 5"};
    // Fills columns 3 to 9: i = 0 sets Ball1 to "07", and i = 6 sets Bonus to " 5".
    for (int i = 0; i < 7; ++i) rs->SetField(3 + i, balls[i]);
    rs->SetField(10, "");
    rs->SetField(11, "");
    rs->Update();
    EXPECT_EQ((std::vector<QStringList>{{"2015-10-07", "07", "7a", " 5", "", ""}}),
              Query(drawPath, "SELECT Date, Ball1, Ball2, Bonus, Machine, BallSet FROM ukmain"));
    // The set was empty before the add, so the test moves to the new row instead of relying on
    // where Update leaves it.
    rs->MoveFirst();
    // The column holds the text 2015-10-07, and toDate has to turn it back into the same day.
    EXPECT_EQ(QDate(2015, 10, 7), rs->Fields("Date").toDate());
    EXPECT_EQ("Wed", rs->Fields("Day").toString());
}

TEST_F(RecordsetTest, RequeryShowsChangesMadeToTheTable) {
    auto db = OpenDraws();
    auto table = db->OpenRecordset("ukmain");
    auto list = db->OpenRecordset("ukmainlist");
    EXPECT_TRUE(list->IsBOF() && list->IsEOF());
    // Key order and date order differ on purpose: by date, newest first, the keys must come out as
    // 2, 1, 3, which neither rising nor falling keys would give.
    for (auto [key, date] :
         {std::pair{1, QDate(2015, 10, 3)}, std::pair{2, QDate(2015, 10, 7)}, std::pair{3, QDate(2015, 9, 30)}}) {
        table->AddNew();
        table->SetField(0, key);
        table->SetField(1, date);
        table->SetField(2, "Sat");
        table->Update();
    }
    EXPECT_TRUE(list->IsBOF() && list->IsEOF()) << "a query shows a change only when it is re-queried";
    // Reads the three rows in and leaves the list on its first row, which the next checks use
    // without a MoveFirst.
    list->Requery();
    ASSERT_EQ(3, list->RecordCount());
    EXPECT_EQ(2, list->Fields(0).toInt()) << "the newest draw comes first";
    list->MoveNext();
    EXPECT_EQ(1, list->Fields(0).toInt());
    list->MoveNext();
    EXPECT_EQ(3, list->Fields(0).toInt());
    // A change made by another program shows after a re-query too.
    Exec(drawPath, "INSERT INTO ukmain (DrawId, Date, Day) VALUES (4, '2016-01-02', 'Sat')");
    // Draw 4 is dated later than the other three, so it must now head the list.
    list->Requery();
    EXPECT_EQ(4, list->Fields(0).toInt());
}

// Draws 1 and 2 share a date, so the date alone does not fix their order; the higher key goes
// first, giving 2, 1, 3.
TEST_F(RecordsetTest, TwoDrawsOfOneDateBothShowInTheListTheLaterAddedFirst) {
    Exec(drawPath, "INSERT INTO ukmain (DrawId, Date, Day) VALUES (1, '2015-10-07', 'Wed'), "
                   "(2, '2015-10-07', 'Wed'), (3, '2015-10-03', 'Sat')");
    auto db = OpenDraws();
    auto list = db->OpenRecordset("ukmainlist");
    std::vector<int> keys;
    for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) keys.push_back(list->Fields(0).toInt());
    EXPECT_EQ((std::vector<int>{2, 1, 3}), keys);
}

// The new key is one more than the largest key present, not a counter that remembers: after 1, 2
// and 3 it is 4, and once 3 is deleted it is 3 again.
TEST_F(RecordsetTest, TheKeyRuleGivesOneForAnEmptyTableAndReusesADeletedLargestKey) {
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    EXPECT_EQ(1, NewKey(*rs));
    for (int i = 0; i < 3; ++i) {
        // Asked for again on each pass so that it counts the rows added before it, giving 1, 2 and
        // 3 in turn.
        const qint64 key = NewKey(*rs);
        rs->AddNew();
        rs->SetField(0, key);
        rs->SetField(1, QStringLiteral("u%1").arg(key));
        rs->Update();
    }
    EXPECT_EQ(4, NewKey(*rs));
    // Rows stand in key order, so the last one holds the largest key.
    rs->MoveLast();
    rs->Delete();
    EXPECT_EQ(3, NewKey(*rs));
}

TEST_F(RecordsetTest, AfterTheLargestKeyThereIsNoNewKey) {
    // This key is one below the largest qint64, which leaves room for exactly one more row.
    Exec(userPath, "INSERT INTO users VALUES (9223372036854775806, 'Last but one', 1)");
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    const qint64 key = NewKey(*rs);
    EXPECT_EQ(std::numeric_limits<qint64>::max(), key);
    rs->AddNew();
    rs->SetField(0, key);
    rs->SetField(1, QStringLiteral("Last"));
    rs->Update();
    // A try block is used instead of EXPECT_THROW because the message is checked too; FAIL covers
    // the case where nothing is thrown.
    try {
        NewKey(*rs);
        FAIL() << "a key after the largest one";
    } catch (const StoreError& e) {
        EXPECT_EQ("No record can be added to users: its last record has the largest key there is.", e.Message());
    }
    EXPECT_EQ(2, rs->RecordCount());
}

// NewKeys returns the first key of an unbroken run of the given length, and refuses the whole run
// if its last key would not fit.
TEST_F(RecordsetTest, TheKeysOfABatchAllFitUpToTheLargestKeyOrThereAreNone) {
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    EXPECT_EQ(1, NewKeys(*rs, 5)) << "an empty table";
    // The record set is released before its database, and both before Exec writes, so the reopened
    // set reads the new row.
    rs.reset();
    db.reset();
    const qint64 largest = std::numeric_limits<qint64>::max();
    // This key is the largest qint64 less 3, so exactly three keys are left: largest - 2, largest
    // - 1 and largest.
    Exec(userPath, "INSERT INTO users VALUES (9223372036854775804, 'Near the end', 1)");
    db = OpenUsers();
    rs = db->OpenRecordset("users");
    EXPECT_EQ(largest - 2, NewKeys(*rs, 3)) << "the last of the three is the largest key";
    // Four is the first count that does not fit. The largest count checks the arithmetic itself,
    // since adding it to the last key would overflow a qint64.
    for (const qint64 count : {qint64(4), qint64(10), largest}) {
        SCOPED_TRACE(count);
        try {
            NewKeys(*rs, count);
            FAIL() << "keys after the largest one";
        } catch (const StoreError& e) {
            EXPECT_EQ("No record can be added to users: its last record has the largest key there is.", e.Message());
        }
    }
    // Asking for keys only works them out; neither the successful call nor the refused ones add a
    // row.
    EXPECT_EQ(1, rs->RecordCount());
    EXPECT_EQ((std::vector<QStringList>{{"9223372036854775804"}}), Query(userPath, "SELECT UserId FROM users"));
}

TEST_F(RecordsetTest, AWriteTheDatabaseRefusesLeavesMemoryAndFileAsTheyWere) {
    AddUsers(2);
    Exec(userPath, "CREATE TRIGGER no_add BEFORE INSERT ON users BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                   "CREATE TRIGGER no_change BEFORE UPDATE ON users BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                   "CREATE TRIGGER no_delete BEFORE DELETE ON users BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Taken after the triggers are in place and before the database is opened, so the later
    // comparison covers only what the record set did.
    const QByteArray before = FileBytes(userPath);
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    rs->AddNew();
    rs->SetField(0, 3);
    rs->SetField(1, "New");
    // The row was already filled in when the insert is refused, so Update has to discard it and
    // return to the row that was current.
    EXPECT_THROW(rs->Update(), StoreError);
    EXPECT_EQ(2, rs->RecordCount());
    EXPECT_EQ("user1", rs->Fields(1).toString()) << "the pending row is dropped";

    // Starts an edit straight after the failed add, which works only if that failure left no
    // pending row behind.
    rs->Edit();
    rs->SetField(1, "Changed");
    EXPECT_THROW(rs->Update(), StoreError);
    EXPECT_EQ("user1", rs->Fields(1).toString());

    EXPECT_THROW(rs->Delete(), StoreError);
    EXPECT_EQ(2, rs->RecordCount());
    EXPECT_EQ("user1", rs->Fields(1).toString());
    // Closes the connection before the bytes are compared, so the file is read as the connection
    // leaves it.
    db->Close();
    EXPECT_EQ(before, FileBytes(userPath));
}

// The entries of user 1, rows 1 and 3, are deleted without trouble before the trigger refuses the
// user. Undoing this must restore the rows in memory as well as those in the file.
TEST_F(RecordsetTest, ATransactionThatFailsPutsEveryRowBack) {
    AddUsers(2);
    Exec(userPath, "INSERT INTO entries (EntryId, UserId, DrawType) VALUES (1, 1, 1), (2, 2, 1), (3, 1, 2);"
                   "CREATE TRIGGER keep_user BEFORE DELETE ON users BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto db = OpenUsers();
    auto users = db->OpenRecordset("users");
    auto entries = db->OpenRecordset("entries");
    try {
        // Lives inside the try block so that the exception destroys it before Commit is reached,
        // and that is what rolls the work back.
        Transaction t(*db);
        for (entries->MoveFirst(); !entries->IsEOF(); entries->MoveNext())
            if (entries->Fields(1).toInt() == 1) entries->Delete();
        users->MoveFirst();
        users->Delete();
        t.Commit();
        FAIL() << "the delete should have been refused";
    } catch (const StoreError&) {
    }
    // Only one entry was left in memory when the exception came; the count must be back at 3
    // without a Requery.
    EXPECT_EQ(3, entries->RecordCount());
    EXPECT_EQ(2, users->RecordCount());
    EXPECT_EQ((std::vector<QStringList>{{"3"}}), Query(userPath, "SELECT count(*) FROM entries"));
}

TEST_F(RecordsetTest, AQueryCannotBeWritten) {
    // With a current row present, the refusals below cannot be put down to an empty set.
    Exec(drawPath, "INSERT INTO ukmain (DrawId, Date, Day) VALUES (1, '2015-10-07', 'Wed')");
    auto db = OpenDraws();
    auto list = db->OpenRecordset("ukmainlist");
    EXPECT_THROW(list->AddNew(), StoreError);
    EXPECT_THROW(list->Edit(), StoreError);
    EXPECT_THROW(list->Delete(), StoreError);
}

// The record set object outlives the connection it reads from, so after Close it must say that it
// is not open and throw when used.
TEST_F(RecordsetTest, ClosingTheDatabaseEndsItsRecordSets) {
    AddUsers(1);
    auto db = OpenUsers();
    auto rs = db->OpenRecordset("users");
    db->Close();
    EXPECT_FALSE(rs->IsOpen());
    EXPECT_THROW(rs->MoveFirst(), StoreError);
    EXPECT_THROW(db->OpenRecordset("users"), StoreError);
}

}  // namespace

namespace {

// A list query read again after writes to its table shows what the file's query shows, whatever the writes
// were: the list catches up with rows deleted through the record sets, and reads itself again otherwise.
struct ListFile {
    // The month is id % 6 + 1, so each date is shared by two draws: 1 and 7 both fall on
    // 2015-02-07. The lists compared later therefore also depend on how equal dates are ordered.
    ListFile() {
        MakeDataFolder(dir.Path());
        for (int id = 1; id <= 12; ++id)
            Exec(DrawPath(), QStringLiteral("INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES (%1, '2015-%2-07', "
                                            "'Wed', '%3')")
                                 .arg(id)
                                 .arg((id % 6) + 1, 2, 10, QChar('0'))
                                 .arg(id));
    }
    QString DrawPath() const { return dir.File("drawdata.kdm"); }
    // Kept apart from the constructor so that a test can change the file, for instance its view,
    // before anything is read.
    void Open() {
        db = Database::Open(DrawPath(), ";pwd=" + TestPassword);
        table = db->OpenRecordset("ukmain");
        list = db->OpenRecordset("ukmainlist");
    }
    // The list's rows as the record set holds them, and as the file's query gives them.
    std::vector<QStringList> Held() {
        // The walk leaves the list at EOF, so a check of where Requery put it must come before
        // this call. The list must hold a row, or MoveFirst throws.
        std::vector<QStringList> rows;
        for (list->MoveFirst(); !list->IsEOF(); list->MoveNext())
            rows.push_back({list->Fields(MainCol::DrawId).toString(), list->Fields(MainCol::Ball1).toString()});
        return rows;
    }
    // No ORDER BY is added, because the order given by the view is part of what is compared.
    std::vector<QStringList> InTheFile() { return Query(DrawPath(), "SELECT DrawId, Ball1 FROM ukmainlist"); }
    void DeleteKeys(std::initializer_list<qint64> keys) {
        for (qint64 k : keys) {
            // Finding the draw also makes it the current row, which is the one Delete removes. A
            // key that is not found fails the test and ends this function, but not its caller.
            ASSERT_TRUE(FindDrawById(*table, k));
            table->Delete();
        }
    }

    // Members are destroyed in reverse order, so the record sets go before db, and db before the
    // folder.
    TempCurrentDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> table, list;
};

TEST(ListRequeryTest, AfterDeletesThroughTheTableTheListShowsWhatTheFileShowsAndStandsOnItsFirstRow) {
    ListFile f;
    f.Open();
    ASSERT_TRUE(f.db->ListMatchesItsTable(schema::ukmainlist)) << "the files the program makes are its own";
    f.DeleteKeys({3, 12, 7});
    // Moves away from the first row so that standing there afterwards can only be the work of
    // Requery.
    f.list->MoveLast();
    f.list->Requery();
    ASSERT_FALSE(f.list->IsBOF());
    EXPECT_EQ(f.InTheFile().front()[0], f.list->Fields(MainCol::DrawId).toString()) << "on the first row";
    EXPECT_EQ(f.InTheFile(), f.Held());
    EXPECT_EQ(9, f.list->RecordCount());
}

// Writes after which the list must read the file again to be right.
struct OtherWrite {
    const char* what;
    // Called after Open, when the list already holds the twelve rows that the write makes out of
    // date.
    std::function<void(ListFile&)> write;
};

TEST(ListRequeryTest, AnyOtherChangeIsReadFromTheFile) {
    const OtherWrite writes[] = {
        {"a row added through the table",
         [](ListFile& f) {
             // Dated after all the others, this draw belongs at the top of the list, where merely
             // dropping deleted rows would not put it.
             f.table->AddNew();
             f.table->SetField(MainCol::DrawId, 40);
             f.table->SetField(MainCol::Date, QDate(2016, 1, 2));
             f.table->SetField(MainCol::Day, "Sat");
             f.table->Update();
         }},
        {"a row edited through the table",
         [](ListFile& f) {
             ASSERT_TRUE(FindDrawById(*f.table, 5));
             f.table->Edit();
             f.table->SetField(MainCol::Ball1, "49");
             f.table->Update();
         }},
        {"a delete whose trigger changes another row",
         [](ListFile& f) {
             // Made through the program's own connection, so that only the count of changed rows tells.
             Execute(f.db->Handle(), "CREATE TRIGGER mark AFTER DELETE ON ukmain BEGIN "
                                     "UPDATE ukmain SET Ball1 = 'x' WHERE DrawId = 1; END");
             // One delete changes two rows: draw 4 goes and the trigger sets Ball1 of draw 1 to x.
             // A list that only dropped draw 4 would still show 1 there.
             f.DeleteKeys({4});
         }},
        {"another program's change", [](ListFile& f) { Exec(f.DrawPath(), "DELETE FROM ukmain WHERE DrawId = 2"); }},
        {"deletes rolled back",
         [](ListFile& f) {
             // Never committed, so the deletes are undone when the lambda ends. The list must then
             // show draws 6 and 8 again although both were deleted through the table.
             Transaction transaction(*f.db);
             f.DeleteKeys({6, 8});
         }},
    };
    for (const OtherWrite& w : writes) {
        SCOPED_TRACE(w.what);
        // Each write gets its own file, as some of them add a trigger or remove rows for good.
        ListFile f;
        f.Open();
        w.write(f);
        f.list->Requery();
        EXPECT_EQ(f.InTheFile(), f.Held());
    }
}

TEST(ListRequeryTest, AListQueryOtherThanTheProgramsOwnIsAlwaysReadFromTheFile) {
    ListFile f;
    // The same rows and columns, oldest first.
    Exec(f.DrawPath(), "DROP VIEW ukmainlist");
    // Replaced before Open, so the list is read in this order from the start. Catching up by the
    // usual newest-first rule would give the wrong order.
    Exec(f.DrawPath(), "CREATE VIEW ukmainlist AS SELECT DrawId, Date, Day, Ball1, Ball2, Ball3, Ball4, Ball5, "
                       "Ball6, Bonus, Machine, BallSet FROM ukmain ORDER BY Date, DrawId");
    f.Open();
    EXPECT_FALSE(f.db->ListMatchesItsTable(schema::ukmainlist));
    f.DeleteKeys({9});
    f.list->Requery();
    EXPECT_EQ(f.InTheFile(), f.Held());
}

// A delete that the file does not carry out (a trigger skips the row) is refused: the row stays in memory as it
// stays in the file, and nothing says it went.
TEST_F(RecordsetTest, ADeleteTheFileDoesNotCarryOutThrowsAndTheRowStays) {
    AddUsers(3);
    // RAISE(IGNORE) skips the row without an error, so the statement succeeds with no row deleted.
    // The record set has to notice that by itself.
    Exec(userPath, "CREATE TRIGGER skip2 BEFORE DELETE ON users WHEN old.UserId = 2 BEGIN SELECT RAISE(IGNORE); END");
    auto db = OpenUsers();
    auto users = db->OpenRecordset("users");
    ASSERT_TRUE(FindUserById(*users, 2));
    EXPECT_THROW(users->Delete(), StoreError);
    // RecordsetRows gives every column, so each row is cut to its first two to match the query.
    EXPECT_EQ(Query(userPath, "SELECT UserId, UserName FROM users ORDER BY UserId"), ([&] {
                  std::vector<QStringList> rows;
                  for (const QStringList& r : RecordsetRows(*users, UserCol::Count)) rows.push_back(r.mid(0, 2));
                  return rows;
              }()));
    // After the refusal the same record set must still be able to delete a row that the trigger
    // lets through.
    ASSERT_TRUE(FindUserById(*users, 3));
    users->Delete();
    EXPECT_EQ(2, users->RecordCount());
    EXPECT_EQ(2u, Query(userPath, "SELECT UserId FROM users").size());
}

// A whole-number column holds what the file holds: a fraction stays a fraction, the largest keys stay exact.
TEST_F(RecordsetTest, WholeNumberColumnsReadBackExactlyWhatTheFileHolds) {
    QString table = schema::CreateStatementOf(schema::entries);
    // An INTEGER PRIMARY KEY column refuses 2.5 and replaces NULL with a new key. NUMERIC keeps
    // both as they are.
    table.replace("EntryId INTEGER PRIMARY KEY", "EntryId NUMERIC");
    Exec(userPath, "DROP TABLE entries; " + table);
    // A double cannot hold 2^53 + 1, so a column read through one would give the two middle keys
    // the same value. The largest key would be rounded as well.
    const qint64 k53 = qint64(1) << 53, top = std::numeric_limits<qint64>::max() - 7;
    for (const QString& key : {QString::number(k53), QString::number(k53 + 1), QString::number(top),
                               QStringLiteral("2.5"), QStringLiteral("NULL")})
        Exec(userPath,
             QStringLiteral("INSERT INTO entries (EntryId, UserId, DrawType, Ball1) VALUES (%1, 1, 1, 7)").arg(key));
    auto db = OpenUsers();
    auto entries = db->OpenRecordset("entries");
    EXPECT_EQ(Query(userPath, "SELECT * FROM entries ORDER BY EntryId"), RecordsetRows(*entries, EntryCol::Count));
    // The rows sort as NULL, 2.5, 2^53, 2^53 + 1 and top, so walking back from the end meets the
    // three whole keys first.
    entries->MoveLast();
    EXPECT_EQ(top, KeyValue(entries->Fields(0)));
    entries->MovePrevious();
    EXPECT_EQ(k53 + 1, KeyValue(entries->Fields(0)));
    entries->MovePrevious();
    EXPECT_EQ(k53, KeyValue(entries->Fields(0)));
}

// The draw a row of the list shows is found in the table by what it holds, every column, whatever the table's
// DrawId holds: a null, a repeated key, a fraction beside the whole number it rounds to.
TEST(ListedDrawTest, EachRowOfTheListFindsItsOwnRowOfTheTable) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    const QString path = dir.File("drawdata.kdm");
    QString table = schema::CreateStatementOf(schema::ukmain);
    // NUMERIC without a primary key lets the column hold nulls, repeats and fractions, so DrawId
    // no longer identifies a row.
    table.replace("DrawId INTEGER PRIMARY KEY", "DrawId NUMERIC");
    Exec(path, "DROP VIEW ukmainlist; DROP INDEX ukmain_by_date; DROP TABLE ukmain; " + table + "; " +
                   schema::CreateStatementOf(schema::ukmainlist));
    // Row d takes keys[d - 1] and the date 2015-10-0d: the two rows with key 5 differ in date and
    // ball, and 2.5 stands beside 2 and 3.
    const char* keys[] = {"NULL", "5", "5", "2.5", "2", "3", "NULL", "9007199254740993"};
    for (int d = 1; d <= 8; ++d)
        Exec(path, QStringLiteral("INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES (%1, '2015-10-0%2', 'x', '%2')")
                       .arg(QLatin1String(keys[d - 1]))
                       .arg(d));
    // Two rows alike in every column: either may be taken for the other.
    Exec(path, "INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES (5, '2015-10-02', 'x', '2')");
    auto db = Database::Open(path, ";pwd=" + TestPassword);
    auto draws = db->OpenRecordset("ukmain");
    auto list = db->OpenRecordset("ukmainlist");
    ASSERT_EQ(9, list->RecordCount());
    for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) {
        SCOPED_TRACE(list->Fields(MainCol::Date).toString().toStdString());
        ASSERT_TRUE(FindListedDraw(*draws, *list));
        // Compares all columns, since a search by key alone could return the other row with key 5
        // or with NULL.
        for (int c = 0; c < MainCol::Count; ++c) EXPECT_EQ(list->Fields(c), draws->Fields(c)) << c;
    }
    // Deleting each listed row in turn empties the table: no row is found twice, none is left out.
    for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) {
        // The list is not read again, so it still offers all nine rows while the table shrinks. Of
        // the two identical rows, the second must find the one that the first left behind.
        ASSERT_TRUE(FindListedDraw(*draws, *list));
        draws->Delete();
    }
    EXPECT_TRUE(Query(path, "SELECT * FROM ukmain").empty());
    // The list still has its rows, so the search below fails only because the table has none.
    list->MoveFirst();
    EXPECT_FALSE(FindListedDraw(*draws, *list)) << "an empty table";
}

TEST(ListedDrawTest, ARowTheTableNoLongerHoldsOrHoldsOtherwiseIsNotFound) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    const QString path = dir.File("drawdata.kdm");
    // The day is id % 28 + 1, so dates repeat from id 29 on: draws 1 and 29 both fall on
    // 2015-01-02, and a date alone does not settle which draw is meant.
    for (int id = 1; id <= 40; ++id)
        Exec(path, QStringLiteral("INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES (%1, '2015-01-%2', 'x', '%1')")
                       .arg(id)
                       .arg((id % 28) + 1, 2, 10, QChar('0')));
    auto db = Database::Open(path, ";pwd=" + TestPassword);
    auto draws = db->OpenRecordset("ukmain");
    auto list = db->OpenRecordset("ukmainlist");
    for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) {
        ASSERT_TRUE(FindListedDraw(*draws, *list));
        EXPECT_EQ(list->Fields(0), draws->Fields(0));
    }
    // Draw 17 changes and draw 23 goes, through the table; the list has not been read again.
    ASSERT_TRUE(FindDrawById(*draws, 17));
    // Draw 17 keeps its key and date but no longer its ball, so a match on the key alone would
    // wrongly find it.
    draws->Edit();
    draws->SetField(MainCol::Ball1, "49");
    draws->Update();
    ASSERT_TRUE(FindDrawById(*draws, 23));
    draws->Delete();
    for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) {
        const qint64 key = KeyValue(list->Fields(0));
        // Every other draw must still be found, including those after the gap left by draw 23.
        EXPECT_EQ(key != 17 && key != 23, FindListedDraw(*draws, *list)) << key;
    }
}

}  // namespace
