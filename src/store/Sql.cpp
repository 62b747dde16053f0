/*
 * Wraps SQLite's prepare, bind, step and column calls, turning a failed prepare or step into a
 * StoreError with the connection's message. Values are bound before the first Step, and columns
 * are read only after a Step that returned true. Parameters count from 1, columns from 0.
 */
#include "store/Sql.h"

#include "store/StoreError.h"

namespace store {

QString LastError(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("the database is not open");
}

Statement::Statement(sqlite3* db, const QString& sql) : mDb(db) {
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is compiled, so Execute takes one statement a call.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &mStmt, nullptr) != SQLITE_OK) {
        // The message is copied before further calls can replace it. The destructor does not run
        // when a constructor throws, so the statement is finalised here.
        const QString why = LastError(db);
        sqlite3_finalize(mStmt);
        mStmt = nullptr;
        throw StoreError(why);
    }
}

Statement::~Statement() { sqlite3_finalize(mStmt); }

void Statement::BindNull(int index) { sqlite3_bind_null(mStmt, index); }
void Statement::BindInt(int index, qint64 value) { sqlite3_bind_int64(mStmt, index, value); }
void Statement::BindDouble(int index, double value) { sqlite3_bind_double(mStmt, index, value); }
void Statement::BindText(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as utf8 ends with this method.
    sqlite3_bind_text(mStmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::BindBytes(int index, const QByteArray& bytes) {
    sqlite3_bind_text(mStmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void Statement::Reset() {
    sqlite3_reset(mStmt);
    // A reset alone keeps the old values; after this, a parameter not bound again is null.
    sqlite3_clear_bindings(mStmt);
}

bool Statement::Step() {
    const int rc = sqlite3_step(mStmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(LastError(mDb));
}

int Statement::ColumnType(int column) const { return sqlite3_column_type(mStmt, column); }
qint64 Statement::ColumnInt(int column) const { return sqlite3_column_int64(mStmt, column); }
double Statement::ColumnDouble(int column) const { return sqlite3_column_double(mStmt, column); }
QString Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(mStmt, column));
}

QByteArrayView Statement::ColumnBytes(int column) const {
    // The text is fetched before its length, so that the length counts the bytes of the UTF-8
    // form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(mStmt, column) : 0);
}

void Execute(sqlite3* db, const QString& sql) {
    Statement st(db, sql);
    while (st.Step()) {
    }
}

}  // namespace store
