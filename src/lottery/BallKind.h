#pragma once

#include <QColor>
#include <QString>

// The three kinds of ball a number box can hold, each with its range, its range message and its colours.
namespace lottery {

enum class BallKind {
    Main,         // a main-draw ball or the bonus, 1 to 49
    ThunderMain,  // a Thunderball main ball, 1 to 34
    Thunderball   // the thunderball, 1 to 14
};

// The largest value of the kind; the smallest is 1.
int BallMax(BallKind kind);

// The message of the add-draw and entry screens for a value out of the kind's range.
const QString& RangeMessage(BallKind kind);

// The colour of an accepted ball of the kind with that value: the band colour of a main ball (a value outside
// every band keeps current), navy for a Thunderball main ball, red for the thunderball.
QColor AcceptedColour(BallKind kind, double value, const QColor& current);
// The text colour on it: black, but white on navy.
QColor AcceptedTextColour(BallKind kind);

}  // namespace lottery
