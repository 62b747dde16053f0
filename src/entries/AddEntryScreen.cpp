/*
 * Takes a new lottery entry for a chosen user and stores it when the user's entry limit allows it.
 * Choosing a user loads the id, the limit and the number of stored entries into mVars, and
 * choosing a draw type empties and rearranges the six boxes. F18store_Click relies on both: it
 * tests the limit with the loaded figures and checks the boxes by the chosen type. After a
 * successful store it runs both choices again, which brings the count up to date and empties the
 * form for the next entry.
 */
#include "entries/AddEntryScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "entries/EntryTexts.h"
#include "kit/BallBox.h"
#include "kit/CheckBox.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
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

namespace entries {
namespace {

using kit::ShowMessage;
using lottery::BallKind;
using store::EntryCol;
using store::UserCol;

const QString kUserName = QStringLiteral("User Name");
const QString kAlterLimitHint = QStringLiteral("To alter limit, goto \"User Details\"");
const QString kDrawDayForThisEntry = QStringLiteral("Draw day for this entry");
const QString kClearBallValues = QStringLiteral("Clear Ball Values");

const QString kLimitBefore = QStringLiteral("Your limit is ");
const QString kLimitAfter = QStringLiteral(" entries.");
const QString kCountBefore = QStringLiteral("This user has ");
const QString kCountAfter = QStringLiteral(" entries stored.");
const QString kNoEntriesStored = QStringLiteral("This user has no entries stored.");

const QString kUpToLimit = QStringLiteral("This user is up to the spend limit.");
const QString kUpToLimitNotStored =
    QStringLiteral("This user is up to the spend limit, so this entry has NOT been stored.");
const QString kGoToUserDetails =
    QStringLiteral("Go to 'User Details' to change the spend limit, or choose another user.");
const QString kNoDrawDay = QStringLiteral("You must specify at least ONE draw day. Please retry.");
const QString kEntryStored = QStringLiteral("This entry has been stored.");

// The program's own message for an entry the database refused.
const QString kEntryNotStored =
    QStringLiteral("This entry could not be stored, so nothing has been added. The numbers and days are kept.");

constexpr int KeyEnter = 13;

// The two layouts of the ball row: Left of discs, boxes and captions 1 to 6.
constexpr int kMainDiscs[6] = {705, 1590, 2475, 3360, 4245, 5130};
constexpr int kMainBoxes[6] = {780, 1662, 2544, 3426, 4308, 5190};
constexpr int kMainCaptions[6] = {830, 1715, 2600, 3475, 4350, 5230};
// The sixth place is the thunderball's and stands apart: disc 5 ends at 4035 + 720 = 4755 and disc
// 6 starts at 5295, a gap of 540 where the others have 165.
constexpr int kThunderDiscs[6] = {495, 1380, 2265, 3150, 4035, 5295};
constexpr int kThunderBoxes[6] = {570, 1455, 2340, 3210, 4095, 5370};
constexpr int kThunderCaptions[6] = {615, 1500, 2370, 3255, 4155, 5130};
constexpr int DiscTop = 4155, BoxTop = 4350, CaptionTop = 3870;

// The entry-limit rule: k new entries fit when the count plus k does not exceed the limit.
bool EntriesFit(int count, int k, double limit) { return count + k <= limit; }

}  // namespace

AddEntryScreen::AddEntryScreen(kit::ScreenHost& host)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mVars(host.Vars()) {
    using namespace kit;
    const QFont caption = Arial(8.25, Bold);
    const QFont listFont = Arial(9.75, Bold);

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(16)"), kit::AddNewEntriesTitle, 2055, 270, 2490, 360,
                           Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);

    F18label2 = MakeLabel(this, QStringLiteral("F18label2"), kUserName, 480, 1065, 960, 225, caption);
    F18user = new QComboBox(this);
    F18user->setObjectName(QStringLiteral("F18user"));
    F18user->setFont(listFont);
    PlaceTw(F18user, 420, 1305, 2925, 390);
    F18user->setAccessibleName(kUserName);

