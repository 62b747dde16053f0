/*
 * Runs the generator as a chain of steps, in which finishing one step shows the controls of the
 * next and changing a step hides what depended on it. Picks in the lists arrive at F26combo_Click;
 * a valid count or a stored set of numbers then brings up the go button. F26go_Click turns the
 * picks into a table and fills the grid, and F26store_Click reads that grid back and writes the
 * rows to the database. The recordsets, the chosen numbers and the draw days are shared with the
 * two dialogs through mHost.Mm().
 */
#include "generator/GeneratorScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "generator/BuildTypes.h"
#include "generator/EntryBuilders.h"
#include "generator/EntryGrid.h"
#include "generator/GeneratorControls.h"
#include "generator/frmday.h"
#include "generator/frmnumsel.h"
#include "kit/Captions.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/WriteStep.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/Keys.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Walks.h"

namespace generator {
namespace {

using kit::ShowMessage;
using store::EntryCol;
using store::UserCol;

const QString kTitle = QStringLiteral("Main Draw Entry Generator");
// Even places hold the step numbers and odd places what to do there. The null places 8 and 9 are
// skipped by the constructor's loop, which makes those two labels separately because their text
// depends on the build type.
const char* const kStepCaptions[12] = {"Step 1:", "Select User",    "Step 2:", "Select Build Type",
                                       "Step 3:", "Select Options", "Step 4:", "Select Numbers",
                                       nullptr,   nullptr,          "Step 5:", "Start Build Process"};
const QString kInfo = QStringLiteral("i");
const QString kChooseNumbers = QStringLiteral("Choose Numbers");
const QString kNoNumbersNeeded = QStringLiteral("No numbers needed");
const QString kGo = QStringLiteral("GO !");
const QString kStoreEntries = QStringLiteral("Store Entries");

const QString kLimitTooLow = QStringLiteral("This users spend limit is to low to allow you to store these entries.");
const QString kRaiseLimit = QStringLiteral("Do you want to raise the spend limit.");
const QString kEntriesNotStored = QStringLiteral("These entries have NOT been stored.");
const QString kEntriesStored = QStringLiteral("The entries have been stored.");

// The program's own lines for a store the database refused: nothing of it stands.
const QString kEntriesNotWritten = QStringLiteral("These entries could not be stored, so none of them has been added.");
const QString kLimitNotRaised = QStringLiteral("The spend limit has not been raised.");

// The accessible names of the controls that have no caption of their own.
const QString kInfoName = QStringLiteral("Description of the build type");
const QString kGridName = QStringLiteral("Generated entries");

constexpr int KeyEnter = 13;
// The index QComboBox itself reports when nothing is selected, so it can be both set and compared.
constexpr int NoPick = -1;

// The Left and Top of the step labels 0 to 7, 10 and 11.
constexpr int kStepLefts[12] = {360, 1245, 360, 1245, 375, 1260, 360, 1245, 0, 0, 360, 1245};
constexpr int kStepTops[12] = {660, 660, 1230, 1230, 2070, 2070, 3015, 3015, 0, 0, 3570, 3570};
// The separators under the title and between the steps.
constexpr int kLineYs[6] = {555, 1125, 1965, 2910, 3435, 3990};

}  // namespace

// Creates the controls once, connects them and hides those of the later steps. The lists stay
// empty here; SetupGeneratorScreen fills the first two on each visit and BuildTypePicked fills the
// third.
GeneratorScreen::GeneratorScreen(kit::ScreenHost& host)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mVars(host.Vars()) {
    using namespace kit;
    const QFont font = Arial(9.75, Bold);
    const QFont large = Arial(12, Bold);

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(24)"), kTitle, 1455, 90, 3795, 330, Arial(14.25, Bold),
                           Qt::AlignHCenter | Qt::AlignTop);
    for (int k = 0; k < 6; ++k) {
        Line[size_t(k)] = new kit::Line(this, 210, kLineYs[k], k == 0 ? 6390 : 6405, kLineYs[k]);
        Line[size_t(k)]->setObjectName(QStringLiteral("Line(%1)").arg(k));
    }
    for (int k = 0; k < 12; ++k) {
        if (!kStepCaptions[k]) continue;
        Label[size_t(k)] = MakeLabel(this, QStringLiteral("Label(%1)").arg(k), QString::fromLatin1(kStepCaptions[k]),
                                     kStepLefts[k], kStepTops[k], 0, 0, font);
    }
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label[8] = MakeLabel(this, QStringLiteral("Label(8)"), QString(), 3300, 1650, 2850, 240, font, centred);
    Label[9] = MakeLabel(this, QStringLiteral("Label(9)"), QString(), 3420, 2070, 2610, 240, font, centred);
    Label[12] = MakeLabel(this, QStringLiteral("Label(12)"), kNoNumbersNeeded, 3810, 3060, 1920, 240, font, centred);

