/*
 * Opens SQLite files, checks their password and structure, hands out record sets and runs
 * transactions on them. Open returns a Database only after the file has been read and the password
 * has passed; OpenRecordset then checks a relation's columns before loading it. The connection
 * keeps a list of its record sets, so that Close can tell them it is gone and a rollback can make
 * them read again. A turn counter, moved on by user input and event loop wakings, decides when the
 * file is asked again for changes by other connections.
 */
#include "store/Database.h"

#include <sqlite3.h>

#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QtGlobal>

#include "store/NativePath.h"
#include "store/Password.h"
#include "store/Recordset.h"
#include "store/Secrets.h"
#include "store/Sql.h"
#include "store/StoreError.h"

namespace store {
namespace {

// How long SQLite keeps retrying a locked file before the statement fails: two seconds.
constexpr int kBusyTimeoutMs = 2000;

// A connect text without the prefix yields an empty password, which CheckPassword refuses.
QString PasswordOf(const QString& connect) {
    if (connect.startsWith(PasswordConnectPrefix, Qt::CaseInsensitive))
        return connect.mid(PasswordConnectPrefix.size());
    return {};
}

bool HasTable(sqlite3* db, const QString& name) {
    Statement st(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    st.BindText(1, name);
    return st.Step();
}

// A connect text and an access table must come together. With neither, the database opens without
// a password; with just one of them, it is refused in the same words as for a wrong password.
void CheckPassword(sqlite3* db, const QString& connect) {
    const bool wanted = !connect.isEmpty();
    const bool guarded = HasTable(db, QString::fromLatin1(schema::AccessTable));
    if (!wanted && !guarded) return;
    if (!wanted || !guarded) throw StoreError(QStringLiteral("The password of the database is not valid."));
    Statement st(db, QStringLiteral("SELECT PasswordHash FROM %1").arg(QString::fromLatin1(schema::AccessTable)));
    QString password = PasswordOf(connect);
    // Step has to come first, since ColumnText reads the row it fetched. An access table without
    // rows, or an empty password, fails before VerifyPassword is reached.
    const bool valid = st.Step() && !password.isEmpty() && VerifyPassword(st.ColumnText(0), password);
    // The result is held in valid so that the password can be wiped before the throw below, on a
    // refusal as well as on a match.
    Wipe(password);
    if (!valid) throw StoreError(QStringLiteral("The password of the database is not valid."));
}

// Every table, query, index and trigger of a database: type, name, table and the statement that made it.
std::vector<QStringList> SchemaOf(sqlite3* db) {
    // The fixed order lets CheckSchema compare two databases list against list, whatever order
    // their objects were created in.
    Statement st(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    std::vector<QStringList> rows;
    while (st.Step()) rows.push_back({st.ColumnText(0), st.ColumnText(1), st.ColumnText(2), st.ColumnText(3)});
    return rows;
}

// The schema of a new database of this kind, as the program makes it.
std::vector<QStringList> OwnSchema(DatabaseKind kind) {
    // The statements are run in a database in memory and read back, so that the comparison is
    // between texts SQLite has stored on both sides.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        throw StoreError(QStringLiteral("The database engine could not start."));
    }
    try {
        for (const QString& sql : schema::CreateStatements(kind)) Execute(db, sql);
        auto rows = SchemaOf(db);
        sqlite3_close(db);
        return rows;
    } catch (...) {
        // No object owns this handle, so it is closed by hand before the error goes on.
        sqlite3_close(db);
        throw;
    }
}

WrongThreadHandler& WrongThreadHandlerInUse() {
    static WrongThreadHandler handler;
    return handler;
}

// Counts the turns of the user's actions: each input event the program receives, and each waking of the event
// loop (a modal dialog's too, inside an action), begins one, after which the file may hold what another
// connection committed meanwhile.
class TurnWatch : public QObject {
public:
    // The dispatcher and the application are looked up once, here. If neither exists yet, nothing
    // moves the counter later, and everything counts as one turn.
    explicit TurnWatch(quint64& turn) : mTurn(turn) {
        if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
            connect(events, &QAbstractEventDispatcher::awake, this, [this] { ++mTurn; });
        if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    }

protected:
    // Qt may pass one click through here several times, once for each object it is delivered to.
    // That does no harm, because turns are compared only for being different.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::Shortcut:
            case QEvent::ContextMenu: ++mTurn; break;
            default: break;
        }
        // False lets the event go on to its receiver; the filter only counts.
        return false;
    }

private:
    quint64& mTurn;
};

}  // namespace

void SetWrongThreadHandler(WrongThreadHandler handler) { WrongThreadHandlerInUse() = std::move(handler); }

// A handler that returns gives control back to the caller. With no handler set, qFatal ends the
// program.
void ReportWrongThread(const QString& path) {
    if (const WrongThreadHandler& handler = WrongThreadHandlerInUse()) return handler(path);
    qFatal("The database %s was used from a thread that did not open it.", NativePath(path).constData());
}

