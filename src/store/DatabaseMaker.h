#pragma once

#include <QDate>
#include <QString>
#include <random>
#include <vector>

namespace store {

// The maker's web site (a host name): the first link of a new draw database, and named in the database message.
inline const QString MakerWebSite = QStringLiteral("www.halvane.example");

// Creates the two database files of the program, with every table, stored query and column, and for the draw
// database the password hash and the links rows. Used by the database tool and by the tests. Refuses to
// overwrite a file that exists; a creation that fails leaves no file behind. Throws StoreError.
void CreateDrawDatabase(const QString& path, const QString& password);
void CreateUserDatabase(const QString& path);

struct DrawCounts {
    int main = 0;
    int thunderball = 0;
};

// Adds a plausible draw history to a draw database: main draws on Wednesdays and Saturdays from
// 19 November 1994 and Thunderball draws from 12 June 1999 (Saturdays, then Wednesdays from 2002 and Fridays
// from 2010), with machines and ball sets. With counts given, exactly that many draws of each kind, running on
// past today where needed; without, the history up to endDate. The same seed gives the same history.
void AddDrawHistory(const QString& drawPath, const QString& password, QDate endDate, unsigned seed = 1994);
void AddDrawHistory(const QString& drawPath, const QString& password, DrawCounts counts, unsigned seed = 1994);

// Adds users and a few entries each to a user database: names, limits, then entries numbered on from the
// last key. The demo adds two users; the benchmarks add many.
struct DemoUser {
    QString name;
    double entryLimit;
    int entries;
};
void AddUsersWithEntries(const QString& userPath, const std::vector<DemoUser>& users, unsigned seed = 7);

// The two demo users of a new data folder.
std::vector<DemoUser> DemoUsers();

}  // namespace store
