/*
 * Turns the column macros of Schema.h into relation definitions, and those into the SQL that
 * creates the tables and list queries, so positions, names and SQL types come from one list. The
 * definitions are shared by address: RelationsOf and Find hand out pointers to them, and a list
 * query points to its table through listOf. They are built during static initialisation, so static
 * initialisers elsewhere cannot count on them being ready.
 */
#include "store/Schema.h"

#include <QStringList>

namespace store::schema {
namespace {

// X(Bonus, Text, "TEXT") becomes ColumnDef{"Bonus", ColumnKind::Text, "TEXT"}, with the trailing
// comma separating the entries of the braced list.
#define KADRIMO_COLUMN_DEF(name, kind, sqlType) ColumnDef{#name, ColumnKind::kind, sqlType},

std::vector<ColumnDef> MainDrawColumns() { return {KADRIMO_MAIN_DRAW_COLUMNS(KADRIMO_COLUMN_DEF)}; }
std::vector<ColumnDef> ThunderballDrawColumns() { return {KADRIMO_THUNDERBALL_DRAW_COLUMNS(KADRIMO_COLUMN_DEF)}; }
std::vector<ColumnDef> LinkColumns() { return {KADRIMO_LINK_COLUMNS(KADRIMO_COLUMN_DEF)}; }
std::vector<ColumnDef> UserColumns() { return {KADRIMO_USER_COLUMNS(KADRIMO_COLUMN_DEF)}; }
std::vector<ColumnDef> EntryColumns() { return {KADRIMO_ENTRY_COLUMNS(KADRIMO_COLUMN_DEF)}; }

#undef KADRIMO_COLUMN_DEF

QString ColumnList(const RelationDef& r) {
    QStringList names;
    for (const auto& c : r.columns) names << QString::fromLatin1(c.name);
    return names.join(QStringLiteral(", "));
}

QString CreateTable(const RelationDef& r) {
    QStringList cols;
    for (const auto& c : r.columns)
        cols << QStringLiteral("%1 %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(c.sqlType));
    // For users this gives CREATE TABLE users (UserId INTEGER PRIMARY KEY, UserName TEXT,
    // EntryLimit REAL).
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QString::fromLatin1(r.name), cols.join(QStringLiteral(", ")));
}

// The list queries: every row and column of the table, newest date first; of two draws of one date the one
// added later comes first.
QString CreateListView(const RelationDef& view, const RelationDef& table) {
    // The columns are named in the order of the view's definition, which keeps its column n at
    // position n.
    return QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 ORDER BY Date DESC, DrawId DESC")
        .arg(QString::fromLatin1(view.name), ColumnList(view), QString::fromLatin1(table.name));
}

}  // namespace

const RelationDef ukmain{"ukmain", false, MainDrawColumns(), "DrawId", true};
const RelationDef ukthunder{"ukthunder", false, ThunderballDrawColumns(), "DrawId", true};
// No column of links is a key, so its reading order is the rowid SQLite gives each row.
const RelationDef links{"links", false, LinkColumns(), "rowid", false};
const RelationDef ukmainlist{"ukmainlist", true, MainDrawColumns(), "", false, &ukmain};
const RelationDef ukthunderlist{"ukthunderlist", true, ThunderballDrawColumns(), "", false, &ukthunder};
const RelationDef users{"users", false, UserColumns(), "UserId", true};
const RelationDef entries{"entries", false, EntryColumns(), "EntryId", true};

std::vector<const RelationDef*> RelationsOf(DatabaseKind kind) {
    if (kind == DatabaseKind::Draw) return {&ukmain, &ukthunder, &links, &ukmainlist, &ukthunderlist};
    return {&users, &entries};
}

// Case is ignored, so UKMain finds ukmain. The access table has no RelationDef, and its name gives
// nullptr.
const RelationDef* Find(const QString& name) {
    for (auto kind : {DatabaseKind::Draw, DatabaseKind::User})
        for (const RelationDef* r : RelationsOf(kind))
            if (name.compare(QString::fromLatin1(r->name), Qt::CaseInsensitive) == 0) return r;
    return nullptr;
}

std::vector<QString> CreateStatements(DatabaseKind kind) {
    if (kind == DatabaseKind::Draw) {
        // Tables come first because an index can only be created on an existing table. SQLite can
        // walk the (Date, DrawId) indexes backwards, which matches the newest-first order of the
        // list queries.
        return {CreateTable(ukmain),
                CreateTable(ukthunder),
                CreateTable(links),
                QStringLiteral("CREATE TABLE %1 (PasswordHash TEXT NOT NULL)").arg(QString::fromLatin1(AccessTable)),
                QStringLiteral("CREATE INDEX ukmain_by_date ON ukmain (Date, DrawId)"),
                QStringLiteral("CREATE INDEX ukthunder_by_date ON ukthunder (Date, DrawId)"),
                CreateStatementOf(ukmainlist),
                CreateStatementOf(ukthunderlist)};
    }
    return {CreateTable(users), CreateTable(entries)};
}

QString CreateStatementOf(const RelationDef& relation) {
    return relation.listOf ? CreateListView(relation, *relation.listOf) : CreateTable(relation);
}

}  // namespace store::schema
