#include "draws/AddThunderballDrawScreen.h"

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

const QString kThunderballDraw = QStringLiteral("Thunderball Draw");
const QString kThunderball = QStringLiteral("Thunderball");
const QString kMainBallValuesRange = QStringLiteral("Main ball values must be between 1 and 34");
const QString kThunderballValueRange = QStringLiteral("Thunderball value must be between 1 and 14");
const QString kThunderballDrawStored = QStringLiteral("The new Thunderball draw data has been stored.");
const QString kStore = QStringLiteral("Store");
const QString kReset = QStringLiteral("Reset");

constexpr int kBoxes = 6;  // 0 the thunderball, 1 to 5 the main balls
constexpr int kKeyEnter = 13;

constexpr std::array<int, kBoxes> kBoxLeft{4440, 480, 1200, 1920, 2640, 3360};
constexpr std::array<int, kBoxes> kBoxTop{1020, 1005, 1005, 1005, 1005, 1020};
constexpr std::array<int, kBoxes> kDiscLeft{4320, 360, 1080, 1800, 2520, 3240};

QString BallCaption(int ball) { return QStringLiteral("Ball %1").arg(ball); }

}  // namespace

AddThunderballDrawScreen::AddThunderballDrawScreen(app::frmmain& main) : ScreenPanel(&main, 7), mMain(main) {
    using namespace app;
    mFocusCheck = new LostFocusCheck(this);

    F7cal = new Calendar(this);
    F7cal->setObjectName(QStringLiteral("F7cal"));
    F7cal->setAccessibleName(QStringLiteral("Date of the draw"));
    PlaceTw(F7cal, 960, 120, 4695, 2295);
    connect(F7cal, &Calendar::DatePicked, this, &AddThunderballDrawScreen::F7cal_DatePicked);

    F7FThunder = new QFrame(this);
    F7FThunder->setObjectName(QStringLiteral("F7FThunder"));
    F7FThunder->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTw(F7FThunder, 600, 2640, 5415, 1695);

    Label2 = MakeLabel(F7FThunder, QStringLiteral("Label2"), kThunderballDraw, 1560, 180, 2490, 330,
                       Arial(14.25, Bold));
    Label2->setWordWrap(false);
    SetTextColour(Label2, QColor(0, 0, 192));

    const QFont labelFont = Arial(8.25, Bold);
    F7Tlabel[0] = MakeLabel(F7FThunder, QStringLiteral("F7Tlabel(0)"), kThunderball, 4080, 600, 1005, 210,
                            labelFont, Qt::AlignHCenter);
    for (int k = 1; k <= 5; ++k) {
        // The label of ball 1 is named F7Tabel(1).
        const QString name = k == 1 ? QStringLiteral("F7Tabel(1)") : QStringLiteral("F7Tlabel(%1)").arg(k);
        F7Tlabel[size_t(k)] = MakeLabel(F7FThunder, name, BallCaption(k), kBoxLeft[size_t(k)], 600, 420, 210,
                                        labelFont, Qt::AlignHCenter);
    }
    for (QLabel* l : F7Tlabel) l->setWordWrap(false);

    for (int i = 0; i < kBoxes; ++i) {
        auto* disc = new app::Shape(app::Shape::Circle, F7FThunder);
        disc->setObjectName(QStringLiteral("F7TBall(%1)").arg(i));
        PlaceTw(disc, kDiscLeft[size_t(i)], 840, 645, 645);
        F7TBall[size_t(i)] = disc;
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new NumberBox(F7FThunder);
        box->setObjectName(QStringLiteral("F7TBall1(%1)").arg(i));
        box->setAccessibleName(i == 0 ? kThunderball : BallCaption(i));
        box->setFont(Arial(12, Bold));
        box->setMaxLength(2);
        PlaceTw(box, kBoxLeft[size_t(i)], kBoxTop[size_t(i)], 375, i == 1 ? 375 : 405);
        box->raise();
        mFocusCheck->Watch(box);
        connect(box, &NumberBox::enterPressed, this, [this, i]() { F7TBall1_KeyPress(i, kKeyEnter); });
        connect(box, &NumberBox::lostFocus, this, [this, i]() { F7TBall1_LostFocus(i); });
        F7TBall1[size_t(i)] = box;
    }

    F7Store = MakeButton(this, QStringLiteral("F7Store"), kStore, 960, 4800, 1935, 495, ButtonColour,
                         Arial(12, Bold));
    F7Reset = MakeButton(this, QStringLiteral("F7Reset"), kReset, 3480, 4800, 2055, 495, ButtonColour,
                         Arial(12, Bold));
    connect(F7Store, &QPushButton::clicked, this, &AddThunderballDrawScreen::F7Store_Click);
    connect(F7Reset, &QPushButton::clicked, this, &AddThunderballDrawScreen::F7Reset_Click);

    // Tab order: Reset, Store, ball 1, ball 5, ball 4, ball 3, ball 2, thunderball, calendar.
    QWidget* order[] = {F7Reset,     F7Store,     F7TBall1[1], F7TBall1[5], F7TBall1[4],
                        F7TBall1[3], F7TBall1[2], F7TBall1[0], F7cal};
    for (size_t k = 0; k + 1 < std::size(order); ++k) setTabOrder(order[k], order[k + 1]);
}

