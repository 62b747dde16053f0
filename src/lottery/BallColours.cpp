/*
 * Picks a band colour by plain comparisons with no lower bound, so 0 and negative values come out
 * white as well.
 */
#include "lottery/BallColours.h"

namespace lottery {

QColor BallBandColour(double v, const QColor& unchanged) {
    QColor c = unchanged;
    if (v < 10) c = QColor(255, 255, 255);
    if (v > 9 && v < 20) c = QColor(128, 255, 255);
    if (v > 19 && v < 30) c = QColor(255, 128, 128);
    if (v > 29 && v < 40) c = QColor(128, 255, 128);
    if (v > 39 && v < 50) c = QColor(255, 255, 128);
    return c;
}

}  // namespace lottery
