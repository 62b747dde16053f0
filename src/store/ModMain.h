#pragma once

#include <QString>
#include <array>
#include <memory>

#include "store/Database.h"
#include "store/FolderLock.h"
#include "store/Recordset.h"

namespace store {

// The module-level data that every window of the program shares: the line break, the start directory, the
// paths of the two database files, the draw database's connect string, the two open databases with their
// seven record sets, and the answers of the program's dialogs. One object, made at start-up and handed down.
class ModMain {
public:
    ModMain() = default;
    ~ModMain();
    ModMain(const ModMain&) = delete;
    ModMain& operator=(const ModMain&) = delete;

    // Steps 1 to 4 of start-up: CrLf, AppDir (the current directory), the two paths and DrawConnect from the
    // password setting (an empty password when the setting cannot be read, so the draw database will not open).
    // AppDir keeps the bytes of the folder's name, whatever they are (NativePath).
    void SetStartupData();

    // Opens both databases and all seven record sets, in the order of start-up, replacing whatever they held.
    // The first failure stops it; why then says what failed (never the password).
    bool TryOpenDatabases(QString* why = nullptr);

    // Closes the draw database, then the user database, and with them every record set.
    void CloseDatabases();
    void CloseDrawDb();
    void CloseUserDb();

    QString CrLf;
    QString AppDir;
    QString UserDataPath;
    QString DrawDataPath;
    QString DrawConnect;

    // The lock of the folder AppDir, taken at start-up before anything is opened and held for as long as this
    // object lives: through every backup and import, and past the compaction at the end.
    FolderLock DataFolderLock;

    // The databases come before their record sets, so that the record sets are destroyed first.
    std::unique_ptr<Database> DrawDb;
    std::unique_ptr<Database> UserDb;
    std::unique_ptr<Recordset> UkMainRs;
    std::unique_ptr<Recordset> UkThunderRs;
    std::unique_ptr<Recordset> UkMainListRs;
    std::unique_ptr<Recordset> UkThunderListRs;
    std::unique_ptr<Recordset> LinksRs;
    std::unique_ptr<Recordset> UsersRs;
    std::unique_ptr<Recordset> EntriesRs;

    // The duplicate-date dialog's protocol: the draw kind (1 main, 2 Thunderball) going in, the answer
    // (1 add, 2 overwrite, 3 cancel) coming out.
    qint16 DuplicateDateAction = 0;

    // The number picker's protocol: how many numbers it must get; NumbersChosenYes when it stored a selection,
    // NumbersChosenNo when it did not (empty at start); the last numbers stored, ascending from index 1 with 0 after
    // them (index 0 unused), kept for the whole run.
    qint16 NumbersToChoose = 0;
    QString NumbersChosen;
    std::array<int, 50> ChosenNumbers{};

    // The day picker's answer: 1 for each weekday the entries play on, 0 for the others, Monday first; the
    // last choice stored, kept for the whole run.
    std::array<int, 7> DrawDays{};

    // The chart window's answer: true (nonzero) when the chart just prepared found no draw, so the window has
    // been unloaded and is not to be shown. The analysis menus set it to 0 before each chart.
    qint16 NoDrawsToChart = 0;
};

// The number picker's answers in NumbersChosen: a selection stored, or none.
inline const QString NumbersChosenYes = QStringLiteral("yes");
inline const QString NumbersChosenNo = QStringLiteral("no");

// The line break of multi-line messages and report lines, carriage return and line feed.
inline const QString CrLfText = QStringLiteral("\r\n");

// The names of the two database files and of the compaction copies beside them.
inline constexpr const char* DrawFileName = "drawdata.kdm";
inline constexpr const char* UserFileName = "userdata.kdm";

}  // namespace store
