#include "app/frmmain.h"

#include "app/Texts.h"

namespace app {

frmmain::frmmain(store::ModMain& mm) : QWidget(nullptr), mm(mm) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(AppTitle);
}

}  // namespace app
