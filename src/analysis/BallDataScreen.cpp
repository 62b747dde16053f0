/*
 * Lays out the controls the ball data screens share and turns what is typed into calls of Fill,
 * which a derived screen supplies. EnterChange stands between the two: it reads the box, takes the
 * whole part and passes on only numbers from 1 to largestBall. Open and EnterKeyPress both go
 * through it before they empty the box, and the emptied box leaves the last filled ball on show.
 */
#include "analysis/BallDataScreen.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "analysis/AnalysisTexts.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/Numbers.h"

namespace analysis {

using kit::Arial;
using kit::Bold;

namespace {
// Width and height of a ball in twips, just under an inch at 1440 to the inch.
constexpr int BallSize = 1425;
}  // namespace

BallDataScreen::BallDataScreen(kit::ScreenHost& host, const BallDataLayout& layout)
    : ScreenPanel(host.Window(), layout.number), mHost(host), mLayout(layout) {
    const QString f = QStringLiteral("F%1").arg(layout.number);

    kit::MakeLabel(this, QStringLiteral("labeltitle(%1)").arg(layout.headingElement), BallDataHeading, 1980,
                   layout.headingTop, 2685, 330, Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);
    kit::MakeLabel(this, f + QStringLiteral("titlelabel2"), layout.drawName, layout.drawNameLeft, layout.drawNameTop,
                   layout.drawNameWidth, 285, Arial(12, Bold), Qt::AlignHCenter | Qt::AlignTop);
    kit::MakeLabel(this, f + QStringLiteral("label1"), EnterCaption, 570, layout.label1Top, 0, 0, Arial(9.75, Bold));
    kit::MakeLabel(this, f + QStringLiteral("label2"), BallNumberCaption, 240, layout.label2Top, 0, 0,
                   Arial(9.75, Bold));

    mEnter = new kit::NumberBox(this);
    mEnter->setObjectName(f + QStringLiteral("enter"));
    mEnter->setFrame(true);
    mEnter->SetTypingLimit(3);
    mEnter->setFont(Arial(14.25, Bold));
    mEnter->setAlignment(Qt::AlignCenter);
    mEnter->setAccessibleName(BallNumberCaption);
    kit::SetColours(mEnter, Qt::white, Qt::black);
    kit::PlaceTw(mEnter, 420, layout.enterTop, 780, 435);

    auto* box = new kit::Shape(kit::Shape::RoundedRectangle, this);
    box->setObjectName(f + QStringLiteral("box"));
    box->SetFill(QColor());
    box->SetBorder(Qt::black);
    kit::PlaceTw(box, layout.boxLeft, layout.boxTop, 5730, 2340);

    // The labels start empty and are named from 1, so mData[0] of screen 23 is F23data(1).
    for (size_t i = 0; i < mData.size(); ++i) {
        mData[i] =
            kit::MakeWrappedLabel(this, QStringLiteral("%1data(%2)").arg(f).arg(i + 1), QString(), 705,
                                  layout.dataTops[i], 5235, 510, Arial(9.75, Bold), Qt::AlignHCenter | Qt::AlignTop);
    }

    mBack = kit::MakeButton(this, f + QStringLiteral("back"), kit::BackCaption, 2520, layout.backTop, 1680, 405,
                            kit::ButtonColour, Arial(12, Bold));
    setTabOrder(mEnter, mBack);
}

kit::Shape* BallDataScreen::MakeBall(const QString& name, int left, int top, const QColor& fill) {
    auto* ball = new kit::Shape(kit::Shape::Circle, this);
    ball->setObjectName(name);
    ball->SetFill(fill);
    kit::PlaceTw(ball, left, top, BallSize, BallSize);
    // Puts the circle beneath its sibling widgets, so a number label shows over it whichever was
    // made first.
    ball->lower();
    return ball;
}

QLabel* BallDataScreen::MakeNumberLabel(const QString& name, int left, int top, const QColor& text) {
    QLabel* number = kit::MakeLabel(this, name, QString(), left, top, 1110, 720, Arial(26.25, Bold), Qt::AlignCenter);
    kit::SetTextColour(number, text);
    number->setAttribute(Qt::WA_TransparentForMouseEvents);
    return number;
}

void BallDataScreen::Open() {
    mEnter->setText(QStringLiteral("1"));
    // Called directly because setting a box that already reads "1" changes no text and so may
    // announce nothing.
    EnterChange();
    mEnter->setText(QString());
    show();
    raise();
    mEnter->setFocus();
}

void BallDataScreen::Back() { hide(); }

void BallDataScreen::EnterKeyPress(int keyAscii) {
    if (keyAscii != KeyEnter) return;
    EnterChange();
    mEnter->setText(QString());
}

void BallDataScreen::EnterChange() {
    const QString text = mEnter->text();
    if (text.isEmpty()) return;
    // With a largest ball of 49, 49.9 becomes 49 and is filled, while 0.9 becomes 0 and is
    // ignored. The range is tested on the double, so a huge entry never reaches the conversion to
    // int.
    const double n = std::floor(lottery::TextToNumber(text));
    if (n >= 1 && n <= mLayout.largestBall) Fill(int(n));
}

}  // namespace analysis
