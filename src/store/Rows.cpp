/*
 * Copies the current row of a record set into plain structs, reading columns through
 * Recordset::Fields and converting them, dates aside, to keys, texts, numbers or flags. Draw balls
 * stay texts in the copy and are parsed at each call of BallValue or its siblings, while entry
 * balls become numbers during the copy. A copy does not follow later moves or edits of the record
 * set.
 */
#include "store/Rows.h"

#include "lottery/Numbers.h"
#include "store/Recordset.h"

namespace store {

qint64 KeyValue(const QVariant& stored) { return stored.toLongLong(); }

// An untyped null matches none of the number types, so it reaches TextToNumber as an empty text.
double NumberValue(const QVariant& stored) {
    switch (stored.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong: return stored.toDouble();
        default: return lottery::TextToNumber(stored.toString());
    }
}

QString TextValue(const QVariant& stored) {
    // Text columns hold their text as it was read: handed on as it is, without a conversion.
    if (stored.typeId() == QMetaType::QString) return *static_cast<const QString*>(stored.constData());
    // A null of type QString has already returned above as an empty text; this test covers the
    // other types.
    return stored.isNull() ? QString() : stored.toString();
}

MainDrawRow MainDrawRow::Current(const Recordset& rs) {
    MainDrawRow r;
    r.drawId = KeyValue(rs.Fields(MainCol::DrawId));
    r.date = rs.Fields(MainCol::Date);
    r.day = TextValue(rs.Fields(MainCol::Day));
    // Relies on the ball columns being adjacent: Ball1 is position 3, so i = 5 reads Ball6 at 8.
    for (int i = 0; i < 6; ++i) r.balls[size_t(i)] = TextValue(rs.Fields(MainCol::Ball1 + i));
    r.bonus = TextValue(rs.Fields(MainCol::Bonus));
    r.machine = TextValue(rs.Fields(MainCol::Machine));
    r.ballSet = TextValue(rs.Fields(MainCol::BallSet));
    return r;
}

double MainDrawRow::BallValue(int i) const { return lottery::TextToNumber(balls[size_t(i)]); }
double MainDrawRow::BonusValue() const { return lottery::TextToNumber(bonus); }

ThunderballDrawRow ThunderballDrawRow::Current(const Recordset& rs) {
    ThunderballDrawRow r;
    r.drawId = KeyValue(rs.Fields(ThunderCol::DrawId));
    r.date = rs.Fields(ThunderCol::Date);
    r.day = TextValue(rs.Fields(ThunderCol::Day));
    for (int i = 0; i < 5; ++i) r.balls[size_t(i)] = TextValue(rs.Fields(ThunderCol::Ball1 + i));
    r.thunderball = TextValue(rs.Fields(ThunderCol::Thunderball));
    return r;
}

double ThunderballDrawRow::BallValue(int i) const { return lottery::TextToNumber(balls[size_t(i)]); }
double ThunderballDrawRow::ThunderballValue() const { return lottery::TextToNumber(thunderball); }

EntryRow EntryRow::Current(const Recordset& rs) {
    EntryRow r;
    r.entryId = KeyValue(rs.Fields(EntryCol::EntryId));
    r.userId = KeyValue(rs.Fields(EntryCol::UserId));
    r.drawType = KeyValue(rs.Fields(EntryCol::DrawType));
    for (int i = 0; i < 6; ++i) r.balls[size_t(i)] = NumberValue(rs.Fields(EntryCol::Ball1 + i));
    // DrawMonday is position 9, so d = 6 reads DrawSunday at 15.
    for (int d = 0; d < 7; ++d) r.days[size_t(d)] = rs.Fields(EntryCol::DrawMonday + d).toBool();
    return r;
}

}  // namespace store
