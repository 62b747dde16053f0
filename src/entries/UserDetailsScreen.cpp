/*
 * Runs the user screen on the shared users and entries record sets. Picking a user fills the
 * boxes; adding and editing unlock them and show one of two store buttons, and which of these is
 * hidden is the only record of the mode. Storing and deleting check first, write through a
 * kit::WriteStep, and on success call SetupUserDetailsScreen, which reads the list afresh and goes
 * back to show mode. Lookups move the current record of the users, so each write must come after a
 * find that puts it on the right user.
 */
#include "entries/UserDetailsScreen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "entries/EntryTexts.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/WriteStep.h"
#include "lottery/Numbers.h"
#include "store/Keys.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Walks.h"

namespace entries {
namespace {

using kit::MsgAnswer;
using kit::MsgButtons;
using kit::ShowMessage;

using store::UserCol;

const QString kCurrentlySelectedUser = QStringLiteral("Currently selected user");
const QString kNewUsersName = QStringLiteral("New users name");
const QString kUpdatedUsersName = QStringLiteral("Updated users name");
const QString kMaximumNumberOfEntries = QStringLiteral("Maximum number of entries");
const QString kCurrentNumberOfEntries = QStringLiteral("Current number of entries");
const QString kStoreNewUser = QStringLiteral("Store New User");
const QString kAddNewUser = QStringLiteral("Add New User");
const QString kEditUser = QStringLiteral("Edit User");
const QString kDeleteUser = QStringLiteral("Delete User");

const QString kNoUsers = QStringLiteral("There are currently no users.");
const QString kOneUser = QStringLiteral("There is currently 1 user.");
// The number goes between this text and the next, so the blanks at the joins belong to the texts.
const QString kUsersBefore = QStringLiteral("There are currently ");
const QString kUsersAfter = QStringLiteral(" users.");

const QString kSelectUserFirst = QStringLiteral("Select a user first.");
const QString kInvalidUserName = QStringLiteral("Invalid user name, please retry.");
const QString kNameAlreadyUsed = QStringLiteral("This user name has already been used, please retry");
const QString kMoreEntriesThanLimit1 =
    QStringLiteral("This user already has more entries than you have specified as the maximum.");
const QString kMoreEntriesThanLimit2 = QStringLiteral("Change the maximum limit or delete some entries, then retry.");
const QString kUserExists1 = QStringLiteral("There is already a user with this name.");
const QString kUserExists2 = QStringLiteral("Try another name and try again.");
const QString kDeleteQuestion1 = QStringLiteral("Are you sure you want to delete this user");
const QString kDeleteQuestion2 = QStringLiteral("and all entries stored with it?");

// Messages of this program's own for what the store could not do.
const QString kUserToChangeNotFound =
    QStringLiteral("The user to be changed was not found among the stored users, so nothing has been stored.");
const QString kUserNotStored = QStringLiteral("The user could not be stored, so nothing has been changed.");
const QString kUserNotDeleted =
    QStringLiteral("The user could not be deleted, so the user and all his entries have been kept.");
const QString kLimitNotExact1 =
    QStringLiteral("The maximum number of entries cannot be held exactly as typed, so nothing has been stored.");
const QString kLimitNotExact2 = QStringLiteral("Type a number with fewer digits.");

// The key handlers take a character code, not a Qt key; 13 is carriage return, and eventFilter
// passes it for both Enter keys.
constexpr int KeyEnter = 13;

}  // namespace

UserDetailsScreen::UserDetailsScreen(kit::ScreenHost& host)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mVars(host.Vars()) {
    using namespace kit;
    const QFont font = Arial(9.75, Bold);

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(9)"), kit::UserDetailsTitle, 2520, 240, 1695, 330,
                           Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);

    F11label1 = MakeLabel(this, QStringLiteral("F11label1"), QString(), 60, 1050, 3195, 240, font,
                          Qt::AlignHCenter | Qt::AlignTop);

