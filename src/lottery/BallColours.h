#pragma once

#include <QColor>

// The colours of the balls, by the rules every draw, entry and ball data screen shares.
namespace lottery {

inline const QColor EmptyBallColour{64, 64, 64};          // empty or refused ball, with white text
inline const QColor ThunderMainBallColour{0, 0, 128};     // Thunderball main ball, with white text
inline const QColor ThunderballColour{255, 0, 0};         // the thunderball, with black text
inline const QColor EntryNumberCellColour{91, 116, 215};  // the entry-number cells of the entry grids

// The colour band of a main-draw ball value, each later band overriding an earlier one; a value outside every
// band leaves the colour as it was (so 9.5 is light blue, 50 keeps the colour).
QColor BallBandColour(double value, const QColor& unchanged);

}  // namespace lottery
