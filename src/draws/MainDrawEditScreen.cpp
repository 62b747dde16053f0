/*
 * Edits one stored main draw in place. Opening positions the shared list recordset UkMainListRs on
 * the selected draw and copies its values into seven ball boxes and two choice lists; saving
 * checks the boxes, asks, sorts, writes through that same recordset and goes back to the list.
 * Between those two steps the typed values live only in the widgets, so leaving or resetting drops
 * them. The recordset has to stay on the draw for as long as the editor is open.
 */
#include "draws/MainDrawEditScreen.h"

#include <QLabel>
#include <QPushButton>

#include "draws/DrawListScreen.h"
#include "draws/DrawLists.h"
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
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Rows.h"

namespace draws {
namespace {

const QString kTitle = QStringLiteral("Edit Main Draw");
const QString kGoBack = QStringLiteral("Go Back");
const QString kStored = QStringLiteral("The edited main draw data has been stored.");

constexpr int kBoxes = 7;  // 0 the bonus, 1 to 6 the balls
// The code of the carriage return, which F16number_KeyPress expects for Enter.
constexpr int kKeyEnter = 13;

// By box index, 0 the bonus.
constexpr std::array<int, kBoxes> kDiscLeft{5595, 270, 1095, 1920, 2760, 3585, 4410};
// A box is 570 wide on a disc of 705, so it starts a little inside: ball 1 has its disc at 270 and
// its box at 330.
constexpr std::array<int, kBoxes> kBoxLeft{5640, 330, 1155, 1980, 2820, 3645, 4470};
constexpr std::array<int, kBoxes> kBoxTop{2730, 2730, 2730, 2730, 2730, 2715, 2730};
// Balls only, counted from 0: ball k takes entry k - 1, unlike the tables above, where index 0 is
// the bonus.
constexpr std::array<int, 6> kBallLabelLeft{375, 1200, 2025, 2850, 3675, 4500};

// The editor's empty look: navy with white text.
kit::BallBoxRules NavyEmptyBalls() {
    kit::BallBoxRules rules;
    rules.emptyLook = kit::BallLook{QColor(0, 0, 128), Qt::white};
    return rules;
}

}  // namespace

// The host and the draw list are kept as references and must outlive this screen. The list's edit
// button must already exist, since it is connected here.
MainDrawEditScreen::MainDrawEditScreen(kit::ScreenHost& host, DrawListScreen& drawList)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mDrawList(drawList) {
    using namespace kit;

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(14)"), kTitle, 2100, 465, 0, 0, Arial(18, Bold));
    F16date = PlacedLabel(this, QStringLiteral("F16date"), QString(), 570, 1425, 5535, 360, Arial(15.75),
                          Qt::AlignHCenter | Qt::AlignTop);

    const QFont captionFont = Arial(9.75, Bold);
    // Caption slots 1 to 6 belong to the balls, 7 to the bonus, 8 to the machine and 9 to the set
    // of balls; slot 0 stays null.
    for (int k = 1; k <= 6; ++k)
        F16entrylabel[size_t(k)] = MakeLabel(this, QStringLiteral("F16entrylabel(%1)").arg(k), kit::BallCaption(k),
                                             kBallLabelLeft[size_t(k - 1)], 2130, 0, 0, captionFont);
    F16entrylabel[7] = MakeLabel(this, QStringLiteral("F16entrylabel(7)"), BonusCaption, 5625, 2130, 0, 0, captionFont);
    F16entrylabel[8] =
        MakeLabel(this, QStringLiteral("F16entrylabel(8)"), MachineCaption, 1575, 3930, 0, 0, captionFont);
    F16entrylabel[9] =
        MakeLabel(this, QStringLiteral("F16entrylabel(9)"), SetOfBallsCaption, 4155, 3930, 0, 0, captionFont);

    // Needed before the loop, which registers each box with it.
    mSelectOnFocus = new SelectOnFocus(this);
    F16number = new BallRow(this, NavyEmptyBalls());
    for (int i = 0; i < kBoxes; ++i) {
        BallBox& ball = F16number->Add(i, this, lottery::BallKind::Main, QStringLiteral("F16ball(%1)").arg(i),
                                       QStringLiteral("F16number(%1)").arg(i));
        PlaceTw(ball.Disc(), kDiscLeft[size_t(i)], 2565, 705, 705);
        ball.Box()->setFont(Arial(15.75, Bold));
        // Two characters are enough for the highest value, 49.
        ball.Box()->SetTypingLimit(2);
        PlaceTw(ball.Box(), kBoxLeft[size_t(i)], kBoxTop[size_t(i)], 570, 390);
        // Box 0 is the bonus, whose caption is in slot 7; the other boxes share their index with
        // their caption.
        ball.SetCaption(F16entrylabel[size_t(i == 0 ? 7 : i)]);
        mSelectOnFocus->Watch(ball.Box());
    }
    // The signal carries only the box index, so the key code is supplied here.
    connect(F16number, &BallRow::enterPressed, this, [this](int i) { F16number_KeyPress(i, kKeyEnter); });
    connect(F16number, &BallRow::lostFocus, this, &MainDrawEditScreen::F16number_LostFocus);
    connect(F16number, &BallRow::gotFocus, this, &MainDrawEditScreen::F16number_GotFocus);

    // Both lists share look, top and height; only name, caption, left edge and width differ.
    auto makeList = [this](const QString& name, const QString& caption, int left, int width) {
        auto* list = new StoredChoiceList(this);
        list->setObjectName(name);
        list->setAccessibleName(caption);
        StyleDrawList(list, Arial(11.25, Bold));
        PlaceTw(list, left, 4395, width, 390);
        return list;
    };
    F16machine = makeList(QStringLiteral("F16machine"), MachineCaption, 1140, 1800);
    F16ballset = makeList(QStringLiteral("F16ballset"), SetOfBallsCaption, 4140, 1170);

    F16save = MakeButton(this, QStringLiteral("F16save"), SaveChangesCaption, 255, 5325, 1845, 465, ButtonColour,
                         Arial(11.25, Bold));
    F16reset = MakeButton(this, QStringLiteral("F16reset"), ResetCaption, 2415, 5325, 1845, 465, ButtonColour,
                          Arial(11.25, Bold));
    F16back =
        MakeButton(this, QStringLiteral("F16back"), kGoBack, 4530, 5325, 1845, 465, ButtonColour, Arial(11.25, Bold));
    connect(F16save, &QPushButton::clicked, this, &MainDrawEditScreen::F16save_Click);
    connect(F16reset, &QPushButton::clicked, this, &MainDrawEditScreen::F16reset_Click);
    connect(F16back, &QPushButton::clicked, this, &MainDrawEditScreen::F16back_Click);
    // The editor opens itself from the button on the draw list.
    connect(drawList.MainEditButton(), &QPushButton::clicked, this, &MainDrawEditScreen::F10maineditbutton_Click);

    // Tab order: ball 1 to ball 6, bonus, machine, set of balls, Save Changes, Reset, Go Back.
    std::vector<QWidget*> order;
    for (int i : {1, 2, 3, 4, 5, 6, 0}) order.push_back((*F16number)[i].Box());
    order.insert(order.end(), {F16machine, F16ballset, F16save, F16reset, F16back});
    // Qt links tab stops in pairs, so the 12 widgets need 11 calls, each starting where the one
    // before ended.
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);
}

