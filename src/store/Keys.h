#pragma once

#include "store/Recordset.h"

namespace store {

// The key of a new row of a keyed table: the key of the last row plus 1, or 1 when the table is empty.
// Leaves the record set on its last row (or where it was, when it is empty).
inline qint64 NewKey(Recordset& rs) {
    if (rs.IsBOF() && rs.IsEOF()) return 1;
    rs.MoveLast();
    return rs.Fields(0).toLongLong() + 1;
}

}  // namespace store
