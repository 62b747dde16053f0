#include "store/Walks.h"

#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Schema.h"

namespace store {
namespace {

bool Empty(const Recordset& rs) { return rs.IsBOF() && rs.IsEOF(); }

// From the first row to the first row that matches, which stays current.
template <typename Match>
bool WalkTo(Recordset& rs, Match match) {
    if (Empty(rs)) return false;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        if (match()) return true;
    return false;
}

qint64 KeyOf(const Recordset& rs, int column) { return KeyValue(rs.Fields(column)); }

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
    if (Empty(entries)) return;
    entries.MoveFirst();
    while (!entries.IsEOF()) {
        if (KeyOf(entries, EntryCol::UserId) == userId) entries.Delete();
        entries.MoveNext();
    }
}

bool FindListedEntry(Recordset& entries, qint64 userId, int drawType, int k) {
    int count = 0;
    return WalkTo(entries, [&] {
        if (KeyOf(entries, EntryCol::UserId) == userId && KeyOf(entries, EntryCol::DrawType) == drawType) ++count;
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
    if (Empty(draws)) return false;
    for (draws.MoveLast(); !draws.IsBOF(); draws.MovePrevious())
        if (DrawDateIs(draws, date)) return true;
    return false;
}

bool FindDrawByIdFromLast(Recordset& draws, qint64 drawId) {
    if (Empty(draws)) return false;
    for (draws.MoveLast(); !draws.IsBOF(); draws.MovePrevious())
        if (KeyOf(draws, MainCol::DrawId) == drawId) return true;
    return false;
}

bool FindDrawById(Recordset& draws, qint64 drawId) {
    if (Empty(draws)) return false;
    int low = 0, high = draws.RecordCount() - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        draws.MoveFirst();
        draws.Move(middle);
        const qint64 key = KeyOf(draws, MainCol::DrawId);
        if (key == drawId) return true;
        if (key < drawId)
            low = middle + 1;
        else
            high = middle - 1;
    }
    draws.MoveLast();
    draws.MoveNext();
    return false;
}

bool MoveToRow(Recordset& rs, int k) {
    if (k < 1 || k > rs.RecordCount()) return false;
    rs.MoveFirst();
    rs.Move(k - 1);
    return true;
}

}  // namespace store