    const int listTops[3] = {660, 1230, 2385};
    // Each list is named after the caption of its step beside it.
    const QString listNames[3] = {Label[1]->text(), Label[3]->text(), Label[5]->text()};
    for (int k = 0; k < 3; ++k) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("F26combo(%1)").arg(k));
        list->setFont(font);
        PlaceTw(list, 3120, listTops[k], 3210, 360);
        list->setAccessibleName(listNames[k]);
        F26combo[size_t(k)] = list;
        // The activated signal comes from a choice by the user, not from setCurrentIndex, so
        // filling or clearing a list in code never runs the step logic. It also comes when the
        // same item is chosen again.
        connect(list, &QComboBox::activated, this, [this, k](int) { F26combo_Click(k); });
    }
    // The option list is still empty and later holds the options of one build type at a time, so
    // the texts of all types are gathered here to size it once.
    QStringList options;
    for (int type = 0; type < BuildTypeCount; ++type)
        for (const BuildOption& option : OptionsOf(type)) options << option.text;
    kit::GrowToItems(F26combo[2], options);

    QFont infoFont(QStringLiteral("Times New Roman"));
    infoFont.setPointSizeF(15.75);
    infoFont.setBold(true);
    F26info = MakeButton(this, QStringLiteral("F26info"), kInfo, 6375, 1245, 240, 330, ButtonColour, infoFont);
    F26info->setAccessibleName(kInfoName);

    F26text = new kit::NumberBox(this);
    F26text->setObjectName(QStringLiteral("F26text"));
    F26text->setFrame(true);
    F26text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    F26text->setFont(large);
    PlaceTw(F26text, 4343, 2385, 765, 375);
    // The count box is shown for the Random build type alone, so that type's question can name it
    // for good.
    F26text->setAccessibleName(BuildTypes()[RandomBuild].question);

    F26choose =
        MakeButton(this, QStringLiteral("F26choose"), kChooseNumbers, 3810, 2970, 1935, 405, ButtonColour, font);
    F26go = MakeButton(this, QStringLiteral("F26go"), kGo, 3937, 3540, 1680, 405, ButtonColour, large);

    F26grid = new kit::Grid(EntryGridColumns, this);
    F26grid->setObjectName(QStringLiteral("F26grid"));
    PlaceTw(F26grid, 240, 4110, 6180, 1575);
    F26grid->setAccessibleName(kGridName);
    // The seven columns share the width beside the vertical scroll bar; the grid's frame leaves them a few
    // pixels short, which is no reason to scroll sideways.
    F26grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    F26store = MakeButton(this, QStringLiteral("F26store"), kStoreEntries, 2512, 5745, 1680, 405, ButtonColour, large);

    ChainTabOrder({F26combo[0], F26combo[1], F26info, F26combo[2], F26text, F26choose, F26go, F26grid, F26store});

    connect(F26text, &kit::NumberBox::enterPressed, this, [this] { F26text_KeyPress(KeyEnter); });
    connect(F26text, &kit::NumberBox::lostFocus, this, &GeneratorScreen::F26text_LostFocus);
    // A press on a button takes the focus from the count box, whose check may hide the button ("GO !" after
    // a count out of range): a button hidden while it was pressed has not been clicked.
    auto onClick = [this](QPushButton* button, void (GeneratorScreen::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            if (button->isVisible()) (this->*handler)();
        });
    };
    onClick(F26info, &GeneratorScreen::F26info_Click);
    onClick(F26choose, &GeneratorScreen::F26choose_Click);
    onClick(F26go, &GeneratorScreen::F26go_Click);
    onClick(F26store, &GeneratorScreen::F26store_Click);

    for (QWidget* w : std::initializer_list<QWidget*>{Label[8], Label[9], Label[12], F26combo[1], F26combo[2], F26info,
                                                      F26text, F26choose, F26go, F26grid, F26store})
        w->hide();
}

