/*
 * Looks up one calendar date in the main and the Thunderball draw list and shows the draw on which
 * each list then stands. A change of date runs FindDrawsOnDate, which positions both lists through
 * FindOnDate and then fills the blocks whose draw was found. The step buttons move a list's
 * current row within the date and fill its block again from there. The screen keeps no draw of its
 * own: the current rows are the shared state, so they must stay where the search or the last step
 * left them until the next step.
 */
#include "draws/SingleDrawScreen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "draws/DrawTexts.h"
#include "kit/Calendar.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/BallColours.h"
#include "store/ModMain.h"
#include "store/Rows.h"
#include "store/Walks.h"

namespace draws {
namespace {

const QString kNoMainDraw = QStringLiteral("There was no main draw on this date.");
const QString kNoThunderballDraw = QStringLiteral("There was no thunderball draw on this date.");
const QString kMachinePrefix = QStringLiteral("Machine:  ");
const QString kSetPrefix = QStringLiteral("Set of balls:  ");
const QString kBack = QStringLiteral("<");
const QString kForward = QStringLiteral(">");
const QColor kDarkBlue{0, 0, 192};

// By index, 0 the bonus or the thunderball; positions inside the block panels.
constexpr std::array<int, 7> kMainLabelLeft{4965, 360, 1080, 1800, 2520, 3240, 3960};
// Twips, 1440 to the inch. Balls 1 to 6 follow at a pitch of 720, so ball 3 starts at 240 + 2 *
// 720 = 1680; a disc is 645 wide, which leaves 75 between neighbours. The bonus starts at 4920, a
// wider gap of 435 after ball 6 ends at 3840 + 645 = 4485.
constexpr std::array<int, 7> kMainDiscLeft{4920, 240, 960, 1680, 2400, 3120, 3840};
constexpr std::array<int, 7> kMainNumberLeft{5025, 345, 1065, 1785, 2505, 3225, 3945};
constexpr std::array<int, 6> kThunderLabelLeft{4120, 480, 1200, 1920, 2640, 3360};
constexpr std::array<int, 6> kThunderDiscLeft{4320, 360, 1080, 1800, 2520, 3240};
// Ball 1 stands 15 twips lower than the others, one pixel at 96 dpi.
constexpr std::array<int, 6> kThunderDiscTop{840, 855, 840, 840, 840, 840};
constexpr std::array<int, 6> kThunderNumberLeft{4425, 450, 1170, 1890, 2610, 3345};

QFrame* BlockPanel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    kit::SetColours(frame, kit::PanelColour, Qt::black);
    kit::PlaceTw(frame, left, top, width, height);
    return frame;
}

// The caption is a bare "<" or ">", so a screen reader needs the accessible name to say what the
// button does. The button starts hidden; FindOnDate and the step methods decide when it shows.
QPushButton* StepButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        const QString& accessible) {
    QPushButton* b =
        kit::MakeButton(parent, name, caption, left, top, 375, 375, kit::ButtonColour, kit::Arial(12, kit::Bold));
    b->setAccessibleName(accessible);
    b->hide();
    return b;
}

}  // namespace

