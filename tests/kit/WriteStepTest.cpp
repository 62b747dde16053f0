// The one write step of the screens: what a refused write leaves, the one message shape, and the re-read after
// a write that stood.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "kit/WriteStep.h"
#include "store/Database.h"
#include "store/Keys.h"
#include "store/Recordset.h"
#include "store/Schema.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;
using store::UserCol;

namespace {

// Gives the tests a fresh data folder with one user, Ann, and a user database with two open record
// sets. Rows are checked through Query on the file as well as through the record sets, so a
// difference between the two shows.
class WriteStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDataFolder(dir.Path());
        path = dir.File("userdata.kdm");
        // Ann is put into the file before it is opened, so the record set holds her from the
        // start.
        Exec(path, "INSERT INTO users VALUES (1, 'Ann', 5)");
        db = store::Database::Open(path, QString());
        users = db->OpenRecordset("users");
        entries = db->OpenRecordset("entries");
    }
    // Makes a whole new row, from AddNew to Update, and catches nothing, so a refusal reaches the
    // WriteStep that runs it.
    void AddUser(qint64 key, const QString& name) {
        users->AddNew();
        users->SetField(UserCol::UserId, key);
        users->SetField(UserCol::UserName, name);
        users->SetField(UserCol::EntryLimit, 3.0);
        users->Update();
    }

    // Members are destroyed in reverse order: the record sets go before their database, and the
    // database before the folder.
    TempCurrentDir dir;
    QString path;
    std::unique_ptr<store::Database> db;
    std::unique_ptr<store::Recordset> users, entries;
};

TEST_F(WriteStepTest, ARefusedWriteDropsThePendingRowAndSaysWhatWasNotStoredAndWhy) {
    // The trigger makes SQLite refuse the insert at Update, after the row has been filled in. Its
    // text is the reason expected in the second line of the message.
    Exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON users BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    RecordingMessages messages;
    const bool stored = kit::WriteStep("The user has not been stored.").Pending(*users).Run([&] {
        users->AddNew();
        users->SetField(UserCol::UserId, 2);
        users->SetField(UserCol::UserName, "Bob");
        users->SetField(UserCol::EntryLimit, 3.0);
        users->Update();
    });
    EXPECT_FALSE(stored);
    // The message has the step's own sentence first, then "\r\n" and the reason.
    EXPECT_EQ(QStringList{"The user has not been stored.\r\nthe disk is full"}, messages.Texts());
    EXPECT_EQ(std::vector<kit::MsgIcon>{kit::MsgIcon::Critical}, messages.Icons());
    EXPECT_EQ(1, users->RecordCount());
    // Nothing is left pending: the record set reads as before and the next write goes through.
    users->MoveFirst();
    EXPECT_EQ("Ann", users->Fields(UserCol::UserName).toString());
    Exec(path, "DROP TRIGGER refuse");
    // The same record set is used again without being reopened; a row left pending from the
    // refused write would get in the way here.
    EXPECT_TRUE(kit::WriteStep("not stored").Pending(*users).Run([&] { AddUser(2, "Bob"); }));
    EXPECT_EQ(2, int(Query(path, "SELECT * FROM users").size()));
}

