/*
 * Shows one stored main draw read-only, in large type. The button on the draw list triggers it:
 * the shared recordset UkMainListRs is first positioned on the selected draw, then the screen
 * comes to the front and ShowDraw copies the current row into labels and discs. The widgets are
 * built once and refilled at each opening.
 */
#include "draws/MainDrawViewScreen.h"

#include <QLabel>
#include <QPushButton>

#include "draws/DrawListScreen.h"
#include "draws/DrawSelection.h"
#include "draws/DrawTexts.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "store/ModMain.h"
#include "store/Rows.h"

namespace draws {
namespace {

const QString kTitle = QStringLiteral("Main Lottery Draw");
const QString kMachinePrefix = QStringLiteral("Machine used: ");
const QString kSetPrefix = QStringLiteral("Set of balls used: ");

// By index, 0 the bonus.
constexpr std::array<int, 7> kLabelLeft{2970, 345, 1410, 2490, 3525, 4590, 5655};
// The bonus sits in a row of its own under the six balls, hence the larger first value.
constexpr std::array<int, 7> kLabelTop{3240, 1845, 1845, 1845, 1845, 1845, 1845};
constexpr std::array<int, 7> kDiscLeft{2850, 195, 1260, 2340, 3390, 4455, 5520};
constexpr std::array<int, 7> kDiscTop{3540, 2145, 2145, 2145, 2145, 2145, 2145};
// The number label is 780 wide on a disc of 900, which leaves 60 on either side: for ball 2 the
// disc runs from 1260 to 2160 and the number from 1320 to 2100.
constexpr std::array<int, 7> kNumberLeft{2910, 240, 1320, 2400, 3450, 4515, 5580};
constexpr std::array<int, 7> kNumberTop{3765, 2370, 2355, 2355, 2355, 2355, 2355};

}  // namespace

MainDrawViewScreen::MainDrawViewScreen(kit::ScreenHost& host, DrawListScreen& drawList)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mDrawList(drawList) {
    using namespace kit;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    labeltitle =
        PlacedLabel(this, QStringLiteral("labeltitle(12)"), kTitle, 255, 195, 6105, 450, Arial(18, Bold), centred);
    F14date = PlacedLabel(this, QStringLiteral("F14date"), QString(), 270, 1095, 6105, 465, Arial(18), centred);
    for (int i = 0; i < 7; ++i) {
        F14label[size_t(i)] =
            PlacedLabel(this, QStringLiteral("F14label(%1)").arg(i), i == 0 ? BonusCaption : kit::BallCaption(i),
                        kLabelLeft[size_t(i)], kLabelTop[size_t(i)], 630, 240, Arial(9.75, Bold), centred);
        // Replaces the empty default element. A ShownBall holds only pointers, and the widgets
        // belong to this screen as their Qt parent, so the assignment copies no widget.
        F14ball[size_t(i)] = ShownBall(
            this, QStringLiteral("F14ball(%1)").arg(i), QStringLiteral("F14number(%1)").arg(i), kDiscLeft[size_t(i)],
            kDiscTop[size_t(i)], 900, kNumberLeft[size_t(i)], kNumberTop[size_t(i)], 780, 555, Arial(20.25, Bold));
        // The look before the first draw: no fill colour and black numbers. Show later changes the
        // fill but not the text colour.
        F14ball[size_t(i)].SetLook(QColor(), Qt::black);
    }
    F14machine =
        PlacedLabel(this, QStringLiteral("F14machine"), QString(), 255, 4605, 6105, 330, Arial(14.25), centred);
    F14ballset =
        PlacedLabel(this, QStringLiteral("F14ballset"), QString(), 255, 5025, 6105, 330, Arial(14.25), centred);
    F14back = MakeButton(this, QStringLiteral("F14back"), kit::BackCaption, 2490, 5595, 1680, 405, ButtonColour,
                         Arial(11.25, Bold));
    connect(F14back, &QPushButton::clicked, this, &MainDrawViewScreen::F14back_Click);
    connect(drawList.MainViewButton(), &QPushButton::clicked, this, &MainDrawViewScreen::F10mainviewbutton_Click);
}

void MainDrawViewScreen::F10mainviewbutton_Click() {
    // When no draw can be settled on, the screen isn't opened. This must come before ShowDraw,
    // which reads whatever row is current.
    if (!PositionOnOneDraw(*mDrawList.MainGrid(), *mHost.Mm().UkMainListRs)) return;
    show();
    raise();
    ShowDraw();
}

void MainDrawViewScreen::ShowDraw() {
    const store::MainDrawRow draw = store::MainDrawRow::Current(*mHost.Mm().UkMainListRs);
    F14date->setText(LongDateText(draw.date));
    // Ball i is element i - 1 of the row, since index 0 of F14ball is the bonus.
    for (int i = 1; i <= 6; ++i) F14ball[size_t(i)].Show(PlainNumberText(draw.balls[size_t(i - 1)]), true);
    F14ball[0].Show(PlainNumberText(draw.bonus), true);
    // The prefix is written even when the column is empty.
    F14machine->setText(kMachinePrefix + draw.machine);
    F14ballset->setText(kSetPrefix + draw.ballSet);
}

void MainDrawViewScreen::F14back_Click() { hide(); }

}  // namespace draws
