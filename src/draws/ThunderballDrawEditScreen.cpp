/*
 * Lets the user change the numbers of one stored Thunderball draw. A click on the draw list's edit
 * button positions the Thunderball list on the selected draw and copies its numbers into six
 * boxes. From then on the boxes hold the edited values, while the list's current row tells which
 * draw they belong to. Saving checks the boxes, asks for confirmation, sorts the balls, writes the
 * row and goes back to the draw list; a failure at an earlier step leaves the screen open with the
 * numbers in it.
 */
#include "draws/ThunderballDrawEditScreen.h"

#include <QLabel>
#include <QPushButton>

#include "draws/DrawListScreen.h"
#include "draws/DrawSelection.h"
#include "draws/DrawStore.h"
#include "draws/DrawTexts.h"
#include "draws/EditedDraw.h"
#include "draws/SelectOnFocus.h"
#include "draws/ShownDraw.h"
#include "kit/BallBox.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/BallColours.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Rows.h"

namespace draws {
namespace {

const QString kTitle = QStringLiteral("Edit Thunderball Draw");
const QString kBack = QStringLiteral("Back");
const QString kStored = QStringLiteral("The edited thunderball draw data has been stored.");
// The limits in these two messages are plain text and do not follow the constants of the lottery
// code, so a change of a range has to be made here too.
const QString kBallsRange = QStringLiteral("Balls must be between 1 and 34");
const QString kThunderballRange = QStringLiteral("Thunderball must be between 1 and 14");

constexpr int kBoxes = 6;  // 0 the thunderball, 1 to 5 the balls
constexpr int kKeyEnter = 13;

// By box index, 0 the thunderball.
constexpr std::array<int, kBoxes> kLabelLeft{5040, 510, 1335, 2160, 2985, 3810};
constexpr std::array<int, kBoxes> kDiscLeft{5265, 405, 1230, 2055, 2895, 3720};
constexpr std::array<int, kBoxes> kBoxLeft{5310, 465, 1290, 2115, 2955, 3780};
constexpr std::array<int, kBoxes> kBoxTop{3210, 3225, 3210, 3210, 3210, 3195};

// The editor changes no colour and has its own range messages.
kit::BallBoxRules FixedLookBalls() {
    kit::BallBoxRules rules;
    rules.colourAccepted = false;
    rules.rangeMessage = [](lottery::BallKind kind) {
        return kind == lottery::BallKind::Thunderball ? kThunderballRange : kBallsRange;
    };
    return rules;
}

}  // namespace

ThunderballDrawEditScreen::ThunderballDrawEditScreen(kit::ScreenHost& host, DrawListScreen& drawList)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mDrawList(drawList) {
    using namespace kit;

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(15)"), kTitle, 1500, 390, 0, 0, Arial(18, Bold));
    F17date = PlacedLabel(this, QStringLiteral("F17date"), QString(), 600, 1590, 5535, 360, Arial(15.75),
                          Qt::AlignHCenter | Qt::AlignTop);

    const QFont captionFont = Arial(9.75, Bold);
    for (int i = 0; i < kBoxes; ++i)
        F17entrylabel[size_t(i)] = PlacedLabel(
            this, QStringLiteral("F17entrylabel(%1)").arg(i), i == 0 ? kit::ThunderballCaption : kit::BallCaption(i),
            kLabelLeft[size_t(i)], 2610, i == 0 ? 1155 : 540, 240, captionFont, Qt::AlignLeft | Qt::AlignTop);

    // Made before the loop below, which registers each box with it.
    mSelectOnFocus = new SelectOnFocus(this);
    F17number = new BallRow(this, FixedLookBalls());
    for (int i = 0; i < kBoxes; ++i) {
        // The kind tells the two number ranges apart: FixedLookBalls picks its message by it. Box
        // 0 is the thunderball, so it must get the other kind than boxes 1 to 5.
        const auto kind = i == 0 ? lottery::BallKind::Thunderball : lottery::BallKind::ThunderMain;
        BallBox& ball =
            F17number->Add(i, this, kind, QStringLiteral("F17ball(%1)").arg(i), QStringLiteral("F17number(%1)").arg(i));
        PlaceTw(ball.Disc(), kDiscLeft[size_t(i)], 3045, 705, 705);
        ball.Box()->setFont(Arial(15.75, Bold));
        ball.Box()->SetTypingLimit(2);
        PlaceTw(ball.Box(), kBoxLeft[size_t(i)], kBoxTop[size_t(i)], 570, 390);
        ball.Paint({i == 0 ? lottery::ThunderballColour : lottery::ThunderMainBallColour, Qt::white});
        ball.SetCaption(F17entrylabel[size_t(i)]);
        mSelectOnFocus->Watch(ball.Box());
    }
    // The signal carries just the box index, while the handler also expects a key code, so the
    // lambda adds the one for Enter.
    connect(F17number, &BallRow::enterPressed, this, [this](int i) { F17number_KeyPress(i, kKeyEnter); });
    connect(F17number, &BallRow::lostFocus, this, &ThunderballDrawEditScreen::F17number_LostFocus);
    connect(F17number, &BallRow::gotFocus, this, &ThunderballDrawEditScreen::F17number_GotFocus);

    F17save = MakeButton(this, QStringLiteral("F17save"), SaveChangesCaption, 255, 5325, 1845, 465, ButtonColour,
                         Arial(11.25, Bold));
    F17reset = MakeButton(this, QStringLiteral("F17reset"), ResetCaption, 2392, 5325, 1845, 465, ButtonColour,
                          Arial(11.25, Bold));
    F17back =
        MakeButton(this, QStringLiteral("F17back"), kBack, 4530, 5325, 1845, 465, ButtonColour, Arial(11.25, Bold));
    connect(F17save, &QPushButton::clicked, this, &ThunderballDrawEditScreen::F17save_Click);
    connect(F17reset, &QPushButton::clicked, this, &ThunderballDrawEditScreen::F17reset_Click);
    connect(F17back, &QPushButton::clicked, this, &ThunderballDrawEditScreen::F17back_Click);
    // The button belongs to the draw list screen, which therefore has to exist before this one.
    // With this screen as the receiver, the connection ends when the screen is destroyed.
    connect(drawList.ThunderballEditButton(), &QPushButton::clicked, this,
            &ThunderballDrawEditScreen::F10thundereditbutton_Click);

    // Tab order: ball 1 to ball 5, thunderball, Save Changes, Reset, Back.
    std::vector<QWidget*> order;
    for (int i : {1, 2, 3, 4, 5, 0}) order.push_back((*F17number)[i].Box());
    order.insert(order.end(), {F17save, F17reset, F17back});
    // Nine widgets are linked as eight pairs. Writing k + 1 < size() avoids size() - 1, which
    // would wrap round to a huge number for an empty list.
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);
}

