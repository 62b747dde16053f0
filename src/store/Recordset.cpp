#include "store/Recordset.h"

#include <sqlite3.h>

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "store/Database.h"
#include "store/Sql.h"
#include "store/StoreError.h"

namespace store {
namespace {

// The texts of one reading of a table. A table of draws holds the same short texts over and over (the balls,
// the day names, the machines): each is made once and then shared, instead of being decoded and allocated
// again for every row.
class TextCache {
public:
    QString Text(QByteArrayView bytes) {
        if (bytes.size() > kLongest) return QString::fromUtf8(bytes);
        // The bytes and their count as two words: the key of the text, compared at once.
        quint64 key[2] = {0, quint64(bytes.size()) << 56};
        std::memcpy(key, bytes.data(), size_t(bytes.size()));
        quint64 hash = 1469598103934665603ull;
        for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        Slot& slot = mSlots[size_t(hash % mSlots.size())];
        if (slot.used && slot.key[0] == key[0] && slot.key[1] == key[1]) return slot.text;
        slot.used = true;
        slot.key[0] = key[0];
        slot.key[1] = key[1];
        slot.text = QString::fromUtf8(bytes);
        return slot.text;
    }

private:
    static constexpr qsizetype kLongest = 15;  // the two words hold this many bytes besides the count
    static constexpr int kSlotBits = 9;
    struct Slot {
        bool used = false;
        quint64 key[2] = {0, 0};
        QString text;
    };
    std::array<Slot, size_t(1) << kSlotBits> mSlots{};
};

// A date written as ISO text YYYY-MM-DD, read without a general parser; an invalid date for anything else.
QDate IsoDate(QByteArrayView b) {
    auto digits = [&](int from, int count, int& value) {
        value = 0;
        for (int i = from; i < from + count; ++i) {
            if (b[i] < '0' || b[i] > '9') return false;
            value = value * 10 + (b[i] - '0');
        }
        return true;
    };
    int y = 0, m = 0, d = 0;
    if (b.size() != 10 || b[4] != '-' || b[7] != '-' || !digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d))
        return {};
    return QDate(y, m, d);
}

QVariant ReadValue(const Statement& st, int column, ColumnKind kind, TextCache& texts) {
    const int type = st.ColumnType(column);
    if (type == SQLITE_NULL) return {};
    auto text = [&] { return QVariant(texts.Text(st.ColumnBytes(column))); };
    switch (kind) {
        // A fraction that a file made elsewhere holds in a whole-number column stays the number it is.
        case ColumnKind::Integer:
            return type == SQLITE_TEXT    ? text()
                   : type == SQLITE_FLOAT ? QVariant(st.ColumnDouble(column))
                                          : QVariant(st.ColumnInt(column));
        case ColumnKind::Number: return type == SQLITE_TEXT ? text() : QVariant(st.ColumnDouble(column));
        case ColumnKind::Flag: return QVariant(st.ColumnInt(column) != 0);
        case ColumnKind::Date: {
            const QDate d = IsoDate(st.ColumnBytes(column));
            return d.isValid() ? QVariant(d) : text();
        }
        case ColumnKind::Text: break;
    }
    return text();
}

void BindValue(Statement& st, int index, const QVariant& value) {
    if (value.isNull()) return st.BindNull(index);
    switch (value.typeId()) {
        case QMetaType::Bool: return st.BindInt(index, value.toBool() ? 1 : 0);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return st.BindInt(index, value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float: return st.BindDouble(index, value.toDouble());
        case QMetaType::QDate: return st.BindText(index, value.toDate().toString(Qt::ISODate));
        default: return st.BindText(index, value.toString());
    }
}

QString Quoted(const char* name) { return QStringLiteral("\"%1\"").arg(QString::fromLatin1(name)); }

// One read transaction over what follows, unless the connection is in a transaction already: what is read in
// it is one state of the file, which no other connection's commit changes halfway.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : mDb(sqlite3_get_autocommit(db) ? db : nullptr) {
        if (mDb) Execute(mDb, QStringLiteral("BEGIN"));
    }
    ~ReadTransaction() {
        if (mDb) sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* mDb;
};

}  // namespace

