// A record set never shows a row the file does not hold, nor hides one it holds: after a rollback, and after a
// commit of another connection, it reads the file again before it is next used. Within one user action (one
// turn of the event loop) its moves and reads do not go to the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <functional>

#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/Walks.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace store;
using namespace testing_support;

namespace {

// The user's action is over: the program goes back to its event loop before the next one.
void NextAction() { QCoreApplication::processEvents(); }

// The rows of a record set walked from its first, by the columns given, as text.
std::vector<QStringList> Held(Recordset& rs, std::initializer_list<int> columns) {
    std::vector<QStringList> rows;
    if (rs.IsEmpty()) return rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int c : columns) row << rs.Fields(c).toString();
        rows.push_back(row);
    }
    return rows;
}

// Runs sql on the file in a connection of its own, as another program (the sqlite3 shell) does, without waiting
// for a lock the program holds: true when it was committed, false when the file was busy.
bool CommitElsewhere(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return false;
    }
    const QByteArray script = QStringLiteral("BEGIN; %1; COMMIT;").arg(sql).toUtf8();
    const int rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) ADD_FAILURE() << "the other connection failed: " << rc;
    return rc == SQLITE_OK;
}

// Watches the statements the program's connection begins: counts them, and can run an action at the start of
// the n-th one (a commit of another connection landing at exactly that moment).
class StatementWatch {
public:
    explicit StatementWatch(sqlite3* db, int at = 0, std::function<void()> action = {})
        : mDb(db), mAt(at), mAction(std::move(action)) {
        sqlite3_trace_v2(mDb, SQLITE_TRACE_STMT, &StatementWatch::Began, this);
    }
    ~StatementWatch() { sqlite3_trace_v2(mDb, 0, nullptr, nullptr); }
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;
    int Seen() const { return mSeen; }
    void Reset() { mSeen = 0; }

private:
    static int Began(unsigned, void* context, void*, void* sql) {
        auto* self = static_cast<StatementWatch*>(context);
        // A trigger's statements are reported as comments of the statement that runs them.
        if (static_cast<const char*>(sql)[0] == '-') return 0;
        if (++self->mSeen == self->mAt && self->mAction) self->mAction();
        return 0;
    }
    sqlite3* mDb;
    int mAt;
    std::function<void()> mAction;
    int mSeen = 0;
};

// A draw file with twelve main draws, opened by the program with the table and its list.
struct DrawFile {
    DrawFile() {
        MakeDataFolder(dir.Path());
        for (int id = 1; id <= 12; ++id)
            Exec(Path(), QStringLiteral("INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES (%1, '2015-%2-07', "
                                        "'Wed', '%3')")
                             .arg(id)
                             .arg((id % 6) + 1, 2, 10, QChar('0'))
                             .arg(id));
        db = Database::Open(Path(), ";pwd=" + TestPassword);
        table = db->OpenRecordset("ukmain");
        list = db->OpenRecordset("ukmainlist");
    }
    QString Path() const { return dir.File("drawdata.kdm"); }
    std::vector<QStringList> HeldTable() { return Held(*table, {MainCol::DrawId, MainCol::Ball1}); }
    std::vector<QStringList> HeldList() { return Held(*list, {MainCol::DrawId, MainCol::Ball1}); }
    std::vector<QStringList> TableInTheFile() {
        return Query(Path(), "SELECT DrawId, Ball1 FROM ukmain ORDER BY DrawId");
    }
    std::vector<QStringList> ListInTheFile() { return Query(Path(), "SELECT DrawId, Ball1 FROM ukmainlist"); }
    void Add(Recordset& rs, qint64 id, const QDate& date) {
        rs.AddNew();
        rs.SetField(MainCol::DrawId, id);
        rs.SetField(MainCol::Date, date);
        rs.SetField(MainCol::Day, "Sat");
        rs.SetField(MainCol::Ball1, QString::number(id));
        rs.Update();
    }

    TempCurrentDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> table, list;
};

TEST(RecordsetFreshnessTest, AfterARollbackEveryRecordSetOfTheDatabaseShowsWhatTheFileHolds) {
    DrawFile f;
    auto reader = f.db->OpenRecordset("ukmain");  // a second record set of the table, which only reads
    {
        Transaction transaction(*f.db);
        f.Add(*f.table, 40, QDate(2016, 1, 2));
        ASSERT_TRUE(FindDrawById(*f.table, 5));
        f.table->Delete();
        // Read inside the transaction, they hold its rows until the file is read again.
        f.list->Requery();
        reader->Requery();
        ASSERT_EQ(12, f.list->RecordCount());
        ASSERT_EQ(12, reader->RecordCount());
    }  // rolled back
    EXPECT_EQ(f.ListInTheFile(), f.HeldList());
    EXPECT_EQ(f.TableInTheFile(), f.HeldTable());
    EXPECT_EQ(f.TableInTheFile(), Held(*reader, {MainCol::DrawId, MainCol::Ball1}));
    EXPECT_EQ(12, int(f.TableInTheFile().size()));
}

