#pragma once

#include <QWidget>

namespace app {

// The splash window shown while the databases open: the banner, a navy band on the left and the maker's name
// on a blue band. It has no behaviour of its own.
class frmsplash : public QWidget {
    Q_OBJECT
public:
    frmsplash();
};

}  // namespace app
