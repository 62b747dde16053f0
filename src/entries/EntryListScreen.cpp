#include "entries/EntryListScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <vector>

#include "entries/EntryDetailScreen.h"
#include "entries/EntryTexts.h"
#include "kit/Captions.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/WriteStep.h"
#include "lottery/BallColours.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/StoreError.h"
#include "store/Walks.h"

namespace entries {
namespace {

// The current entry is the entry whose key a grid row shows, compared as the fill wrote it: exactly, never
// through a number that rounds it.
bool HoldsShownKey(const store::Recordset& entries, const QString& shown) {
    return QString::number(store::KeyValue(entries.Fields(store::EntryCol::EntryId))) == shown;
}

using kit::MsgAnswer;
using kit::MsgButtons;
using kit::ShowMessage;
using store::EntryCol;
using store::UserCol;

const QString kNoEntries = QStringLiteral("There are no entries of this type, for this user.");
const QString kEntriesName = QStringLiteral("Entries");

const QString kThunderHeader = QStringLiteral("Thunder");

const QString kNoUserProfile = QStringLiteral("You cannot view or edit entries until you have created a user profile.");
const QString kDeleteOne1 = QStringLiteral("Are you sure you want");
const QString kDeleteOne2 = QStringLiteral("to delete this entry?");
const QString kDeleteMany2 = QStringLiteral("delete these entries?");
const QString kNoEntriesToView = QStringLiteral("There are no entries to view");
const QString kNoEntriesToEdit = QStringLiteral("There are no entries to edit");
const QString kUnexpected1 = QStringLiteral("An unexpected error has occured,");
const QString kUnexpected2 = QStringLiteral("please try again.");

// The program's own message for a delete the database refused.
const QString kEntriesNotDeleted = QStringLiteral("The entries could not be deleted, so every entry has been kept.");
// Its reason when the entries stored are no longer those the list shows.
const QString kEntriesNotAsListed = QStringLiteral("An entry selected is no longer stored as the list shows it.");

constexpr int GridColumns = 8;
constexpr int CentreCentre = 4;

}  // namespace

EntryListScreen::EntryListScreen(kit::ScreenHost& host)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mVars(host.Vars()) {
    using namespace kit;
    const QFont font = Arial(9.75, Bold);

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(11)"), kit::ViewOrEditEntriesTitle, 1950, 195, 2745, 330,
                           Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);
    F13label1 = MakeLabel(this, QStringLiteral("F13label1"), UserCaption, 735, 900, 435, 240, font, Qt::AlignHCenter);

    F13user = new QComboBox(this);
    F13user->setObjectName(QStringLiteral("F13user"));
    F13user->setEditable(false);
    F13user->setFont(font);
    F13user->setAccessibleName(UserCaption);
    PlaceTw(F13user, 705, 1185, 2925, 360);

    F13label2 =
        MakeLabel(this, QStringLiteral("F13label2"), DrawTypeCaption, 3960, 900, 1035, 240, font, Qt::AlignHCenter);
    Shape2 = new kit::Shape(kit::Shape::RoundedRectangle, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    PlaceTw(Shape2, 3915, 1155, 1620, 780);

    auto makeOption = [&](const QString& name, const QString& caption, int top, int width) {
        auto* option = new QRadioButton(caption, this);
        option->setObjectName(name);
        option->setFont(Arial(9, Bold));
        PlaceTw(option, 4035, top, width, 255);
        GrowToCaption(option);
        return option;
    };
    F13typemain = makeOption(QStringLiteral("F13typemain"), MainTypeCaption, 1290, 795);
    F13typethunder = makeOption(QStringLiteral("F13typethunder"), kit::ThunderballCaption, 1590, 1305);
    F13typemain->setChecked(true);

    F13grid = new Grid(GridColumns, this);
    F13grid->setObjectName(QStringLiteral("F13grid"));
    F13grid->setFont(Arial(9));
    F13grid->setAccessibleName(kEntriesName);
    F13grid->setTabKeyNavigation(false);  // Tab moves on to the next control
    // The seven columns fill the width beside the vertical scroll bar; the grid's frame takes no column width.
    F13grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTw(F13grid, 240, 2235, 6180, 3060);
    F13grid->hide();

    F13noentries = MakeLabel(this, QStringLiteral("F13noentries"), kNoEntries, 705, 3660, 5145, 285, Arial(12, Bold));
    GrowToCaption(F13noentries);
    F13noentries->hide();

    F13view =
        MakeButton(this, QStringLiteral("F13view"), kit::ViewInDetailCaption, 495, 5565, 1700, 420, ButtonColour, font);
    F13edit = MakeButton(this, QStringLiteral("F13edit"), kit::EditCaption, 2482, 5565, 1700, 420, ButtonColour, font);
    F13delete =
        MakeButton(this, QStringLiteral("F13delete"), kit::DeleteCaption, 4470, 5565, 1700, 420, ButtonColour, font);

    QWidget* order[] = {F13grid, F13user, F13view, F13edit, F13delete, F13typemain, F13typethunder};
    for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);

