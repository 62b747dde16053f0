/*
 * Builds the entry form for one Thunderball draw and stores it. The thunderball has box index 0
 * and its own kind, apart from the five main balls, and it stays out of the sort. Enter leads
 * through the boxes to the Store button, and a box that loses the focus is checked on its own.
 * Storing validates the whole row, sorts, looks for a draw of the same date and writes, and only a
 * completed write empties the form.
 */
#include "draws/AddThunderballDrawScreen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "draws/DrawStore.h"
#include "draws/DrawTexts.h"
#include "kit/BallBox.h"
#include "kit/Calendar.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"

namespace draws {
namespace {

const QString kThunderballDrawStored = QStringLiteral("The new Thunderball draw data has been stored.");

constexpr int kBoxes = 6;  // 0 the thunderball, 1 to 5 the main balls
constexpr int kKeyEnter = 13;

// The boxes keep one distance from their discs: each left edge here is 120 more than the entry at
// the same index in kDiscLeft, such as 4440 against 4320 for the thunderball.
constexpr std::array<int, kBoxes> kBoxLeft{4440, 480, 1200, 1920, 2640, 3360};
constexpr std::array<int, kBoxes> kBoxTop{1020, 1005, 1005, 1005, 1005, 1020};
constexpr std::array<int, kBoxes> kDiscLeft{4320, 360, 1080, 1800, 2520, 3240};

}  // namespace

// Creates and connects the widgets only; F7Reset_Click gives them their date and empties the
// boxes.
AddThunderballDrawScreen::AddThunderballDrawScreen(kit::ScreenHost& host)
    : ScreenPanel(host.Window(), ScreenNumber), mHost(host) {
    using namespace kit;

    F7cal = new Calendar(this);
    F7cal->setObjectName(QStringLiteral("F7cal"));
    F7cal->setAccessibleName(DateOfTheDraw);
    PlaceTw(F7cal, 960, 120, 4695, 2295);
    connect(F7cal, &Calendar::DatePicked, this, &AddThunderballDrawScreen::F7cal_DatePicked);

    F7FThunder = new QFrame(this);
    F7FThunder->setObjectName(QStringLiteral("F7FThunder"));
    F7FThunder->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTw(F7FThunder, 600, 2640, 5415, 1695);

    Label2 = MakeLabel(F7FThunder, QStringLiteral("Label2"), kit::ThunderballDrawCaption, 1560, 180, 2490, 330,
                       Arial(14.25, Bold));
    SetTextColour(Label2, QColor(0, 0, 192));

    const QFont labelFont = Arial(8.25, Bold);
    F7Tlabel[0] = MakeLabel(F7FThunder, QStringLiteral("F7Tlabel(0)"), kit::ThunderballCaption, 4080, 600, 1005, 210,
                            labelFont, Qt::AlignHCenter);
    for (int k = 1; k <= 5; ++k) {
        // The label of ball 1 is named F7Tabel(1).
        const QString name = k == 1 ? QStringLiteral("F7Tabel(1)") : QStringLiteral("F7Tlabel(%1)").arg(k);
        // Label and box share the index here, so label k takes the left edge of box k and needs no
        // table of its own.
        F7Tlabel[size_t(k)] = MakeLabel(F7FThunder, name, kit::BallCaption(k), kBoxLeft[size_t(k)], 600, 420, 210,
                                        labelFont, Qt::AlignHCenter);
    }

    // The rules are completed before the row is made, because the row receives them in its
    // constructor.
    BallBoxRules rules = GreyEmptyBalls();
    rules.addScreenThunderballCheck = true;
    F7TBall1 = new BallRow(this, rules);
    for (int i = 0; i < kBoxes; ++i) {
        // The kind tells the thunderball from the main balls, whose ranges differ: 1 to 14 against
        // 1 to 34.
        const auto kind = i == 0 ? lottery::BallKind::Thunderball : lottery::BallKind::ThunderMain;
        BallBox& ball = F7TBall1->Add(i, F7FThunder, kind, QStringLiteral("F7TBall(%1)").arg(i),
                                      QStringLiteral("F7TBall1(%1)").arg(i));
        PlaceTw(ball.Disc(), kDiscLeft[size_t(i)], 840, 645, 645);
        ball.Box()->setFont(Arial(12, Bold));
        ball.Box()->SetTypingLimit(2);
        PlaceTw(ball.Box(), kBoxLeft[size_t(i)], kBoxTop[size_t(i)], 375, i == 1 ? 375 : 405);
        ball.SetCaption(F7Tlabel[size_t(i)]);
    }
    // Only the index comes with the signal; the handler also expects a key code, so Enter is
    // supplied.
    connect(F7TBall1, &BallRow::enterPressed, this, [this](int i) { F7TBall1_KeyPress(i, kKeyEnter); });
    connect(F7TBall1, &BallRow::lostFocus, this, &AddThunderballDrawScreen::F7TBall1_LostFocus);

    F7Store = MakeButton(this, QStringLiteral("F7Store"), kit::StoreCaption, 960, 4800, 1935, 495, ButtonColour,
                         Arial(12, Bold));
    F7Reset =
        MakeButton(this, QStringLiteral("F7Reset"), ResetCaption, 3480, 4800, 2055, 495, ButtonColour, Arial(12, Bold));
    connect(F7Store, &QPushButton::clicked, this, &AddThunderballDrawScreen::F7Store_Click);
    connect(F7Reset, &QPushButton::clicked, this, &AddThunderballDrawScreen::F7Reset_Click);

    // Tab order: Reset, Store, ball 1, ball 5, ball 4, ball 3, ball 2, thunderball, calendar.
    std::vector<QWidget*> order{F7Reset, F7Store};
    // Tab and Enter take different ways: from ball 1, Tab goes to ball 5 but Enter goes to ball 2.
    for (int i : {1, 5, 4, 3, 2, 0}) order.push_back((*F7TBall1)[i].Box());
    order.push_back(F7cal);
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);
}

