#pragma once

#include <limits>

#include "store/Recordset.h"
#include "store/StoreError.h"

namespace store {

// The first key of count new rows of a keyed table, which take that key and the count - 1 keys after it: the key
// of the last row plus 1, or 1 when the table is empty. Leaves the record set on its last row (or where it was,
// when it is empty). Throws StoreError, before anything is written, when the last of those keys would pass the
// largest whole number the program holds.
inline qint64 NewKeys(Recordset& rs, qint64 count) {
    if (count < 1) count = 1;
    const qint64 largest = std::numeric_limits<qint64>::max();
    qint64 last = 0;
    if (!rs.IsEmpty()) {
        rs.MoveLast();
        last = rs.Fields(0).toLongLong();
    }
    if (last > largest - count)
        throw StoreError(QStringLiteral("No record can be added to %1: its last record has the largest key there is.")
                             .arg(rs.Name()));
    return last + 1;
}

// The key of one new row, as NewKeys gives it.
inline qint64 NewKey(Recordset& rs) { return NewKeys(rs, 1); }

}  // namespace store
