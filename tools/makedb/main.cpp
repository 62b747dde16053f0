// kadrimo-makedb [--demo] FOLDER
// Creates the two database files of Kadrimo 3, "drawdata.kdm" and "userdata.kdm", in FOLDER. With --demo they
// get a draw history up to today and two users with a few entries. Existing files are never overwritten.
// The draw database's password comes from the DrawDbPassword setting; when there is none, a random one is made
// and kept in the user's settings file.

#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "store/DatabaseMaker.h"
#include "store/ModMain.h"
#include "store/Password.h"
#include "store/Settings.h"
#include "store/StoreError.h"

namespace {

int Usage() {
    std::fputs("usage: kadrimo-makedb [--demo] FOLDER\n", stderr);
    return 2;
}

int Fail(const QString& why) {
    std::fprintf(stderr, "kadrimo-makedb: %s\n", why.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool demo = false;
    QString folder;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--demo") && !demo)
            demo = true;
        else if (arg.startsWith(QLatin1Char('-')) || !folder.isEmpty())
            return Usage();
        else
            folder = arg;
    }
    if (folder.isEmpty()) return Usage();

    const QDir dir(folder);
    const QString drawPath = dir.filePath(QLatin1String(store::DrawFileName));
    const QString userPath = dir.filePath(QLatin1String(store::UserFileName));
    for (const QString& path : {drawPath, userPath})
        if (QFileInfo::exists(path)) return Fail(QStringLiteral("%1 exists already; nothing was written.").arg(path));
    if (!QDir().mkpath(folder)) return Fail(QStringLiteral("the folder %1 could not be made.").arg(folder));

    try {
        QString password = store::DrawDbPassword().value_or(QString());
        if (password.isEmpty()) {
            password = store::MakeRandomPassword();
            store::StoreDrawDbPassword(password);
            std::fprintf(stderr, "kadrimo-makedb: a new draw-database password was kept in %s\n",
                         store::SettingsFilePath().toLocal8Bit().constData());
        }
        store::CreateDrawDatabase(drawPath, password);
        bool userMade = false;
        try {
            store::CreateUserDatabase(userPath);
            userMade = true;
            if (demo) {
                store::AddDrawHistory(drawPath, password, QDate::currentDate());
                store::AddUsersWithEntries(userPath, store::DemoUsers());
            }
        } catch (...) {
            QFile::remove(drawPath);
            if (userMade) QFile::remove(userPath);
            throw;
        }
    } catch (const store::StoreError& e) {
        return Fail(e.Message());
    }
    return 0;
}
