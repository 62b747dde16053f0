/*
 * Asks what to do about a second draw on one date and passes the answer back through
 * mm.DuplicateDateAction. That field works in both directions: the caller puts the draw kind in
 * before it constructs the dialog, the constructor turns it into the question and clears it, and a
 * button click stores the answer and closes the dialog.
 */
#include "draws/frmmsgbox1.h"

#include <QLabel>
#include <QPushButton>

#include "draws/DrawStore.h"
#include "kit/Colours.h"
#include "kit/CommandButton.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "store/ModMain.h"

namespace {

const QString kMainDrawExistsLine1 = QStringLiteral("A main draw with this date already exists,");
const QString kThunderballDrawExistsLine1 = QStringLiteral("A thunderball draw with this date already exists,");
const QString kWhatToDoLine2 = QStringLiteral("what do you want to do?");
const QString kAddNewDraw = QStringLiteral("Add New Draw");
const QString kOverwriteExistingDraw = QStringLiteral("Overwrite Existing Draw");
const QString kCancel = QStringLiteral("Cancel");

QPushButton* DialogButton(QWidget* parent, const QString& name, const QString& caption, int left) {
    QPushButton* b =
        kit::MakeButton(parent, name, caption, left, 1080, 1335, 615, kit::ButtonColour, kit::Arial(8.25, kit::Bold));
    // "Overwrite Existing Draw" takes two lines.
    qobject_cast<kit::CommandButton*>(b)->SetWrapCaption(true);
    return b;
}

}  // namespace

frmmsgbox1::frmmsgbox1(store::ModMain& mm, QWidget* parent) : QDialog(parent), mm(mm) {
    setObjectName(QStringLiteral("frmmsgbox1"));
    setWindowTitle(kit::AppTitle);
    // A title bar without close box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    kit::PrepareDialog(this, 4440, 1860);

    Label1 = kit::MakeLabel(this, QStringLiteral("Label1"), QString(), 480, 240, 3495, 615, kit::Arial(8.25),
                            Qt::AlignHCenter | Qt::AlignTop);
    // Three buttons 1335 wide at a pitch of 1440 leave gaps of 105. The last one ends at 3000 +
    // 1335 = 4335, inside the dialog's width of 4440.
    Command1 = DialogButton(this, QStringLiteral("Command1"), kAddNewDraw, 120);
    Command2 = DialogButton(this, QStringLiteral("Command2"), kOverwriteExistingDraw, 1560);
    Command3 = DialogButton(this, QStringLiteral("Command3"), kCancel, 3000);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    connect(Command1, &QPushButton::clicked, this, &frmmsgbox1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmmsgbox1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmmsgbox1::Command3_Click);

    kit::CentreOnScreen(this);
    // Called here, once Label1 exists, so the draw kind is read during construction; setting it
    // later has no effect on the text.
    Form_Load();
    Command1->setFocus();
}

// With a value that is neither of the two kinds, the label stays empty.
void frmmsgbox1::Form_Load() {
    if (mm.DuplicateDateAction == draws::MainDrawKind)
        Label1->setText(kit::DisplayText(kMainDrawExistsLine1 + mm.CrLf + kWhatToDoLine2));
    if (mm.DuplicateDateAction == draws::ThunderballDrawKind)
        Label1->setText(kit::DisplayText(kThunderballDrawExistsLine1 + mm.CrLf + kWhatToDoLine2));
    // Clears the kind after use, so that it cannot be taken for an answer while the dialog is
    // open.
    mm.DuplicateDateAction = 0;
}

// All three buttons, Cancel included, end with Accepted, so the dialog's result does not tell them
// apart and the caller has to read DuplicateDateAction. It is set before done(), which may return
// control to the caller. done() is also needed because reject() does nothing here.
void frmmsgbox1::Answer(int action) {
    mm.DuplicateDateAction = action;
    done(QDialog::Accepted);
}

void frmmsgbox1::Command1_Click() { Answer(draws::AddNewDrawAnswer); }
void frmmsgbox1::Command2_Click() { Answer(draws::OverwriteDrawAnswer); }
void frmmsgbox1::Command3_Click() { Answer(draws::CancelAnswer); }
