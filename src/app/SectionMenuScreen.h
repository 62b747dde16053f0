#pragma once

#include "kit/Widgets.h"

namespace app {

class frmmain;

// Screens 1 to 5, the menus of the five sections: a title, the option titles (which act as the section's
// sub-options) with their descriptions, thin lines joining the titles to a stem, and "Go to Start Screen".
class SectionMenuScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    SectionMenuScreen(frmmain& main, int section);
};

}  // namespace app