    const int userdataLefts[3] = {105, 90, 105}, userdataTops[3] = {1755, 1995, 2235};
    for (int k = 0; k < 3; ++k) {
        F18userdata[size_t(k)] = MakeLabel(this, QStringLiteral("F18userdata(%1)").arg(k), QString(), userdataLefts[k],
                                           userdataTops[k], 3540, 225, caption);
    }
    // This line is fixed text; F18user_Click rewrites the two above it.
    F18userdata[2]->setText(kAlterLimitHint);

    F18label3 = MakeLabel(this, QStringLiteral("F18label3"), DrawTypeCaption, 480, 2715, 900, 225, caption);
    F18type = new QComboBox(this);
    F18type->setObjectName(QStringLiteral("F18type"));
    F18type->setFont(listFont);
    PlaceTw(F18type, 420, 2955, 2925, 390);
    F18type->setAccessibleName(DrawTypeCaption);

    F18label4 = MakeLabel(this, QStringLiteral("F18label4"), kDrawDayForThisEntry, 3975, 1035, 1920, 225, caption);
    Shape1 = new kit::Shape(kit::Shape::RoundedRectangle, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    PlaceTw(Shape1, 3720, 1275, 2475, 2385);

    const int dayTops[7] = {1470, 1735, 2030, 2325, 2620, 2915, 3210};
    for (int k = 0; k < 7; ++k) {
        // Each day's name stands a blank clear of its box.
        auto* day = new kit::CheckBox(QLatin1Char(' ') + QLatin1String(lottery::WeekdayNames[size_t(k)]), this);
        day->setObjectName(QStringLiteral("F18day(%1)").arg(k));
        day->setFont(caption);
        // Wednesday (2) and Thursday (3) have the longest names. The other boxes end at 3855 +
        // 1290 = 5145, just short of the two buttons at 5160 and 5175 beside the lower rows, so a
        // wider box there would run under a button.
        const int width = k == 2 ? 1710 : k == 3 ? 1515 : 1290;
        PlaceTw(day, 3855, dayTops[k], width, k == 0 ? 195 : 225);
        F18day[size_t(k)] = day;
    }
    F18clearday = MakeButton(this, QStringLiteral("F18clearday"), kit::ClearAllCaption, 5175, 2700, 915, 390,
                             PanelColour, caption);
    F18selallday = MakeButton(this, QStringLiteral("F18selallday"), kit::SelectAllCaption, 5160, 3120, 915, 390,
                              PanelColour, caption);

    BallBoxRules rules = GreyEmptyBalls();
    rules.addScreenThunderballCheck = true;
    F18ent = new BallRow(this, rules);
    // Boxes count from 1 here, and box 6 is either the sixth main ball or the thunderball. They
    // all start as main balls; the layout methods set the kinds again whenever the draw type
    // changes.
    for (int i = 1; i <= 6; ++i) {
        BallBox& ball = F18ent->Add(i, this, BallKind::Main, QStringLiteral("F18ball(%1)").arg(i),
                                    QStringLiteral("F18ent(%1)").arg(i));
        PlaceTw(ball.Disc(), kMainDiscs[i - 1], DiscTop, 720, 720);
        ball.Box()->setFont(Arial(12, Bold));
        PlaceTw(ball.Box(), kMainBoxes[i - 1], BoxTop, 570, 375);
    }
    for (int i = 1; i <= 6; ++i) {
        F18blab[size_t(i)] = MakeLabel(this, QStringLiteral("F18blab(%1)").arg(i), kit::BallCaption(i),
                                       kMainCaptions[i - 1], CaptionTop, 480, 225, caption);
        (*F18ent)[i].SetCaption(F18blab[size_t(i)]);
    }
    connect(F18ent, &BallRow::lostFocus, this, &AddEntryScreen::F18ent_LostFocus);
    connect(F18ent, &BallRow::enterPressed, this, [this](int i) { F18ent_KeyPress(i, KeyEnter); });

    const QFont buttonFont = Arial(9.75, Bold);
    F18store =
        MakeButton(this, QStringLiteral("F18store"), kit::StoreCaption, 765, 5325, 2325, 525, ButtonColour, buttonFont);
    F18reset =
        MakeButton(this, QStringLiteral("F18reset"), kClearBallValues, 3525, 5325, 2325, 525, ButtonColour, buttonFont);

    // The days come after the store and clear buttons in the tab order, although they stand above
    // them on the screen.
    std::vector<QWidget*> order{F18user, F18type};
    for (int i = 1; i <= 6; ++i) order.push_back((*F18ent)[i].Box());
    order.push_back(F18store);
    order.push_back(F18reset);
    for (QCheckBox* day : F18day) order.push_back(day);
    order.push_back(F18clearday);
    order.push_back(F18selallday);
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);

