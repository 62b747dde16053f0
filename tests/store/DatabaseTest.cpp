#include <gtest/gtest.h>

#include <QFile>

#include "store/Database.h"
#include "store/Recordset.h"
#include "store/StoreError.h"
#include "support/Harness.h"

using namespace store;
using namespace testing_support;

namespace {

const QString kConnect = QStringLiteral(";pwd=") + TestPassword;

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { MakeDataFolder(dir.Path()); }
    QString Draw() const { return dir.File("drawdata.kdm"); }
    QString User() const { return dir.File("userdata.kdm"); }
    TempCurrentDir dir;
};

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
    EXPECT_FALSE(FileBytes(Draw()).contains(TestPassword.toUtf8()));
    try {
        Database::Open(Draw(), ";pwd=a-wrong-secret");
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_FALSE(e.Message().contains("a-wrong-secret"));
    }
}

struct BrokenSchema {
    const char* name;
    const char* file;  // "draw" or "user"
    const char* sql;
    const char* relation;
};

TEST_F(DatabaseTest, ARecordSetOpensOnlyOnItsTableOrQueryWithItsColumnsByPosition) {
    const BrokenSchema cases[] = {
        {"missing table", "draw", "DROP TABLE links", "links"},
        {"missing view", "draw", "DROP VIEW ukthunderlist", "ukthunderlist"},
        {"table in place of the view", "draw",
         "DROP VIEW ukmainlist; CREATE TABLE ukmainlist AS SELECT * FROM ukmain", "ukmainlist"},
        {"columns in another order", "user",
         "DROP TABLE users; CREATE TABLE users (UserName TEXT, UserId INTEGER PRIMARY KEY, EntryLimit REAL)", "users"},
        {"a column missing", "user",
         "DROP TABLE users; CREATE TABLE users (UserId INTEGER PRIMARY KEY, UserName TEXT)", "users"},
        {"a column too many", "user", "ALTER TABLE entries ADD COLUMN Extra TEXT", "entries"},
    };
    for (const BrokenSchema& c : cases) {
        SCOPED_TRACE(c.name);
        TempCurrentDir fresh;
        MakeDataFolder(fresh.Path());
        const bool draw = QString(c.file) == "draw";
        const QString path = fresh.File(draw ? "drawdata.kdm" : "userdata.kdm");
        Exec(path, c.sql);
        auto db = Database::Open(path, draw ? kConnect : QString());
        EXPECT_THROW(db->OpenRecordset(c.relation), StoreError);
        EXPECT_THROW(db->CheckKind(draw ? DatabaseKind::Draw : DatabaseKind::User), StoreError);
    }
}

TEST_F(DatabaseTest, OnlyTheProgramsOwnTablesCanBeOpened) {
    auto db = Database::Open(Draw(), kConnect);
    EXPECT_THROW(db->OpenRecordset("access"), StoreError);
    EXPECT_THROW(db->OpenRecordset("sqlite_master"), StoreError);
    EXPECT_THROW(db->OpenRecordset("ukmain; DROP TABLE ukmain"), StoreError);
    EXPECT_NO_THROW(db->CheckKind(DatabaseKind::Draw));
    EXPECT_THROW(db->CheckKind(DatabaseKind::User), StoreError);
}

TEST_F(DatabaseTest, CompactingWritesASoundSmallerCopyThatKeepsThePassword) {
    Exec(User(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                 "INSERT INTO entries (EntryId, UserId, DrawType) SELECT i, 1, 1 FROM n; "
                 "DELETE FROM entries WHERE EntryId > 10;");
    const QString copy = dir.File("userdata.tp2");
    Database::CompactDatabase(User(), copy, QString());
    EXPECT_LT(QFile(copy).size(), QFile(User()).size());
    EXPECT_EQ((std::vector<QStringList>{{"10"}}), Query(copy, "SELECT count(*) FROM entries"));

    const QString drawCopy = dir.File("drawdata.tp2");
    Database::CompactDatabase(Draw(), drawCopy, kConnect);
    EXPECT_NO_THROW(Database::Open(drawCopy, kConnect)->CheckKind(DatabaseKind::Draw));
    EXPECT_THROW(Database::Open(drawCopy, ";pwd=wrong"), StoreError);

    // The destination must not exist yet; an existing file is left as it is.
    EXPECT_THROW(Database::CompactDatabase(User(), copy, QString()), StoreError);
    EXPECT_EQ((std::vector<QStringList>{{"10"}}), Query(copy, "SELECT count(*) FROM entries"));
    // The source needs its password.
    EXPECT_THROW(Database::CompactDatabase(Draw(), dir.File("other.tp2"), ";pwd=wrong"), StoreError);
    EXPECT_FALSE(QFile::exists(dir.File("other.tp2")));
}

TEST_F(DatabaseTest, AReadOnlyFileIsRefusedForReadWrite) {
    QFile::setPermissions(User(), QFile::ReadOwner);
    if (QFile(User()).open(QIODevice::WriteOnly)) GTEST_SKIP() << "running as a user who can write anything";
    EXPECT_THROW(Database::Open(User(), QString()), StoreError);
    EXPECT_NO_THROW(Database::Open(User(), QString(), OpenMode::ReadOnly));
}

}  // namespace
