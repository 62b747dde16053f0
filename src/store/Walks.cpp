#include "store/Walks.h"

#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Schema.h"

namespace store {
namespace {

// From the first row to the first row that matches, which stays current.
template <typename Match>
bool WalkTo(Recordset& rs, Match match) {
    if (rs.IsEmpty()) return false;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        if (match()) return true;
    return false;
}

qint64 KeyOf(const Recordset& rs, int column) { return KeyValue(rs.Fields(column)); }

// The current rows of the two sets hold the same values in every column.
bool SameRow(const Recordset& a, const Recordset& b) {
    const int columns = a.ColumnCount();
    if (b.ColumnCount() != columns) return false;
    for (int c = 0; c < columns; ++c)
        if (a.Fields(c) != b.Fields(c)) return false;
    return true;
}

// Where a stored key stands in the reading order of a keyed table: nulls first, then numbers, then the rest.
int KeyClass(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::UnknownType: return 0;
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double: return 1;
        default: return 2;
    }
}

// The stored key comes before the whole number key in the reading order.
bool KeyBefore(const QVariant& stored, qint64 key) {
    const int kind = KeyClass(stored);
    if (kind != 1) return kind == 0;
    if (stored.typeId() == QMetaType::Double) return stored.toDouble() < double(key);
    return stored.toLongLong() < key;
}

// The place (from 0) of the first row of a keyed table, in its reading order, whose key does not come before
// key: the number of rows when every key comes before it. Found by halving; leaves the set on some row.
int FirstRowNotBefore(Recordset& draws, qint64 key) {
    int low = 0, high = draws.RecordCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        draws.MoveFirst();
        draws.Move(middle);
        if (KeyBefore(draws.Fields(MainCol::DrawId), key))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

}  // namespace

bool FindUserNamed(Recordset& users, const QString& name) {
    return WalkTo(users, [&] { return users.Fields(UserCol::UserName).toString() == name; });
}

bool FindUserById(Recordset& users, qint64 userId) {
    return WalkTo(users, [&] { return KeyOf(users, UserCol::UserId) == userId; });
}

bool UserNameTakenByAnother(Recordset& users, const QString& name, qint64 except) {
    return WalkTo(users, [&] {
        return KeyOf(users, UserCol::UserId) != except && users.Fields(UserCol::UserName).toString() == name;
    });
}

int CountEntriesOf(Recordset& entries, qint64 userId) {
    int count = 0;
    WalkTo(entries, [&] {
        if (KeyOf(entries, EntryCol::UserId) == userId) ++count;
        return false;
    });
    return count;
}

void DeleteEntriesOf(Recordset& entries, qint64 userId) {
    if (entries.IsEmpty()) return;
    entries.MoveFirst();
    while (!entries.IsEOF()) {
        if (KeyOf(entries, EntryCol::UserId) == userId) entries.Delete();
        entries.MoveNext();
    }
}

bool IsListedEntry(const Recordset& entries, qint64 userId, int drawType) {
    return KeyOf(entries, EntryCol::UserId) == userId && KeyOf(entries, EntryCol::DrawType) == drawType;
}

bool FindListedEntry(Recordset& entries, qint64 userId, int drawType, int k) {
    int count = 0;
    return WalkTo(entries, [&] {
        if (IsListedEntry(entries, userId, drawType)) ++count;
        return count == k;
    });
}

bool DrawDateIs(const Recordset& draws, const QDate& date) {
    const QVariant& stored = draws.Fields(MainCol::Date);
    return stored.typeId() == QMetaType::QDate && stored.toDate() == date;
}

bool FindDrawOfDate(Recordset& draws, const QDate& date) {
    return WalkTo(draws, [&] { return DrawDateIs(draws, date); });
}

bool FindDrawOfDateFromLast(Recordset& draws, const QDate& date) {
    if (draws.IsEmpty()) return false;
    for (draws.MoveLast(); !draws.IsBOF(); draws.MovePrevious())
        if (DrawDateIs(draws, date)) return true;
    return false;
}

bool FindDrawByIdFromLast(Recordset& draws, qint64 drawId) {
    if (draws.IsEmpty()) return false;
    for (draws.MoveLast(); !draws.IsBOF(); draws.MovePrevious())
        if (KeyOf(draws, MainCol::DrawId) == drawId) return true;
    return false;
}

bool FindDrawById(Recordset& draws, qint64 drawId) {
    if (draws.IsEmpty()) return false;
    if (MoveToRow(draws, FirstRowNotBefore(draws, drawId) + 1) && KeyOf(draws, MainCol::DrawId) == drawId) return true;
    draws.MoveLast();
    draws.MoveNext();
    return false;
}

bool FindListedDraw(Recordset& draws, const Recordset& list) {
    if (draws.IsEmpty() || list.IsBOF() || list.IsEOF()) return false;
    const QVariant& key = list.Fields(MainCol::DrawId);
    if (key.typeId() == QMetaType::LongLong) {
        // The rows of the listed key, from the first whose key does not come before it.
        draws.MoveFirst();
        for (draws.Move(FirstRowNotBefore(draws, key.toLongLong()));
             !draws.IsEOF() && draws.Fields(MainCol::DrawId) == key; draws.MoveNext())
            if (SameRow(draws, list)) return true;
    }
    // Keys that are no whole numbers, or out of order: every row.
    return WalkTo(draws, [&] { return SameRow(draws, list); });
}

bool MoveToRow(Recordset& rs, int k) {
    if (k < 1 || k > rs.RecordCount()) return false;
    rs.MoveFirst();
    rs.Move(k - 1);
    return true;
}

}  // namespace store
