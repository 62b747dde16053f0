#pragma once

#include <QString>
#include <vector>

namespace store {

// How a column's values are held in memory and written to the file.
enum class ColumnKind {
    Integer,  // whole number (keys, draw type)
    Number,   // number that may have a fraction (entry balls, entry limit)
    Text,     // text exactly as typed (draw balls, names)
    Date,     // a date without time of day, written as ISO text YYYY-MM-DD
    Flag      // true or false, written as 1 or 0
};

struct ColumnDef {
    const char* name;
    ColumnKind kind;
    const char* sqlType;
};

// A table or stored query of one of the two database files, with its columns by position.
struct RelationDef {
    const char* name;
    bool isView;
    std::vector<ColumnDef> columns;
    const char* orderBy;  // reading order of a table; empty for a view (the view orders itself)
    bool keyed;           // column 0 is the key and new rows are placed by it
    // For a list query: the table it lists, every row and column of it in its own order, column 0 its key.
    const RelationDef* listOf = nullptr;
};

enum class DatabaseKind { Draw, User };

// The columns of each table by position, each with its name, how it is held and its SQL type; written once
// here, for the column positions below and for the table definitions of Schema.cpp. The list queries have the
// columns of their tables.
// clang-format off
#define KADRIMO_MAIN_DRAW_COLUMNS(X)                                                                       \
    X(DrawId, Integer, "INTEGER PRIMARY KEY") X(Date, Date, "TEXT NOT NULL") X(Day, Text, "TEXT NOT NULL") \
    X(Ball1, Text, "TEXT") X(Ball2, Text, "TEXT") X(Ball3, Text, "TEXT") X(Ball4, Text, "TEXT")            \
    X(Ball5, Text, "TEXT") X(Ball6, Text, "TEXT") X(Bonus, Text, "TEXT") X(Machine, Text, "TEXT")          \
    X(BallSet, Text, "TEXT")
#define KADRIMO_THUNDERBALL_DRAW_COLUMNS(X)                                                                \
    X(DrawId, Integer, "INTEGER PRIMARY KEY") X(Date, Date, "TEXT NOT NULL") X(Day, Text, "TEXT NOT NULL") \
    X(Ball1, Text, "TEXT") X(Ball2, Text, "TEXT") X(Ball3, Text, "TEXT") X(Ball4, Text, "TEXT")            \
    X(Ball5, Text, "TEXT") X(Thunderball, Text, "TEXT")
#define KADRIMO_LINK_COLUMNS(X)                                                                            \
    X(SiteName, Text, "TEXT") X(WebAddress, Text, "TEXT") X(EmailAddress, Text, "TEXT")                    \
    X(Description1, Text, "TEXT") X(Description2, Text, "TEXT")
#define KADRIMO_USER_COLUMNS(X) \
    X(UserId, Integer, "INTEGER PRIMARY KEY") X(UserName, Text, "TEXT") X(EntryLimit, Number, "REAL")
#define KADRIMO_ENTRY_COLUMNS(X)                                                                           \
    X(EntryId, Integer, "INTEGER PRIMARY KEY") X(UserId, Integer, "INTEGER") X(DrawType, Integer, "INTEGER") \
    X(Ball1, Number, "NUMERIC") X(Ball2, Number, "NUMERIC") X(Ball3, Number, "NUMERIC")                    \
    X(Ball4, Number, "NUMERIC") X(Ball5, Number, "NUMERIC") X(Ball6, Number, "NUMERIC")                    \
    X(DrawMonday, Flag, "INTEGER NOT NULL DEFAULT 0") X(DrawTuesday, Flag, "INTEGER NOT NULL DEFAULT 0")   \
    X(DrawWednesday, Flag, "INTEGER NOT NULL DEFAULT 0") X(DrawThursday, Flag, "INTEGER NOT NULL DEFAULT 0") \
    X(DrawFriday, Flag, "INTEGER NOT NULL DEFAULT 0") X(DrawSaturday, Flag, "INTEGER NOT NULL DEFAULT 0")  \
    X(DrawSunday, Flag, "INTEGER NOT NULL DEFAULT 0")
// clang-format on

#define KADRIMO_COLUMN_POSITION(name, kind, sqlType) name,

// Column positions by name: MainCol::Bonus is the position of Bonus in ukmain and ukmainlist.
struct MainCol {
    enum : int { KADRIMO_MAIN_DRAW_COLUMNS(KADRIMO_COLUMN_POSITION) Count };
};
struct ThunderCol {
    enum : int { KADRIMO_THUNDERBALL_DRAW_COLUMNS(KADRIMO_COLUMN_POSITION) Count };
};
struct LinkCol {
    enum : int { KADRIMO_LINK_COLUMNS(KADRIMO_COLUMN_POSITION) Count };
};
// The WebAddress of a placeholder row of links: a free slot for somebody's web site.
inline const QString FreeLinkSlot = QStringLiteral("Your web site HERE.");
struct UserCol {
    enum : int { KADRIMO_USER_COLUMNS(KADRIMO_COLUMN_POSITION) Count };
};
struct EntryCol {
    enum : int { KADRIMO_ENTRY_COLUMNS(KADRIMO_COLUMN_POSITION) Count };
};

#undef KADRIMO_COLUMN_POSITION

namespace schema {

extern const RelationDef ukmain;
extern const RelationDef ukthunder;
extern const RelationDef links;
extern const RelationDef ukmainlist;
extern const RelationDef ukthunderlist;
extern const RelationDef users;
extern const RelationDef entries;

// The table of the draw database that holds the password hash.
inline constexpr const char* AccessTable = "access";

// Every table and stored query a database of this kind must hold, tables first.
std::vector<const RelationDef*> RelationsOf(DatabaseKind kind);

// The table or stored query of that name, or nullptr.
const RelationDef* Find(const QString& name);

// The statements that create the relations of a new database of this kind (tables, indexes, views).
std::vector<QString> CreateStatements(DatabaseKind kind);

// The statement that creates that table or list query, as the database files are made with it.
QString CreateStatementOf(const RelationDef& relation);

}  // namespace schema
}  // namespace store
