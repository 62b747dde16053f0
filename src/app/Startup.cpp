/*
 * Takes the program to a visible main window, or ends it with a message. Main prepares the shared
 * data, shows the splash, takes the lock on the data folder and opens the databases, in that
 * order, and builds frmmain only when all this has succeeded. A failure calls EndProgram(1) and is
 * also reported by the return value, so callers must stop at once. OpenDatabases serves
 * frmadvanced too, after a backup or an import.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QtDebug>

#include "app/ProgramEnd.h"
#include "app/frmmain.h"
#include "app/frmsplash.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "store/DatabaseMaker.h"

namespace app {

using namespace kit;

void ShowDatabaseMessage(const store::ModMain& mm) {
    const QString text = QStringLiteral("There is a problem with the database files.") + mm.CrLf +
                         QStringLiteral("If the problem persists, download with database files") + mm.CrLf +
                         QStringLiteral("from ") + store::MakerWebSite +
                         QStringLiteral(" and put them in the Kadrimo 3 directory") + mm.CrLf +
                         QStringLiteral("or contact us at ") + MakerSupportEmail;
    ShowMessage(text, MsgButtons::Ok, MsgIcon::Critical, AppTitle);
}

namespace {

void ShowAlreadyOpenMessage(const store::ModMain& mm) {
    const QString text = QStringLiteral("Kadrimo 3 is already open on the database files in this folder.") + mm.CrLf +
                         QStringLiteral("Only one Kadrimo 3 can work on them at a time.");
    ShowMessage(text, MsgButtons::Ok, MsgIcon::Information, AppTitle);
}

// Only one program works on the data folder at a time: a second one says so and ends, having changed nothing.
// A folder where the lock cannot be taken is not one the program can work in.
bool LockDataFolder(store::ModMain& mm) {
    QString why;
    switch (mm.DataFolderLock.Take(mm.AppDir, &why)) {
        case store::FolderLockResult::Taken: return true;
        case store::FolderLockResult::Held: ShowAlreadyOpenMessage(mm); break;
        case store::FolderLockResult::Failed:
            // The exact reason goes to the log only; the user gets the general database message.
            qWarning().noquote() << why;
            ShowDatabaseMessage(mm);
            break;
    }
    EndProgram(1);
    return false;
}

}  // namespace

bool OpenDatabases(store::ModMain& mm) {
    if (mm.TryOpenDatabases()) return true;
    ShowDatabaseMessage(mm);
    EndProgram(1);
    return false;
}

std::unique_ptr<frmmain> Main(store::ModMain& mm) {
    mm.SetStartupData();

    auto splash = std::make_unique<frmsplash>();
    splash->show();
    // The calls below hold up the event loop, so the splash is painted here and now.
    splash->repaint();
    QApplication::processEvents();

    // The || stops at the first failure, so the databases are not opened without the lock.
    // Returning destroys the splash as well.
    if (!LockDataFolder(mm) || !OpenDatabases(mm)) return nullptr;

    splash.reset();
    auto window = std::make_unique<frmmain>(mm);
    window->show();
    return window;
}

}  // namespace app