QVariant NormalizeValue(ColumnKind kind, const QVariant& value) {
    if (value.isNull()) return {};
    switch (kind) {
        case ColumnKind::Integer: {
            bool ok = false;
            const qlonglong n = value.toLongLong(&ok);
            return ok ? QVariant(n) : QVariant(value.toString());
        }
        case ColumnKind::Number: {
            bool ok = false;
            const double d = value.toDouble(&ok);
            return ok ? QVariant(d) : QVariant(value.toString());
        }
        case ColumnKind::Flag: return QVariant(value.toBool());
        case ColumnKind::Date:
            if (value.typeId() == QMetaType::QDate) return value;
            if (const QDate d = QDate::fromString(value.toString(), Qt::ISODate); d.isValid()) return QVariant(d);
            return QVariant(value.toString());
        case ColumnKind::Text: break;
    }
    return QVariant(value.toString());
}

Recordset::Recordset(Database* db, const RelationDef& def) : mDb(db), mDef(def), mName(QString::fromLatin1(def.name)) {}

Recordset::~Recordset() {
    if (mDb) mDb->Detach(this);
}

void Recordset::RequireOpen() const {
    if (!mDb) throw StoreError(QStringLiteral("The record set %1 is closed.").arg(mName));
}

void Recordset::RequireWritable() const {
    RequireOpen();
    if (mDef.isView) throw StoreError(QStringLiteral("The query %1 cannot be written.").arg(mName));
}

void Recordset::RequireCurrent() const {
    RequireOpen();
    if (mOnDeleted || mPos < 0 || mPos >= qsizetype(mRows.size()))
        throw StoreError(QStringLiteral("There is no current record."));
}

void Recordset::Load() {
    RequireOpen();
    QStringList cols;
    for (const auto& c : mDef.columns) cols << Quoted(c.name);
    const QString sql = mDef.isView ? QStringLiteral("SELECT 0, %1 FROM %2").arg(cols.join(','), Quoted(mDef.name))
                                    : QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %3")
                                          .arg(cols.join(','), Quoted(mDef.name), QString::fromLatin1(mDef.orderBy));
    std::vector<Row> rows;
    rows.reserve(mRows.capacity());
    Database::Mark mark;
    {
        // The mark first, in the same reading as the rows: a commit of another connection that lands before
        // the reading is in both, and one that lands after it shows in the next mark.
        ReadTransaction reading(mDb->Handle());
        mark = mDb->CurrentMark();
        Statement st(mDb->Handle(), sql);
        TextCache texts;
        const int n = int(mDef.columns.size());
        while (st.Step()) {
            Row row{st.ColumnInt(0), {}};
            row.values.reserve(size_t(n));
            for (int i = 0; i < n; ++i) row.values.push_back(ReadValue(st, i + 1, mDef.columns[size_t(i)].kind, texts));
            rows.push_back(std::move(row));
        }
    }
    mRows = std::move(rows);
    mPos = 0;
    mOnDeleted = false;
    mEdit = EditMode::None;
    mLoaded = mark;
    mCheckedTurn = mDb->Turn();
    mStale = false;
}

qint64 Recordset::IdentityOf(const Row& row) const { return mDef.isView ? row.values[0].toLongLong() : row.rowid; }

void Recordset::CatchUp() {
    // A pending row is written or dropped before the rows are read again.
    if (mEdit != EditMode::None) return;
    if (!mStale && mDb->DataVersionThisTurn() == mLoaded.dataVersion) {
        mCheckedTurn = mDb->Turn();
        return;
    }
    ReadAgainKeepingPlace();
}

void Recordset::ReadAgainKeepingPlace() {
    std::vector<Row> before;
    before.swap(mRows);
    mRows.reserve(before.size());
    const qsizetype pos = mPos;
    const bool onDeleted = mOnDeleted;
    try {
        Load();
    } catch (...) {
        mRows.swap(before);  // kept until a reading succeeds; the next use tries again
        throw;
    }
    if (before.empty()) return;  // on the first row, as a record set newly opened
    if (pos < 0) {
        mPos = -1;
        return;
    }
    mOnDeleted = onDeleted;
    if (pos >= qsizetype(before.size())) {
        mPos = qsizetype(mRows.size());
        return;
    }
    std::unordered_map<qint64, qsizetype> now;
    now.reserve(mRows.size());
    for (qsizetype i = 0; i < qsizetype(mRows.size()); ++i) now.emplace(IdentityOf(mRows[size_t(i)]), i);
    // The row it stood on; when that is gone, the first row after it that is still there, as after a Delete.
    for (qsizetype i = pos; i < qsizetype(before.size()); ++i) {
        const auto found = now.find(IdentityOf(before[size_t(i)]));
        if (found == now.end()) continue;
        mPos = found->second;
        mOnDeleted = onDeleted || i != pos;
        return;
    }
    mPos = qsizetype(mRows.size());
    mOnDeleted = true;
}

