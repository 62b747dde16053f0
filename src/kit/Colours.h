#pragma once

#include <QColor>

namespace kit {

// The look of the program's windows.
inline const QColor PanelColour{156, 173, 231};   // light blue of every screen panel
inline const QColor ButtonColour{112, 133, 220};  // mid-blue face of captioned buttons
inline const QColor NavyColour{0, 0, 128};        // navigation column, splash band

}  // namespace kit
