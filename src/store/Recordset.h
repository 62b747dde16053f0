#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "store/Database.h"
#include "store/Schema.h"

namespace store {

// The rows of one table or stored query, held in memory in reading order, with a current position and the
// BOF and EOF flags. AddNew/Edit ... Update and Delete write through to the file at once with bound values; the
// rows in memory change only after the write succeeded, and a failed write throws StoreError and drops the
// pending row.
//
// The rows are read again whenever the file may hold others: at its first use in a turn of the event loop
// (one user action) after another connection committed to the file, and at its next use after a rollback of
// its database. The record set then stays on the row it stood on; when that row is gone it stands as after a
// Delete (no current row, MoveNext reaches the row after it). Otherwise moving and reading never touch the
// file, and a record set is never read again between AddNew or Edit and Update.
class Recordset {
public:
    // Drops the pending row of a record set (AddNew or Edit without its Update) when it goes out of scope,
    // however the scope ends, so that no exception leaves the record set reading a half-made row.
    class PendingGuard {
    public:
        explicit PendingGuard(Recordset& rs) : mRs(rs) {}
        ~PendingGuard() { mRs.CancelUpdate(); }
        PendingGuard(const PendingGuard&) = delete;
        PendingGuard& operator=(const PendingGuard&) = delete;

    private:
        Recordset& mRs;
    };

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    const QString& Name() const { return mName; }
    bool IsOpen() const { return mDb != nullptr; }
    // No rows at all: BOF and EOF at once.
    bool IsEmpty() const { return IsBOF() && IsEOF(); }

    bool IsBOF() const;
    bool IsEOF() const;
    int RecordCount() const {
        Fresh();
        return int(mRows.size());
    }
    int ColumnCount() const { return int(mDef.columns.size()); }

    // MoveFirst and MoveLast need at least one row. MoveNext past the last row gives EOF, MovePrevious before
    // the first gives BOF; neither moves further from there.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows);

    // The value of a column of the current row, by position, or by name for "Date" and "Day". Between AddNew
    // or Edit and Update, the value being written.
    const QVariant& Fields(int position) const;
    const QVariant& Fields(const QString& name) const;
    // Sets a column of the row being added or edited.
    void SetField(int position, const QVariant& value);

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    // Removes the current row; MoveNext then reaches the row after it. Throws StoreError, keeping the row, when
    // the file deletes no row (it no longer holds it, or a trigger keeps it).
    void Delete();
    // Reads the rows again and stands on the first. A list query whose only changes since it was read are rows
    // deleted from its table through this database drops those rows instead of reading the file again.
    void Requery();

private:
    friend class Database;
    friend class Transaction;
    Recordset(Database* db, const RelationDef& def);
    void Load();
    bool CatchUpWithDeletes();
    // Reads the file again before a use when it may hold other rows than those held; see the class.
    void Fresh() const {
        if (mDb && mCheckedTurn != mDb->Turn()) const_cast<Recordset*>(this)->CatchUp();
    }
    void CatchUp();
    void ReadAgainKeepingPlace();
    // After a rollback: the pending row is dropped and the file read again before the next use.
    void MustReread() {
        CancelUpdate();
        mStale = true;
        mCheckedTurn = 0;  // no turn: the next use reads
    }
    void Closed() {
        mDb = nullptr;
        mRows.clear();
        mPos = 0;
        mOnDeleted = false;
        mEdit = EditMode::None;
    }
    void RequireOpen() const;
    void RequireWritable() const;
    void RequireCurrent() const;
    int ColumnIndex(const QString& name) const;
    void InsertUpdated();
    void WriteEdited();

    struct Row {
        qint64 rowid;
        std::vector<QVariant> values;
    };
    // What finds a row again after a new reading: the row of a table by its rowid, a row of a query by its key.
    qint64 IdentityOf(const Row& row) const;
    enum class EditMode { None, Adding, Editing };

    Database* mDb;
    quint64 mCheckedTurn = 0;  // the turn in which the rows were last known to be the file's (0: none)
    const RelationDef& mDef;
    QString mName;
    std::vector<Row> mRows;
    qsizetype mPos = 0;       // -1 is BOF, mRows.size() is EOF
    bool mOnDeleted = false;  // the current row was deleted; mPos is the row after it
    EditMode mEdit = EditMode::None;
    std::vector<QVariant> mBuffer;
    std::vector<bool> mDirty;
    Database::Mark mLoaded;  // where the file stood when the rows were read
    bool mStale = false;     // a rollback undid what the rows may hold
};

// A value as the store holds it in memory and writes it, for a column of that kind.
QVariant NormalizeValue(ColumnKind kind, const QVariant& value);

}  // namespace store