    F11list = new kit::ListBox(this);
    F11list->setObjectName(QStringLiteral("F11list"));
    F11list->setFont(font);
    PlaceTw(F11list, 270, 1515, 2775, 2910);
    SetColours(F11list, ButtonColour, Qt::white);
    F11list->setAccessibleName(QStringLiteral("Users"));

    F11label2 = MakeLabel(this, QStringLiteral("F11label2"), kCurrentlySelectedUser, 3885, 1440, 2205, 240, font);

    // The boxes start out editable apart from the count box; Setup must run before the screen is
    // used, since it locks the name and limit boxes.
    auto makeBox = [&](const char* name, int left, int top, int width, int height, const QString& accessible) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setFont(font);
        PlaceTw(box, left, top, width, height);
        SetColours(box, ButtonColour, Qt::white);
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(accessible);
        return box;
    };
    F11seluser = makeBox("F11seluser", 3600, 1755, 2775, 315, kCurrentlySelectedUser);
    F11label3 = MakeLabel(this, QStringLiteral("F11label3"), kMaximumNumberOfEntries, 3630, 2445, 2715, 240, font);
    F11spend = makeBox("F11spend", 4575, 2745, 825, 315, kMaximumNumberOfEntries);
    F11label4 = MakeLabel(this, QStringLiteral("F11label4"), kCurrentNumberOfEntries, 3720, 3360, 2475, 240, font);
    F11entrycount = makeBox("F11entrycount", 4560, 3660, 825, 315, kCurrentNumberOfEntries);
    F11entrycount->setReadOnly(true);

    // Both store buttons have the same place and size, so at most one may show at a time. Each
    // method that shows one hides the other.
    F11storenu =
        MakeButton(this, QStringLiteral("F11storenu"), kStoreNewUser, 4140, 4395, 1755, 405, ButtonColour, font);
    F11storech =
        MakeButton(this, QStringLiteral("F11storech"), StoreChangesCaption, 4140, 4395, 1755, 405, ButtonColour, font);
    F11adduser = MakeButton(this, QStringLiteral("F11adduser"), kAddNewUser, 810, 4560, 1650, 405, ButtonColour, font);
    F11edituser = MakeButton(this, QStringLiteral("F11edituser"), kEditUser, 810, 5055, 1650, 405, ButtonColour, font);
    F11deleteuser =
        MakeButton(this, QStringLiteral("F11deleteuser"), kDeleteUser, 825, 5520, 1650, 405, ButtonColour, font);

    (new Line(this, 3315, 945, 3315, 6045))->setObjectName(QStringLiteral("Line4"));

    // Tab order as the screen lists it, the count box last.
    QWidget* order[] = {F11list,    F11seluser,  F11spend,      F11storenu,   F11storech,
                        F11adduser, F11edituser, F11deleteuser, F11entrycount};
    // Each call links one neighbouring pair, so the order holds only if the pairs are linked from
    // first to last.
    for (size_t k = 0; k + 1 < std::size(order); ++k) setTabOrder(order[k], order[k + 1]);

    // A pick is a change of the selected user (mouse or keys), or a click on the user already selected.
    connect(F11list, &QListWidget::itemSelectionChanged, this, [this]() {
        // The signal also comes when a selection is cleared; F11list_Click takes the first
        // selected item and must not run without one.
        if (UserPicked()) F11list_Click();
    });
    // With row 2 selected, a press on row 4 records 2 and changes the selection, which loads the
    // user; the click then finds 4 against 2 and does not load again. A second click on row 4
    // records 4, changes no selection, and is loaded here. That is how a click on the same user
    // leaves add or edit mode.
    connect(F11list, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == mRowAtPress && UserPicked()) F11list_Click();
    });
    // Mouse presses on a list go to its viewport, not to the list widget, so the filter must sit
    // there.
    F11list->viewport()->installEventFilter(this);
    F11seluser->installEventFilter(this);
    F11spend->installEventFilter(this);

    connect(F11adduser, &QPushButton::clicked, this, &UserDetailsScreen::F11adduser_Click);
    connect(F11edituser, &QPushButton::clicked, this, &UserDetailsScreen::F11edituser_Click);
    connect(F11storech, &QPushButton::clicked, this, &UserDetailsScreen::F11storech_Click);
    connect(F11storenu, &QPushButton::clicked, this, &UserDetailsScreen::F11storenu_Click);
    connect(F11deleteuser, &QPushButton::clicked, this, &UserDetailsScreen::F11deleteuser_Click);

    F11storenu->hide();
    F11storech->hide();
}

