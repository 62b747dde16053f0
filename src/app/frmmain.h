#pragma once

#include <QWidget>

#include "store/ModMain.h"

namespace app {

// The program's main window.
class frmmain : public QWidget {
    Q_OBJECT
public:
    explicit frmmain(store::ModMain& mm);

private:
    store::ModMain& mm;
};

}  // namespace app
