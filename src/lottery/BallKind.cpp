/*
 * Gives the limit, range message and colours of a ball from its kind, by a switch or a single
 * comparison. In the switches Main breaks out to the return below, which therefore also answers
 * for a number outside the enumeration.
 */
#include "lottery/BallKind.h"

#include "lottery/BallColours.h"
#include "lottery/Lottery.h"

namespace lottery {
namespace {

// The limits are spelled out in these texts, so a change to the maxima that BallMax returns has to
// be repeated here.
const QString kMainRange = QStringLiteral("Ball values must be between 1 and 49");
const QString kThunderMainRange = QStringLiteral("Main ball values must be between 1 and 34");
const QString kThunderballRange = QStringLiteral("Thunderball value must be between 1 and 14");

}  // namespace

int BallMax(BallKind kind) {
    switch (kind) {
        case BallKind::ThunderMain: return ThunderMainBallMax;
        case BallKind::Thunderball: return ThunderballMax;
        case BallKind::Main: break;
    }
    return MainBallMax;
}

const QString& RangeMessage(BallKind kind) {
    switch (kind) {
        case BallKind::ThunderMain: return kThunderMainRange;
        case BallKind::Thunderball: return kThunderballRange;
        case BallKind::Main: break;
    }
    return kMainRange;
}

QColor AcceptedColour(BallKind kind, double value, const QColor& current) {
    switch (kind) {
        case BallKind::ThunderMain: return ThunderMainBallColour;
        case BallKind::Thunderball: return ThunderballColour;
        case BallKind::Main: break;
    }
    return BallBandColour(value, current);
}

QColor AcceptedTextColour(BallKind kind) {
    return kind == BallKind::ThunderMain ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace lottery
