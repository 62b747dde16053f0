#pragma once

#include <sqlite3.h>

#include <QByteArrayView>
#include <QString>
#include <QVariant>

namespace store {

// One prepared SQLite statement, finalised when it goes out of scope. Values are only ever bound, never
// written into the SQL text.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindNull(int index);
    void BindInt(int index, qint64 value);
    void BindDouble(int index, double value);
    void BindText(int index, const QString& value);
    // Binds bytes as a text, exactly as they are (a file name, which need not be valid UTF-8).
    void BindBytes(int index, const QByteArray& bytes);

    // Makes the statement ready to run again with new values.
    void Reset();

    // Runs one step: true when a row is ready, false when the statement is done. Throws StoreError.
    bool Step();

    int ColumnType(int column) const;
    qint64 ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    QString ColumnText(int column) const;
    // The bytes of a text column, valid until the next step; empty for a null.
    QByteArrayView ColumnBytes(int column) const;

private:
    sqlite3* mDb;
    sqlite3_stmt* mStmt = nullptr;
};

// Runs SQL that returns no rows. Throws StoreError.
void Execute(sqlite3* db, const QString& sql);

// The engine's last error as text for a message.
QString LastError(sqlite3* db);

}  // namespace store
