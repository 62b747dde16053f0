// kadrimo-filework-child MODE FOLDER [KILL_AT]
// The whole-file work of the program run over and over in FOLDER, for the fault test to kill. MODE is
// "compact" (both databases, as at the end of the program), "backup" (the draw database, then the user
// database, into FOLDER/backup) or "import" (a copy of a live file with one more row, imported in its place).
// Before each round a row is stored in each database. Every row is reported on standard output once it is
// committed to a live file ("draw ID", "entry ID"), and every step of the work as it starts ("step N NAME").
// With KILL_AT the program kills itself with SIGKILL at that step; without, it runs until it is killed. Like the
// program, it holds the lock of FOLDER, which the kill leaves to the next start.

#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <cstring>

#include "ChildOutput.h"
#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/Keys.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/StoreError.h"

namespace {

using child_output::Say;

// Stores one main draw and reports it once it is committed.
qint64 AddDraw(store::Recordset& rs) {
    const qint64 id = store::NewKey(rs);
    const QDate date = QDate(2030, 1, 1).addDays(id);
    rs.AddNew();
    rs.SetField(0, id);
    rs.SetField(1, date);
    rs.SetField(2, QStringLiteral("Sat"));
    for (int b = 0; b < 6; ++b) rs.SetField(3 + b, QString::number(b * 7 + 1));
    rs.SetField(9, QStringLiteral("49"));
    rs.SetField(10, QStringLiteral("MERLIN"));
    rs.SetField(11, QStringLiteral("3"));
    rs.Update();
    return id;
}

qint64 AddEntry(store::Recordset& rs) {
    const qint64 id = store::NewKey(rs);
    rs.AddNew();
    rs.SetField(0, id);
    rs.SetField(1, 1);
    rs.SetField(2, 1);
    for (int b = 0; b < 6; ++b) rs.SetField(3 + b, double(b * 8 + 2));
    for (int d = 0; d < 7; ++d) rs.SetField(9 + d, d % 2 == 0);
    rs.Update();
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) return 2;
    const QByteArray mode = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const long killAt = argc > 3 ? std::atol(argv[3]) : 0;
    if (!QDir::setCurrent(folder)) return 2;

    store::ModMain mm;
    mm.SetStartupData();
    if (mm.DataFolderLock.Take(mm.AppDir) != store::FolderLockResult::Taken) return 3;
    if (!mm.TryOpenDatabases()) return 3;

    long steps = 0;
    const store::StepObserver observe = [&](const char* step) {
        ++steps;
        Say("step " + QByteArray::number(qlonglong(steps)) + ' ' + step);
        if (steps == killAt) ::raise(SIGKILL);
    };
    QDir().mkpath(QStringLiteral("backup"));
    QDir().mkpath(QStringLiteral("import"));
    Say("ready");

    try {
        for (int round = 0;; ++round) {
            Say("draw " + QByteArray::number(AddDraw(*mm.UkMainRs)));
            Say("entry " + QByteArray::number(AddEntry(*mm.EntriesRs)));
            const bool draw = round % 2 == 0;
            if (mode == "compact") {
                mm.CloseDrawDb();
                store::CompactFile(store::DrawFile(mm), observe);
                mm.CloseUserDb();
                store::CompactFile(store::UserFile(mm), observe);
            } else if (mode == "backup") {
                mm.CloseDatabases();
                store::BackupFile(draw ? store::DrawFile(mm) : store::UserFile(mm),
                                  draw ? QStringLiteral("backup/drawdata.kdm") : QStringLiteral("backup/userdata.kdm"),
                                  observe);
            } else if (mode == "import") {
                mm.CloseDatabases();
                const store::DatabaseFile file = draw ? store::DrawFile(mm) : store::UserFile(mm);
                const QString source = QStringLiteral("import/source.kdm");
                QFile::remove(source);
                if (!QFile::copy(file.path, source)) return 5;
                qint64 id = 0;
                {
                    auto db = store::Database::Open(source, file.connect);
                    auto rs = db->OpenRecordset(draw ? QStringLiteral("ukmain") : QStringLiteral("entries"));
                    id = draw ? AddDraw(*rs) : AddEntry(*rs);
                }
                store::ImportFile(file, source, observe);
                if (!mm.TryOpenDatabases()) return 3;
                Say((draw ? "draw " : "entry ") + QByteArray::number(id));
                continue;
            } else {
                return 2;
            }
            if (!mm.TryOpenDatabases()) return 3;
        }
    } catch (const store::StoreError& e) {
        Say("error " + e.Message().toUtf8());
        return 6;
    }
}