bool Recordset::CatchUpWithDeletes() {
    if (mStale || !mDef.listOf || !mDb->ListMatchesItsTable(mDef)) return false;
    const Database::Mark now = mDb->CurrentMark();
    // Another connection changed the file, or a row changed that no write of the record sets accounts for
    // (a trigger, say): the list reads itself again.
    if (now.dataVersion != mLoaded.dataVersion) return false;
    if (now.changes - mLoaded.changes != qint64(now.writes - mLoaded.writes)) return false;
    std::unordered_set<qint64> gone;
    const std::vector<Database::Write>& writes = mDb->Writes();
    for (size_t i = mLoaded.writes; i < now.writes; ++i) {
        const Database::Write& w = writes[i];
        if (!w.table) return false;            // a rollback
        if (w.table != mDef.listOf) continue;  // the rows of another table are not listed here
        if (!w.deleted) return false;
        gone.insert(w.rowid);
    }
    if (!gone.empty()) std::erase_if(mRows, [&](const Row& r) { return gone.count(r.values[0].toLongLong()) > 0; });
    mPos = 0;
    mOnDeleted = false;
    mEdit = EditMode::None;
    mLoaded = now;
    mCheckedTurn = mDb->Turn();
    return true;
}

bool Recordset::IsBOF() const {
    Fresh();
    return mRows.empty() || mPos < 0;
}

bool Recordset::IsEOF() const {
    Fresh();
    return mRows.empty() || mPos >= qsizetype(mRows.size());
}

void Recordset::MoveFirst() {
    RequireOpen();
    Fresh();
    if (mRows.empty()) throw StoreError(QStringLiteral("There is no current record."));
    mPos = 0;
    mOnDeleted = false;
}

void Recordset::MoveLast() {
    RequireOpen();
    Fresh();
    if (mRows.empty()) throw StoreError(QStringLiteral("There is no current record."));
    mPos = qsizetype(mRows.size()) - 1;
    mOnDeleted = false;
}

void Recordset::MoveNext() {
    RequireOpen();
    Fresh();
    if (mOnDeleted) {
        mOnDeleted = false;  // the row after the deleted one already stands at mPos
        return;
    }
    if (mPos < qsizetype(mRows.size())) ++mPos;
}

void Recordset::MovePrevious() {
    RequireOpen();
    Fresh();
    mOnDeleted = false;
    if (mPos >= 0) --mPos;
}

void Recordset::Move(int rows) {
    RequireOpen();
    Fresh();
    if (mOnDeleted && rows > 0) --rows;
    mOnDeleted = false;
    mPos = std::clamp<qsizetype>(mPos + rows, -1, qsizetype(mRows.size()));
}

int Recordset::ColumnIndex(const QString& name) const {
    for (size_t i = 0; i < mDef.columns.size(); ++i)
        if (name.compare(QString::fromLatin1(mDef.columns[i].name), Qt::CaseInsensitive) == 0) return int(i);
    throw StoreError(QStringLiteral("%1 has no column %2.").arg(mName, name));
}

const QVariant& Recordset::Fields(int position) const {
    RequireOpen();
    Fresh();
    if (position < 0 || position >= int(mDef.columns.size()))
        throw StoreError(QStringLiteral("%1 has no column %2.").arg(mName).arg(position));
    if (mEdit != EditMode::None) return mBuffer[size_t(position)];
    RequireCurrent();
    return mRows[size_t(mPos)].values[size_t(position)];
}

const QVariant& Recordset::Fields(const QString& name) const { return Fields(ColumnIndex(name)); }

void Recordset::SetField(int position, const QVariant& value) {
    RequireWritable();
    if (mEdit == EditMode::None) throw StoreError(QStringLiteral("Call AddNew or Edit before setting a field."));
    if (position < 0 || position >= int(mDef.columns.size()))
        throw StoreError(QStringLiteral("%1 has no column %2.").arg(mName).arg(position));
    mBuffer[size_t(position)] = NormalizeValue(mDef.columns[size_t(position)].kind, value);
    mDirty[size_t(position)] = true;
}

void Recordset::AddNew() {
    RequireWritable();
    Fresh();
    mBuffer.assign(mDef.columns.size(), QVariant());
    mDirty.assign(mDef.columns.size(), false);
    mEdit = EditMode::Adding;
}