// The watch holds a reference to mTurn, so it must not outlive this object.
Database::Database(sqlite3* db, QString path) : mDb(db), mPath(std::move(path)), mTurnWatch(new TurnWatch(mTurn)) {}

Database::~Database() { Close(); }

std::unique_ptr<Database> Database::Open(const QString& path, const QString& connect, OpenMode mode) {
    sqlite3* db = nullptr;
    // The program uses a connection from one thread only, so the engine need not lock it for every call.
    const int flags =
        (mode == OpenMode::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    // Without SQLITE_OPEN_CREATE, a missing file is an error and no empty database is made in its
    // place.
    const int rc = sqlite3_open_v2(NativePath(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The error text belongs to the handle, so it is read before the handle is closed.
        const QString why = LastError(db);
        sqlite3_close_v2(db);
        throw StoreError(QStringLiteral("The database file %1 could not be opened: %2").arg(path, why));
    }
    // From here the object owns the handle, and a throw below closes it through the destructor.
    std::unique_ptr<Database> opened(new Database(db, path));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    try {
        // Reading the schema is the first look at the file: a file that is not a database fails here.
        Execute(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // SQLite quietly falls back to reading only when it may not write the file, so a
        // successful open does not prove that writes will work.
        if (mode == OpenMode::ReadWrite && sqlite3_db_readonly(db, "main") == 1)
            throw StoreError(QStringLiteral("The database file can only be read."));
        CheckPassword(db, connect);
    } catch (const StoreError& e) {
        throw StoreError(QStringLiteral("The database file %1 could not be opened: %2").arg(path, e.Message()));
    }
    return opened;
}

// Calling this again, as the destructor does after an explicit Close, has no effect once mDb is
// null.
void Database::Close() {
    CheckThread();
    if (!mDb) return;
    for (Recordset* rs : mRecordsets) rs->Closed();
    mRecordsets.clear();
    // sqlite3_close_v2 puts off the real close while statements are still open, so the transaction
    // is ended explicitly and does not linger with its lock.
    if (mInTransaction) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    mInTransaction = false;
    sqlite3_close_v2(mDb);
    mDb = nullptr;
}

// Checks that the relation exists, is a table or view as defined, and has the expected column
// names in the expected order. Column types are not compared.
void Database::CheckRelation(const RelationDef& def) {
    const QString name = QString::fromLatin1(def.name);
    {
        Statement st(mDb, QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE"));
        st.BindText(1, name);
        if (!st.Step()) throw StoreError(QStringLiteral("The database has no %1.").arg(name));
        const QString type = st.ColumnText(0);
        if (type != (def.isView ? QStringLiteral("view") : QStringLiteral("table")))
            throw StoreError(QStringLiteral("In the database, %1 is a %2.").arg(name, type));
    }
    Statement info(mDb, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    info.BindText(1, name);
    QStringList found;
    while (info.Step()) found << info.ColumnText(0);
    // The count is compared first, so the loop never indexes past def.columns; the first differing
    // name ends it.
    bool same = found.size() == int(def.columns.size());
    for (int i = 0; same && i < found.size(); ++i)
        same = found[i].compare(QString::fromLatin1(def.columns[size_t(i)].name), Qt::CaseInsensitive) == 0;
    if (!same) throw StoreError(QStringLiteral("The columns of %1 are not the expected ones.").arg(name));
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& name) {
    CheckThread();
    if (!mDb) throw StoreError(QStringLiteral("The database is closed."));
    const RelationDef* def = schema::Find(name);
    if (!def) throw StoreError(QStringLiteral("%1 is not a table or query of the program.").arg(name));
    CheckRelation(*def);
    std::unique_ptr<Recordset> rs(new Recordset(this, *def));
    // Loading comes before attaching, so a record set whose load throws is never left in the
    // connection's list.
    rs->Load();
    Attach(rs.get());
    return rs;
}

void Database::CheckIntegrity() {
    CheckThread();
    if (!mDb) throw StoreError(QStringLiteral("The database is closed."));
    Statement st(mDb, QStringLiteral("PRAGMA integrity_check"));
    // The check gives the single row "ok" for a sound file and descriptions of problems otherwise,
    // so the first row is enough.
    if (!st.Step() || st.ColumnText(0) != QLatin1String("ok"))
        throw StoreError(QStringLiteral("The database file is damaged."));
}

// Looks only at the relations the program knows: additional tables pass here but not in
// CheckSchema.
void Database::CheckKind(DatabaseKind kind) {
    CheckThread();
    if (!mDb) throw StoreError(QStringLiteral("The database is closed."));
    for (const RelationDef* def : schema::RelationsOf(kind)) CheckRelation(*def);
}

void Database::CheckSchema(DatabaseKind kind) {
    CheckThread();
    if (!mDb) throw StoreError(QStringLiteral("The database is closed."));
    // The creating statements are compared as text, so even a difference in spacing counts as a
    // different schema.
    if (SchemaOf(mDb) != OwnSchema(kind))
        throw StoreError(QStringLiteral("The tables, queries, indexes or triggers of the database are not the "
                                        "program's own."));
}

void Database::CompactDatabase(const QString& source, const QString& destination, const QString& connect) {
    if (PathExists(destination)) throw StoreError(QStringLiteral("The file %1 exists already.").arg(destination));
    const QByteArray target = NativePath(destination);
    {
        // The source is only read, and the enclosing block closes it before the copy is opened.
        auto db = Open(source, connect, OpenMode::ReadOnly);
        try {
            Statement st(db->Handle(), QStringLiteral("VACUUM INTO ?1"));
            st.BindBytes(1, target);
            st.Step();
        } catch (const StoreError& e) {
            ::unlink(target.constData());
            throw StoreError(QStringLiteral("The database could not be compacted: %1").arg(e.Message()));
        }
    }
    try {
        // Opening the copy with the same connect text also puts it through the password check; if
        // that or the integrity check fails, the copy is deleted.
        auto copy = Open(destination, connect, OpenMode::ReadOnly);
        copy->CheckIntegrity();
    } catch (const StoreError&) {
        ::unlink(target.constData());
        throw StoreError(QStringLiteral("The compacted copy of the database is not sound."));
    }
}

Database::Mark Database::CurrentMark() const {
    CheckThread();
    Mark mark;
    mark.writes = mWrites.size();
    // This counts rows changed through this connection, while data_version moves only when another
    // connection commits, so both are needed to notice any change.
    mark.changes = sqlite3_total_changes64(mDb);
    Statement version(mDb, QStringLiteral("PRAGMA data_version"));
    if (version.Step()) mark.dataVersion = version.ColumnInt(0);
    return mark;
}

qint64 Database::DataVersionThisTurn() {
    CheckThread();
    if (!mDb) throw StoreError(QStringLiteral("The database is closed."));
    // Within one turn the stored version is given again without asking the file, so a commit by
    // another connection shows at the next turn.
    if (mVersionTurn != mTurn) {
        Statement version(mDb, QStringLiteral("PRAGMA data_version"));
        mVersion = version.Step() ? version.ColumnInt(0) : 0;
        mVersionTurn = mTurn;
    }
    return mVersion;
}

bool Database::ListMatchesItsTable(const RelationDef& list) {
    CheckThread();
    if (!list.listOf) return false;
    // Answers are kept under the address of the definition, negative ones too, so later calls skip
    // the queries.
    const auto known = mListMatches.find(&list);
    if (known != mListMatches.end()) return known->second;
    auto statementOf = [this](const RelationDef& r) {
        Statement st(mDb, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?1"));
        st.BindText(1, QString::fromLatin1(r.name));
        return st.Step() ? st.ColumnText(0) : QString();
    };
    const bool matches = statementOf(list) == schema::CreateStatementOf(list) &&
                         statementOf(*list.listOf) == schema::CreateStatementOf(*list.listOf);
    mListMatches[&list] = matches;
    return matches;
}

// Transactions do not nest: a second one on the same connection is refused. The object keeps a
// reference to db and must be destroyed before it.
Transaction::Transaction(Database& db) : mDb(db) {
    db.CheckThread();
    if (!db.mDb) throw StoreError(QStringLiteral("The database is closed."));
    if (db.mInTransaction) throw StoreError(QStringLiteral("A transaction is already open."));
    // IMMEDIATE takes the write lock at once, so a competing writer is met here and not halfway
    // through the writes.
    Execute(db.mDb, QStringLiteral("BEGIN IMMEDIATE"));
    db.mInTransaction = true;
}

// Leaving the scope without a successful Commit, by an exception for instance, undoes the writes.
Transaction::~Transaction() {
    if (!mDone) Rollback();
}

void Transaction::Commit() {
    mDb.CheckThread();
    if (mDone) return;
    try {
        Execute(mDb.mDb, QStringLiteral("COMMIT"));
    } catch (const StoreError&) {
        // A COMMIT that fails, on a busy file for example, can leave the transaction open, so it
        // is rolled back before the error goes on.
        Rollback();
        throw;
    }
    mDone = true;
    mDb.mInTransaction = false;
}

void Transaction::Rollback() {
    // Set first, so that the destructor does not roll back again after a failed Commit.
    mDone = true;
    // If the database was closed meanwhile, Close has already rolled the transaction back.
    if (!mDb.mDb) return;
    sqlite3_exec(mDb.mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    mDb.mInTransaction = false;
    mDb.Wrote(nullptr, false, 0);
    // Any record set may hold rows written or read inside the transaction, and a pending row of it: each drops
    // its pending row and reads the file again before it is next used.
    for (Recordset* rs : mDb.mRecordsets) rs->MustReread();
}

}  // namespace store