SingleDrawScreen::SingleDrawScreen(kit::ScreenHost& host) : ScreenPanel(host.Window(), ScreenNumber), mHost(host) {
    using namespace kit;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    F9Cal = new Calendar(this);
    F9Cal->setObjectName(QStringLiteral("F9Cal"));
    F9Cal->setAccessibleName(QStringLiteral("Date of the draws"));
    PlaceTw(F9Cal, 960, 0, 4695, 2295);
    connect(F9Cal, &Calendar::DatePicked, this, &SingleDrawScreen::F9Cal_DatePicked);
    // The screen shows the draws of the calendar's date: a date reached with the keys shows them as a pick does.
    connect(F9Cal, &Calendar::DateMoved, this, &SingleDrawScreen::F9Cal_DatePicked);

    // The main block.
    F9Mframe = BlockPanel(this, QStringLiteral("F9Mframe"), 360, 2295, 5895, 1935);
    F9Mlabelmain = PlacedLabel(F9Mframe, QStringLiteral("F9Mlabelmain"), kit::MainDrawCaption, 2160, 180, 1470, 330,
                               Arial(14.25, Bold), Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(F9Mlabelmain, kDarkBlue);
    for (int i = 0; i < 7; ++i)
        F9Mlabel[size_t(i)] =
            PlacedLabel(F9Mframe, QStringLiteral("F9Mlabel(%1)").arg(i), i == 0 ? BonusCaption : kit::BallCaption(i),
                        kMainLabelLeft[size_t(i)], 600, i == 0 ? 525 : 420, 210, Arial(8.25, Bold), centred);
    for (int i = 0; i < 7; ++i)
        F9Mball[size_t(i)] = ShownBall(F9Mframe, QStringLiteral("F9Mball(%1)").arg(i),
                                       QStringLiteral("F9Mballnum(%1)").arg(i), kMainDiscLeft[size_t(i)], 840, 645,
                                       kMainNumberLeft[size_t(i)], i == 0 ? 990 : 975, 435, 345, Arial(14.25, Bold));
    F9Mmachine = PlacedLabel(F9Mframe, QStringLiteral("F9Mmachine"), QString(), 720, 1560, 2325, 240, Arial(9.75, Bold),
                             Qt::AlignLeft | Qt::AlignTop);
    F9Msetofballs = PlacedLabel(F9Mframe, QStringLiteral("F9Msetofballs"), QString(), 3600, 1560, 1845, 240,
                                Arial(9.75, Bold), Qt::AlignLeft | Qt::AlignTop);
    // A child of the screen and not of F9Mframe, because FindOnDate hides the frame when it shows
    // this notice, and a hidden parent would hide the notice too. It lies inside the frame's area
    // (3225 is between 2295 and 2295 + 1935 = 4230), so one of the two has to be hidden.
    F9Mnodraw = PlacedLabel(this, QStringLiteral("F9Mnodraw"), kNoMainDraw, 1185, 3225, 4245, 285, Arial(12, Bold),
                            Qt::AlignLeft | Qt::AlignTop);
    F9Mnodraw->hide();
    F9Mback = StepButton(this, QStringLiteral("F9Mback"), kBack, 0, 3120, QStringLiteral("Older main draw"));
    F9Mforward =
        StepButton(this, QStringLiteral("F9Mforward"), kForward, 6240, 3120, QStringLiteral("Newer main draw"));

    // The Thunderball block: its discs never change colour.
    F9Tframe = BlockPanel(this, QStringLiteral("F9Tframe"), 585, 4380, 5415, 1695);
    F9Tlabelmain = PlacedLabel(F9Tframe, QStringLiteral("F9Tlabelmain"), kit::ThunderballDrawCaption, 1320, 180, 2490,
                               330, Arial(14.25, Bold), Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(F9Tlabelmain, kDarkBlue);
    for (int i = 0; i < 6; ++i)
        F9Tlabel[size_t(i)] =
            PlacedLabel(F9Tframe, QStringLiteral("F9Tlabel(%1)").arg(i),
                        i == 0 ? kit::ThunderballCaption : kit::BallCaption(i), kThunderLabelLeft[size_t(i)], 600,
                        i == 0 ? 990 : 420, 210, Arial(8.25, Bold), Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 6; ++i) {
        ShownBall& ball = F9Tball[size_t(i)];
        ball = ShownBall(F9Tframe, QStringLiteral("F9Tball(%1)").arg(i), QStringLiteral("F9Tballnum(%1)").arg(i),
                         kThunderDiscLeft[size_t(i)], kThunderDiscTop[size_t(i)], 645, kThunderNumberLeft[size_t(i)],
                         990, 435, 345, Arial(14.25, Bold));
        // The look is set once, here; the main discs get none in this constructor.
        if (i == 0)
            ball.SetLook(lottery::ThunderballColour, Qt::black);
        else
            ball.SetLook(lottery::ThunderMainBallColour, Qt::white);
    }
    F9Tnodraw = PlacedLabel(this, QStringLiteral("F9Tnodraw"), kNoThunderballDraw, 840, 5055, 4995, 285,
                            Arial(12, Bold), Qt::AlignLeft | Qt::AlignTop);
    F9Tnodraw->hide();
    F9Tback = StepButton(this, QStringLiteral("F9Tback"), kBack, 225, 5115, QStringLiteral("Older Thunderball draw"));
    F9Tforward =
        StepButton(this, QStringLiteral("F9Tforward"), kForward, 5970, 5115, QStringLiteral("Newer Thunderball draw"));

    connect(F9Mback, &QPushButton::clicked, this, &SingleDrawScreen::F9Mback_Click);
    connect(F9Mforward, &QPushButton::clicked, this, &SingleDrawScreen::F9Mforward_Click);
    connect(F9Tback, &QPushButton::clicked, this, &SingleDrawScreen::F9Tback_Click);
    connect(F9Tforward, &QPushButton::clicked, this, &SingleDrawScreen::F9Tforward_Click);
}

// Built afresh on each call, so the list pointer is the one ModMain holds at that moment. The
// pointers are borrowed: a Block owns nothing and serves for one search or one click.
SingleDrawScreen::Block SingleDrawScreen::MainBlock() const {
    return {mHost.Mm().UkMainListRs.get(), F9Mback, F9Mforward, F9Mnodraw, F9Mframe};
}

SingleDrawScreen::Block SingleDrawScreen::ThunderballBlock() const {
    return {mHost.Mm().UkThunderListRs.get(), F9Tback, F9Tforward, F9Tnodraw, F9Tframe};
}

// The search is called directly, so the blocks are filled for today whether or not setting the
// calendar sends a signal. It runs before show(), so the screen appears with the right blocks.
void SingleDrawScreen::SetupSingleDrawScreen() {
    F9Cal->Today();
    FindDrawsOnDate(F9Cal->Value());
    show();
}

void SingleDrawScreen::F9Cal_DatePicked() { FindDrawsOnDate(F9Cal->Value()); }

// A block is filled only when its own search succeeded: after a failed one the list stands before
// its first row and has no current row to read. The two types are independent, so one block may
// show a draw while the other shows its notice.
void SingleDrawScreen::FindDrawsOnDate(const QDate& date) {
    const bool main = FindOnDate(MainBlock(), date);
    const bool thunderball = FindOnDate(ThunderballBlock(), date);
    if (main) ShowMainDrawRecord();
    if (thunderball) ShowThunderballDrawRecord();
}

bool SingleDrawScreen::FindOnDate(const Block& block, const QDate& date) {
    store::Recordset& list = *block.list;
    // The last row of the date in list order; a date not found leaves the list before its first row.
    const bool found = store::FindDrawOfDateFromLast(list, date);
    bool several = false;
    // The found row is the oldest draw of the date, so further ones can only lie before it. One
    // step back tests for them and MoveNext restores the row. If the step ran off the start, IsBOF
    // keeps the date from being read and MoveNext leads back to the first row.
    if (found) {
        list.MovePrevious();
        several = !list.IsBOF() && store::DrawDateIs(list, date);
        list.MoveNext();
    }
    // Both buttons are hidden first so that nothing remains of the previous date. "<" stays hidden
    // even with several draws, as no older one of the date follows the found row. With rows 10, 11
    // and 12 on the date, the search stands on 12 and ">" alone is shown.
    block.back->hide();
    block.forward->hide();
    if (several) block.forward->show();
    block.nodraw->hide();
    if (!found) {
        block.nodraw->show();
        block.frame->hide();
    } else {
        block.frame->show();
    }
    return found;
}

// Needs a current row, so it may be called only after a successful search or a step. The row's
// balls count from 0 and the discs from 1: disc 6 shows balls[5], and disc 0 is left for the
// bonus.
void SingleDrawScreen::ShowMainDrawRecord() {
    const store::MainDrawRow draw = store::MainDrawRow::Current(*mHost.Mm().UkMainListRs);
    for (int i = 1; i <= 6; ++i) F9Mball[size_t(i)].Show(draw.balls[size_t(i - 1)], true);
    F9Mball[0].Show(draw.bonus, true);
    F9Mmachine->setText(kMachinePrefix + draw.machine);
    F9Msetofballs->setText(kSetPrefix + draw.ballSet);
}

void SingleDrawScreen::ShowThunderballDrawRecord() {
    const store::ThunderballDrawRow draw = store::ThunderballDrawRow::Current(*mHost.Mm().UkThunderListRs);
    for (int i = 1; i <= 5; ++i) F9Tball[size_t(i)].Show(draw.balls[size_t(i - 1)], false);
    F9Tball[0].Show(draw.thunderball, false);
}

// Needs a row of the same date after the current one, which holds while "<" is visible. The
// calendar still has the date that was searched for, since both of its signals start a new search.
void SingleDrawScreen::StepOlder(const Block& block) {
    const QDate date = F9Cal->Value();
    store::Recordset& list = *block.list;
    // Goes two rows on to look past the new row, then one back to stand on it. With rows 10 to 12
    // on the date, a step from 11 looks at 13, hides "<" because the date differs, and ends on 12.
    // If 12 is the last row of the list, IsEOF answers before the date is read.
    list.MoveNext();
    list.MoveNext();
    if (list.IsEOF() || !store::DrawDateIs(list, date)) block.back->hide();
    list.MovePrevious();
    // The row just left is a newer draw of the same date, so ">" has somewhere to go.
    block.forward->show();
}

// The mirror of StepOlder: from row 12 it looks at 10, keeps ">" and ends on 11; from 11 it looks
// at 9, hides ">" and ends on 10.
void SingleDrawScreen::StepNewer(const Block& block) {
    const QDate date = F9Cal->Value();
    store::Recordset& list = *block.list;
    list.MovePrevious();
    list.MovePrevious();
    if (list.IsBOF() || !store::DrawDateIs(list, date)) block.forward->hide();
    list.MoveNext();
    block.back->show();
}

// The step has to come first, because ShowMainDrawRecord shows whatever row the list stands on.
void SingleDrawScreen::F9Mback_Click() {
    StepOlder(MainBlock());
    ShowMainDrawRecord();
}

void SingleDrawScreen::F9Mforward_Click() {
    StepNewer(MainBlock());
    ShowMainDrawRecord();
}

void SingleDrawScreen::F9Tback_Click() {
    StepOlder(ThunderballBlock());
    ShowThunderballDrawRecord();
}

void SingleDrawScreen::F9Tforward_Click() {
    StepNewer(ThunderballBlock());
    ShowThunderballDrawRecord();
}

}  // namespace draws
