// kadrimo-makedb [--demo] FOLDER
// Creates the two database files of Kadrimo 3, "drawdata.kdm" and "userdata.kdm", in FOLDER, readable by their
// owner only. With --demo they get a draw history up to today and two users with a few entries. Existing files
// are never overwritten. The draw database gets the hash of the DrawDbPassword setting in force (the user's own
// password, or the default every installation shares); the tool never writes the setting itself. It holds the
// lock of FOLDER while it works, so that it never makes files in a folder where Kadrimo 3 is open.

#include <QDate>
#include <cstdio>

#include "store/DatabaseMaker.h"
#include "store/FolderLock.h"
#include "store/ModMain.h"
#include "store/NativePath.h"
#include "store/Secrets.h"
#include "store/Settings.h"
#include "store/StoreError.h"

namespace {

int Usage() {
    std::fputs("usage: kadrimo-makedb [--demo] FOLDER\n", stderr);
    return 2;
}

int Fail(const QString& why) {
    std::fprintf(stderr, "kadrimo-makedb: %s\n", store::NativePath(why).constData());
    return 1;
}

void RemoveFile(const QString& path) { std::remove(store::NativePath(path).constData()); }

}  // namespace

int main(int argc, char** argv) {
    store::KeepSecretsOutOfCoreDumps();
    bool demo = false;
    QString folder;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--demo" && !demo)
            demo = true;
        else if (arg.startsWith('-') || !folder.isEmpty())
            return Usage();
        else
            folder = store::PathFromNative(arg);
    }
    if (folder.isEmpty()) return Usage();

    const QString drawPath = folder + QLatin1Char('/') + QLatin1String(store::DrawFileName);
    const QString userPath = folder + QLatin1Char('/') + QLatin1String(store::UserFileName);
    auto existing = [&]() -> QString {
        for (const QString& path : {drawPath, userPath})
            if (store::PathExists(path)) return path;
        return {};
    };
    if (const QString path = existing(); !path.isEmpty())
        return Fail(QStringLiteral("%1 exists already; nothing was written.").arg(path));

    std::optional<QString> password = store::DrawDbPassword();
    if (!password)
        return Fail(QStringLiteral("the DrawDbPassword setting in %1 cannot be read; nothing was written.")
                        .arg(store::SettingsFilePath()));
    if (!store::MakeFolders(folder)) {
        store::Wipe(*password);
        return Fail(QStringLiteral("the folder %1 could not be made.").arg(folder));
    }
    store::FolderLock lock;
    QString why;
    const store::FolderLockResult locked = lock.Take(folder, &why);
    QString refusal;
    if (locked == store::FolderLockResult::Held)
        refusal = QStringLiteral("Kadrimo 3 is working on %1; nothing was written.").arg(folder);
    else if (locked == store::FolderLockResult::Failed)
        refusal = QStringLiteral("%1; nothing was written.").arg(why);
    else if (const QString path = existing(); !path.isEmpty())
        refusal = QStringLiteral("%1 exists already; nothing was written.").arg(path);
    if (!refusal.isEmpty()) {
        store::Wipe(*password);
        return Fail(refusal);
    }

    int result = 0;
    try {
        store::CreateDrawDatabase(drawPath, *password);
        bool userMade = false;
        try {
            store::CreateUserDatabase(userPath);
            userMade = true;
            if (demo) {
                store::AddDrawHistory(drawPath, *password, QDate::currentDate());
                store::AddUsersWithEntries(userPath, store::DemoUsers());
            }
        } catch (...) {
            RemoveFile(drawPath);
            if (userMade) RemoveFile(userPath);
            throw;
        }
    } catch (const store::StoreError& e) {
        result = Fail(e.Message());
    }
    store::Wipe(*password);
    return result;
}
