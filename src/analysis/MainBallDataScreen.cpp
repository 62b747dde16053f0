/*
 * Shows the history of one main-draw ball, on top of the shared ball data screen. The constructor
 * adds the ball and its number to the base's controls and connects the input box and the back
 * button to handlers that lead back into the base. The base's Fill hook ends in FillMainBallData,
 * which writes the number, the colour and four lines of text.
 */
#include "analysis/MainBallDataScreen.h"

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

BallDataLayout MainLayout() {
    return BallDataLayout{.number = MainBallDataScreen::ScreenNumber,
                          .headingElement = 21,
                          .headingTop = 345,
                          .drawName = kit::MainDrawCaption,
                          .drawNameLeft = 2730,
                          .drawNameTop = 810,
                          .drawNameWidth = 1215,
                          .label1Top = 1545,
                          .label2Top = 1770,
                          .enterTop = 2010,
                          .boxLeft = 450,
                          .boxTop = 3120,
                          .dataTops = {3255, 3795, 4335, 4890},
                          .backTop = 5610,
                          .largestBall = lottery::MainBallMax};
}

}  // namespace

MainBallDataScreen::MainBallDataScreen(kit::ScreenHost& host) : BallDataScreen(host, MainLayout()) {
    // The ball and its label are made before the signals are connected, because FillMainBallData
    // uses both pointers without a check.
    F23ball = MakeBall(QStringLiteral("F23ball"), 2625, 1545, lottery::BallBandColour(1, Qt::white));
    F23number = MakeNumberLabel(QStringLiteral("F23number"), 2775, 1905, Qt::black);
    connect(mEnter, &QLineEdit::textChanged, this, &MainBallDataScreen::F23enter_Change);
    // The handler expects a key code, so the lambda supplies the one for Enter.
    connect(mEnter, &kit::NumberBox::enterPressed, this, [this]() { F23enter_KeyPress(KeyEnter); });
    connect(mBack, &QPushButton::clicked, this, &MainBallDataScreen::F23back_Click);
}

void MainBallDataScreen::FillMainBallData(int n) {
    F23number->setText(TwoDigitNumber(n));
    F23ball->SetFill(lottery::BallBandColour(n, F23ball->Fill()));

    // One lookup serves all four lines. The record set pointer is dereferenced here, so it must be
    // set before a ball is filled in.
    const BallHistory h = MainBallHistory(*mHost.Mm().UkMainListRs, n);
    mData[0]->setText(LastDrawnLine(LastDrawnAsMainBall, h.asMainBall, NeverDrawnAsMainBall));
    mData[1]->setText(TimesLine(h.mainBallCount, TimesAsMainBall));
    mData[2]->setText(LastDrawnLine(LastDrawnAsBonusBall, h.asExtraBall, NeverDrawnAsBonusBall));
    mData[3]->setText(TimesLine(h.extraBallCount, TimesAsBonusBall));
}

}  // namespace analysis