// Notes the selected row at a mouse press and turns Enter in the two boxes into calls of their key
// handlers. It only watches: every event goes on to the base class and then to its widget.
bool UserDetailsScreen::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the list handles the press, so this is still the old selection; -1,
    // which matches no row, stands for none.
    if (watched == F11list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QList<QListWidgetItem*> selected = F11list->selectedItems();
        mRowAtPress = selected.isEmpty() ? -1 : F11list->row(selected.first());
    } else if (event->type() == QEvent::KeyPress && (watched == F11seluser || watched == F11spend)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main Enter key and Key_Enter the one on the number pad.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == F11seluser)
                F11seluser_KeyPress(KeyEnter);
            else
                F11spend_KeyPress(KeyEnter);
        }
    }
    return ScreenPanel::eventFilter(watched, event);
}

bool UserDetailsScreen::UserPicked() const { return !F11list->selectedItems().isEmpty(); }

// The visible caption and the accessible name of the box change together, so a screen reader
// announces the same mode as the label shows.
void UserDetailsScreen::SetNameCaption(const QString& caption) {
    F11label2->setText(caption);
    F11seluser->setAccessibleName(caption);
}

// Read-only boxes still take the focus and let their text be selected and copied, which disabled
// ones would not.
void UserDetailsScreen::LockBoxes(bool locked) {
    F11seluser->setReadOnly(locked);
    F11spend->setReadOnly(locked);
}

// Puts the screen back to its starting state and reads all users again. It runs on opening and
// after each successful store or delete, so typed text and the selection are lost here; callers
// must not run it after a failed write.
void UserDetailsScreen::SetupUserDetailsScreen() {
    show();
    SetNameCaption(kCurrentlySelectedUser);
    LockBoxes(true);
    F11seluser->clear();
    F11spend->clear();
    F11entrycount->show();
    F11label4->show();
    F11entrycount->setReadOnly(true);
    F11entrycount->clear();
    F11storech->hide();
    F11storenu->hide();

    store::Recordset& users = *mHost.Mm().UsersRs;
    // With no users there is no first record to move to; the loop below then ends at once.
    if (!users.IsEmpty()) users.MoveFirst();
    {
        const QSignalBlocker quiet(F11list);  // clearing and filling the list is no pick
        F11list->clear();
        // The old row number means nothing in the refilled list.
        mRowAtPress = -1;
        int n = 0;
        for (; !users.IsEOF(); users.MoveNext()) {
            F11list->addItem(users.Fields(UserCol::UserName).toString());
            ++n;
        }
        if (n == 0)
            F11label1->setText(kNoUsers);
        else if (n == 1)
            F11label1->setText(kOneUser);
        else
            F11label1->setText(kUsersBefore + lottery::SignedNumberText(n) + kUsersAfter);
    }
    // The list is empty only when the table is, so the screen goes straight to add mode. This
    // stands last because it undoes part of the show mode set above.
    if (F11list->count() == 0) F11adduser_Click();
}

