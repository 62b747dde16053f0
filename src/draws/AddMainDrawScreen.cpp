#include "draws/AddMainDrawScreen.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/Calendar.h"
#include "app/Colours.h"
#include "app/Fonts.h"
#include "app/LostFocusCheck.h"
#include "app/Lottery.h"
#include "app/MessageBox.h"
#include "app/Numbers.h"
#include "app/BallBoxes.h"
#include "app/Twips.h"
#include "app/frmmain.h"
#include "draws/DrawStore.h"
#include "draws/DrawTexts.h"
#include "store/ModMain.h"

namespace draws {
namespace {

const QString kMainDraw = QStringLiteral("Main Draw");
const QString kBallValuesRange = QStringLiteral("Ball values must be between 1 and 49");
const QString kMainDrawStored = QStringLiteral("The new main draw data has been stored.");
const QString kStore = QStringLiteral("Store");
const QString kReset = QStringLiteral("Reset");
const QString kMachine = QStringLiteral("Machine");
const QString kSetOfBalls = QStringLiteral("Set of Balls");
const QString kBonus = QStringLiteral("Bonus");

constexpr int kBoxes = 7;  // 0 the bonus, 1 to 6 the balls
constexpr int kKeyEnter = 13;

// Left of box, disc and label, by box index (0 the bonus).
constexpr std::array<int, kBoxes> kBoxLeft{5040, 360, 1095, 1785, 2520, 3240, 3960};
constexpr std::array<int, kBoxes> kDiscLeft{4920, 240, 960, 1680, 2400, 3120, 3840};
constexpr std::array<int, 6> kBallLabelLeft{360, 1080, 1800, 2520, 3240, 3960};

QString BallCaption(int ball) { return QStringLiteral("Ball %1").arg(ball); }

}  // namespace

AddMainDrawScreen::AddMainDrawScreen(app::frmmain& main) : ScreenPanel(&main, 6), mMain(main) {
    using namespace app;
    mFocusCheck = new LostFocusCheck(this);

    F6Cal = new Calendar(this);
    F6Cal->setObjectName(QStringLiteral("F6Cal"));
    F6Cal->setAccessibleName(QStringLiteral("Date of the draw"));
    PlaceTw(F6Cal, 990, 195, 4695, 2295);
    connect(F6Cal, &Calendar::DatePicked, this, &AddMainDrawScreen::F6Cal_DatePicked);

    F6FMain = new QFrame(this);
    F6FMain->setObjectName(QStringLiteral("F6FMain"));
    F6FMain->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTw(F6FMain, 360, 2520, 5895, 2535);

    Label1 = MakeLabel(F6FMain, QStringLiteral("Label1"), kMainDraw, 2160, 180, 1470, 330, Arial(14.25, Bold));
    Label1->setWordWrap(false);
    SetTextColour(Label1, QColor(0, 0, 192));

    const QFont labelFont = Arial(8.25, Bold);
    for (int k = 0; k < 6; ++k) {
        F6Mlabel[size_t(k)] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(%1)").arg(k), BallCaption(k + 1),
                                        kBallLabelLeft[size_t(k)], 600, 420, 210, labelFont, Qt::AlignHCenter);
        F6Mlabel[size_t(k)]->setWordWrap(false);
    }
    F6Mlabel[6] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(6)"), kBonus, 4920, 600, 0, 0, labelFont);
    F6Mlabel[7] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(7)"), kMachine, 1320, 1680, 0, 0, labelFont);
    F6Mlabel[8] = MakeLabel(F6FMain, QStringLiteral("F6Mlabel(8)"), kSetOfBalls, 3720, 1680, 0, 0, labelFont);

    for (int i = 0; i < kBoxes; ++i) {
        auto* disc = new app::Shape(app::Shape::Circle, F6FMain);
        disc->setObjectName(QStringLiteral("F6MBall(%1)").arg(i));
        PlaceTw(disc, kDiscLeft[size_t(i)], 840, 645, 645);
        F6MBall[size_t(i)] = disc;
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new NumberBox(F6FMain);
        box->setObjectName(QStringLiteral("F6MBall1(%1)").arg(i));
        box->setAccessibleName(i == 0 ? kBonus : BallCaption(i));
        box->setFont(Arial(12, Bold));
        box->setMaxLength(2);
        PlaceTw(box, kBoxLeft[size_t(i)], 1005, 375, i == 1 ? 375 : 405);
        box->raise();
        mFocusCheck->Watch(box);
        connect(box, &NumberBox::enterPressed, this, [this, i]() { F6MBall1_KeyPress(i, kKeyEnter); });
        connect(box, &NumberBox::lostFocus, this, [this, i]() { F6MBall1_LostFocus(i); });
        F6MBall1[size_t(i)] = box;
    }