void Recordset::Edit() {
    RequireWritable();
    Fresh();
    RequireCurrent();
    mBuffer = mRows[size_t(mPos)].values;
    mDirty.assign(mDef.columns.size(), false);
    mEdit = EditMode::Editing;
}

void Recordset::CancelUpdate() {
    mEdit = EditMode::None;
    mBuffer.clear();
    mDirty.clear();
}

void Recordset::Update() {
    RequireWritable();
    const EditMode mode = mEdit;
    if (mode == EditMode::None) throw StoreError(QStringLiteral("Call AddNew or Edit before Update."));
    try {
        if (mode == EditMode::Adding)
            InsertUpdated();
        else
            WriteEdited();
    } catch (...) {
        CancelUpdate();
        throw;
    }
    CancelUpdate();
}

void Recordset::InsertUpdated() {
    QStringList names, marks;
    std::vector<int> written;
    for (size_t i = 0; i < mDef.columns.size(); ++i) {
        // A key left empty is given by the engine; every other column is written, empty or not.
        if (i == 0 && mDef.keyed && mBuffer[i].isNull()) continue;
        names << Quoted(mDef.columns[i].name);
        marks << QStringLiteral("?%1").arg(written.size() + 1);
        written.push_back(int(i));
    }
    Statement st(
        mDb->Handle(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Quoted(mDef.name), names.join(','), marks.join(',')));
    for (size_t k = 0; k < written.size(); ++k) BindValue(st, int(k + 1), mBuffer[size_t(written[k])]);
    st.Step();
    mDb->Wrote(&mDef, false, sqlite3_last_insert_rowid(mDb->Handle()));

    Row row{sqlite3_last_insert_rowid(mDb->Handle()), mBuffer};
    if (mDef.keyed && row.values[0].isNull()) row.values[0] = QVariant(row.rowid);
    auto at = mRows.end();
    if (mDef.keyed) {
        const qlonglong key = row.values[0].toLongLong();
        at = std::upper_bound(mRows.begin(), mRows.end(), key,
                              [](qlonglong k, const Row& r) { return k < r.values[0].toLongLong(); });
    }
    const qsizetype index = at - mRows.begin();
    mRows.insert(at, std::move(row));
    // The row that was current stays current.
    if (index <= mPos && !(mPos == -1)) ++mPos;
}

void Recordset::WriteEdited() {
    RequireCurrent();
    QStringList sets;
    std::vector<int> written;
    for (size_t i = 0; i < mDef.columns.size(); ++i) {
        if (!mDirty[i]) continue;
        written.push_back(int(i));
        sets << QStringLiteral("%1 = ?%2").arg(Quoted(mDef.columns[i].name)).arg(written.size());
    }
    if (written.empty()) return;
    Row& row = mRows[size_t(mPos)];
    Statement st(mDb->Handle(), QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                    .arg(Quoted(mDef.name), sets.join(','))
                                    .arg(written.size() + 1));
    for (size_t k = 0; k < written.size(); ++k) BindValue(st, int(k + 1), mBuffer[size_t(written[k])]);
    st.BindInt(int(written.size() + 1), row.rowid);
    st.Step();
    mDb->Wrote(&mDef, false, row.rowid);
    if (sqlite3_changes(mDb->Handle()) != 1)
        throw StoreError(QStringLiteral("The record to change is no longer in %1.").arg(mName));
    row.values = mBuffer;
}

void Recordset::Delete() {
    RequireWritable();
    Fresh();
    RequireCurrent();
    CancelUpdate();
    Statement st(mDb->Handle(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(Quoted(mDef.name)));
    const qint64 rowid = mRows[size_t(mPos)].rowid;
    st.BindInt(1, rowid);
    st.Step();
    const bool deleted = sqlite3_changes(mDb->Handle()) == 1;
    mDb->Wrote(&mDef, deleted, rowid);
    // A row the file did not delete (it is no longer there, or a trigger kept it) was not deleted: the caller
    // must not go on as if it had been.
    if (!deleted) throw StoreError(QStringLiteral("The database did not delete the record from %1.").arg(mName));
    mRows.erase(mRows.begin() + mPos);
    mOnDeleted = true;
}

void Recordset::Requery() {
    RequireOpen();
    if (CatchUpWithDeletes()) return;
    Load();
}

}  // namespace store
