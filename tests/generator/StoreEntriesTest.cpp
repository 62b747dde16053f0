/*
 * Takes a generated batch from the grid of the generator screen through "Store Entries" and checks
 * what reaches the database. Each case writes users and entries to the file first, starts the
 * program, builds a batch, and scripts the expected messages and the day picker before the click
 * that brings them up. Expected rows are read from the grid before storing, since a successful
 * store hides it. The cases cover the spend limit, the choice of keys, and failures, after which
 * rows, limits and file must be as they were.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GeneratorTestSupport.h"
#include "store/Recordset.h"

using namespace generator_testing;

namespace {

const QString kLimitQuestion = QStringLiteral(
    "This users spend limit is to low to allow you to store these entries.\r\nDo you want to raise the spend limit.");
const QString kNotStored = QStringLiteral("These entries have NOT been stored.");
const QString kStored = QStringLiteral("The entries have been stored.");

// The order has to match the rows that Expected builds: key, user and draw type, then six balls,
// then seven days from Monday to Sunday.
const char* const kEntryColumns =
    "EntryId, UserId, DrawType, Ball1, Ball2, Ball3, Ball4, Ball5, Ball6, DrawMonday, DrawTuesday, DrawWednesday, "
    "DrawThursday, DrawFriday, DrawSaturday, DrawSunday";

// Runs one program on its own data folder. A test adds its users and entries through p, calls
// Open, and then builds and stores a batch.
class StoreEntries : public ::testing::Test {
protected:
    void Open() {
        // A failed ASSERT inside Start leaves only Start; without this wrapper the test would go
        // on with no window to click in.
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenGenerator();
        ASSERT_TRUE(p.Screen()->isVisible());
    }
    // A Key Numbers build of 12 rows for the user.
    void BuildTwelve(const QString& user) {
        p.PickUserAndType(user, "Key Numbers");
        PickFromList(p.List(2), "2 Key Numbers (12 entries)");
        // Two numbers, to agree with the "2 Key Numbers" option: the picker offers "store" only
        // when the wanted count is ticked.
        p.ChooseNumbers({7, 30});
        p.Go(messages, kKeyNumberLines);
    }
    // "Store Entries", the days ticked in the day picker, which is then stored.
    void Store(std::vector<int> days) {
        // Registered before the click, because the day picker is modal and has to be handled while
        // it is shown. Messages that follow the picker must also be expected before Store is
        // called.
        OnNextModal([days](QWidget* picker) {
            for (int d : days) ClickOn(Find<QCheckBox>(picker, QStringLiteral("check1(%1)").arg(d)));
            ClickOn(Find<QPushButton>(picker, "store"));
        });
        ClickOn(p.Button("F26store"));
        Settle(&p.Main());
    }
    // The default condition, 1, is true for each row, so the whole table is returned.
    std::vector<QStringList> Entries(const QString& where = "1") {
        return p.Rows(QStringLiteral("SELECT %1 FROM entries WHERE %2 ORDER BY EntryId").arg(kEntryColumns, where));
    }
    QString Limit(int userId) {
        return p.Rows(QStringLiteral("SELECT EntryLimit FROM users WHERE UserId = %1").arg(userId))[0][0];
    }
    // The two tables exactly as the file holds them: every value with its type.
    std::vector<QStringList> Tables() {
        // quote() and typeof() keep the stored type visible: a limit of 20 and one of 20.0 would
        // differ here, so a rewrite that changes just the type is noticed too.
        std::vector<QStringList> rows = p.Rows(
            "SELECT quote(UserId), quote(UserName), quote(EntryLimit), typeof(EntryLimit) FROM users ORDER BY rowid");
        for (QStringList& row :
             p.Rows("SELECT quote(EntryId), quote(UserId), quote(DrawType), quote(Ball1), quote(Ball6), "
                    "quote(DrawMonday), quote(DrawSunday) FROM entries ORDER BY rowid"))
            rows.push_back(row);
        return rows;
    }
    // What the grid shows, as the rows of entries are expected: user, draw type 1, the six numbers, the days.
    std::vector<QStringList> Expected(qint64 firstKey, int userId, const std::array<int, 7>& days) {
        // Call this while the grid still shows the batch. Keys count up from firstKey in grid
        // order, so 12 rows from key 12 are expected as 12 to 23.
        std::vector<QStringList> rows;
        qint64 key = firstKey;
        for (const generator::Entry& e : GridRows(p.Grid())) {
            QStringList row{QString::number(key++), QString::number(userId), "1"};
            for (int x : e) row << QString::number(x);
            for (int d : days) row << QString::number(d);
            rows.push_back(row);
        }
        return rows;
    }
    // True when the screen is back at its first step: no grid, store button or build type list,
    // and no user picked in either the list or the variables.
    bool SetUpAgain() {
        return !p.Grid()->isVisible() && !p.Button("F26store")->isVisible() && !p.List(1)->isVisible() &&
               p.List(0)->currentIndex() == -1 && p.Main().Vars().mUserId == -1;
    }

    GeneratorProgram p;
    ScriptedMessages messages;
};

TEST_F(StoreEntries, ABatchThatReachesTheLimitExactlyIsStoredWithoutAQuestion) {
    // 8 entries of Ann's plus the 12 new ones make 20, equal to her limit, and only a total above
    // the limit brings up the question.
    p.AddUser(1, "Ann", 20);
    p.AddUser(2, "Bob", 20);
    p.AddEntries(1, 1, 8);
    p.AddEntries(9, 2, 3);  // another user's entries do not count
    Open();
    BuildTwelve("Ann");
    // The last key in the table is 11, so the batch starts at 12. Days 1 and 5 count from Monday
    // as 0, so they are Tuesday and Friday.
    const std::vector<QStringList> expected = Expected(12, 1, {0, 1, 0, 0, 0, 1, 0});
    ASSERT_EQ(12u, expected.size());
    messages.Expect(kStored);
    Store({1, 5});
    EXPECT_EQ(expected, Entries("EntryId > 11"));
    EXPECT_EQ(11u, Entries("EntryId <= 11").size());
    EXPECT_EQ("20.0", Limit(1));
    EXPECT_EQ(8, p.Main().Vars().mUserEntryCount) << "the count before the store";
    EXPECT_EQ(20, p.Main().Vars().mUserLimit);
    EXPECT_TRUE(SetUpAgain());
    EXPECT_EQ((std::array<int, 7>{0, 1, 0, 0, 0, 1, 0}), p.Mm().DrawDays);
}

TEST_F(StoreEntries, TheLimitQuestionWithBothAnswers) {
    // 5 entries of each draw type plus 12 new ones make 22, two above the limit. If draw type 2
    // were left out, the total would be 17 and no question would come.
    p.AddUser(1, "Ann", 20);
    p.AddEntries(1, 1, 5, 1);
    p.AddEntries(6, 1, 5, 2);  // Thunderball entries count as well
    Open();
    BuildTwelve("Ann");
    const std::vector<QStringList> before = Tables();
    const QByteArray fileBefore = FileBytes(p.UserDb());

    messages.Expect(kLimitQuestion, kit::MsgAnswer::No).Expect(kNotStored);
    ClickOn(p.Button("F26store"));  // no day picker follows
    EXPECT_EQ(before, Tables());
    // Stronger than comparing rows: a write that left the same values behind could still change
    // the bytes of the file.
    EXPECT_EQ(fileBefore, FileBytes(p.UserDb()));
    EXPECT_TRUE(p.Grid()->isVisible()) << "the screen stays as it was";
    EXPECT_TRUE(p.Button("F26store")->isVisible());
    // Index 0 is the description box from the build, so index 1 is the limit question.
    EXPECT_EQ(kit::MsgButtons::YesNo, messages.Shown()[1].buttons);

    const std::vector<QStringList> expected = Expected(11, 1, {1, 1, 1, 1, 1, 1, 1});
    messages.Expect(kLimitQuestion, kit::MsgAnswer::Yes).Expect(kStored);
    OnNextModal([](QWidget* picker) {
        ClickOn(Find<QPushButton>(picker, "selall"));
        ClickOn(Find<QPushButton>(picker, "store"));
    });
    ClickOn(p.Button("F26store"));
    // Yes raises the limit to exactly the new total, 10 + 12 = 22.
    EXPECT_EQ("22.0", Limit(1));
    EXPECT_EQ(22, p.Main().Vars().mUserLimit);
    EXPECT_EQ(expected, Entries("EntryId > 10"));
    EXPECT_TRUE(SetUpAgain());
}

TEST_F(StoreEntries, KeysFollowTheLastEntryOfTheTable) {
    struct Case {
        int lastKey;  // 0: an empty table
        qint64 first;
    };
    // The entry with key 57 belongs to user 9, not to Dee, so this shows that the next key comes
    // from the whole table and not from the user's own entries.
    for (const Case c : {Case{0, 1}, Case{57, 58}}) {
        SCOPED_TRACE(c.lastKey);
        GeneratorProgram q;
        // A limit of 200 is far above the 20 entries of the batch, so no limit question gets in
        // the way.
        q.AddUser(4, "Dee", 200);
        if (c.lastKey) q.AddEntries(c.lastKey, 9, 1);
        ScriptedMessages m;
        ASSERT_NO_FATAL_FAILURE(q.Start());
        q.OpenGenerator();
        q.BuildWheel(m, "Dee", "12 Number Wheel (20 entries)", {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24});
        // Copied before the store, because the grid is hidden afterwards.
        const generator::EntryTable rows = GridRows(q.Grid());
        m.Expect(kStored);
        OnNextModal([](QWidget* picker) {
            ClickOn(Find<QCheckBox>(picker, "check1(6)"));
            ClickOn(Find<QPushButton>(picker, "store"));
        });
        ClickOn(q.Button("F26store"));
        const auto stored =
            q.Rows(QStringLiteral("SELECT EntryId, UserId, DrawType, Ball1, Ball2, Ball3, Ball4, Ball5, "
                                  "Ball6, DrawSunday FROM entries WHERE UserId = 4 ORDER BY EntryId"));
        ASSERT_EQ(20u, stored.size());
        for (size_t r = 0; r < stored.size(); ++r) {
            QStringList row{QString::number(c.first + qint64(r)), "4", "1"};
            for (int x : rows[r]) row << QString::number(x);
            row << "1";
            EXPECT_EQ(row, stored[r]);
        }
    }
}

// Near the largest key there is: a batch whose last key would pass it stores nothing and says why; a batch that
// ends exactly on it is stored.
TEST_F(StoreEntries, ABatchWhoseKeysWouldPassTheLargestKeyStoresNothing) {
    const qint64 largest = std::numeric_limits<qint64>::max();
    struct Case {
        qint64 lastKey;
        bool stored;
    };
    // Twelve rows end at lastKey + 12. From largest - 7 that is 5 too far, from largest - 11 it is
    // 1 too far, and from largest - 12 it is exactly the largest key.
    for (const Case c : {Case{largest - 7, false}, Case{largest - 11, false}, Case{largest - 12, true}}) {
        SCOPED_TRACE(c.lastKey);
        GeneratorProgram q;
        q.AddUser(1, "Ann", 200);
        // Written directly because AddEntries takes an int key, which cannot hold numbers of this
        // size.
        Exec(q.UserDb(), QStringLiteral("INSERT INTO entries VALUES (%1, 1, 1, 1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0, 0)")
                             .arg(c.lastKey));
        ScriptedMessages m;
        ASSERT_NO_FATAL_FAILURE(q.Start());
        q.OpenGenerator();
        q.PickUserAndType("Ann", "Key Numbers");
        PickFromList(q.List(2), "2 Key Numbers (12 entries)");
        q.ChooseNumbers({7, 30});
        q.Go(m, kKeyNumberLines);
        const QByteArray fileBefore = FileBytes(q.UserDb());
        if (c.stored)
            m.Expect(kStored);
        else
            m.Expect("These entries could not be stored, so none of them has been added.\r\n"
                     "No record can be added to entries: its last record has the largest key there is.");
        OnNextModal([](QWidget* picker) {
            ClickOn(Find<QCheckBox>(picker, "check1(0)"));
            ClickOn(Find<QPushButton>(picker, "store"));
        });
        ClickOn(q.Button("F26store"));
        Settle(&q.Main());
        EXPECT_TRUE(m.AllShown());
        const auto keys = q.Rows("SELECT EntryId FROM entries ORDER BY EntryId");
        if (c.stored) {
            // The one entry put in beforehand and the 12 of the batch.
            ASSERT_EQ(13u, keys.size());
            EXPECT_EQ(QString::number(largest), keys.back()[0]);
        } else {
            EXPECT_EQ(kit::MsgIcon::Critical, m.Shown().back().icon);
            EXPECT_EQ(fileBefore, FileBytes(q.UserDb()));
            EXPECT_TRUE(q.Grid()->isVisible()) << "the screen stays as it was";
        }
        // The record set holds what the file holds.
        store::Recordset& entries = *q.Mm().EntriesRs;
        std::vector<QStringList> held;
        for (entries.MoveFirst(); !entries.IsEOF(); entries.MoveNext())
            held.push_back({QString::number(entries.Fields(0).toLongLong())});
        EXPECT_EQ(keys, held);
    }
}

TEST_F(StoreEntries, AStoreTheDatabaseRefusesStoresNothingAndRaisesNoLimit) {
    p.AddUser(1, "Ann", 20);
    p.AddUser(2, "Bob", 5);
    p.AddEntries(1, 2, 3);
    // The table ends at key 3, so a batch takes 4 to 15 and the trigger refuses 7. Rows 4 to 6 are
    // accepted first, so an unchanged table shows that a batch failing halfway is undone as a
    // whole.
    Exec(p.UserDb(), "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.EntryId > 6 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open();
    // Ann's 12 entries stay under her limit of 20. Bob's 3 + 12 = 15 exceed his 5, so his case
    // also checks that a raise already agreed to is dropped along with the rows.
    for (const char* user : {"Ann", "Bob"}) {  // Bob's 12 rows need a raise of his limit
        SCOPED_TRACE(user);
        BuildTwelve(user);
        const std::vector<QStringList> before = Tables();
        const QByteArray fileBefore = FileBytes(p.UserDb());
        if (QString(user) == "Bob") messages.Expect(kLimitQuestion, kit::MsgAnswer::Yes);
        const QString line = QString(user) == "Bob"
                                 ? "These entries could not be stored, so none of them has been added.\r\n"
                                   "The spend limit has not been raised.\r\nrefused"
                                 : "These entries could not be stored, so none of them has been added.\r\nrefused";
        messages.Expect(line);
        Store({0});
        EXPECT_EQ(kit::MsgIcon::Critical, messages.Shown().back().icon);
        EXPECT_EQ(before, Tables());
        EXPECT_EQ(fileBefore, FileBytes(p.UserDb()));
        EXPECT_TRUE(p.Grid()->isVisible()) << "the screen stays as it was";
        EXPECT_TRUE(p.Button("F26store")->isVisible());
        // The limit held in memory must stay in step with the one in the file after the failure.
        EXPECT_EQ(QString(user) == "Bob" ? 5 : 20, p.Main().Vars().mUserLimit);
    }

    // Once the database takes the rows, the same batch is stored, from the key after the last one stored.
    Exec(p.UserDb(), "DROP TRIGGER refuse");
    // Bob's batch is still in the grid after the refusal, so it needs no new build. Its keys start
    // at 4 because the failed attempts used up none.
    const std::vector<QStringList> expected = Expected(4, 2, {1, 0, 0, 0, 0, 0, 0});
    messages.Expect(kLimitQuestion, kit::MsgAnswer::Yes).Expect(kStored);
    Store({0});
    EXPECT_EQ(expected, Entries("EntryId > 3"));
    // Raised to the new total, 3 + 12 = 15, while Ann's limit is left alone.
    EXPECT_EQ("15.0", Limit(2));
    EXPECT_EQ("20.0", Limit(1));
}

}  // namespace
