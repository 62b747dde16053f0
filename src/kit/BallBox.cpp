/*
 * Pairs a number box with a coloured disc and keeps a screen's pairs in a row under the screen's
 * own indexes. The row passes on each box's focus and Enter signals with the index attached. It
 * does not call Check itself: whoever receives lostFocus does. Check reads the typed text as a
 * number, then either colours the pair or shows a message, empties the box and takes the focus
 * back. One focus guard, shared by the row, keeps those steps from setting off further checks.
 */
#include "kit/BallBox.h"

#include <QLabel>

#include "kit/LostFocusCheck.h"
#include "kit/MessageBox.h"
#include "kit/Widgets.h"
#include "lottery/BallColours.h"
#include "lottery/Numbers.h"

namespace kit {

using lottery::BallKind;

BallBoxRules GreyEmptyBalls() {
    BallBoxRules rules;
    rules.emptyLook = BallLook{lottery::EmptyBallColour, Qt::white};
    return rules;
}

// Both widgets are children of parent, which deletes them; the ball box itself holds plain
// pointers.
BallBox::BallBox(QWidget* parent, BallKind kind, const QString& discName, const QString& boxName)
    : mKind(kind), mDisc(new Shape(Shape::Circle, parent)), mBox(new NumberBox(parent)) {
    mDisc->setObjectName(discName);
    mBox->setObjectName(boxName);
    mBox->raise();
}

// The caption's text is copied at this moment, so later changes should go through SetCaptionText
// to keep the spoken name in step.
void BallBox::SetCaption(QLabel* caption) {
    mCaption = caption;
    mBox->setAccessibleName(caption->text());
}

void BallBox::SetCaptionText(const QString& text) {
    if (mCaption) mCaption->setText(text);
    mBox->setAccessibleName(text);
}

void BallBox::SetAccessibleName(const QString& name) { mBox->setAccessibleName(name); }

QString BallBox::Text() const { return mBox->text(); }
void BallBox::SetText(const QString& text) { mBox->setText(text); }
double BallBox::Value() const { return lottery::TextToNumber(mBox->text()); }

void BallBox::Paint(const BallLook& look) {
    mDisc->SetFill(look.colour);
    SetColours(mBox, look.colour, look.text);
}

// The disc's present colour goes in as the third argument, so the result can depend on what was
// painted before; the text colour depends on the kind alone.
void BallBox::PaintAccepted() {
    Paint({lottery::AcceptedColour(mKind, Value(), Colour()), lottery::AcceptedTextColour(mKind)});
}

QColor BallBox::Colour() const { return mDisc->Fill(); }

BallRow::BallRow(QWidget* screen, BallBoxRules rules)
    : QObject(screen), mRules(std::move(rules)), mFocusCheck(new LostFocusCheck(this)) {}

BallRow::~BallRow() = default;

// Indexes may leave gaps: adding box 1 first makes two slots, with slot 0 null. The returned
// reference survives later growth, because the vector moves only the pointers.
BallBox& BallRow::Add(int index, QWidget* parent, BallKind kind, const QString& discName, const QString& boxName) {
    if (size_t(index) >= mBoxes.size()) mBoxes.resize(size_t(index) + 1);
    auto& slot = mBoxes[size_t(index)];
    slot = std::make_unique<BallBox>(parent, kind, discName, boxName);
    NumberBox* box = slot->Box();
    mFocusCheck->Watch(box);
    connect(box, &NumberBox::enterPressed, this, [this, index]() { emit enterPressed(index); });
    connect(box, &NumberBox::lostFocus, this, [this, index]() { emit lostFocus(index); });
    connect(box, &NumberBox::gotFocus, this, [this, index]() { emit gotFocus(index); });
    return *slot;
}

// An index past the end throws, but a gap left by Add holds a null pointer, so only added indexes
// may be used.
BallBox& BallRow::operator[](int index) const { return *mBoxes.at(size_t(index)); }

void BallRow::PaintEmpty(int index) {
    if (mRules.emptyLook) (*this)[index].Paint(*mRules.emptyLook);
}

void BallRow::PaintAccepted(int index) {
    if (mRules.colourAccepted) (*this)[index].PaintAccepted();
}

void BallRow::Check(int index) {
    // The focus moving while a check shows its message or hands the focus back checks no other box.
    if (mFocusCheck->Running()) return;
    // Held until the function returns, so it also covers the setFocus call at the end.
    LostFocusCheck::Scope checking(*mFocusCheck);
    BallBox& ball = (*this)[index];
    if (ball.Text().isEmpty()) {
        PaintEmpty(index);
        return;
    }
    const double v = ball.Value();
    const int max = lottery::BallMax(ball.Kind());
    const bool addScreenThunderball = mRules.addScreenThunderballCheck && ball.Kind() != BallKind::Main;
    // If the largest is 14, then 14.5 passes the first test and fails the second.
    const bool accepted = addScreenThunderball ? v > 0 && v < max + 1 : v >= 1 && v <= max;
    if (accepted) {
        PaintAccepted(index);
        return;
    }
    const QString message = mRules.rangeMessage ? mRules.rangeMessage(ball.Kind()) : lottery::RangeMessage(ball.Kind());
    if (addScreenThunderball) {
        ShowMessage(message);
        ball.SetText(QString());
        PaintEmpty(index);
    } else {
        PaintEmpty(index);
        ShowMessage(message);
        ball.SetText(QString());
    }
    // Moving the focus can make another box report its loss; the guard still runs here, so that
    // box's Check returns at once.
    ball.Box()->setFocus();
    mFocusCheck->Refused();
}

std::vector<double> BallRow::Values(int first, int last) const {
    std::vector<double> values;
    for (int i = first; i <= last; ++i) values.push_back((*this)[i].Value());
    return values;
}

// The comparison is strict so that equal numbers stay put; exchanging them would keep the loop
// going for ever. For 07, 3, 5 the first pass gives 3, 5, 07 and the second exchanges nothing.
void BallRow::SortTexts(int first, int last) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int i = first; i < last; ++i) {
            BallBox& a = (*this)[i];
            BallBox& b = (*this)[i + 1];
            if (a.Value() > b.Value()) {
                const QString t = a.Text();
                a.SetText(b.Text());
                b.SetText(t);
                exchanged = true;
            }
        }
    }
}

}  // namespace kit
