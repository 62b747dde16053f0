/*
 * Builds the entry form for one main draw and stores what is typed there. The bonus has box index
 * 0, so code that needs the order of entry goes through 1 to 6 and then 0. Enter moves the focus
 * along that order, and a box that loses the focus is checked. Storing checks the whole row, sorts
 * the balls, looks for a draw already stored for the date and then writes. Each of these steps can
 * end the store early, and the form is reset only after a successful write.
 */
#include "draws/AddMainDrawScreen.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "draws/DrawLists.h"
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
#include "lottery/BallColours.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"

namespace draws {
namespace {

const QString kMainDrawStored = QStringLiteral("The new main draw data has been stored.");

constexpr int kBoxes = 7;  // 0 the bonus, 1 to 6 the balls
constexpr int kKeyEnter = 13;

// Left of box, disc and label, by box index (0 the bonus).
constexpr std::array<int, kBoxes> kBoxLeft{5040, 360, 1095, 1785, 2520, 3240, 3960};
// A disc is 645 wide and its box 375, so the box sits near the middle: for ball 2 the margins are
// 1095 - 960 = 135 on the left and 645 - 135 - 375 = 135 on the right.
constexpr std::array<int, kBoxes> kDiscLeft{4920, 240, 960, 1680, 2400, 3120, 3840};
// Counted from ball 1, not from the bonus: entry 0 belongs to ball 1 and entry 5 to ball 6.
constexpr std::array<int, 6> kBallLabelLeft{360, 1080, 1800, 2520, 3240, 3960};

}  // namespace

// Creates the widgets once, each under a Qt parent that deletes it. The date, the list entries and
// the empty boxes are left to F6Reset_Click.
AddMainDrawScreen::AddMainDrawScreen(kit::ScreenHost& host) : ScreenPanel(host.Window(), ScreenNumber), mHost(host) {
    using namespace kit;

    F6Cal = new Calendar(this);
    F6Cal->setObjectName(QStringLiteral("F6Cal"));
    F6Cal->setAccessibleName(DateOfTheDraw);
    PlaceTw(F6Cal, 990, 195, 4695, 2295);
    connect(F6Cal, &Calendar::DatePicked, this, &AddMainDrawScreen::F6Cal_DatePicked);

    F6FMain = new QFrame(this);
    F6FMain->setObjectName(QStringLiteral("F6FMain"));
    F6FMain->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTw(F6FMain, 360, 2520, 5895, 2535);

    Label1 =
        MakeLabel(F6FMain, QStringLiteral("Label1"), kit::MainDrawCaption, 2160, 180, 1470, 330, Arial(14.25, Bold));
    SetTextColour(Label1, QColor(0, 0, 192));

    const QFont labelFont = Arial(8.25, Bold);
    for (int k = 0; k < 6; ++k) {
        F6Mlabel[size_t(k)] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(%1)").arg(k), kit::BallCaption(k + 1),
                                        kBallLabelLeft[size_t(k)], 600, 420, 210, labelFont, Qt::AlignHCenter);
    }
    F6Mlabel[6] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(6)"), BonusCaption, 4920, 600, 0, 0, labelFont);
    F6Mlabel[7] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(7)"), MachineCaption, 1320, 1680, 0, 0, labelFont);
    F6Mlabel[8] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(8)"), SetOfBallsCaption, 3720, 1680, 0, 0, labelFont);

    F6MBall1 = new BallRow(this, GreyEmptyBalls());
    for (int i = 0; i < kBoxes; ++i) {
        BallBox& ball = F6MBall1->Add(i, F6FMain, lottery::BallKind::Main, QStringLiteral("F6MBall(%1)").arg(i),
                                      QStringLiteral("F6MBall1(%1)").arg(i));
        PlaceTw(ball.Disc(), kDiscLeft[size_t(i)], 840, 645, 645);
        ball.Box()->setFont(Arial(12, Bold));
        // Two digits are enough for the largest ball, 49.
        ball.Box()->SetTypingLimit(2);
        PlaceTw(ball.Box(), kBoxLeft[size_t(i)], 1005, 375, i == 1 ? 375 : 405);
        // The labels count from ball 1 with the bonus at 6, so the index is shifted: box 1 takes
        // label 0, box 6 takes label 5 and box 0 takes label 6.
        ball.SetCaption(F6Mlabel[size_t(i == 0 ? 6 : i - 1)]);
    }
    // The signal brings only the box index, so the Enter code is added here to pass the handler's
    // key test.
    connect(F6MBall1, &BallRow::enterPressed, this, [this](int i) { F6MBall1_KeyPress(i, kKeyEnter); });
    connect(F6MBall1, &BallRow::lostFocus, this, &AddMainDrawScreen::F6MBall1_LostFocus);

    auto makeList = [this](const QString& name, const QString& caption, int left, int width) {
        auto* list = new QComboBox(F6FMain);
        list->setObjectName(name);
        list->setAccessibleName(caption);
        StyleDrawList(list, Arial(9.75, Bold));
        PlaceTw(list, left, 1920, width, 360);
        return list;
    };
    F6Mmachine = makeList(QStringLiteral("F6Mmachine"), MachineCaption, 600, 2295);
    F6Mballset = makeList(QStringLiteral("F6Mballset"), SetOfBallsCaption, 3720, 975);