    // The user's picks; where the code sets an index or an option it calls the handler itself.
    connect(F13user, &QComboBox::activated, this, [this](int) { F13user_Click(); });
    connect(F13typemain, &QRadioButton::clicked, this, &EntryListScreen::F13typemain_Click);
    connect(F13typethunder, &QRadioButton::clicked, this, &EntryListScreen::F13typethunder_Click);
    connect(F13view, &QPushButton::clicked, this, &EntryListScreen::F13view_Click);
    connect(F13edit, &QPushButton::clicked, this, &EntryListScreen::F13edit_Click);
    connect(F13delete, &QPushButton::clicked, this, &EntryListScreen::F13delete_Click);
}

void EntryListScreen::SetOverlays(EntryDetailScreen* view, EntryDetailScreen* edit) {
    mView = view;
    mEdit = edit;
}

int EntryListScreen::ChosenDrawType() const {
    return F13typemain->isChecked() ? lottery::MainDrawType : lottery::ThunderballDrawType;
}

void EntryListScreen::SetupEntryListScreen() {
    F13user->clear();
    store::ModMain& mm = mHost.Mm();
    store::Recordset& users = *mm.UsersRs;
    if (users.IsEmpty()) {
        mHost.Suboption1_Click();
        ShowMessage(kNoUserProfile);
        return;
    }
    for (users.MoveFirst(); !users.IsEOF(); users.MoveNext())
        F13user->addItem(users.Fields(UserCol::UserName).toString());

    // "Main" is chosen without a fill of its own: the pick of the first user below fills the list for the user
    // it sets before the screen is seen.
    F13typemain->setChecked(true);
    F13noentries->hide();
    F13grid->hide();
    F13user->setCurrentIndex(0);
    F13user_Click();
    show();
}

void EntryListScreen::F13user_Click() {
    store::Recordset& users = *mHost.Mm().UsersRs;
    if (store::FindUserNamed(users, F13user->currentText()))
        mVars.mUserId = store::KeyValue(users.Fields(UserCol::UserId));
    FillEntryGrid();
}

void EntryListScreen::F13typemain_Click() {
    F13typemain->setChecked(true);
    FillEntryGrid();
}

void EntryListScreen::F13typethunder_Click() {
    F13typethunder->setChecked(true);
    FillEntryGrid();
}

void EntryListScreen::FillEntryGrid() {
    F13grid->hide();
    F13noentries->hide();
    store::Recordset& entries = *mHost.Mm().EntriesRs;
    if (entries.IsEmpty()) {
        F13noentries->show();
        return;
    }
    const int drawType = ChosenDrawType();

    // Seven visible columns share the width left beside a vertical scroll bar (a half to the even twip); the
    // EntryId column is hidden.
    const int width = int(std::nearbyint((F13grid->WidthTw() - mVars.mScrollBarWidth) / 7.0));
    F13grid->SetColWidth(-1, width);
    F13grid->SetColWidth(0, 0);
    F13grid->SetColAlignment(-1, CentreCentre);
    F13grid->SetFixedAlignment(0, CentreCentre);
    F13grid->SetRows(2);

    F13grid->SetRow(0);
    for (int c = 1; c < GridColumns; ++c) {
        F13grid->SetCol(c);
        F13grid->SetText(c == 1                                               ? kit::EntryColumnHeading
                         : c == 7 && drawType == lottery::ThunderballDrawType ? kThunderHeader
                                                                              : kit::BallCaption(c - 1));
    }

    // The user's entries of the type, in table order. The grid is given all its rows at once.
    std::vector<store::EntryRow> listed;
    for (entries.MoveFirst(); !entries.IsEOF(); entries.MoveNext())
        if (store::IsListedEntry(entries, mVars.mUserId, drawType)) listed.push_back(store::EntryRow::Current(entries));
    if (!listed.empty()) F13grid->SetRows(int(listed.size()) + 1);

    for (int row = 1; row <= int(listed.size()); ++row) {
        const store::EntryRow& entry = listed[size_t(row - 1)];
        F13grid->SetRow(row);
        F13grid->SetCol(0);
        F13grid->SetText(QString::number(entry.entryId));
        F13grid->SetCol(1);
        F13grid->SetCellBackColor(lottery::EntryNumberCellColour);
        F13grid->SetText(QString::number(row));
        for (int i = 0; i < 6; ++i) {
            F13grid->SetCol(2 + i);
            F13grid->SetText(lottery::NumberText(entry.balls[size_t(i)]));
        }
    }

    F13grid->SetCol(0);
    F13grid->SetRow(1);
    F13grid->SetColSel(GridColumns - 1);
    if (!listed.empty())
        F13grid->show();
    else
        F13noentries->show();
}

