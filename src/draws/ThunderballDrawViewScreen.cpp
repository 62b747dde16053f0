/*
 * Shows one Thunderball draw in large type without letting it be changed. The view button of the
 * draw list starts it: the Thunderball list is moved to the selected draw, this screen is laid on
 * top, and ShowDraw fills the date and the balls from the list's current row. The list is the sole
 * link between the selection and the display, so it has to be positioned before ShowDraw reads it.
 * Going back just hides the screen.
 */
#include "draws/ThunderballDrawViewScreen.h"

#include <QLabel>
#include <QPushButton>

#include "draws/DrawListScreen.h"
#include "draws/DrawSelection.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "lottery/BallColours.h"
#include "store/ModMain.h"
#include "store/Rows.h"

namespace draws {
namespace {

// By index, 0 the thunderball.
constexpr std::array<int, 6> kLabelLeft{2700, 840, 1905, 2985, 4020, 5085};
constexpr std::array<int, 6> kLabelTop{3585, 1845, 1845, 1845, 1845, 1845};
// The five balls form one row, and the thunderball stands below it in the middle, with the same
// left edge, 2835, as ball 3.
constexpr std::array<int, 6> kDiscLeft{2835, 690, 1755, 2835, 3885, 4950};
// A disc is 900 high, so the row of balls ends at 2145 + 900 = 3045. The thunderball's caption
// follows at 3585 and its disc at 3900.
constexpr std::array<int, 6> kDiscTop{3900, 2145, 2145, 2145, 2145, 2145};
constexpr std::array<int, 6> kNumberLeft{2880, 720, 1800, 2895, 3930, 5010};
constexpr std::array<int, 6> kNumberTop{4110, 2355, 2370, 2340, 2340, 2340};

}  // namespace

ThunderballDrawViewScreen::ThunderballDrawViewScreen(kit::ScreenHost& host, DrawListScreen& drawList)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host), mDrawList(drawList) {
    using namespace kit;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    labeltitle = PlacedLabel(this, QStringLiteral("labeltitle(13)"), kit::ThunderballDrawCaption, 255, 195, 6105, 450,
                             Arial(18, Bold), centred);
    F15date = PlacedLabel(this, QStringLiteral("F15date"), QString(), 270, 1095, 6105, 465, Arial(18), centred);
    for (int i = 0; i < 6; ++i) {
        F15label[size_t(i)] = PlacedLabel(this, QStringLiteral("F15label(%1)").arg(i),
                                          i == 0 ? kit::ThunderballCaption : kit::BallCaption(i), kLabelLeft[size_t(i)],
                                          kLabelTop[size_t(i)], i == 0 ? 1170 : 630, 240, Arial(9.75, Bold), centred);
        ShownBall& ball = F15ball[size_t(i)];
        ball = ShownBall(this, QStringLiteral("F15ball(%1)").arg(i), QStringLiteral("F15number(%1)").arg(i),
                         kDiscLeft[size_t(i)], kDiscTop[size_t(i)], 900, kNumberLeft[size_t(i)], kNumberTop[size_t(i)],
                         780, 555, Arial(20.25, Bold));
        // The colours are fixed here for the life of the screen; ShowDraw changes the numbers
        // alone.
        if (i == 0)
            ball.SetLook(lottery::ThunderballColour, Qt::black);
        else
            ball.SetLook(lottery::ThunderMainBallColour, Qt::white);
    }
    F15back = MakeButton(this, QStringLiteral("F15back"), kit::BackCaption, 2475, 5580, 1680, 405, ButtonColour,
                         Arial(12, Bold));
    connect(F15back, &QPushButton::clicked, this, &ThunderballDrawViewScreen::F15back_Click);
    // The button lies on the draw list screen, so that screen must be built before this one.
    connect(drawList.ThunderballViewButton(), &QPushButton::clicked, this,
            &ThunderballDrawViewScreen::F10thunderviewbutton_Click);
}

// When the selection does not lead to one draw, the method returns and the draw list stays
// uncovered.
void ThunderballDrawViewScreen::F10thunderviewbutton_Click() {
    if (!PositionOnOneDraw(*mDrawList.ThunderballGrid(), *mHost.Mm().UkThunderListRs)) return;
    show();
    raise();
    ShowDraw();
}

// Refills the date and all six balls on each opening, so nothing of the previous draw remains. The
// row's balls count from 0 and the discs from 1: disc 5 shows balls[4], and disc 0 the
// thunderball.
void ThunderballDrawViewScreen::ShowDraw() {
    const store::ThunderballDrawRow draw = store::ThunderballDrawRow::Current(*mHost.Mm().UkThunderListRs);
    F15date->setText(LongDateText(draw.date));
    for (int i = 1; i <= 5; ++i) F15ball[size_t(i)].Show(PlainNumberText(draw.balls[size_t(i - 1)]), false);
    F15ball[0].Show(PlainNumberText(draw.thunderball), false);
}

// The draw list was covered and not hidden when this screen opened, so hiding this screen is
// enough to return to it.
void ThunderballDrawViewScreen::F15back_Click() { hide(); }

}  // namespace draws
