/*
 * Runs the backup and import of the two database files from one modal dialog. The four buttons
 * lead to Backup and Import, which share one sequence: ask for a file, refuse the program's own
 * files, close both databases, do the file work, open both again, and only then report. Store
 * errors from the file work are caught and remembered, because the databases have to be reopened
 * before the user is told. If the reopening fails, the program has ended and the method just
 * returns.
 */
#include "app/frmadvanced.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QtDebug>

#include "app/Startup.h"
#include "kit/Colours.h"
#include "kit/CommandButton.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "store/DatabaseFiles.h"
#include "store/StoreError.h"

namespace app {

using namespace kit;
namespace {

using store::DatabaseKind;

const QString kTitle = QStringLiteral("Kadrimo 3 --- Advanced Options");
const QString kFileFilter = QStringLiteral("Kadrimo 3 Files (*.kdm)|*.kdm");

const QString kCantOverwrite1 = QStringLiteral("You can't overwrite the current database files,");
const QString kCantOverwrite2 = QStringLiteral("The draw database has not been stored.");
const QString kCantUse1 = QStringLiteral("You can't use the current database files,");
const QString kCantUse2 = QStringLiteral("The draw database has not been altered.");
const QString kDrawStored = QStringLiteral("A copy of the draw record database has been stored.");
const QString kUserStored = QStringLiteral("A copy of the user entry database has been stored.");
const QString kDrawReplaced = QStringLiteral("The draw record database has been replaced.");
const QString kUserReplaced = QStringLiteral("The user entry database has been replaced.");

// What the user is told when a backup or an import did not happen.
const QString kBackupFailed = QStringLiteral("The backup did not happen: the copy could not be made.");
const QString kImportUnreadable = QStringLiteral("The import did not happen: the chosen file could not be read.");
const QString kImportNotDraw =
    QStringLiteral("The import did not happen: the chosen file is not a draw record database that Kadrimo 3 can use.");
const QString kImportNotUser =
    QStringLiteral("The import did not happen: the chosen file is not a user entry database that Kadrimo 3 can use.");
const QString kImportNotStored =
    QStringLiteral("The import did not happen: the chosen file could not be put in place of the database.");
const QString kFilesAsTheyWere = QStringLiteral("The database files are as they were.");

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height, const QFont& font) {
    QPushButton* b = MakeButton(parent, name, caption, left, top, width, height, ButtonColour, font);
    // The cast relies on MakeButton returning a CommandButton, since its result is used without a
    // test.
    qobject_cast<CommandButton*>(b)->SetWrapCaption(true);  // the two-line captions of the dialog
    return b;
}

QString FileNameOf(DatabaseKind kind) {
    // A kind other than Draw counts as User, here and in the choices below, so a third kind would
    // need all of them changed.
    return QLatin1String(kind == DatabaseKind::Draw ? store::DrawFileName : store::UserFileName);
}

}  // namespace