void AddThunderballDrawScreen::SetupAddThunderballDrawScreen() { F7Reset_Click(); }

// Serves as setup and as the clearing step after a store. The texts go first, then the panel is
// shown and the boxes are painted as empty, and the focus ends on ball 1, ready for typing.
void AddThunderballDrawScreen::F7Reset_Click() {
    F7cal->Today();
    for (int i = 0; i < kBoxes; ++i) {
        (*F7TBall1)[i].SetText(QString());
        (*F7TBall1)[i].Box()->repaint();
    }
    show();
    for (int i = 0; i < kBoxes; ++i) F7TBall1->PaintEmpty(i);
    (*F7TBall1)[1].Box()->setFocus();
}

void AddThunderballDrawScreen::F7cal_DatePicked() { (*F7TBall1)[1].Box()->setFocus(); }

// Balls 1 to 4 pass the focus to the next ball, ball 5 to the thunderball at index 0, and that one
// to the Store button. Enter there only focuses the button and does not store the draw.
void AddThunderballDrawScreen::F7TBall1_KeyPress(int Index, qint16 KeyAscii) {
    if (KeyAscii != kKeyEnter) return;
    if (Index >= 1 && Index <= 4)
        (*F7TBall1)[Index + 1].Box()->setFocus();
    else if (Index == 5)
        (*F7TBall1)[0].Box()->setFocus();
    else if (Index == 0)
        F7Store->setFocus();
}

// Looks at the box just left; F7Store_Click still validates the row as a whole.
void AddThunderballDrawScreen::F7TBall1_LostFocus(int Index) { F7TBall1->Check(Index); }

void AddThunderballDrawScreen::F7Store_Click() {
    store::ModMain& mm = mHost.Mm();

    // 1. Check: main balls 1 to 34 and all different; the thunderball 1 to 14, which may equal a ball.
    if (!ThunderballDrawValid(*F7TBall1)) {
        // The sort has not run yet, so the user finds each value in the box where it was typed.
        kit::ShowMessage(kit::ErrorInDataLine1 + mm.CrLf + kit::PressStoreAgain);
        return;
    }

    // 2. Sort the five main balls: only the texts move, each box keeps its colour.
    F7TBall1->SortTexts(1, 5);

    // 3 to 5. The date, and a stored draw of that date.
    const QDate d = F7cal->Value();
    // Three outcomes: empty ends the store with the form not reset, while true and false both
    // continue and tell WriteDraw whether to overwrite.
    const std::optional<bool> overwrite = OverwriteForDate(mm, *mm.UkThunderRs, ThunderballDrawKind, d, window());
    if (!overwrite) return;

    // 6 to 8. The new row (or the found one), written at once; then the list read again.
    QStringList values;
    // The order is fixed: five sorted main balls first, the thunderball sixth. Taking index 0
    // first would put the thunderball in the place of ball 1.
    for (int i = 1; i <= 5; ++i) values << (*F7TBall1)[i].Text();
    values << (*F7TBall1)[0].Text();
    // A failed write returns here, so neither the reset nor the success message follows.
    if (!WriteDraw(*mm.UkThunderRs, *mm.UkThunderListRs, *overwrite, d, values)) return;

    // 9 and 10.
    F7Reset_Click();
    kit::ShowMessage(kThunderballDrawStored);
}

}  // namespace draws
