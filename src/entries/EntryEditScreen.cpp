/*
 * Lets the user change the days and numbers of one entry and writes them back to the row on which
 * the entries record set stands. LoadDaysAndNumbers fills the boxes and sets each ball's kind, and
 * that kind later decides the range StoreChanges allows. StoreChanges checks the ranges, sorts,
 * looks for equal values and writes; the list is refilled last, since the refill moves the same
 * record set. Both buttons can lead to it, the back button after a question.
 */
#include "entries/EntryEditScreen.h"

#include <QCheckBox>
#include <QPushButton>

#include "entries/EntryListScreen.h"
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
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Rows.h"

namespace entries {
namespace {

using kit::Arial;
using kit::Bold;
using kit::MsgAnswer;
using kit::MsgButtons;
using kit::ShowMessage;
using store::EntryCol;

const QString kSameValue1 = QStringLiteral("Two or more balls have the same value,");
const QString kSameMainValue1 = QStringLiteral("Two or more main balls have the same value,");
const QString kPleaseRetry = QStringLiteral("please retry.");
const QString kChangesStored = QStringLiteral("The changes have been stored.");
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes to this entry");

// The program's own message for a change the database refused.
const QString kChangesNotStored =
    QStringLiteral("The changes could not be stored, so the entry has been kept as it was.");

constexpr int KeyEnter = 13;

constexpr int kDayLefts[7] = {4575, 4560, 4560, 4560, 4560, 4560, 4560};
constexpr int kDayTops[7] = {1170, 1485, 1785, 2085, 2400, 2730, 3030};
constexpr int kDiscTops[6] = {3915, 3915, 3915, 3930, 3915, 3930};
constexpr int kBoxLefts[6] = {300, 1368, 2436, 3504, 4572, 5640};

}  // namespace

EntryEditScreen::EntryEditScreen(kit::ScreenHost& host, EntryListScreen& list)
    : EntryDetailScreen(host, Layout{ScreenNumber, "F20", 18, 196, 1410, "F20label", 3660}), mList(list) {
    using namespace kit;
    for (int d = 0; d < 7; ++d) {
        auto* day = new kit::CheckBox(QLatin1String(lottery::WeekdayNames[size_t(d)]), this);
        day->setObjectName(QStringLiteral("F20day(%1)").arg(d));
        day->setFont(Arial(8.25));
        PlaceTw(day, kDayLefts[d], kDayTops[d], 1200, 240);
        F20day[size_t(d)] = day;
    }

    F20num = new BallRow(this, GreyEmptyBalls());
    for (int i = 1; i <= 6; ++i) {
        // Each ball starts as Main; LoadDaysAndNumbers sets the kind that fits the entry.
        BallBox& ball = F20num->Add(i, this, lottery::BallKind::Main, QStringLiteral("F20ball(%1)").arg(i),
                                    QStringLiteral("F20num(%1)").arg(i));
        PlaceTw(ball.Disc(), DiscLefts[i - 1], kDiscTops[i - 1], 900, 900);
        ball.Box()->setFont(Arial(20.25, Bold));
        PlaceTw(ball.Box(), kBoxLefts[i - 1], 4140, 675, 480);
        ball.SetAccessibleName(kit::BallCaption(i));
    }
    connect(F20num, &BallRow::lostFocus, this, &EntryEditScreen::F20num_LostFocus);
    connect(F20num, &BallRow::enterPressed, this, [this](int i) { F20num_KeyPress(i, KeyEnter); });

    F20store = MakeButton(this, QStringLiteral("F20store"), StoreChangesCaption, 2340, 5175, 1935, 405, ButtonColour,
                          Arial(12, Bold));
    F20back = MakeButton(this, QStringLiteral("F20back"), kit::BackCaption, 2475, 5685, 1680, 405, ButtonColour,
                         Arial(14.25));

    // The day boxes from Sunday up to Monday, "BACK", "Store Changes", the number boxes 1 to 6.
    std::vector<QWidget*> order;
    for (int d = 6; d >= 0; --d) order.push_back(F20day[size_t(d)]);
    order.push_back(F20back);
    order.push_back(F20store);
    for (int i = 1; i <= 6; ++i) order.push_back((*F20num)[i].Box());
    for (size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);

    connect(F20store, &QPushButton::clicked, this, &EntryEditScreen::F20store_Click);
    connect(F20back, &QPushButton::clicked, this, &EntryEditScreen::F20back_Click);
}

QWidget* EntryEditScreen::FirstInTabOrder() const { return F20day[6]; }

void EntryEditScreen::LoadDaysAndNumbers(const store::EntryRow& entry) {
    for (int d = 0; d < 7; ++d) F20day[size_t(d)]->setChecked(entry.days[size_t(d)]);
    mThunderballEntry = entry.drawType != lottery::MainDrawType;
    for (int i = 1; i <= 6; ++i) {
        kit::BallBox& ball = (*F20num)[i];
        // The kind is set on every load, because the same six boxes serve both draw types: box 6
        // can hold a thunderball for one entry and a main ball for the next.
        ball.SetKind(NumberKind(mThunderballEntry, i));
        ball.SetAccessibleName(mThunderballEntry && i == 6 ? kit::ThunderballCaption : kit::BallCaption(i));
        ball.SetText(lottery::NumberText(entry.balls[size_t(i - 1)]));
        // A main entry's band is that of the text just written.
        ball.PaintAccepted();
    }
}

void EntryEditScreen::F20num_LostFocus(int index) { F20num->Check(index); }

// Enter walks from box 1 to box 6 and then to the store button, without storing; other keys do
// nothing here.
void EntryEditScreen::F20num_KeyPress(int index, int keyAscii) {
    if (keyAscii != KeyEnter) return;
    if (index < 6)
        (*F20num)[index + 1].Box()->setFocus();
    else
        F20store->setFocus();
}

void EntryEditScreen::F20store_Click() { StoreChanges(); }

bool EntryEditScreen::StoreChanges() {
    store::ModMain& mm = mHost.Mm();

    // No ball is stored outside its range: an empty box, read as 0, is refused as well.
    for (int i = 1; i <= 6; ++i) {
        kit::BallBox& ball = (*F20num)[i];
        const double v = ball.Value();
        // Written as a negated range test so that a NaN, for which both comparisons are false,
        // would be refused too.
        if (!(v >= 1 && v <= lottery::BallMax(ball.Kind()))) {
            ShowMessage(lottery::RangeMessage(ball.Kind()));
            ball.Box()->setFocus();
            return false;
        }
    }

    // The main balls into ascending order (the thunderball stays where it is); a main entry's boxes take the
    // colours of their new values.
    const int mainBalls = mThunderballEntry ? lottery::ThunderballDrawBalls : lottery::MainDrawBalls;
    // In a Thunderball entry 12, 3, 30, 7, 25 with thunderball 9 becomes 3, 7, 12, 25, 30 with 9
    // still in box 6. The boxes themselves are reordered, so they stay sorted even if the check
    // below refuses the entry.
    F20num->SortTexts(1, mainBalls);
    if (!mThunderballEntry)
        for (int i = 1; i <= 6; ++i) F20num->PaintAccepted(i);

    const double max = mThunderballEntry ? lottery::ThunderMainBallMax : lottery::MainBallMax;
    // The thunderball is left out of the comparison, so main balls 3, 7, 12, 25, 30 with
    // thunderball 7 pass, while two main balls of 7 are refused.
    if (!lottery::AllInRangeAndDistinct(F20num->Values(1, mainBalls), max)) {
        ShowMessage((mThunderballEntry ? kSameMainValue1 : kSameValue1) + mm.CrLf + kPleaseRetry);
        return false;
    }

    store::Recordset& entries = *mm.EntriesRs;
    const bool stored = kit::WriteStep(kChangesNotStored).Pending(entries).Run([&] {
        entries.Edit();
        // Day and ball columns are addressed by offset, so EntryCol must keep the seven days in a
        // row from DrawMonday and the six balls from Ball1: d = 6 writes Sunday, i = 6 writes
        // Ball1 + 5.
        for (int d = 0; d < 7; ++d) entries.SetField(EntryCol::DrawMonday + d, F20day[size_t(d)]->isChecked());
        for (int i = 1; i <= 6; ++i) entries.SetField(EntryCol::Ball1 + i - 1, (*F20num)[i].Value());
        entries.Update();
    });
    // A refused write leaves the editor open with its boxes as they are, and the list is not
    // refilled.
    if (!stored) return false;

    // The handler selects the matching option and refills the grid, which walks the entries record
    // set away from the edited row, so the write must be finished before this point.
    if (DrawTypeText() == kit::ThunderballCaption)
        mList.F13typethunder_Click();
    else
        mList.F13typemain_Click();
    ShowMessage(kChangesStored);
    Close();
    return true;
}

void EntryEditScreen::F20back_Click() {
    switch (ShowMessage(kSaveQuestion, MsgButtons::YesNoCancel)) {
        case MsgAnswer::Cancel: return;
        // StoreChanges closes the editor itself on success and leaves it open on a refusal, so its
        // result needs no handling here.
        case MsgAnswer::Yes: StoreChanges(); return;
        default: Close();
    }
}

}  // namespace entries