    // The user's picks; where the code sets an index it calls the handler itself.
    connect(F18user, &QComboBox::activated, this, [this](int) { F18user_Click(); });
    connect(F18type, &QComboBox::activated, this, [this](int) { F18type_Click(); });
    connect(F18reset, &QPushButton::clicked, this, &AddEntryScreen::F18reset_Click);
    connect(F18clearday, &QPushButton::clicked, this, &AddEntryScreen::F18clearday_Click);
    connect(F18selallday, &QPushButton::clicked, this, &AddEntryScreen::F18selallday_Click);
    connect(F18store, &QPushButton::clicked, this, &AddEntryScreen::F18store_Click);

    for (int i = 1; i <= 6; ++i) F18ent->PaintEmpty(i);
}

// Compares the text with the same constant that SetupAddEntryScreen adds to the list, so the two
// must stay the same.
bool AddEntryScreen::MainChosen() const { return F18type->currentText() == MainTypeCaption; }

void AddEntryScreen::SetupAddEntryScreen() {
    // An empty last type makes F18type_Click below do its full work. Otherwise it would return
    // early when the screen opens again with the same type, and the old numbers would remain.
    mVars.mLastDrawType.clear();
    F18user->clear();

    store::Recordset& users = *mHost.Mm().UsersRs;
    // An entry needs a user. With none stored, control passes to another screen through the host,
    // the message follows, and this screen is not shown.
    if (users.IsEmpty()) {
        mHost.Suboption1_Click();
        ShowMessage(kit::NoUserProfile);
        return;
    }
    for (users.MoveFirst(); !users.IsEOF(); users.MoveNext())
        F18user->addItem(users.Fields(UserCol::UserName).toString());
    // The user list is not empty at this point, so index 0 exists. The handler is called by hand
    // to load that user's figures.
    F18user->setCurrentIndex(0);
    F18user_Click();

    F18type->clear();
    F18type->addItem(MainTypeCaption);
    F18type->addItem(kit::ThunderballCaption);
    F18type->setCurrentIndex(0);
    F18type_Click();

    ClearDrawDays();
    show();
}

// Moves the users table to the chosen row and reads it there. When the name is not found, the
// figures of the previous user stay in place.
void AddEntryScreen::F18user_Click() {
    store::ModMain& mm = mHost.Mm();
    store::Recordset& users = *mm.UsersRs;
    if (!store::FindUserNamed(users, F18user->currentText())) return;  // the list always comes from the table
    mVars.mUserId = store::KeyValue(users.Fields(UserCol::UserId));
    mVars.mUserLimit = users.Fields(UserCol::EntryLimit).toDouble();
    F18userdata[1]->setText(kLimitBefore + lottery::NumberText(mVars.mUserLimit) + kLimitAfter);

    // Counted afresh from the entries table each time, which is why F18store_Click calls this
    // method after storing.
    mVars.mUserEntryCount = store::CountEntriesOf(*mm.EntriesRs, mVars.mUserId);
    F18userdata[0]->setText(mVars.mUserEntryCount > 0
                                ? kCountBefore + QString::number(mVars.mUserEntryCount) + kCountAfter
                                : kNoEntriesStored);

    // This is just a warning, and the form stays usable; F18store_Click makes the same test again
    // and refuses there. A user with 5 entries and a limit of 5 gets it, as 5 + 1 is more than 5.
    if (!EntriesFit(mVars.mUserEntryCount, 1, mVars.mUserLimit)) ShowMessage(kUpToLimit + mm.CrLf + kGoToUserDetails);
}