int GeneratorScreen::BuildTypeIndex() const { return F26combo[1]->currentIndex(); }
int GeneratorScreen::OptionIndex() const { return F26combo[2]->currentIndex(); }

void GeneratorScreen::ClearPick(QComboBox* list) { list->setCurrentIndex(NoPick); }

// Returns the screen to step 1: reloads the user names, empties the picks and hides the later
// steps. It runs on setup and again after a successful store.
void GeneratorScreen::SetupGeneratorScreen() {
    F26grid->hide();
    F26store->hide();
    F26combo[0]->clear();

    store::Recordset& users = *mHost.Mm().UsersRs;
    // With no user there is nothing to generate for, so control passes to the host and the method
    // returns before show() and before the build types are loaded.
    if (users.IsEmpty()) {
        mHost.Button3_Click();
        mHost.Suboption1_Click();
        ShowMessage(kit::NoUserProfile);
        return;
    }
    for (users.MoveFirst(); !users.IsEOF(); users.MoveNext())
        F26combo[0]->addItem(store::TextValue(users.Fields(UserCol::UserName)));
    // Adding the first item to an empty QComboBox selects it, so the pick has to be cleared after
    // filling; otherwise the first user would appear chosen.
    ClearPick(F26combo[0]);

    for (QWidget* w : std::initializer_list<QWidget*>{Label[8], Label[9], Label[12], F26combo[2], F26text, F26choose,
                                                      F26go, F26combo[1], F26info})
        w->hide();

    F26combo[1]->clear();
    for (const BuildTypeInfo& type : BuildTypes()) F26combo[1]->addItem(type.name);
    ClearPick(F26combo[1]);

    // No list position equals -1, so the next pick counts as a new user in UserPicked, even the
    // one at position 0.
    mVars.mUserId = NoPick;
    show();
}

// Any pick makes a shown result and the later buttons out of date, so they are hidden before the
// pick is handled. The handlers then show again what the new state allows.
void GeneratorScreen::F26combo_Click(int index) {
    F26grid->hide();
    F26store->hide();
    F26choose->hide();
    F26go->hide();
    switch (index) {
        case 0: return UserPicked();
        case 1: return BuildTypePicked();
        case 2: return OptionPicked();
        default: return;
    }
}

void GeneratorScreen::UserPicked() {
    const int picked = F26combo[0]->currentIndex();
    if (picked == mVars.mUserId) return;
    mVars.mUserId = picked;
    F26combo[1]->show();
    // Without a build type BuildTypeIndex gives -1, and the handlers that depend on it return
    // early until the user picks one.
    ClearPick(F26combo[1]);
    for (QWidget* w : std::initializer_list<QWidget*>{F26info, F26text, F26combo[2], Label[8], Label[9], Label[12]})
        w->hide();
    F26combo[1]->setFocus();
}

// Shows the texts of the picked type and the one control it needs next: the count box, the option
// list, or the go button straight away.
void GeneratorScreen::BuildTypePicked() {
    const int type = BuildTypeIndex();
    if (type < 0) return;
    const BuildTypeInfo& info = BuildTypes()[size_t(type)];
    F26info->show();
    Label[8]->setText(info.entries);
    Label[9]->setText(info.question);
    Label[8]->show();
    Label[9]->show();
    switch (type) {
        case RandomBuild:
            // "No numbers needed" goes with "GO !": the count check shows the two together.
            F26combo[2]->hide();
            Label[12]->hide();
            F26text->clear();
            F26text->show();
            F26text->setFocus();
            break;
        // Both types continue the same way and differ only in the options listed. The choose
        // button stays hidden until an option is picked, because the option sets how many numbers
        // are needed.
        case KeyNumbersBuild:
        case WheeledPairsBuild:
            F26text->hide();
            Label[12]->hide();
            F26combo[2]->clear();
            for (const BuildOption& option : OptionsOf(type)) F26combo[2]->addItem(option.text);
            ClearPick(F26combo[2]);
            F26combo[2]->show();
            F26combo[2]->setFocus();
            break;
        // This type needs neither a count nor chosen numbers, so the go button appears at once.
        case FullSelectionBuild:
            F26text->hide();
            F26combo[2]->hide();
            Label[12]->show();
            F26go->show();
            F26go->setFocus();
            break;
        default: break;
    }
}