    F6Store = MakeButton(this, QStringLiteral("F6Store"), kit::StoreCaption, 960, 5400, 1935, 495, ButtonColour,
                         Arial(12, Bold));
    F6Reset =
        MakeButton(this, QStringLiteral("F6Reset"), ResetCaption, 3480, 5400, 2055, 495, ButtonColour, Arial(12, Bold));
    connect(F6Store, &QPushButton::clicked, this, &AddMainDrawScreen::F6Store_Click);
    connect(F6Reset, &QPushButton::clicked, this, &AddMainDrawScreen::F6Reset_Click);

    // Tab order: calendar, Reset, ball 1 to ball 6, bonus, machine list, ball-set list, Store.
    std::vector<QWidget*> order{F6Cal, F6Reset};
    for (int i : {1, 2, 3, 4, 5, 6, 0}) order.push_back((*F6MBall1)[i].Box());
    order.insert(order.end(), {F6Mmachine, F6Mballset, F6Store});
    // Each call places one widget after the one before it, so the pairs must be linked from front
    // to back; 12 widgets give 11 pairs.
    for (size_t k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);
}

void AddMainDrawScreen::SetupAddMainDrawScreen() { F6Reset_Click(); }

// Brings the form to its starting state, both at setup and after a successful store. The lists are
// emptied before they are filled because this runs repeatedly and the entries would otherwise pile
// up. Index -1 then undoes the choice of the first entry that Qt makes when an empty list is
// filled.
void AddMainDrawScreen::F6Reset_Click() {
    F6Cal->Today();
    F6Mmachine->clear();
    F6Mmachine->addItems(lottery::DrawMachines);
    F6Mmachine->setCurrentIndex(-1);
    F6Mballset->clear();
    F6Mballset->addItems(lottery::BallSets);
    F6Mballset->setCurrentIndex(-1);
    for (int i = 0; i < kBoxes; ++i) {
        (*F6MBall1)[i].SetText(QString());
        (*F6MBall1)[i].Box()->repaint();
    }
    show();
    (*F6MBall1)[1].Box()->setFocus();
    // Comes after the focus has moved, since that move can make another box lose the focus and be
    // checked.
    for (int i = 0; i < kBoxes; ++i) F6MBall1->PaintEmpty(i);
}

void AddMainDrawScreen::F6Cal_DatePicked() { (*F6MBall1)[1].Box()->setFocus(); }

// Enter goes from ball 1 up to ball 6, then to the bonus and on to the machine list: index 5 leads
// to 6, 6 to 0. Other keys and indexes change nothing.
void AddMainDrawScreen::F6MBall1_KeyPress(int Index, qint16 KeyAscii) {
    if (KeyAscii != kKeyEnter) return;
    if (Index >= 1 && Index <= 5)
        (*F6MBall1)[Index + 1].Box()->setFocus();
    else if (Index == 6)
        (*F6MBall1)[0].Box()->setFocus();
    else if (Index == 0)
        F6Mmachine->setFocus();
}

void AddMainDrawScreen::F6MBall1_LostFocus(int Index) { F6MBall1->Check(Index); }

void AddMainDrawScreen::F6Store_Click() {
    store::ModMain& mm = mHost.Mm();

    // 1. Check: every value 1 to 49, and no two the same.
    if (!MainDrawValid(*F6MBall1)) {
        // Leaves before the sort, so the wrong values stay in the boxes where they were typed.
        kit::ShowMessage(kit::ErrorInDataLine1 + mm.CrLf + kit::PressStoreAgain);
        return;
    }

    // 2. Sort the six balls: only the texts move, each box keeps its colour.
    F6MBall1->SortTexts(1, 6);

    // 3 to 5. The date, and a stored draw of that date.
    const QDate d = F6Cal->Value();
    // Tests whether there is an answer, not what it is: an empty result stops the store, while
    // false goes on and is handed to WriteDraw.
    const std::optional<bool> overwrite = OverwriteForDate(mm, *mm.UkMainRs, MainDrawKind, d, window());
    if (!overwrite) return;

    // 6 to 8. The new row (or the found one), written at once; then the list read again.
    QStringList values;
    // WriteDraw gets the values by position, nine in all: the six sorted balls, the bonus, the
    // machine and the set. A list with nothing chosen gives an empty text.
    for (int i = 1; i <= 6; ++i) values << (*F6MBall1)[i].Text();
    values << (*F6MBall1)[0].Text() << F6Mmachine->currentText() << F6Mballset->currentText();
    if (!WriteDraw(*mm.UkMainRs, *mm.UkMainListRs, *overwrite, d, values)) return;

    // 9 and 10.
    F6Reset_Click();
    // Shown last, so the form is already empty behind the message.
    kit::ShowMessage(kMainDrawStored);
}

}  // namespace draws