void AddEntryScreen::F18type_Click() {
    const QString type = F18type->currentText();
    // Choosing the type that is already set keeps the typed numbers and days. Callers that want a
    // clean form clear mLastDrawType first.
    if (type == mVars.mLastDrawType) return;
    mVars.mLastDrawType = type;
    for (int i = 1; i <= 6; ++i) {
        F18ent->PaintEmpty(i);
        (*F18ent)[i].SetText(QString());
    }
    ClearDrawDays();
    if (type == MainTypeCaption)
        LayoutMainEntryBalls();
    else
        LayoutThunderballEntryBalls();
}

// The parameters are references to arrays of exactly six, so a table of another length does not
// compile. Box i takes element i - 1.
void AddEntryScreen::PlaceBalls(const int (&discs)[6], const int (&boxes)[6], const int (&captions)[6]) {
    for (int i = 1; i <= 6; ++i) {
        kit::SetTopTw((*F18ent)[i].Disc(), DiscTop);
        kit::SetTopTw((*F18ent)[i].Box(), BoxTop);
    }
    for (int i = 1; i <= 6; ++i) {
        kit::SetLeftTw((*F18ent)[i].Disc(), discs[i - 1]);
        kit::SetLeftTw((*F18ent)[i].Box(), boxes[i - 1]);
        kit::SetLeftTw(F18blab[size_t(i)], captions[i - 1]);
    }
}

void AddEntryScreen::LayoutMainEntryBalls() {
    PlaceBalls(kMainDiscs, kMainBoxes, kMainCaptions);
    // Brings the sixth caption back from the 1020 it was given for the word Thunderball.
    kit::ResizeTw(F18blab[6], 480, 225);
    // Both layouts set the kind of all six boxes, so none keeps the range of the other draw type.
    for (int i = 1; i <= 6; ++i) (*F18ent)[i].SetKind(BallKind::Main);
    (*F18ent)[6].SetCaptionText(kit::BallCaption(6));
}

void AddEntryScreen::LayoutThunderballEntryBalls() {
    for (int i = 1; i <= 6; ++i) kit::SetTopTw(F18blab[size_t(i)], CaptionTop);
    PlaceBalls(kThunderDiscs, kThunderBoxes, kThunderCaptions);
    kit::ResizeTw(F18blab[6], 1020, 225);
    // Five boxes become Thunderball main balls and the sixth the thunderball itself, which has its
    // own range and may repeat one of the five.
    for (int i = 1; i <= 5; ++i) (*F18ent)[i].SetKind(BallKind::ThunderMain);
    (*F18ent)[6].SetKind(BallKind::Thunderball);
    (*F18ent)[6].SetCaptionText(kit::ThunderballCaption);
}

void AddEntryScreen::F18ent_LostFocus(int index) { F18ent->Check(index); }

// Enter goes from box 1 to 2 and so on up to 6, then to the store button.
void AddEntryScreen::F18ent_KeyPress(int index, int keyAscii) {
    if (keyAscii != KeyEnter) return;
    if (index < 6)
        (*F18ent)[index + 1].Box()->setFocus();
    else
        F18store->setFocus();
}

// Empties the six numbers and keeps the user, the draw type and the days.
void AddEntryScreen::F18reset_Click() {
    for (int i = 1; i <= 6; ++i) {
        (*F18ent)[i].SetText(QString());
        (*F18ent)[i].Box()->repaint();
    }
    (*F18ent)[1].Box()->setFocus();
    // Painted last, after the focus has moved, so the empty look also replaces whatever the check
    // of a box losing the focus may have painted.
    for (int i = 1; i <= 6; ++i) F18ent->PaintEmpty(i);
}

void AddEntryScreen::F18clearday_Click() {
    for (QCheckBox* day : F18day) day->setChecked(false);
}

