#pragma once

#include <limits>

#include "store/Recordset.h"
#include "store/StoreError.h"

namespace store {

// The key of a new row of a keyed table: the key of the last row plus 1, or 1 when the table is empty.
// Leaves the record set on its last row (or where it was, when it is empty). Throws StoreError when the last
// key is the largest whole number the program holds, so that there is no next one.
inline qint64 NewKey(Recordset& rs) {
    if (rs.IsBOF() && rs.IsEOF()) return 1;
    rs.MoveLast();
    const qint64 last = rs.Fields(0).toLongLong();
    if (last == std::numeric_limits<qint64>::max())
        throw StoreError(QStringLiteral("No record can be added to %1: its last record has the largest key there is.")
                             .arg(rs.Name()));
    return last + 1;
}

}  // namespace store
