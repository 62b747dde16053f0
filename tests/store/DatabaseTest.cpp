/*
 * Tests opening, checking and copying database files, and who may use a connection. The checks
 * come in layers: Database::Open deals with the file and its password, OpenRecordset and CheckKind
 * compare tables and queries by their columns, and CheckSchema compares the whole schema. Most
 * tests spoil a fresh data folder with raw SQL and then see which layer refuses it. The last tests
 * use connections from a second thread, once with a handler that records the misuse and once
 * without one, where the program must end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <thread>
#include <vector>

#include "store/Database.h"
#include "store/Keys.h"
#include "store/Password.h"
#include "store/Recordset.h"
#include "store/StoreError.h"
#include "support/Harness.h"

using namespace store;
using namespace testing_support;

namespace {

// The password travels in a connection string; an empty string is what opens the user database,
// which has none.
const QString kConnect = QStringLiteral(";pwd=") + TestPassword;

class DatabaseTest : public ::testing::Test {
protected:
    // A new folder for each test, so damage done by one does not reach the next.
    void SetUp() override { MakeDataFolder(dir.Path()); }
    QString Draw() const { return dir.File("drawdata.kdm"); }
    QString User() const { return dir.File("userdata.kdm"); }
    TempCurrentDir dir;
};

// SQLite can create a missing file when it opens one. A wrong path must give an error instead, or
// the user would see an empty database in place of the real one.
TEST_F(DatabaseTest, OpeningAMissingFileFailsAndCreatesNothing) {
    const QString path = dir.File("nothing.kdm");
    EXPECT_THROW(Database::Open(path, QString()), StoreError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseIsRefusedAndLeftAlone) {
    const QString path = dir.File("text.kdm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    // Closed before the database is opened, so that all 4096 bytes are in the file and not in a
    // buffer.
    f.close();
    EXPECT_THROW(Database::Open(path, QString()), StoreError);
    EXPECT_EQ(QByteArray(4096, 'x'), FileBytes(path));
}

TEST_F(DatabaseTest, TheDrawDatabaseOpensOnlyWithItsPassword) {
    EXPECT_NO_THROW(Database::Open(Draw(), kConnect));
    EXPECT_THROW(Database::Open(Draw(), ";pwd=wrong"), StoreError);
    EXPECT_THROW(Database::Open(Draw(), ";pwd="), StoreError);
    EXPECT_THROW(Database::Open(Draw(), QString()), StoreError);
    // The user database has no password; asking for one refuses it.
    EXPECT_NO_THROW(Database::Open(User(), QString()));
    EXPECT_THROW(Database::Open(User(), kConnect), StoreError);
}

TEST_F(DatabaseTest, ThePasswordIsNotInTheFileNorInAnyMessage) {
    // Only the hash may be stored, so a search of the file for the password's bytes must find
    // nothing.
    EXPECT_FALSE(FileBytes(Draw()).contains(TestPassword.toUtf8()));
    try {
        Database::Open(Draw(), ";pwd=a-wrong-secret");
        // Marks the test as failed if the wrong password opened the database.
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_FALSE(e.Message().contains("a-wrong-secret"));
    }
}

// The SQL damages one table or query, and the relation is the one that must then refuse to open.
struct BrokenSchema {
    const char* name;
    const char* file;  // "draw" or "user"
    const char* sql;
    const char* relation;
};

// Fields are read and written by position, so a table with swapped or missing columns would put
// values in the wrong places without an error. That is why names, order and number of the columns
// must all fit. A table is refused where a query should be, even with the same rows in it.
TEST_F(DatabaseTest, ARecordSetOpensOnlyOnItsTableOrQueryWithItsColumnsByPosition) {
    const BrokenSchema cases[] = {
        {"missing table", "draw", "DROP TABLE links", "links"},
        {"missing view", "draw", "DROP VIEW ukthunderlist", "ukthunderlist"},
        {"table in place of the view", "draw", "DROP VIEW ukmainlist; CREATE TABLE ukmainlist AS SELECT * FROM ukmain",
         "ukmainlist"},
        {"columns in another order", "user",
         "DROP TABLE users; CREATE TABLE users (UserName TEXT, UserId INTEGER PRIMARY KEY, EntryLimit REAL)", "users"},
        {"a column missing", "user", "DROP TABLE users; CREATE TABLE users (UserId INTEGER PRIMARY KEY, UserName TEXT)",
         "users"},
        {"a column too many", "user", "ALTER TABLE entries ADD COLUMN Extra TEXT", "entries"},
    };
    for (const BrokenSchema& c : cases) {
        SCOPED_TRACE(c.name);
        TempCurrentDir fresh;
        MakeDataFolder(fresh.Path());
        const bool draw = QString(c.file) == "draw";
        const QString path = fresh.File(draw ? "drawdata.kdm" : "userdata.kdm");
        Exec(path, c.sql);
        // Opening still succeeds, because the columns are only compared when a record set is
        // opened or the kind is checked.
        auto db = Database::Open(path, draw ? kConnect : QString());
        EXPECT_THROW(db->OpenRecordset(c.relation), StoreError);
        EXPECT_THROW(db->CheckKind(draw ? DatabaseKind::Draw : DatabaseKind::User), StoreError);
    }
}

TEST_F(DatabaseTest, OnlyTheProgramsOwnTablesCanBeOpened) {
    auto db = Database::Open(Draw(), kConnect);
    // This table is really in the draw file and holds the password hash, yet it is refused like
    // SQLite's own table: a name must be one of those the program knows, not merely exist.
    EXPECT_THROW(db->OpenRecordset("access"), StoreError);
    EXPECT_THROW(db->OpenRecordset("sqlite_master"), StoreError);
    // The name must not reach the SQL as text. The check of the kind below also shows that the
    // table is still there.
    EXPECT_THROW(db->OpenRecordset("ukmain; DROP TABLE ukmain"), StoreError);
    EXPECT_NO_THROW(db->CheckKind(DatabaseKind::Draw));
    EXPECT_THROW(db->CheckKind(DatabaseKind::User), StoreError);
}

// Compaction must drop the free space, keep the rows and the password, and refuse a destination
// that exists.
TEST_F(DatabaseTest, CompactingWritesASoundSmallerCopyThatKeepsThePassword) {
    // Five thousand rows are added and all but ten deleted. SQLite keeps the emptied pages in the
    // file, which leaves something for the compaction to save.
    Exec(User(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                 "INSERT INTO entries (EntryId, UserId, DrawType) SELECT i, 1, 1 FROM n; "
                 "DELETE FROM entries WHERE EntryId > 10;");
    const QString copy = dir.File("userdata.tp2");
    Database::CompactDatabase(User(), copy, QString());
    EXPECT_LT(QFile(copy).size(), QFile(User()).size());
    EXPECT_EQ((std::vector<QStringList>{{"10"}}), Query(copy, "SELECT count(*) FROM entries"));

    const QString drawCopy = dir.File("drawdata.tp2");
    Database::CompactDatabase(Draw(), drawCopy, kConnect);
    // Opening with the password and checking the kind shows that both the access data and the
    // tables were copied.
    EXPECT_NO_THROW(Database::Open(drawCopy, kConnect)->CheckKind(DatabaseKind::Draw));
    EXPECT_THROW(Database::Open(drawCopy, ";pwd=wrong"), StoreError);

    // The destination must not exist yet; an existing file is left as it is.
    EXPECT_THROW(Database::CompactDatabase(User(), copy, QString()), StoreError);
    EXPECT_EQ((std::vector<QStringList>{{"10"}}), Query(copy, "SELECT count(*) FROM entries"));
    // The source needs its password.
    EXPECT_THROW(Database::CompactDatabase(Draw(), dir.File("other.tp2"), ";pwd=wrong"), StoreError);
    // The password is refused before a destination file is left behind.
    EXPECT_FALSE(QFile::exists(dir.File("other.tp2")));
}

// The cost is written in the hash, and so in the file, which means that a file could ask for any
// amount of time and memory. The program accepts up to 4 passes, 16 MiB and one lane; the cases
// stand on both sides of these limits.
TEST_F(DatabaseTest, AHashThatNamesAHigherCostThanTheProgramsIsRefusedBeforeItIsWorkedOn) {
    constexpr size_t MiB = 1024 * 1024;
    const QString own = TestPasswordHash(2, 8 * MiB);
    // The cost is given in bytes but written in KiB: 8 MiB is m=8192. The changed hashes below
    // replace parts of this text, and a replacement that finds nothing would quietly leave the
    // good hash.
    ASSERT_TRUE(own.contains("$m=8192,t=2,p=1$")) << own.toStdString();
    struct Case {
        const char* name;
        QString hash;
        bool opens;
    };
    // The hashes with 5 passes and with 17 MiB are genuine ones for the right password, so only
    // their cost can refuse them. Split at the dollar signs, section 4 begins after the cost, so
    // the last case joins the version straight to the salt.
    const Case cases[] = {
        {"the program's own cost", own, true},
        {"the highest cost there may be", TestPasswordHash(4, 16 * MiB), true},
        {"one pass more", TestPasswordHash(5, 8 * MiB), false},
        {"more memory", TestPasswordHash(2, 17 * MiB), false},
        {"a hundred thousand passes", QString(own).replace("t=2", "t=100000"), false},
        {"4 GiB of memory", QString(own).replace("m=8192", "m=4194304"), false},
        {"more digits than any cost has", QString(own).replace("m=8192", "m=99999999999999999999"), false},
        {"two lanes", QString(own).replace("p=1", "p=2"), false},
        {"another kind of hash", QString(own).replace("$argon2id$", "$argon2i$"), false},
        {"no cost at all", "$argon2id$v=19$" + own.section('$', 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempCurrentDir fresh;
        MakeDataFolder(fresh.Path());
        const QString draw = fresh.File("drawdata.kdm");
        // The hash is exchanged in the file itself, and the right password is used in all cases.
        Exec(draw, "UPDATE access SET PasswordHash = '" + c.hash + "'");
        if (c.opens)
            EXPECT_NO_THROW(Database::Open(draw, kConnect));
        else
            EXPECT_THROW(Database::Open(draw, kConnect), StoreError);
    }
    // The cost is read as the hash names it.
    const auto cost = CostOf(QString(own).replace("t=2", "t=100000").toLatin1());
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ(100000u, cost->passes);
    EXPECT_EQ(8192u, cost->memoryKiB);
    EXPECT_EQ(1u, cost->lanes);
}

struct SchemaDifference {
    const char* name;
    const char* file;  // "draw" or "user"
    const char* sql;
};

// CheckKind looks only at the known tables and queries and their columns. An imported file can
// pass it and still act differently, for example through a trigger that drops rows, so CheckSchema
// must refuse any difference.
TEST_F(DatabaseTest, TheWholeSchemaMustBeTheProgramsOwnThoughTheColumnsByPositionAreRight) {
    EXPECT_NO_THROW(Database::Open(Draw(), kConnect)->CheckSchema(DatabaseKind::Draw));
    EXPECT_NO_THROW(Database::Open(User(), QString())->CheckSchema(DatabaseKind::User));
    EXPECT_THROW(Database::Open(Draw(), kConnect)->CheckSchema(DatabaseKind::User), StoreError);
    // The changes leave the names and order of the known columns as they are. Some are easily
    // missed: RAISE(IGNORE) skips an insert without an error, UNIQUE makes SQLite add an index of
    // its own, and ANALYZE adds a table for statistics.
    const SchemaDifference cases[] = {
        {"a trigger that drops new entries", "user",
         "CREATE TRIGGER keep_out BEFORE INSERT ON entries BEGIN SELECT RAISE(IGNORE); END"},
        {"a trigger on a draw table", "draw", "CREATE TRIGGER t AFTER UPDATE ON ukmain BEGIN DELETE FROM links; END"},
        {"a list query that puts the oldest draw first", "draw",
         "DROP VIEW ukmainlist; CREATE VIEW ukmainlist AS SELECT DrawId, Date, Day, Ball1, Ball2, Ball3, Ball4, "
         "Ball5, Ball6, Bonus, Machine, BallSet FROM ukmain ORDER BY Date ASC, DrawId ASC"},
        {"a list query with another order of two draws of one date", "draw",
         "DROP VIEW ukthunderlist; CREATE VIEW ukthunderlist AS SELECT DrawId, Date, Day, Ball1, Ball2, Ball3, "
         "Ball4, Ball5, Thunderball FROM ukthunder ORDER BY Date DESC, DrawId ASC"},
        {"an index more", "user", "CREATE INDEX by_user ON entries (UserId)"},
        {"an index less", "draw", "DROP INDEX ukmain_by_date"},
        {"an index over other columns", "draw",
         "DROP INDEX ukthunder_by_date; CREATE INDEX ukthunder_by_date ON ukthunder (Date)"},
        {"a table more", "user", "CREATE TABLE notes (Text TEXT)"},
        {"a query more", "draw", "CREATE VIEW everything AS SELECT * FROM ukmain"},
        {"a column of another type", "user",
         "DROP TABLE users; CREATE TABLE users (UserId INTEGER PRIMARY KEY, UserName TEXT, EntryLimit TEXT)"},
        {"a unique name", "user",
         "DROP TABLE users; CREATE TABLE users (UserId INTEGER PRIMARY KEY, UserName TEXT UNIQUE, EntryLimit REAL)"},
        {"statistics of the query planner", "user", "ANALYZE"},
    };
    for (const SchemaDifference& c : cases) {
        SCOPED_TRACE(c.name);
        TempCurrentDir fresh;
        MakeDataFolder(fresh.Path());
        const bool draw = QString(c.file) == "draw";
        const DatabaseKind kind = draw ? DatabaseKind::Draw : DatabaseKind::User;
        const QString path = fresh.File(draw ? "drawdata.kdm" : "userdata.kdm");
        Exec(path, c.sql);
        auto db = Database::Open(path, draw ? kConnect : QString());
        // Shows that the weaker check lets the file through, so the refusal on the next line comes
        // from the rest of the schema.
        EXPECT_NO_THROW(db->CheckKind(kind)) << "every table and query is there with its columns";
        EXPECT_THROW(db->CheckSchema(kind), StoreError);
    }
}

TEST_F(DatabaseTest, AReadOnlyFileIsRefusedForReadWrite) {
    QFile::setPermissions(User(), QFile::ReadOwner);
    // File permissions do not stop the superuser, so the test would prove nothing there. An open
    // that succeeds here also empties the file, so the test must not go on with it.
    if (QFile(User()).open(QIODevice::WriteOnly)) GTEST_SKIP() << "running as a user who can write anything";
    // The refusal has to come at opening, not at the first write. The same file still opens when
    // only reading is asked for.
    EXPECT_THROW(Database::Open(User(), QString()), StoreError);
    EXPECT_NO_THROW(Database::Open(User(), QString(), OpenMode::ReadOnly));
}

// One use of a connection, as a screen or the whole-file work makes it.
struct ConnectionUse {
    const char* name;
    std::function<void(Database& db, Recordset& users)> use;
};

// Closing stands last because the worker thread further down runs the whole list on one
// connection. A use added after it would meet a closed database.
const ConnectionUse kConnectionUses[] = {
    {"a record set opened", [](Database& db, Recordset&) { db.OpenRecordset(QStringLiteral("entries")); }},
    {"the file checked", [](Database& db, Recordset&) { db.CheckIntegrity(); }},
    {"a transaction", [](Database& db, Recordset&) { Transaction(db).Commit(); }},
    {"a row added through a record set",
     [](Database&, Recordset& users) {
         // The key is worked out from the record set before AddNew begins the new row.
         const qint64 key = NewKey(users);
         users.AddNew();
         users.SetField(0, key);
         users.SetField(1, QStringLiteral("User %1").arg(key));
         users.SetField(2, 10);
         users.Update();
     }},
    {"a record set read again", [](Database&, Recordset& users) { users.Requery(); }},
    {"the database closed", [](Database& db, Recordset&) { db.Close(); }},
};

TEST_F(DatabaseTest, AConnectionUsedFromAThreadThatDidNotOpenItIsCaught) {
    // The checks exist only in builds that have them switched on; elsewhere the misuse would pass
    // unnoticed and the test would fail.
    if (!ThreadChecksOn) GTEST_SKIP() << "this build has no thread checks (NDEBUG)";
    // The handler is called on the wrong thread while the owner waits for it, so the list needs no lock.
    std::vector<QString> caught;
    // With a handler set, misuse is reported to it and the program goes on. Without one the
    // program ends, as the next test shows.
    SetWrongThreadHandler([&caught](const QString& path) { caught.push_back(path); });
    auto runOn = [](bool otherThread, const std::function<void()>& work) {
        // An exception that leaves the function of a std::thread ends the whole program, so store
        // errors are caught inside it. They do not matter here, only whether the handler was
        // called.
        auto guarded = [&work]() {
            try {
                work();
            } catch (const StoreError&) {
            }
        };
        if (!otherThread) return guarded();
        std::thread thread(guarded);
        // Waits for the thread, because the work and the list are held by reference and are read
        // right after the call.
        thread.join();
    };
    for (const ConnectionUse& u : kConnectionUses) {
        SCOPED_TRACE(u.name);
        // The use on the owner's thread comes first, as the control: it must report nothing, so a
        // report in the second round comes from the thread alone.
        for (bool otherThread : {false, true}) {
            // Opened anew for every round, since one of the uses closes the database.
            std::unique_ptr<Database> db = Database::Open(User(), QString());
            std::unique_ptr<Recordset> users = db->OpenRecordset(QStringLiteral("users"));
            caught.clear();
            runOn(otherThread, [&]() { u.use(*db, *users); });
            if (!otherThread) {
                EXPECT_TRUE(caught.empty()) << "a use from the thread that opened it is sound";
                continue;
            }
            // Stops the test when the list is empty, because the next line takes its first entry.
            ASSERT_FALSE(caught.empty()) << "the use from another thread went unnoticed";
            EXPECT_EQ(User(), caught.front());
            // Emptied before the objects are destroyed, so that only reports from their own
            // clean-up could appear below.
            caught.clear();
            // The record set goes before the database it was opened from.
            users.reset();
            db.reset();
            EXPECT_TRUE(caught.empty()) << "the owner closing its own connection is sound";
        }
    }
    // The thread that opens a connection owns it, whichever thread that is.
    caught.clear();
    // Here the worker opens, uses and destroys everything itself. Ownership must follow the
    // opening thread and not, say, the main thread of the program.
    std::thread worker([&]() {
        auto db = Database::Open(User(), QString());
        auto users = db->OpenRecordset(QStringLiteral("users"));
        for (const ConnectionUse& u : kConnectionUses) u.use(*db, *users);
    });
    // The list is read only after the worker has ended, so its clean-up is covered too.
    worker.join();
    EXPECT_TRUE(caught.empty());
    // The handler refers to a local list, so it must be taken away before that list is gone. It
    // also gives back the ending of the program that the next test needs.
    SetWrongThreadHandler({});
}

TEST_F(DatabaseTest, AConnectionUsedFromAThreadThatDidNotOpenItEndsTheProgram) {
    if (!ThreadChecksOn) GTEST_SKIP() << "this build has no thread checks (NDEBUG)";
    // In this style the test program is started afresh for the death test instead of only being
    // forked, which is more reliable when threads are in use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, which must die with this text in its error output.
    // The database is opened on one thread and checked on another, and no handler is set.
    EXPECT_DEATH(
        {
            auto db = Database::Open(User(), QString());
            std::thread([&db]() { db->CheckIntegrity(); }).join();
        },
        "was used from a thread that did not open it");
}

}  // namespace