void AddEntryScreen::F18selallday_Click() {
    for (QCheckBox* day : F18day) day->setChecked(true);
}

void AddEntryScreen::ClearDrawDays() { F18clearday_Click(); }

void AddEntryScreen::F18store_Click() {
    store::ModMain& mm = mHost.Mm();
    // Uses the count loaded by F18user_Click. The test comes before the numbers are looked at,
    // since a full user cannot store even a correct entry.
    if (!EntriesFit(mVars.mUserEntryCount, 1, mVars.mUserLimit)) {
        ShowMessage(kUpToLimitNotStored + mm.CrLf + kGoToUserDetails);
        return;
    }

    store::Recordset& entries = *mm.EntriesRs;

    const bool mainDraw = MainChosen();
    // For Thunderball the main balls stop at box 5, so the range check, the test for repeats and
    // the sort leave out the thunderball in box 6.
    const int mainBalls = mainDraw ? lottery::MainDrawBalls : lottery::ThunderballDrawBalls;
    const double max = mainDraw ? lottery::MainBallMax : lottery::ThunderMainBallMax;

    // Check: every main ball in range and none repeated, compared as numbers; for Thunderball the
    // thunderball in its own range (it may equal a main ball).
    bool error = !lottery::AllInRangeAndDistinct(F18ent->Values(1, mainBalls), max);
    const double thunderball = (*F18ent)[6].Value();
    // Written as "not inside the range" so that a value that is not a number fails too, as its
    // comparisons are false.
    if (!mainDraw && !(thunderball >= 1 && thunderball <= lottery::ThunderballMax)) error = true;
    if (error) {
        ShowMessage(kit::ErrorInDataLine1 + mm.CrLf + kit::PressStoreAgain);
        return;
    }

    // Sort the main balls by exchanging the texts of neighbouring boxes, as typed.
    F18ent->SortTexts(1, mainBalls);
    // Sorting moves numbers to other boxes, so the main discs are painted again for the numbers
    // they now hold.
    if (mainDraw)
        for (int i = 1; i <= 6; ++i) F18ent->PaintAccepted(i);

    // Checked after the sort, so this message leaves the numbers in sorted order; sorting them
    // again on the next try changes nothing.
    bool anyDay = false;
    for (QCheckBox* day : F18day) anyDay = anyDay || day->isChecked();
    if (!anyDay) {
        ShowMessage(kNoDrawDay);
        return;
    }

    const bool stored = kit::WriteStep(kEntryNotStored).Pending(entries).Run([&] {
        // The key is taken before AddNew starts the new row.
        const qint64 key = store::NewKey(entries);
        entries.AddNew();
        entries.SetField(EntryCol::EntryId, key);
        entries.SetField(EntryCol::UserId, mVars.mUserId);
        entries.SetField(EntryCol::DrawType, mainDraw ? lottery::MainDrawType : lottery::ThunderballDrawType);
        // The six ball columns lie side by side: i = 1 writes Ball1 and i = 6 writes Ball1 + 5,
        // which for a Thunderball entry holds the thunderball.
        for (int i = 1; i <= 6; ++i) entries.SetField(EntryCol::Ball1 + i - 1, (*F18ent)[i].Value());
        // The day columns also follow each other from Monday, in the order of the check boxes, so
        // k = 2 writes Wednesday. The order of F18day must not change without them.
        for (int k = 0; k < 7; ++k) entries.SetField(EntryCol::DrawMonday + k, F18day[size_t(k)]->isChecked());
        entries.Update();
    });
    // Returning here skips the success message and the clearing below, so the numbers and days
    // stay as kEntryNotStored promises.
    if (!stored) return;

    ShowMessage(kEntryStored);
    // Counts the new entry in. If it was the last one allowed, the limit warning appears straight
    // away: with a limit of 5, the fifth entry makes 5 + 1 = 6.
    F18user_Click();
    // The type has not changed, so without this line F18type_Click would return early and leave
    // the stored numbers and days in the form.
    mVars.mLastDrawType.clear();
    F18type_Click();
}

}  // namespace entries