// Opens the editor, and also serves Reset. Unless the grid selection leads to one draw, it returns
// before anything is shown or changed. The numbers come from the list's current row, so
// PositionOnOneDraw has to run first.
void ThunderballDrawEditScreen::F10thundereditbutton_Click() {
    store::Recordset& list = *mHost.Mm().UkThunderListRs;
    if (!PositionOnOneDraw(*mDrawList.ThunderballGrid(), list)) return;
    show();
    raise();
    const store::ThunderballDrawRow draw = store::ThunderballDrawRow::Current(list);
    F17date->setText(LongDateText(draw.date));
    (*F17number)[0].SetText(PlainNumberText(draw.thunderball));
    // The row's balls count from 0 and the boxes from 1, so box 5 gets balls[4].
    for (int i = 1; i <= 5; ++i) (*F17number)[i].SetText(PlainNumberText(draw.balls[size_t(i - 1)]));
    // The boxes are painted once they all hold their numbers.
    for (int i = 0; i < kBoxes; ++i) PaintOpened(*F17number, i);
}

// Opening again reads the stored draw afresh and overwrites what was typed; show() and raise()
// change nothing on a screen that is already in front.
void ThunderballDrawEditScreen::F17reset_Click() { F10thundereditbutton_Click(); }

// The screen is hidden and not destroyed. Numbers left in the boxes do no harm, since the next
// opening fills all six again.
void ThunderballDrawEditScreen::F17back_Click() {
    if (AskToLeave()) hide();
}

// Enter in the thunderball box, the last, goes on to "Save Changes", as on the add screen.
void ThunderballDrawEditScreen::F17number_KeyPress(int Index, qint16 KeyAscii) {
    if (KeyAscii != kKeyEnter) return;
    if (Index >= 1 && Index <= 4)
        (*F17number)[Index + 1].Box()->setFocus();
    else if (Index == 5)
        (*F17number)[0].Box()->setFocus();
    else if (Index == 0)
        F17save->setFocus();
}

void ThunderballDrawEditScreen::F17number_LostFocus(int Index) { F17number->Check(Index); }

void ThunderballDrawEditScreen::F17number_GotFocus(int Index) { mSelectOnFocus->Select((*F17number)[Index].Box()); }

// Each step that fails returns at once, so the table is written only with numbers that passed the
// check and were confirmed.
void ThunderballDrawEditScreen::F17save_Click() {
    store::ModMain& mm = mHost.Mm();

    // 1 and 2. The thunderball 1 to 14; the five balls 1 to 34 and all different; the thunderball may equal a
    // ball.
    if (!ThunderballDrawValid(*F17number)) {
        kit::ShowMessage(kit::ErrorInDataLine1 + mm.CrLf + PressSaveChangesAgain);
        return;
    }
    // 3. The confirmation.
    if (!ConfirmReplace()) return;

    // 4. The five balls sorted; no colour changes.
    F17number->SortTexts(1, 5);

    // 6 to 8. The row of the table with the draw's DrawId, written; the list read again.
    QStringList values;
    // The values go over by position, the balls first and the thunderball last. Boxes 1 to 5 with
    // 31, 12, 25, 14, 20 and box 0 with 17 give 12, 14, 20, 25, 31, 17.
    for (int i = 1; i <= 5; ++i) values << (*F17number)[i].Text();
    values << (*F17number)[0].Text();
    // The list must still stand on the edited draw here, as that row tells which draw to
    // overwrite. When the write fails, the screen stays open with the numbers and no success
    // message appears.
    if (!WriteEditedDraw(*mm.UkThunderRs, *mm.UkThunderListRs, values)) return;

    // 9 and 10.
    kit::ShowMessage(kStored);
    ReturnToDrawList(mHost, *this, mDrawList);
}

}  // namespace draws