// Loads the picked user into the boxes and returns to show mode, dropping anything typed in add or
// edit mode. At least one item must be selected. The list holds names only, so the user is found
// again by name.
void UserDetailsScreen::F11list_Click() {
    store::ModMain& mm = mHost.Mm();
    store::Recordset& users = *mm.UsersRs;
    const QString name = F11list->selectedItems().first()->text();
    if (!store::FindUserNamed(users, name)) return;  // the list always comes from the table; nothing to show otherwise
    const qint64 userId = store::KeyValue(users.Fields(UserCol::UserId));
    const QVariant limit = users.Fields(UserCol::EntryLimit);
    // The count is taken from the stored entries at each pick, not kept with the user.
    mVars.mUserEntryCount = store::CountEntriesOf(*mm.EntriesRs, userId);

    F11seluser->setText(users.Fields(UserCol::UserName).toString());
    // A user stored without a limit shows an empty box, not 0.
    F11spend->setText(limit.isNull() ? QString() : lottery::NumberText(limit.toDouble()));
    F11spend->setCursorPosition(0);  // a number too long for the box shows its first digits
    F11entrycount->setText(QString::number(mVars.mUserEntryCount));
    SetNameCaption(kCurrentlySelectedUser);
    LockBoxes(true);
    F11entrycount->show();
    F11label4->show();
    F11entrycount->setReadOnly(true);
    F11storech->hide();
    F11storenu->hide();
}

// Opens empty boxes for a new user. The count and its label are hidden, since a user not yet
// stored has no entries. Also called by SetupUserDetailsScreen when the list is empty.
void UserDetailsScreen::F11adduser_Click() {
    LockBoxes(false);
    F11seluser->clear();
    F11spend->clear();
    F11entrycount->hide();
    F11label4->hide();
    F11storech->hide();
    F11storenu->show();
    SetNameCaption(kNewUsersName);
    F11seluser->setFocus();
}

// Unlocks the boxes with the shown values still in them and remembers the name, by which
// F11storech_Click finds the record again.
void UserDetailsScreen::F11edituser_Click() {
    // A second press during an edit must do nothing: it would take the half-typed name as the old
    // one, and the store would then look for the wrong user. isHidden tells the button's own state
    // even when the whole screen is not visible.
    if (!F11storech->isHidden()) return;
    if (!UserPicked()) {
        ShowMessage(kSelectUserFirst);
        return;
    }
    LockBoxes(false);
    F11entrycount->show();
    F11label4->show();
    F11entrycount->setReadOnly(true);
    F11storech->show();
    F11storenu->hide();
    SetNameCaption(kUpdatedUsersName);
    F11seluser->setFocus();
    // Taken from the box before the user can type in it, so it is the name as loaded.
    mVars.mOldUserName = F11seluser->text();
}

bool UserDetailsScreen::LimitCanBeStored() {
    if (lottery::IsHeldExactly(F11spend->text())) return true;
    ShowMessage(kLimitNotExact1 + mHost.Mm().CrLf + kLimitNotExact2);
    return false;
}

// Checks the edited name and limit, then writes both to the user's record. Every refusal returns
// before the write and leaves edit mode as it is, so the user can correct the boxes and try again.
void UserDetailsScreen::F11storech_Click() {
    store::ModMain& mm = mHost.Mm();
    store::Recordset& users = *mm.UsersRs;

    // The user being edited is the one that carries the name the edit began with. When "Edit User" was pressed
    // over a new user's name, none may carry it: then nothing is stored for anyone.
    if (!store::FindUserNamed(users, mVars.mOldUserName)) {
        ShowMessage(kUserToChangeNotFound);
        return;
    }
    // The key is kept from here on because the name may be about to change and the later searches
    // need a fixed hold on the user.
    mVars.mUserId = store::KeyValue(users.Fields(UserCol::UserId));

    const QString name = F11seluser->text();
    if (name.isEmpty()) {
        ShowMessage(kInvalidUserName);
        return;
    }
    // An unchanged name skips the search, so a change of the limit alone is not refused over the
    // name.
    if (name != mVars.mOldUserName && store::UserNameTakenByAnother(users, name, mVars.mUserId)) {
        ShowMessage(kNameAlreadyUsed);
        return;
    }

    // Must pass before the text is turned into a number, so that the comparison and the write use
    // the limit as typed.
    if (!LimitCanBeStored()) return;
    // The limit is held against the entries of the user being stored, counted now.
    const double limit = lottery::TextToNumber(F11spend->text());
    mVars.mUserEntryCount = store::CountEntriesOf(*mm.EntriesRs, mVars.mUserId);
    // A limit equal to the count is accepted: with 12 entries stored, 12 passes and 11 is refused.
    if (limit < mVars.mUserEntryCount) {
        ShowMessage(kMoreEntriesThanLimit1 + mm.CrLf + kMoreEntriesThanLimit2);
        return;
    }

    // The name check may have left the record set on another user; without this second find, Edit
    // could change the wrong record.
    if (!store::FindUserById(users, mVars.mUserId)) {
        ShowMessage(kUserToChangeNotFound);
        return;
    }
    const bool stored = kit::WriteStep(kUserNotStored).Pending(users).Run([&] {
        users.Edit();
        users.SetField(UserCol::UserName, name);
        users.SetField(UserCol::EntryLimit, limit);
        users.Update();
    });
    // After a failed write the screen stays in edit mode with the typed values.
    if (stored) SetupUserDetailsScreen();
}

