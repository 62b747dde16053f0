#pragma once

#include "kit/Widgets.h"

namespace app {

class frmmain;

// Screen 0, the start page: a welcome title, the banner, a hint, and the buttons "Internet Links",
// "Advanced Options" and "About...".
class StartScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    StartScreen(frmmain& main);
};

}  // namespace app