void EntryListScreen::F13delete_Click() {
    if (F13grid->isHidden()) return;
    store::ModMain& mm = mHost.Mm();
    const int row = F13grid->Row(), rowSel = F13grid->RowSel();
    const QString question =
        row == rowSel ? kDeleteOne1 + mm.CrLf + kDeleteOne2 : kit::AreYouSureYouWantTo + mm.CrLf + kDeleteMany2;
    if (ShowMessage(question, MsgButtons::YesNo) == MsgAnswer::No) {
        ShowMessage(kit::DeleteAborted);
        return;
    }

    // The keys the selected rows show, read from the grid as it stands before anything is deleted.
    const int first = std::min(row, rowSel), last = std::max(row, rowSel);
    QStringList keys;
    for (int r = first; r <= last; ++r) {
        F13grid->SetRow(r);
        F13grid->SetCol(0);
        keys << F13grid->Text();
    }
    // All the selected entries go, or none.
    kit::WriteStep(kEntriesNotDeleted).InTransaction(*mm.UserDb).Run([&] { DeleteListedEntries(first, keys); });
    FillEntryGrid();
}

void EntryListScreen::DeleteListedEntries(int first, const QStringList& keys) {
    store::Recordset& entries = *mHost.Mm().EntriesRs;
    const int drawType = ChosenDrawType();
    // Where in the table the entries of the rows stand, found by the rule of the fill and checked against the
    // keys the rows show.
    std::vector<int> at;
    if (!entries.IsEmpty()) {
        int listed = 0, position = 0;
        for (entries.MoveFirst(); !entries.IsEOF() && at.size() < size_t(keys.size()); entries.MoveNext(), ++position) {
            if (!store::IsListedEntry(entries, mVars.mUserId, drawType)) continue;
            if (++listed < first) continue;
            if (!HoldsShownKey(entries, keys[qsizetype(at.size())])) break;
            at.push_back(position);
        }
    }
    if (at.size() != size_t(keys.size())) throw store::StoreError(kEntriesNotAsListed);
    // From the last up, so that the entries before stay where they were found.
    for (auto p = at.rbegin(); p != at.rend(); ++p) {
        entries.MoveFirst();
        entries.Move(*p);
        entries.Delete();
    }
}

void EntryListScreen::F13view_Click() { OpenListedEntry(*mView, F13view, kNoEntriesToView); }

void EntryListScreen::F13edit_Click() { OpenListedEntry(*mEdit, F13edit, kNoEntriesToEdit); }

void EntryListScreen::OpenListedEntry(EntryDetailScreen& overlay, QPushButton* opener, const QString& noEntries) {
    if (F13grid->isHidden()) {
        ShowMessage(noEntries);
        return;
    }
    if (F13grid->Row() != F13grid->RowSel()) {
        ShowMessage(kit::SelectOnlyOneDraw);
        return;
    }
    overlay.SetOpener(opener);
    overlay.show();
    overlay.raise();

    store::ModMain& mm = mHost.Mm();
    store::Recordset& entries = *mm.EntriesRs;
    // The entry of the row, by the rule of the fill, and the very entry the row shows: the key it holds is the
    // key the row shows (the entries may have been read again since the fill).
    const int row = F13grid->Row();
    if (!store::FindListedEntry(entries, mVars.mUserId, ChosenDrawType(), row) ||
        !HoldsShownKey(entries, F13grid->CellText(row, 0))) {
        ShowMessage(kUnexpected1 + mm.CrLf + kUnexpected2);
        // Nothing was loaded: the overlay closes, so that nothing can be checked or stored against a missing
        // record or another one.
        overlay.Close();
        return;
    }
    overlay.Load(F13user->currentText(), store::EntryRow::Current(entries));
}

}  // namespace entries