// Stores the boxes as a new user. The name must not be in use yet, and no count is compared with
// the limit because a new user has no entries.
void UserDetailsScreen::F11storenu_Click() {
    store::ModMain& mm = mHost.Mm();
    store::Recordset& users = *mm.UsersRs;
    const QString name = F11seluser->text();

    // A match here means the name is taken, the reverse of the other handlers, where a failed find
    // ends the work.
    if (store::FindUserNamed(users, name)) {
        ShowMessage(kUserExists1 + mm.CrLf + kUserExists2);
        return;
    }
    if (!LimitCanBeStored()) return;

    const bool stored = kit::WriteStep(kUserNotStored).Pending(users).Run([&] {
        // Taking the key is part of the guarded step, and it comes before AddNew begins the new
        // record.
        const qint64 key = store::NewKey(users);
        users.AddNew();
        users.SetField(UserCol::UserId, key);
        users.SetField(UserCol::UserName, name);
        users.SetField(UserCol::EntryLimit, lottery::TextToNumber(F11spend->text()));
        users.Update();
    });
    if (stored) SetupUserDetailsScreen();
}

// Deletes the user picked in the list, whatever the boxes hold, after a question that names the
// loss of the entries too.
void UserDetailsScreen::F11deleteuser_Click() {
    store::ModMain& mm = mHost.Mm();
    if (!UserPicked()) {
        ShowMessage(kSelectUserFirst);
        return;
    }
    // Asked before the record is looked up, so No leaves the record set where it was.
    if (ShowMessage(kDeleteQuestion1 + mm.CrLf + kDeleteQuestion2, MsgButtons::YesNo) == MsgAnswer::No) return;

    // The stores' searches move UsersRs; the selected user is the one picked in the list.
    if (!store::FindUserNamed(*mm.UsersRs, F11list->selectedItems().first()->text())) return;
    // The key is read before anything is deleted, since the entries are found by it.
    const qint64 userId = store::KeyValue(mm.UsersRs->Fields(UserCol::UserId));

    // The user and all his entries go together, or nothing goes.
    const bool deleted = kit::WriteStep(kUserNotDeleted).InTransaction(*mm.UserDb).Run([&] {
        // The entries go first, while their user still exists; Delete then removes the current
        // record of UsersRs, the one found above.
        store::DeleteEntriesOf(*mm.EntriesRs, userId);
        mm.UsersRs->Delete();
    });
    if (deleted) SetupUserDetailsScreen();
}

// Enter moves on from the name to the limit, whether or not the boxes are locked.
void UserDetailsScreen::F11seluser_KeyPress(int keyAscii) {
    if (keyAscii == KeyEnter) F11spend->setFocus();
}

// Enter goes to "Store Changes" only in edit mode, when that button shows. It moves the focus and
// does not store by itself.
void UserDetailsScreen::F11spend_KeyPress(int keyAscii) {
    if (keyAscii == KeyEnter && !F11storech->isHidden()) F11storech->setFocus();
}

}  // namespace entries
