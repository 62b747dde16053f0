#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "store/Recordset.h"

namespace testing_support {

// The rows of a record set in its reading order, columns 0 to columns - 1, each value written as the engine
// writes it as text (a null as an empty text, a flag as 1 or 0, a date as ISO text), so that they compare with
// the rows of the file's own query (Query). Walks the set to its end.
inline std::vector<QStringList> RecordsetRows(store::Recordset& rs, int columns) {
    std::vector<QStringList> rows;
    if (rs.IsEmpty()) return rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            const QVariant& v = rs.Fields(c);
            switch (v.typeId()) {
                case QMetaType::UnknownType: row << QString(); break;
                case QMetaType::Bool: row << QString::number(v.toBool() ? 1 : 0); break;
                case QMetaType::Double: row << QString::number(v.toDouble(), 'g', 15); break;
                case QMetaType::QDate: row << v.toDate().toString(Qt::ISODate); break;
                default: row << v.toString();
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace testing_support
