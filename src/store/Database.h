#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "store/Schema.h"

class QObject;
struct sqlite3;

namespace store {

class Recordset;

enum class OpenMode { ReadWrite, ReadOnly };

// A connection is opened without the engine's own locking, so it may only be used from the thread that opened
// it. Builds with checks (the debug and sanitizer builds) report every use from another thread to a handler,
// which ends the program with a message unless the tests have put one of their own in its place.
#ifdef NDEBUG
inline constexpr bool ThreadChecksOn = false;
#else
inline constexpr bool ThreadChecksOn = true;
#endif
// Told the path of the database used from the wrong thread. An empty handler brings back the one that ends the
// program.
using WrongThreadHandler = std::function<void(const QString& path)>;
void SetWrongThreadHandler(WrongThreadHandler handler);
void ReportWrongThread(const QString& path);

// The start of the connect string that gives a database its password: ";pwd=", then the password.
inline const QString PasswordConnectPrefix = QStringLiteral(";pwd=");

// One open database file. Opening never creates a file, a table or a query; a draw database opened with a
// connect string ";pwd=..." must hold a password hash that the password verifies, and a file with a
// password hash opens only with one.
class Database {
public:
    static std::unique_ptr<Database> Open(const QString& path, const QString& connect,
                                          OpenMode mode = OpenMode::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The table or stored query of that name, read into memory. Throws StoreError when it is missing or its
    // columns are not those the program knows by position.
    std::unique_ptr<Recordset> OpenRecordset(const QString& name);

    // Ends the database and every record set opened on it.
    void Close();
    bool IsOpen() const { return mDb != nullptr; }
    const QString& Path() const { return mPath; }

    // Throws StoreError unless the file passes SQLite's integrity check.
    void CheckIntegrity();
    // Throws StoreError unless every table and query of that kind is there with its columns by position.
    void CheckKind(DatabaseKind kind);
    // Throws StoreError unless the database's tables, queries, indexes and triggers are exactly those the
    // program makes for a database of that kind, each made by the same statement.
    void CheckSchema(DatabaseKind kind);

    // Writes a compacted copy of the database file source into destination, which must not exist yet; the
    // password hash goes with it. Throws StoreError; a failed compaction leaves no destination file behind.
    static void CompactDatabase(const QString& source, const QString& destination, const QString& connect);

    sqlite3* Handle() const {
        CheckThread();
        return mDb;
    }
    bool InTransaction() const { return mInTransaction; }

    // The writes made through the record sets of this database, in order, so that a list query can catch up
    // with rows deleted from its table without reading itself again. A rollback stands in it as a write of no
    // table, after which every list reads itself again.
    struct Write {
        const RelationDef* table;
        bool deleted;
        qint64 rowid;
    };
    const std::vector<Write>& Writes() const {
        CheckThread();
        return mWrites;
    }

    // Where the file stands: the writes made here so far, the rows changed by this connection (triggers
    // included) and the version of the data that other connections change.
    struct Mark {
        size_t writes = 0;
        qint64 changes = 0;
        qint64 dataVersion = 0;
    };
    Mark CurrentMark() const;

    // The turns of the user's actions: each input event the program receives, and each waking of the event
    // loop, begins one; a record set checks the file at its first use in a turn (see Recordset). Without an
    // application there is one turn.
    quint64 Turn() const { return mTurn; }
    // The version of the data that other connections change, read at the first call in this turn and then
    // known until the next turn.
    qint64 DataVersionThisTurn();

    // True when the file's list query and its table are exactly those the program makes, so that the list holds
    // every row of the table with the table's key in column 0.
    bool ListMatchesItsTable(const RelationDef& list);

private:
    friend class Recordset;
    friend class Transaction;
    Database(sqlite3* db, QString path);
    void CheckThread() const {
        if constexpr (ThreadChecksOn)
            if (std::this_thread::get_id() != mOwner) ReportWrongThread(mPath);
    }

    void Attach(Recordset* rs) { mRecordsets.insert(rs); }
    void Detach(Recordset* rs) { mRecordsets.erase(rs); }
    void Wrote(const RelationDef* table, bool deleted, qint64 rowid) { mWrites.push_back({table, deleted, rowid}); }
    void CheckRelation(const RelationDef& def);

    sqlite3* mDb;
    quint64 mTurn = 1;
    QString mPath;
    bool mInTransaction = false;
    std::set<Recordset*> mRecordsets;
    std::vector<Write> mWrites;
    std::map<const RelationDef*, bool> mListMatches;
    std::thread::id mOwner = std::this_thread::get_id();  // the thread that opened the connection
    quint64 mVersionTurn = 0;                             // the turn in which mVersion was read
    qint64 mVersion = 0;
    std::unique_ptr<QObject> mTurnWatch;  // counts the turns while the database lives
};

// Several writes that stand or fall together. Without Commit the writes are rolled back when the transaction
// ends, and every record set of the database reads the file again before it is next used, so that none shows
// a row the rollback undid.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    void Rollback();
    Database& mDb;
    bool mDone = false;
};

}  // namespace store