void MainDrawEditScreen::F10maineditbutton_Click() {
    F16machine->SetItems(lottery::DrawMachines);
    F16ballset->SetItems(lottery::BallSets);
    store::Recordset& list = *mHost.Mm().UkMainListRs;
    // Without one draw to stand on, the handler stops before the screen is shown or a box is
    // changed. On success the recordset stands on the draw that the code below reads.
    if (!PositionOnOneDraw(*mDrawList.MainGrid(), list)) return;
    show();
    raise();
    const store::MainDrawRow draw = store::MainDrawRow::Current(list);
    F16date->setText(LongDateText(draw.date));
    (*F16number)[0].SetText(PlainNumberText(draw.bonus));
    // The boxes count balls from 1 and the row from 0: box 1 takes balls[0], box 6 takes balls[5].
    for (int i = 1; i <= 6; ++i) (*F16number)[i].SetText(PlainNumberText(draw.balls[size_t(i - 1)]));
    for (int i = 0; i < kBoxes; ++i) PaintOpened(*F16number, i);
    // The lists were filled at the top of this method, before the stored choices are shown in
    // them.
    F16machine->ShowStored(draw.machine);
    F16ballset->ShowStored(draw.ballSet);
}

// Runs the whole opening again, the position check included, so the stored values overwrite
// whatever was typed. Nothing is written to the table.
void MainDrawEditScreen::F16reset_Click() { F10maineditbutton_Click(); }

void MainDrawEditScreen::F16back_Click() {
    if (AskToLeave()) hide();
}

// Enter walks ball 1 to ball 6, then the bonus (box 0), then the machine list, the same way as
// Tab.
void MainDrawEditScreen::F16number_KeyPress(int Index, qint16 KeyAscii) {
    if (KeyAscii != kKeyEnter) return;
    if (Index >= 1 && Index <= 5)
        (*F16number)[Index + 1].Box()->setFocus();
    else if (Index == 6)
        (*F16number)[0].Box()->setFocus();
    else if (Index == 0)
        F16machine->setFocus();
}

// Runs however the box is left, by Enter, Tab or a click elsewhere. F16save_Click still checks the
// whole row itself.
void MainDrawEditScreen::F16number_LostFocus(int Index) { F16number->Check(Index); }

void MainDrawEditScreen::F16number_GotFocus(int Index) { mSelectOnFocus->Select((*F16number)[Index].Box()); }

void MainDrawEditScreen::F16save_Click() {
    store::ModMain& mm = mHost.Mm();

    // 1 and 2. The whole screen: seven values 1 to 49, no two the same.
    if (!MainDrawValid(*F16number)) {
        // Nothing has been sorted or written yet, so the user goes on with the boxes as typed.
        kit::ShowMessage(kit::ErrorInDataLine1 + mm.CrLf + PressSaveChangesAgain);
        return;
    }
    // 3. The confirmation.
    if (!ConfirmReplace()) return;

    // 4 and 5. The six balls sorted, every box in the colour of its value.
    F16number->SortTexts(1, 6);
    // Sorting moves values between boxes, so each one is painted again. The range 1 to 6 keeps the
    // bonus in box 0 out of the sort.
    for (int i = 0; i < kBoxes; ++i) F16number->PaintAccepted(i);

    // 6 to 8. The row of the table with the draw's DrawId, written; the list read again.
    QStringList values;
    // Nine texts identified by position alone: balls 1 to 6, bonus, machine, set of balls. The
    // bonus is box 0 but comes seventh here.
    for (int i = 1; i <= 6; ++i) values << (*F16number)[i].Text();
    values << (*F16number)[0].Text() << F16machine->ShownText() << F16ballset->ShownText();
    // When the write reports failure, the editor stays open, with the balls already sorted, and
    // the success message is skipped.
    if (!WriteEditedDraw(*mm.UkMainRs, *mm.UkMainListRs, values)) return;

    // 9 and 10.
    kit::ShowMessage(kStored);
    // Comes after the message, so the user confirms it while the editor is still in front.
    ReturnToDrawList(mHost, *this, mDrawList);
}

}  // namespace draws
