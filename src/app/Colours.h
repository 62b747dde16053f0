#pragma once

#include <QColor>

namespace app {

// Colours that several screens share.
inline const QColor PanelColour{156, 173, 231};    // light blue of every screen panel
inline const QColor ButtonColour{112, 133, 220};   // mid-blue face of captioned buttons
inline const QColor NavyColour{0, 0, 128};         // navigation column, splash band
inline const QColor EmptyBallColour{64, 64, 64};   // empty or refused ball, with white text
inline const QColor ThunderMainBallColour{0, 0, 128};  // Thunderball main ball, with white text
inline const QColor ThunderballColour{255, 0, 0};      // the thunderball, with black text
inline const QColor EntryNumberCellColour{91, 116, 215};

// The colour band of a main-draw ball value, each later band overriding an earlier one; a value outside every
// band leaves the colour as it was (so 9.5 is light blue, 50 keeps the colour).
QColor BallBandColour(double value, const QColor& unchanged);

}  // namespace app