frmadvanced::frmadvanced(store::ModMain& mm, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mm(mm) {
    setObjectName(QStringLiteral("frmadvanced"));
    setWindowTitle(kTitle);
    kit::PrepareDialog(this, 5160, 4005);
    const QFont font = Arial(9.75, Bold);
    setFont(font);

    // The shapes lie under the buttons they surround.
    for (int i = 0; i < 2; ++i) {
        auto* s = new kit::Shape(kit::Shape::RoundedRectangle, this);
        s->setObjectName(QStringLiteral("Shape(%1)").arg(i));
        s->SetBorder(Qt::black);
        s->SetFill(QColor());
        // Each frame encloses a column of two buttons: the left one spans 195 to 2355 around
        // buttons from 420 to 2130, the right one 2820 to 4980 around buttons from 3030 to 4770.
        PlaceTw(s, i == 0 ? 195 : 2820, 1080, 2160, 2070);
        Shape[size_t(i)] = s;
    }

    Label[0] = MakeLabel(this, QStringLiteral("Label(0)"), QStringLiteral("Database Utilities"), 1395, 165, 0, 0,
                         Arial(14.25, Bold | Underline));
    Label[1] = MakeLabel(this, QStringLiteral("Label(1)"), QStringLiteral("Draw Records"), 615, 720, 0, 0, font);
    Label[2] = MakeLabel(this, QStringLiteral("Label(2)"), QStringLiteral("User Entries"), 3345, 720, 0, 0, font);

    importdraw = Button(this, QStringLiteral("importdraw"), QStringLiteral("Import Updated Draw Database"), 420, 1260,
                        1710, 675, font);
    exportdraw =
        Button(this, QStringLiteral("exportdraw"), QStringLiteral("Backup Draw Database"), 420, 2235, 1710, 675, font);
    importuser = Button(this, QStringLiteral("importuser"), QStringLiteral("Import User Entry Database"), 3060, 1260,
                        1710, 675, font);
    exportuser = Button(this, QStringLiteral("exportuser"), QStringLiteral("Backup User Entry Database"), 3030, 2235,
                        1710, 675, font);
    back = Button(this, QStringLiteral("back"), BackCaption, 1935, 3390, 1290, 465, Arial(14.25, Bold));

    // Each call puts its second widget right after its first, so the four calls form one chain and
    // must stay in this order.
    setTabOrder(importdraw, exportdraw);
    setTabOrder(exportdraw, importuser);
    setTabOrder(importuser, exportuser);
    setTabOrder(exportuser, back);

    // The live files and their copies are refused as soon as they are chosen, before any other question.
    CommonDialog1.Refused = [this](const QString& path) { return store::IsProgramFile(this->mm, path); };

    connect(importdraw, &QPushButton::clicked, this, &frmadvanced::importdraw_Click);
    connect(exportdraw, &QPushButton::clicked, this, &frmadvanced::exportdraw_Click);
    connect(importuser, &QPushButton::clicked, this, &frmadvanced::importuser_Click);
    connect(exportuser, &QPushButton::clicked, this, &frmadvanced::exportuser_Click);
    connect(back, &QPushButton::clicked, this, &frmadvanced::back_Click);

    kit::CentreOnScreen(this);
}

void frmadvanced::back_Click() { close(); }

void frmadvanced::exportdraw_Click() { Backup(DatabaseKind::Draw); }
void frmadvanced::exportuser_Click() { Backup(DatabaseKind::User); }
void frmadvanced::importdraw_Click() { Import(DatabaseKind::Draw); }
void frmadvanced::importuser_Click() { Import(DatabaseKind::User); }

void frmadvanced::Backup(DatabaseKind kind) {
    // One CommonDialog1 serves all four operations, so the filter and the proposed name are set
    // anew each time; otherwise a backup of the user file could start from the name left by a draw
    // import.
    CommonDialog1.Filter = kFileFilter;
    CommonDialog1.FileName = FileNameOf(kind);
    const std::optional<QString> chosen = CommonDialog1.ShowSave();
    if (!chosen) return;
    // The dialog's Refused has the same test, but the path that comes back is what counts, so it
    // is tested once more. This stands before the closing, so that a refusal leaves the databases
    // open.
    if (store::IsProgramFile(mm, *chosen)) {
        ShowMessage(kCantOverwrite1 + mm.CrLf + kCantOverwrite2);
        return;
    }

    // Both are closed although only one file is copied, because OpenDatabases below opens the pair
    // again.
    mm.CloseDrawDb();
    mm.CloseUserDb();
    bool done = true;
    try {
        store::BackupFile(kind == DatabaseKind::Draw ? store::DrawFile(mm) : store::UserFile(mm), *chosen);
    } catch (const store::StoreError& e) {
        qWarning().noquote() << "backup failed:" << e.Message();
        // Only noted here: a message at this point would keep the databases closed until the user
        // answered it.
        done = false;
    }
    if (!OpenDatabases(mm)) return;  // the program has ended with the database message

    if (done)
        ShowMessage(kind == DatabaseKind::Draw ? kDrawStored : kUserStored);
    else
        ShowMessage(kBackupFailed + mm.CrLf + kFilesAsTheyWere);
}

void frmadvanced::Import(DatabaseKind kind) {
    CommonDialog1.Filter = kFileFilter;
    CommonDialog1.FileName = FileNameOf(kind);
    const std::optional<QString> chosen = CommonDialog1.ShowOpen();
    if (!chosen) return;
    if (store::IsProgramFile(mm, *chosen)) {
        ShowMessage(kCantUse1 + mm.CrLf + kCantUse2);
        return;
    }

    mm.CloseDrawDb();
    mm.CloseUserDb();
    // Empty means success, so each failing path below has to set a text.
    QString failure;
    try {
        store::ImportFile(kind == DatabaseKind::Draw ? store::DrawFile(mm) : store::UserFile(mm), *chosen);
    } catch (const store::ImportError& e) {
        // Handlers are tried from the top, so this one, which tells the causes apart by Fault, has
        // to stand before the general StoreError.
        qWarning().noquote() << "import refused:" << e.Message();
        // There is no default: a new ImportFault needs its own case, or failure stays empty and
        // the import is reported as done. NotOfKind on a Draw import, for example, gives
        // kImportNotDraw.
        switch (e.Fault()) {
            case store::ImportFault::Unreadable: failure = kImportUnreadable; break;
            case store::ImportFault::NotOfKind:
                failure = kind == DatabaseKind::Draw ? kImportNotDraw : kImportNotUser;
                break;
            case store::ImportFault::NotStored: failure = kImportNotStored; break;
        }
    } catch (const store::StoreError& e) {
        qWarning().noquote() << "import failed:" << e.Message();
        failure = kImportNotStored;
    }
    if (!OpenDatabases(mm)) return;  // the program has ended with the database message

    // A failure shows its own line and then kFilesAsTheyWere. That second line holds only as long
    // as ImportFile leaves the live file untouched when it throws.
    if (failure.isEmpty())
        ShowMessage(kind == DatabaseKind::Draw ? kDrawReplaced : kUserReplaced);
    else
        ShowMessage(failure + mm.CrLf + kFilesAsTheyWere);
}

}  // namespace app