void GeneratorScreen::OptionPicked() {
    F26choose->show();
    // Another option may need a different count of numbers, so an earlier selection no longer
    // counts as made and the picker has to be used again.
    mHost.Mm().NumbersChosen = store::NumbersChosenNo;
}

void GeneratorScreen::F26text_KeyPress(int keyAscii) {
    if (keyAscii == KeyEnter) CheckCount();
}

void GeneratorScreen::F26text_LostFocus() { CheckCount(); }

// Decides whether the Random build may start; it runs on Enter and when the count box loses the
// focus. Both limits are allowed: 1 and MaxRandomEntries pass, while 0 or MaxRandomEntries + 1
// empties the box and hides the go button.
void GeneratorScreen::CheckCount() {
    const double n = lottery::TextToNumber(F26text->text());
    if (n < 1 || n > MaxRandomEntries) {
        F26text->clear();
        F26go->hide();
        F26choose->hide();
        Label[12]->hide();
        return;
    }
    Label[12]->show();
    F26go->show();
    F26go->setFocus();
}

// Opens the number picker for the picked option and shows the go button only if the picker reports
// a stored selection.
void GeneratorScreen::F26choose_Click() {
    store::ModMain& mm = mHost.Mm();
    F26go->hide();
    F26grid->hide();
    F26store->hide();
    // Reset before the picker opens, so that leaving it without storing cannot pass for a
    // selection made earlier.
    mm.NumbersChosen = store::NumbersChosenNo;
    const std::vector<BuildOption> options = OptionsOf(BuildTypeIndex());
    const int option = OptionIndex();
    // The option index is -1 while nothing is picked, and it must also lie within the current
    // type's options before it is used as a subscript.
    if (option < 0 || option >= int(options.size())) return;
    // Must be set before the picker is constructed, because its constructor already reads the
    // value for the prompt and for deciding when its store button shows.
    mm.NumbersToChoose = qint16(options[size_t(option)].numbers);

    frmnumsel picker(mm, mRandom, mHost.Window());
    // The result of exec is not needed: the answer comes back in NumbersChosen, and the numbers
    // themselves in ChosenNumbers.
    picker.exec();

    if (mm.NumbersChosen == store::NumbersChosenYes) F26go->show();
}

// Passes the picks to the builder of the chosen type. The table lives only in this call; once the
// grid is filled, the grid alone holds the entries, and F26store_Click takes them from there.
void GeneratorScreen::F26go_Click() {
    store::ModMain& mm = mHost.Mm();
    EntryTable table;
    switch (BuildTypeIndex()) {
        case RandomBuild: table = BuildRandomEntries(lottery::TextToNumber(F26text->text()), mRandom); break;
        case KeyNumbersBuild: table = BuildKeyNumberEntries(OptionIndex(), mm.ChosenNumbers, mRandom); break;
        // The one builder here that is not given the random source, so this call draws nothing
        // from mRandom.
        case WheeledPairsBuild: table = BuildWheeledPairEntries(OptionIndex(), mm.ChosenNumbers); break;
        case FullSelectionBuild: table = BuildFullSelectionEntries(mRandom); break;
        default: return;
    }
    FillEntryGrid(*F26grid, table, mVars.mScrollBarWidth);
    F26info_Click();
    // Shown last, when the grid is filled and the description has been given, so there are entries
    // to store by the time the button appears.
    F26store->show();
}

// Serves the info button and also the end of F26go_Click, so the user sees the description of the
// build type with each result.
void GeneratorScreen::F26info_Click() {
    const int type = BuildTypeIndex();
    if (type < 0) return;
    const BuildTypeInfo& info = BuildTypes()[size_t(type)];
    ShowMessage(info.lines.join(mHost.Mm().CrLf), kit::MsgButtons::Ok, kit::MsgIcon::Information, info.name);
}

