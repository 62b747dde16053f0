#include "store/Schema.h"

#include <QStringList>

namespace store::schema {
namespace {

constexpr ColumnKind I = ColumnKind::Integer;
constexpr ColumnKind N = ColumnKind::Number;
constexpr ColumnKind T = ColumnKind::Text;
constexpr ColumnKind D = ColumnKind::Date;
constexpr ColumnKind F = ColumnKind::Flag;

std::vector<ColumnDef> MainDrawColumns() {
    return {{"DrawId", I, "INTEGER PRIMARY KEY"}, {"Date", D, "TEXT NOT NULL"}, {"Day", T, "TEXT NOT NULL"},
            {"Ball1", T, "TEXT"},  {"Ball2", T, "TEXT"},  {"Ball3", T, "TEXT"},
            {"Ball4", T, "TEXT"},  {"Ball5", T, "TEXT"},  {"Ball6", T, "TEXT"},
            {"Bonus", T, "TEXT"},  {"Machine", T, "TEXT"}, {"BallSet", T, "TEXT"}};
}

std::vector<ColumnDef> ThunderballDrawColumns() {
    return {{"DrawId", I, "INTEGER PRIMARY KEY"}, {"Date", D, "TEXT NOT NULL"}, {"Day", T, "TEXT NOT NULL"},
            {"Ball1", T, "TEXT"}, {"Ball2", T, "TEXT"}, {"Ball3", T, "TEXT"},
            {"Ball4", T, "TEXT"}, {"Ball5", T, "TEXT"}, {"Thunderball", T, "TEXT"}};
}

QString ColumnList(const RelationDef& r) {
    QStringList names;
    for (const auto& c : r.columns) names << QString::fromLatin1(c.name);
    return names.join(QStringLiteral(", "));
}

QString CreateTable(const RelationDef& r) {
    QStringList cols;
    for (const auto& c : r.columns)
        cols << QStringLiteral("%1 %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(c.sqlType));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QString::fromLatin1(r.name), cols.join(QStringLiteral(", ")));
}

// The list queries: every row and column of the table, newest date first; of two draws of one date the one
// added later comes first.
QString CreateListView(const RelationDef& view, const RelationDef& table) {
    return QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 ORDER BY Date DESC, DrawId DESC")
        .arg(QString::fromLatin1(view.name), ColumnList(view), QString::fromLatin1(table.name));
}

}  // namespace

const RelationDef ukmain{"ukmain", false, MainDrawColumns(), "DrawId", true};
const RelationDef ukthunder{"ukthunder", false, ThunderballDrawColumns(), "DrawId", true};
const RelationDef links{"links",
                        false,
                        {{"SiteName", T, "TEXT"},
                         {"WebAddress", T, "TEXT"},
                         {"EmailAddress", T, "TEXT"},
                         {"Description1", T, "TEXT"},
                         {"Description2", T, "TEXT"}},
                        "rowid",
                        false};
const RelationDef ukmainlist{"ukmainlist", true, MainDrawColumns(), "", false};
const RelationDef ukthunderlist{"ukthunderlist", true, ThunderballDrawColumns(), "", false};
const RelationDef users{"users",
                        false,
                        {{"UserId", I, "INTEGER PRIMARY KEY"}, {"UserName", T, "TEXT"}, {"EntryLimit", N, "REAL"}},
                        "UserId",
                        true};
const RelationDef entries{"entries",
                          false,
                          {{"EntryId", I, "INTEGER PRIMARY KEY"},
                           {"UserId", I, "INTEGER"},
                           {"DrawType", I, "INTEGER"},
                           {"Ball1", N, "NUMERIC"},
                           {"Ball2", N, "NUMERIC"},
                           {"Ball3", N, "NUMERIC"},
                           {"Ball4", N, "NUMERIC"},
                           {"Ball5", N, "NUMERIC"},
                           {"Ball6", N, "NUMERIC"},
                           {"DrawMonday", F, "INTEGER NOT NULL DEFAULT 0"},
                           {"DrawTuesday", F, "INTEGER NOT NULL DEFAULT 0"},
                           {"DrawWednesday", F, "INTEGER NOT NULL DEFAULT 0"},
                           {"DrawThursday", F, "INTEGER NOT NULL DEFAULT 0"},
                           {"DrawFriday", F, "INTEGER NOT NULL DEFAULT 0"},
                           {"DrawSaturday", F, "INTEGER NOT NULL DEFAULT 0"},
                           {"DrawSunday", F, "INTEGER NOT NULL DEFAULT 0"}},
                          "EntryId",
                          true};

std::vector<const RelationDef*> RelationsOf(DatabaseKind kind) {
    if (kind == DatabaseKind::Draw) return {&ukmain, &ukthunder, &links, &ukmainlist, &ukthunderlist};
    return {&users, &entries};
}

const RelationDef* Find(const QString& name) {
    for (auto kind : {DatabaseKind::Draw, DatabaseKind::User})
        for (const RelationDef* r : RelationsOf(kind))
            if (name.compare(QString::fromLatin1(r->name), Qt::CaseInsensitive) == 0) return r;
    return nullptr;
}

std::vector<QString> CreateStatements(DatabaseKind kind) {
    if (kind == DatabaseKind::Draw) {
        return {CreateTable(ukmain),
                CreateTable(ukthunder),
                CreateTable(links),
                QStringLiteral("CREATE TABLE %1 (PasswordHash TEXT NOT NULL)").arg(QString::fromLatin1(AccessTable)),
                QStringLiteral("CREATE INDEX ukmain_by_date ON ukmain (Date, DrawId)"),
                QStringLiteral("CREATE INDEX ukthunder_by_date ON ukthunder (Date, DrawId)"),
                CreateListView(ukmainlist, ukmain),
                CreateListView(ukthunderlist, ukthunder)};
    }
    return {CreateTable(users), CreateTable(entries)};
}

}  // namespace store::schema
