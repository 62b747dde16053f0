/*
 * Shows the first row of the main list and of the Thunderball list, each in its own block. The
 * constructor builds all widgets once, and each Setup refills them from the lists reached through
 * the host. An empty list is handled by stacking order: an opaque cover is raised over the block,
 * and lowered again once there is a draw to show.
 */
#include "draws/LatestDrawScreen.h"

#include <QLabel>

#include "draws/DrawTexts.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/BallColours.h"
#include "store/ModMain.h"
#include "store/Rows.h"

namespace draws {
namespace {

const QString kLatestDraw = QStringLiteral("Latest Draw");
const QString kNoThunderballDraws = QStringLiteral("There are no thunderball draws stored.");
const QString kMachinePrefix = QStringLiteral("Machine: ");
const QString kSetPrefix = QStringLiteral("Set of balls: ");

// Left of disc and number, by index (0 the bonus or the thunderball).
constexpr std::array<int, 7> kMainDiscLeft{5610, 300, 1140, 1965, 2805, 3630, 4470};
// Each number starts 75 to 105 units right of its disc, so the two arrays must be changed
// together. Index 0 is the rightmost place: the balls run from 300 to 4470 and the bonus follows
// at 5610.
constexpr std::array<int, 7> kMainNumberLeft{5700, 375, 1230, 2055, 2910, 3720, 4560};
constexpr std::array<int, 6> kThunderDiscLeft{5205, 735, 1560, 2400, 3225, 4065};
constexpr std::array<int, 6> kThunderNumberLeft{5295, 825, 1650, 2490, 3315, 4155};

// An empty list: the cover is brought to the front over its block, with the notice in front of it, and false.
// Otherwise the cover goes to the back, the notice is hidden and the list stands on its first row.
bool Uncover(store::Recordset& list, kit::Shape* cover, QLabel* notice) {
    // The notice is raised after the cover, since the opaque cover would otherwise hide it. The
    // block's widgets keep their earlier texts underneath.
    if (list.IsEmpty()) {
        cover->raise();
        notice->show();
        notice->raise();
        return false;
    }
    // The cover is never hidden, only put beneath its siblings, where the block's widgets are
    // drawn over it.
    cover->lower();
    notice->hide();
    // The callers read the current row straight afterwards, and other code may have left the list
    // on a different one.
    list.MoveFirst();
    return true;
}

// The parent passed in owns the new shape, as with every Qt child widget, so nothing here deletes
// it.
kit::Shape* Outline(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* box = new kit::Shape(kit::Shape::RoundedRectangle, parent);
    box->setObjectName(name);
    kit::PlaceTw(box, left, top, width, height);
    return box;
}

// An opaque cover in the panel's colour, without border.
kit::Shape* Cover(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* cover = new kit::Shape(kit::Shape::Rectangle, parent);
    cover->setObjectName(name);
    cover->SetFill(kit::PanelColour);
    // A default-constructed QColor is invalid, which stands for no border line.
    cover->SetBorder(QColor());
    kit::PlaceTw(cover, left, top, width, height);
    return cover;
}

}  // namespace

// Builds the widgets with fixed captions and empty texts; no list is read until Setup. Slot 0 of
// F8label stays null, because only elements 1 and 2 are made.
LatestDrawScreen::LatestDrawScreen(kit::ScreenHost& host) : ScreenPanel(host.Window(), ScreenNumber), mHost(host) {
    using namespace kit;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    labeltitle =
        PlacedLabel(this, QStringLiteral("labeltitle(6)"), kLatestDraw, 1950, 120, 2775, 555, Arial(24, Bold), centred);

    // The main block.
    F8label[1] = PlacedLabel(this, QStringLiteral("F8label(1)"), kit::MainDrawCaption, 2505, 1020, 1710, 405, Arial(18),
                             centred);
    F8Mbox = Outline(this, QStringLiteral("F8Mbox"), 120, 840, 6405, 2625);
    F8Mdate = PlacedLabel(this, QStringLiteral("F8Mdate"), QString(), 345, 1650, 5880, 330, Arial(14.25), centred);
    // Disc and number are made as one ShownBall, so index i addresses both from here on.
    for (int i = 0; i < 7; ++i)
        F8Mball[size_t(i)] =
            ShownBall(this, QStringLiteral("F8Mball(%1)").arg(i), QStringLiteral("F8Mnumber(%1)").arg(i),
                      kMainDiscLeft[size_t(i)], 2190, 720, kMainNumberLeft[size_t(i)], 2325, 525, 420, Arial(18, Bold));
    F8Mmachine = PlacedLabel(this, QStringLiteral("F8Mmachine"), QString(), 855, 3000, 3045, 330, Arial(12, Bold),
                             Qt::AlignLeft | Qt::AlignTop);
    F8Mballset = PlacedLabel(this, QStringLiteral("F8Mballset"), QString(), 4110, 3000, 2130, 330, Arial(12, Bold),
                             Qt::AlignLeft | Qt::AlignTop);

    Line3 = new Line(this, 360, 3585, 6240, 3585);
    Line3->setObjectName(QStringLiteral("Line3"));

    // The Thunderball block: its discs never change colour.
    F8label[2] = PlacedLabel(this, QStringLiteral("F8label(2)"), kit::ThunderballDrawCaption, 1890, 3855, 2895, 405,
                             Arial(18), centred);
    F8Tbox = Outline(this, QStringLiteral("F8Tbox"), 105, 3735, 6405, 2385);
    F8Tdate = PlacedLabel(this, QStringLiteral("F8Tdate"), QString(), 360, 4485, 5880, 330, Arial(14.25), centred);
    for (int i = 0; i < 6; ++i) {
        ShownBall& ball = F8Tball[size_t(i)];
        ball = ShownBall(this, QStringLiteral("F8Tball(%1)").arg(i), QStringLiteral("F8Tnumber(%1)").arg(i),
                         kThunderDiscLeft[size_t(i)], 5070, 720, kThunderNumberLeft[size_t(i)], 5190, 525, 420,
                         Arial(18, Bold));
        // Index 0 is the thunderball and gets its own colour with black digits; the five balls
        // share the other look.
        if (i == 0)
            ball.SetLook(lottery::ThunderballColour, Qt::black);
        else
            ball.SetLook(lottery::ThunderMainBallColour, Qt::white);
    }

    // Each cover must enclose its whole outline. This one spans 765 to 3510 downwards around a box
    // from 840 to 3465, and the next starts at 3675, so the dividing line at 3585 stays visible
    // when either block is covered.
    blankshapem = Cover(this, QStringLiteral("blankshapem"), 75, 765, 6495, 2745);
    blankshapet = Cover(this, QStringLiteral("blankshapet"), 75, 3675, 6495, 2505);
    Label4 =
        PlacedLabel(this, QStringLiteral("Label4"), NoMainDrawsStored, 1500, 1935, 3675, 285, Arial(12, Bold), centred);
    Label5 = PlacedLabel(this, QStringLiteral("Label5"), kNoThunderballDraws, 1065, 4740, 4455, 285, Arial(12, Bold),
                         centred);
    // Both notices start hidden; Uncover shows one when its list is empty.
    Label4->hide();
    Label5->hide();
}

// The blocks are filled independently, so one can show a draw while the other shows its notice.
// The panel is shown last, with texts and stacking already settled.
void LatestDrawScreen::SetupLatestDrawScreen() {
    ShowMainBlock();
    ShowThunderballBlock();
    show();
}

void LatestDrawScreen::ShowMainBlock() {
    store::Recordset& list = *mHost.Mm().UkMainListRs;
    // With an empty list there is no current row to read, so the block must stop here.
    if (!Uncover(list, blankshapem, Label4)) return;
    const store::MainDrawRow draw = store::MainDrawRow::Current(list);
    F8Mdate->setText(LongDateText(draw.date));
    // Disc i takes balls[i - 1], as the row counts its balls from 0 while disc 0 is kept for the
    // bonus: balls[0] goes to disc 1 and balls[5] to disc 6.
    for (int i = 1; i <= 6; ++i) F8Mball[size_t(i)].Show(PlainNumberText(draw.balls[size_t(i - 1)]), true);
    F8Mball[0].Show(PlainNumberText(draw.bonus), true);
    F8Mmachine->setText(kMachinePrefix + draw.machine);
    F8Mballset->setText(kSetPrefix + draw.ballSet);
}

// Works as the main block does, but with five balls and without a machine or set of balls.
void LatestDrawScreen::ShowThunderballBlock() {
    store::Recordset& list = *mHost.Mm().UkThunderListRs;
    if (!Uncover(list, blankshapet, Label5)) return;
    const store::ThunderballDrawRow draw = store::ThunderballDrawRow::Current(list);
    F8Tdate->setText(LongDateText(draw.date));
    // The flag is false here and true in the main block: these discs keep the looks given in the
    // constructor.
    for (int i = 1; i <= 5; ++i) F8Tball[size_t(i)].Show(PlainNumberText(draw.balls[size_t(i - 1)]), false);
    F8Tball[0].Show(PlainNumberText(draw.thunderball), false);
}

}  // namespace draws