// Stores the grid's entries for the picked user in a fixed order: look up the user, settle the
// limit, ask for the draw days, then write. Nothing is written before both questions are answered,
// so declining the raise leaves the database as it was.
void GeneratorScreen::F26store_Click() {
    store::ModMain& mm = mHost.Mm();
    store::Recordset& users = *mm.UsersRs;
    store::Recordset& entries = *mm.EntriesRs;

    // The list offers only the stored names, so the user is found.
    if (!store::FindUserNamed(users, F26combo[0]->currentText())) return;
    mVars.mUserId = store::KeyValue(users.Fields(UserCol::UserId));
    mVars.mUserLimit = store::NumberValue(users.Fields(UserCol::EntryLimit));
    // Counted afresh from the recordset, so entries stored since the last build are included in
    // the limit check.
    mVars.mUserEntryCount = store::CountEntriesOf(entries, mVars.mUserId);

    const std::vector<std::array<double, 6>> rows = GridEntries(*F26grid);
    const int count = int(rows.size());

    // Entries that do not fit the limit are stored only when the user raises it to exactly what they need.
    // The raise is written together with the entries, so that a refused store changes no limit either.
    std::optional<double> raisedLimit;
    // Reaching the limit exactly is allowed. With 8 entries stored and a limit of 10, 2 more pass
    // without a question; 5 more make 13, and a yes then raises the limit to 13, not beyond.
    if (mVars.mUserEntryCount + count > mVars.mUserLimit) {
        if (ShowMessage(kLimitTooLow + mm.CrLf + kRaiseLimit, kit::MsgButtons::YesNo) == kit::MsgAnswer::No) {
            ShowMessage(kEntriesNotStored);
            return;
        }
        raisedLimit = double(mVars.mUserEntryCount + count);
    }

    frmday dayPicker(mm, mHost.Window());
    // The result is not read, because the picker ends only through its own store button. The days
    // are then in mm.DrawDays, which the write below uses.
    dayPicker.exec();

    QString notStored = kEntriesNotWritten;
    // The extra sentence is added only when a raise was agreed, since otherwise the user was never
    // told of one.
    if (raisedLimit) notStored += mm.CrLf + kLimitNotRaised;
    const qint64 userId = mVars.mUserId;
    // The users and the entries go into one step because both tables may change: the limit in one,
    // the new rows in the other.
    const bool stored = kit::WriteStep(notStored).InTransaction(*mm.UserDb).Pending(users).Pending(entries).Run([&] {
        // The keys of the whole batch, checked before anything is written: the rows take the keys after the
        // last entry's, one each.
        qint64 key = store::NewKeys(entries, count);
        if (raisedLimit) {
            users.Edit();  // on the user's row, where the search for the name left the users
            users.SetField(UserCol::EntryLimit, *raisedLimit);
            users.Update();
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::array<double, 6>& balls = rows[r];
            // NewKeys gives the key of the first row, so the step up starts with the second. If
            // the first key is 101, three entries get 101, 102 and 103.
            if (r > 0) ++key;
            entries.AddNew();
            entries.SetField(EntryCol::EntryId, key);
            entries.SetField(EntryCol::UserId, userId);
            entries.SetField(EntryCol::DrawType, lottery::MainDrawType);
            // Relies on the six ball fields following one another from Ball1, in the same order as
            // the grid's ball columns.
            for (int c = 0; c < 6; ++c) entries.SetField(EntryCol::Ball1 + c, balls[size_t(c)]);
            // Relies on the seven day fields following one another from DrawMonday and on DrawDays
            // starting with Monday: place 0 is Monday, place 6 Sunday. Each row of the batch gets
            // the same days.
            for (int d = 0; d < 7; ++d) entries.SetField(EntryCol::DrawMonday + d, mm.DrawDays[size_t(d)] == 1);
            entries.Update();
        }
    });
    // After a failed write the grid and the store button stay on screen, so the user can try again
    // without a new build.
    if (!stored) return;
    // The copy in memory follows only after the write has succeeded, so it never holds a raise
    // that the database lacks.
    if (raisedLimit) mVars.mUserLimit = *raisedLimit;

    ShowMessage(kEntriesStored);
    SetupGeneratorScreen();
}

}  // namespace generator