    auto makeList = [this](const QString& name, const QString& caption, int left, int width) {
        auto* list = new QComboBox(F6FMain);
        list->setObjectName(name);
        list->setAccessibleName(caption);
        list->setEditable(false);
        list->setFont(Arial(9.75, Bold));
        SetColours(list, PanelColour, Qt::black);
        // The style would lighten the face of a list drawn from the palette; the sheet keeps it light blue.
        list->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(156,173,231); color: black; "
                                           "border: 1px solid rgb(96,96,96); padding-left: 3px; }"
                                           "QComboBox QAbstractItemView { background-color: rgb(156,173,231); "
                                           "color: black; }"));
        PlaceTw(list, left, 1920, width, 360);
        return list;
    };
    F6Mmachine = makeList(QStringLiteral("F6Mmachine"), kMachine, 600, 2295);
    F6Mballset = makeList(QStringLiteral("F6Mballset"), kSetOfBalls, 3720, 975);

    F6Store = MakeButton(this, QStringLiteral("F6Store"), kStore, 960, 5400, 1935, 495, ButtonColour,
                         Arial(12, Bold));
    F6Reset = MakeButton(this, QStringLiteral("F6Reset"), kReset, 3480, 5400, 2055, 495, ButtonColour,
                         Arial(12, Bold));
    connect(F6Store, &QPushButton::clicked, this, &AddMainDrawScreen::F6Store_Click);
    connect(F6Reset, &QPushButton::clicked, this, &AddMainDrawScreen::F6Reset_Click);

    // Tab order: calendar, Reset, ball 1 to ball 6, bonus, machine list, ball-set list, Store.
    QWidget* order[] = {F6Cal,      F6Reset,    F6MBall1[1], F6MBall1[2], F6MBall1[3], F6MBall1[4], F6MBall1[5],
                        F6MBall1[6], F6MBall1[0], F6Mmachine, F6Mballset, F6Store};
    for (size_t k = 0; k + 1 < std::size(order); ++k) setTabOrder(order[k], order[k + 1]);
}

void AddMainDrawScreen::ColourBall(int i, const QColor& colour, const QColor& text) {
    F6MBall[size_t(i)]->SetFill(colour);
    app::SetColours(F6MBall1[size_t(i)], colour, text);
}

void AddMainDrawScreen::SetupAddMainDrawScreen() { F6Reset_Click(); }

void AddMainDrawScreen::F6Reset_Click() {
    F6Cal->Today();
    F6Mmachine->clear();
    F6Mmachine->addItems(app::DrawMachines);
    F6Mmachine->setCurrentIndex(-1);
    F6Mballset->clear();
    F6Mballset->addItems(app::BallSets);
    F6Mballset->setCurrentIndex(-1);
    for (int i = 0; i < kBoxes; ++i) {
        F6MBall1[size_t(i)]->clear();
        F6MBall1[size_t(i)]->repaint();
    }
    mMain.Frame(6)->show();
    F6MBall1[1]->setFocus();
    for (int i = 0; i < kBoxes; ++i) ColourBall(i, app::EmptyBallColour, Qt::white);
}

void AddMainDrawScreen::F6Cal_DatePicked() { F6MBall1[1]->setFocus(); }

void AddMainDrawScreen::F6MBall1_KeyPress(int Index, qint16 KeyAscii) {
    if (KeyAscii != kKeyEnter) return;
    if (Index >= 1 && Index <= 5)
        F6MBall1[size_t(Index + 1)]->setFocus();
    else if (Index == 6)
        F6MBall1[0]->setFocus();
    else if (Index == 0)
        F6Mmachine->setFocus();
}

void AddMainDrawScreen::F6MBall1_LostFocus(int Index) {
    // The focus moving while a check shows its message or hands the focus back checks no other box.
    if (mFocusCheck->Running()) return;
    app::LostFocusCheck::Scope checking(*mFocusCheck);
    app::NumberBox* box = F6MBall1[size_t(Index)];
    const QString t = box->text();
    const double v = app::TextToNumber(t);
    if (t.isEmpty()) {
        ColourBall(Index, app::EmptyBallColour, Qt::white);
        return;
    }
    if (v < 1 || v > app::MainBallMax) {
        ColourBall(Index, app::EmptyBallColour, Qt::white);
        app::ShowMessage(kBallValuesRange);
        box->clear();
        box->setFocus();
        mFocusCheck->Refused();
        return;
    }
    ColourBall(Index, app::BallBandColour(v, F6MBall[size_t(Index)]->Fill()), Qt::black);
}

void AddMainDrawScreen::F6Store_Click() {
    store::ModMain& mm = mMain.Mm();

    // 1. Check: every value 1 to 49, and no two the same.
    std::array<double, kBoxes> a{};
    for (int i = 0; i < kBoxes; ++i) a[size_t(i)] = app::TextToNumber(F6MBall1[size_t(i)]->text());
    const bool error = !app::AllInRangeAndDistinct({a.begin(), a.end()}, app::MainBallMax);
    if (error) {
        app::ShowMessage(ErrorInDataLine1 + mm.CrLf + ErrorInDataLine2);
        return;
    }

    // 2. Sort the six balls: only the texts move, each box keeps its colour.
    app::SortBoxTexts({F6MBall1.begin() + 1, F6MBall1.end()});

    // 3 to 5. The date, and a stored draw of that date.
    const QDate d = F6Cal->Value();
    const std::optional<bool> overwrite = OverwriteForDate(mm, *mm.UkMainRs, MainDrawKind, d, window());
    if (!overwrite) return;

    // 6 and 7. The new row (or the found one), written at once.
    QStringList values;
    for (int i = 1; i <= 6; ++i) values << F6MBall1[size_t(i)]->text();
    values << F6MBall1[0]->text() << F6Mmachine->currentText() << F6Mballset->currentText();
    if (!WriteDraw(mm, *mm.UkMainRs, *overwrite, d, values)) return;

    // 8 to 10.
    mm.UkMainListRs->Requery();
    F6Reset_Click();
    app::ShowMessage(kMainDrawStored);
}

}  // namespace draws