TEST(RecordsetFreshnessTest, ATableShowsAnotherConnectionsCommitAtItsNextUseAndKeepsItsRow) {
    DrawFile f;
    ASSERT_TRUE(FindDrawById(*f.table, 6));  // where a screen left it
    NextAction();
    ASSERT_TRUE(CommitElsewhere(f.Path(), "DELETE FROM ukmain WHERE DrawId = 7; "
                                          "UPDATE ukmain SET Ball1 = '49' WHERE DrawId = 6; "
                                          "INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES (3000, '2016-01-02', "
                                          "'Sat', '3000')"));
    NextAction();
    EXPECT_EQ(6, f.table->Fields(MainCol::DrawId).toInt()) << "the record set stays on its row";
    EXPECT_EQ("49", f.table->Fields(MainCol::Ball1).toString()) << "as the file holds it";
    f.table->MoveNext();
    EXPECT_EQ(8, f.table->Fields(MainCol::DrawId).toInt()) << "the deleted row is gone";
    EXPECT_EQ(f.TableInTheFile(), f.HeldTable());
    EXPECT_EQ(f.ListInTheFile(), f.HeldList());
}

TEST(RecordsetFreshnessTest, ARowAnotherConnectionDeletedIsNoLongerCurrentAndTheWalkGoesOnAfterIt) {
    DrawFile f;
    ASSERT_TRUE(FindDrawById(*f.table, 6));
    NextAction();
    ASSERT_TRUE(CommitElsewhere(f.Path(), "DELETE FROM ukmain WHERE DrawId IN (6, 7)"));
    NextAction();
    EXPECT_THROW(f.table->Fields(MainCol::DrawId), StoreError);
    EXPECT_THROW(f.table->Edit(), StoreError);
    f.table->MoveNext();
    EXPECT_EQ(8, f.table->Fields(MainCol::DrawId).toInt());
    EXPECT_EQ(10, f.table->RecordCount());
}

// Whatever moment of a read another connection's commit lands at, the record set shows it before it is next
// used: the rows and the mark of what was read are taken together.
TEST(RecordsetFreshnessTest, ACommitLandingWhileARecordSetIsReadIsShownAtItsNextUse) {
    for (const bool list : {false, true}) {
        int landed = 0;
        for (int at = 1; at <= 12; ++at) {
            SCOPED_TRACE(testing::Message() << (list ? "list" : "table") << ", commit at statement " << at);
            DrawFile f;
            // An edit through the table, so that the list reads the file at its next re-query.
            ASSERT_TRUE(FindDrawById(*f.table, 5));
            f.table->Edit();
            f.table->SetField(MainCol::Ball1, "45");
            f.table->Update();
            Recordset& read = list ? *f.list : *f.table;
            bool committed = false;
            bool reached = false;
            {
                StatementWatch watch(f.db->Handle(), at, [&] {
                    reached = true;
                    committed = CommitElsewhere(f.Path(), "INSERT INTO ukmain (DrawId, Date, Day, Ball1) VALUES "
                                                          "(3000, '2016-01-02', 'Sat', '3000')");
                });
                read.Requery();
            }
            if (!reached) break;  // the read had no statement left
            if (committed) ++landed;
            // Rows deleted through the table, which the list catches up with without reading the file again.
            ASSERT_TRUE(FindDrawById(*f.table, 3));
            f.table->Delete();
            f.list->Requery();
            NextAction();
            EXPECT_EQ(f.TableInTheFile(), f.HeldTable());
            EXPECT_EQ(f.ListInTheFile(), f.HeldList());
        }
        EXPECT_GT(landed, 0) << "some commit landed during a read";
    }
}

TEST(RecordsetFreshnessTest, MovesAndReadsGoToTheFileAtMostOncePerDatabaseInOneAction) {
    DrawFile f;
    for (int action = 0; action < 3; ++action) {
        SCOPED_TRACE(action);
        NextAction();
        StatementWatch watch(f.db->Handle());
        for (int walk = 0; walk < 3; ++walk) {
            f.HeldTable();
            f.HeldList();
            ASSERT_TRUE(FindDrawById(*f.table, 5));
            f.table->MovePrevious();
            f.table->Move(3);
            f.list->MoveLast();
        }
        EXPECT_LE(watch.Seen(), 1);
    }
}

}  // namespace
