/*
 * Fills in the paths and connect string of the two databases, then opens and closes the databases
 * with their record sets. SetStartupData comes before TryOpenDatabases, which opens with what it
 * left. A failed open keeps what had already been opened until the Close methods drop it.
 */
#include "store/ModMain.h"

#include "store/NativePath.h"
#include "store/Secrets.h"
#include "store/Settings.h"
#include "store/StoreError.h"

namespace store {

ModMain::~ModMain() {
    CloseDatabases();
    Wipe(DrawConnect);
}

void ModMain::SetStartupData() {
    CrLf = CrLfText;
    AppDir = CurrentDirectory();
    UserDataPath = AppDir + QLatin1Char('/') + QLatin1String(UserFileName);
    DrawDataPath = AppDir + QLatin1Char('/') + QLatin1String(DrawFileName);
    std::optional<QString> password = DrawDbPassword();
    // The old string is wiped before the assignment lets go of its characters.
    Wipe(DrawConnect);
    DrawConnect = PasswordConnectPrefix + password.value_or(QString());
    if (password) Wipe(*password);
}

bool ModMain::TryOpenDatabases(QString* why) {
    try {
        DrawDb = Database::Open(DrawDataPath, DrawConnect);
        UkMainRs = DrawDb->OpenRecordset(QStringLiteral("ukmain"));
        UkThunderRs = DrawDb->OpenRecordset(QStringLiteral("ukthunder"));
        UkMainListRs = DrawDb->OpenRecordset(QStringLiteral("ukmainlist"));
        UkThunderListRs = DrawDb->OpenRecordset(QStringLiteral("ukthunderlist"));
        LinksRs = DrawDb->OpenRecordset(QStringLiteral("links"));
        UserDb = Database::Open(UserDataPath, QString());
        UsersRs = UserDb->OpenRecordset(QStringLiteral("users"));
        EntriesRs = UserDb->OpenRecordset(QStringLiteral("entries"));
        return true;
    } catch (const StoreError& e) {
        if (why) *why = e.Message();
        return false;
    }
}

// The record sets go first, since the destructor of one still attached calls Detach on its
// database. A second call finds empty pointers and changes nothing.
void ModMain::CloseDrawDb() {
    UkMainRs.reset();
    UkThunderRs.reset();
    UkMainListRs.reset();
    UkThunderListRs.reset();
    LinksRs.reset();
    DrawDb.reset();
}

void ModMain::CloseUserDb() {
    UsersRs.reset();
    EntriesRs.reset();
    UserDb.reset();
}

void ModMain::CloseDatabases() {
    CloseDrawDb();
    CloseUserDb();
}

}  // namespace store
