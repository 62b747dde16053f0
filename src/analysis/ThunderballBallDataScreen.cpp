#include "analysis/ThunderballBallDataScreen.h"

#include <QLabel>
#include <QPushButton>

#include "analysis/AnalysisTexts.h"
#include "analysis/BallHistory.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "lottery/BallColours.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"

namespace analysis {
namespace {

BallDataLayout ThunderballLayout() {
    return BallDataLayout{.number = ThunderballBallDataScreen::ScreenNumber,
                          .headingElement = 22,
                          .headingTop = 330,
                          .drawName = kit::ThunderballDrawCaption,
                          .drawNameLeft = 2310,
                          .drawNameTop = 795,
                          .drawNameWidth = 2055,
                          .label1Top = 1530,
                          .label2Top = 1755,
                          .enterTop = 1995,
                          .boxLeft = 465,
                          .boxTop = 3105,
                          .dataTops = {3240, 3780, 4320, 4875},
                          .backTop = 5625,
                          .largestBall = lottery::ThunderMainBallMax};
}

}  // namespace

ThunderballBallDataScreen::ThunderballBallDataScreen(kit::ScreenHost& host)
    : BallDataScreen(host, ThunderballLayout()) {
    F24ball = MakeBall(QStringLiteral("F24ball"), 1890, 1575, lottery::ThunderMainBallColour);
    F24number = MakeNumberLabel(QStringLiteral("F24number"), 2025, 1920, Qt::white);
    F24ball2 = MakeBall(QStringLiteral("F24ball2"), 3630, 1560, lottery::ThunderballColour);
    F24number2 = MakeNumberLabel(QStringLiteral("F24number2"), 3765, 1920, Qt::black);
    connect(mEnter, &QLineEdit::textChanged, this, &ThunderballBallDataScreen::F24enter_Change);
    connect(mEnter, &kit::NumberBox::enterPressed, this, [this]() { F24enter_KeyPress(KeyEnter); });
    connect(mBack, &QPushButton::clicked, this, &ThunderballBallDataScreen::F24back_Click);
}

void ThunderballBallDataScreen::FillThunderballBallData(int n) {
    const bool thunderballNumber = n <= lottery::ThunderballMax;
    F24ball2->setVisible(thunderballNumber);
    F24number2->setVisible(thunderballNumber);
    F24number->setText(TwoDigitNumber(n));
    F24number2->setText(TwoDigitNumber(n));

    const BallHistory h = ThunderballBallHistory(*mHost.Mm().UkThunderListRs, n, thunderballNumber);
    mData[0]->setText(LastDrawnLine(LastDrawnAsMainBall, h.asMainBall, NeverDrawnAsMainBall));
    mData[1]->setText(TimesLine(h.mainBallCount, TimesAsMainBall));
    mData[2]->setText(thunderballNumber ? LastDrawnLine(LastDrawnAsThunderball, h.asExtraBall, NeverDrawnAsThunderball)
                                        : QString());
    mData[3]->setText(thunderballNumber ? TimesLine(h.extraBallCount, TimesAsThunderball) : QString());
}

}  // namespace analysis