// An exception of any kind between AddNew or Edit and Update: the pending row is dropped, the step is refused
// in its one shape, and every row reads back as the file holds it.
TEST_F(WriteStepTest, AnyExceptionInTheWritesDropsThePendingRowAndIsRefused) {
    AddUser(2, "Bob");
    // The start function leaves the record set in the middle of AddNew or Edit; the loop then
    // fills in fields and throws before Update.
    struct Case {
        const char* what;
        bool inTransaction;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"a new row", false, [&] { users->AddNew(); }},
        {"a new row in a transaction", true, [&] { users->AddNew(); }},
        {"an edit", false,
         [&] {
             // The first row is Ann and the last is Bob, so the two edit cases cover both ends of
             // the record set.
             users->MoveFirst();
             users->Edit();
         }},
        {"an edit in a transaction", true,
         [&] {
             users->MoveLast();
             users->Edit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMessages messages;
        kit::WriteStep step("The user has not been stored.");
        if (c.inTransaction) step.InTransaction(*db);
        step.Pending(*users);
        // Starts as true, so the check below passes only if Run really returned false.
        bool stored = true;
        EXPECT_NO_THROW(stored = step.Run([&] {
            c.start();
            // These values are in no stored row, so a pending row that was kept would show up in
            // the list read back.
            users->SetField(UserCol::UserId, 9);
            users->SetField(UserCol::UserName, "Probe");
            // This is not a store error, so the message gives a general reason and the text of the
            // exception does not appear in it.
            throw std::logic_error("not a store error");
        }));
        EXPECT_FALSE(stored);
        EXPECT_EQ(QStringList{"The user has not been stored.\r\nThe program met an error it did not expect."},
                  messages.Texts());
        EXPECT_EQ(std::vector<kit::MsgIcon>{kit::MsgIcon::Critical}, messages.Icons());
        std::vector<QStringList> held;
        for (users->MoveFirst(); !users->IsEOF(); users->MoveNext())
            held.push_back({users->Fields(UserCol::UserId).toString(), users->Fields(UserCol::UserName).toString()});
        // The rows are compared with the file and then with fixed values: the first finds a stale
        // record set, the second a change that reached both.
        EXPECT_EQ(Query(path, "SELECT UserId, UserName FROM users ORDER BY UserId"), held);
        EXPECT_EQ((std::vector<QStringList>{{"1", "Ann"}, {"2", "Bob"}}), held);
    }
}

TEST_F(WriteStepTest, TheWritesOfOneTransactionAllStandOrNoneDoes) {
    // The refusal depends on the key, so the first insert succeeds and the second fails. Only a
    // rollback can then take Bob out again.
    Exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON users WHEN NEW.UserId = 3 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Comparing the whole file shows that the rollback left no change at all, not merely the same
    // row count.
    const QByteArray before = FileBytes(path);
    RecordingMessages messages;
    const bool stored = kit::WriteStep("Nothing has been stored.").InTransaction(*db).Pending(*users).Run([&] {
        AddUser(2, "Bob");
        AddUser(3, "Cy");
    });
    EXPECT_FALSE(stored);
    EXPECT_EQ(QStringList{"Nothing has been stored.\r\nrefused"}, messages.Texts());
    EXPECT_EQ(before, FileBytes(path));
    EXPECT_EQ(1, users->RecordCount()) << "the record set is read again and matches the file";

    // Bob's key 2 can be used again because the first insert was undone. No record set is named as
    // pending here; the transaction alone carries both writes.
    EXPECT_TRUE(kit::WriteStep("x").InTransaction(*db).Run([&] {
        AddUser(2, "Bob");
        AddUser(4, "Di");
    }));
    EXPECT_EQ((std::vector<QStringList>{{"1"}, {"2"}, {"4"}}), Query(path, "SELECT UserId FROM users ORDER BY 1"));
}

TEST_F(WriteStepTest, AListThatCannotBeReadAgainAfterAWriteThatStoodIsSaidAndTheWriteStands) {
    auto draws = store::Database::Open(dir.File("drawdata.kdm"), ";pwd=" + TestPassword);
    auto table = draws->OpenRecordset("ukmain");
    auto list = draws->OpenRecordset("ukmainlist");
    // The view is dropped after the list was opened on it, so opening succeeds and only the
    // re-read can fail.
    Exec(dir.File("drawdata.kdm"), "DROP VIEW ukmainlist");
    RecordingMessages messages;
    const bool stored = kit::WriteStep("not stored").Pending(*table).Reread(*list).Run([&] {
        table->AddNew();
        table->SetField(store::MainCol::DrawId, 1);
        table->SetField(store::MainCol::Date, QDate(2015, 10, 7));
        table->SetField(store::MainCol::Day, "Wed");
        table->Update();
    });
    // The row was stored before the re-read failed, so the step reports success together with a
    // message. Reporting a refusal could lead the user to enter the draw twice.
    EXPECT_TRUE(stored);
    // Must stop the test when there is no message, since the next line takes the first one.
    ASSERT_EQ(1, messages.Texts().size());
    // Only the fixed first line is compared; the reason after it comes from the failed read.
    EXPECT_TRUE(messages.Texts()[0].startsWith(kit::ListNotReread + "\r\n")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(1, int(Query(dir.File("drawdata.kdm"), "SELECT * FROM ukmain").size()));
}

}  // namespace
