#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "store/Database.h"
#include "store/Schema.h"

namespace store {

// The rows of one table or stored query, held in memory in reading order, with a current position and the
// BOF and EOF flags. Moving and reading never touch the file. AddNew/Edit ... Update and Delete write through
// to the file at once with bound values; the rows in memory change only after the write succeeded, and a
// failed write throws StoreError and drops the pending row.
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

    bool IsBOF() const;
    bool IsEOF() const;
    int RecordCount() const { return int(mRows.size()); }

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
    // Removes the current row; MoveNext then reaches the row after it.
    void Delete();
    // Reads the rows again and stands on the first. A list query whose only changes since it was read are rows
    // deleted from its table through this database drops those rows instead of reading the file again.
    void Requery();

private:
    friend class Database;
    Recordset(Database* db, const RelationDef& def);
    void Load();
    bool CatchUpWithDeletes();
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
    enum class EditMode { None, Adding, Editing };

    Database* mDb;
    const RelationDef& mDef;
    QString mName;
    std::vector<Row> mRows;
    qsizetype mPos = 0;       // -1 is BOF, mRows.size() is EOF
    bool mOnDeleted = false;  // the current row was deleted; mPos is the row after it
    EditMode mEdit = EditMode::None;
    std::vector<QVariant> mBuffer;
    std::vector<bool> mDirty;
    Database::Mark mLoaded;  // where the file stood when the rows were read
};

// A value as the store holds it in memory and writes it, for a column of that kind.
QVariant NormalizeValue(ColumnKind kind, const QVariant& value);

}  // namespace store
