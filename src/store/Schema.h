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
};

enum class DatabaseKind { Draw, User };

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

}  // namespace schema
}  // namespace store