void AddThunderballDrawScreen::ColourBall(int i, const QColor& colour, const QColor& text) {
    F7TBall[size_t(i)]->SetFill(colour);
    app::SetColours(F7TBall1[size_t(i)], colour, text);
}

void AddThunderballDrawScreen::SetupAddThunderballDrawScreen() { F7Reset_Click(); }

void AddThunderballDrawScreen::F7Reset_Click() {
    F7cal->Today();
    for (int i = 0; i < kBoxes; ++i) {
        F7TBall1[size_t(i)]->clear();
        F7TBall1[size_t(i)]->repaint();
    }
    mMain.Frame(7)->show();
    for (int i = 0; i < kBoxes; ++i) ColourBall(i, app::EmptyBallColour, Qt::white);
    F7TBall1[1]->setFocus();
}

void AddThunderballDrawScreen::F7cal_DatePicked() { F7TBall1[1]->setFocus(); }

void AddThunderballDrawScreen::F7TBall1_KeyPress(int Index, qint16 KeyAscii) {
    if (KeyAscii != kKeyEnter) return;
    if (Index >= 1 && Index <= 4)
        F7TBall1[size_t(Index + 1)]->setFocus();
    else if (Index == 5)
        F7TBall1[0]->setFocus();
    else if (Index == 0)
        F7Store->setFocus();
}

void AddThunderballDrawScreen::F7TBall1_LostFocus(int Index) {
    // The focus moving while a check shows its message or hands the focus back checks no other box.
    if (mFocusCheck->Running()) return;
    app::LostFocusCheck::Scope checking(*mFocusCheck);
    app::NumberBox* box = F7TBall1[size_t(Index)];
    const QString t = box->text();
    const double v = app::TextToNumber(t);
    if (t.isEmpty()) {
        ColourBall(Index, app::EmptyBallColour, Qt::white);
        return;
    }
    const bool thunderball = Index == 0;
    const int max = thunderball ? app::ThunderballMax : app::ThunderMainBallMax;
    if (v > 0 && v < max + 1) {
        if (thunderball)
            ColourBall(Index, app::ThunderballColour, Qt::black);
        else
            ColourBall(Index, app::ThunderMainBallColour, Qt::white);
        return;
    }
    app::ShowMessage(thunderball ? kThunderballValueRange : kMainBallValuesRange);
    box->clear();
    ColourBall(Index, app::EmptyBallColour, Qt::white);
    box->setFocus();
    mFocusCheck->Refused();
}

void AddThunderballDrawScreen::F7Store_Click() {
    store::ModMain& mm = mMain.Mm();

    // 1. Check: main balls 1 to 34 and all different; the thunderball 1 to 14, which may equal a ball.
    std::array<double, kBoxes> a{};
    for (int i = 0; i < kBoxes; ++i) a[size_t(i)] = app::TextToNumber(F7TBall1[size_t(i)]->text());
    const bool error = !(a[0] >= 1 && a[0] <= app::ThunderballMax) ||
                       !app::AllInRangeAndDistinct({a.begin() + 1, a.end()}, app::ThunderMainBallMax);
    if (error) {
        app::ShowMessage(ErrorInDataLine1 + mm.CrLf + ErrorInDataLine2);
        return;
    }

    // 2. Sort the five main balls: only the texts move, each box keeps its colour.
    app::SortBoxTexts({F7TBall1.begin() + 1, F7TBall1.end()});

    // 3 to 5. The date, and a stored draw of that date.
    const QDate d = F7cal->Value();
    const std::optional<bool> overwrite = OverwriteForDate(mm, *mm.UkThunderRs, ThunderballDrawKind, d, window());
    if (!overwrite) return;

    // 6 and 7. The new row (or the found one), written at once.
    QStringList values;
    for (int i = 1; i <= 5; ++i) values << F7TBall1[size_t(i)]->text();
    values << F7TBall1[0]->text();
    if (!WriteDraw(mm, *mm.UkThunderRs, *overwrite, d, values)) return;

    // 8 to 10.
    mm.UkThunderListRs->Requery();
    F7Reset_Click();
    app::ShowMessage(kThunderballDrawStored);
}

}  // namespace draws
