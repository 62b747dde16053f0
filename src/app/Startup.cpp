#include "app/Startup.h"

#include <QApplication>

#include "app/ProgramEnd.h"
#include "app/frmmain.h"
#include "app/frmsplash.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"

namespace app {

using namespace kit;

void ShowDatabaseMessage(const store::ModMain& mm) {
    const QString text = QStringLiteral("There is a problem with the database files.") + mm.CrLf +
                         QStringLiteral("If the problem persists, download with database files") + mm.CrLf +
                         QStringLiteral("from ") + MakerWebSite +
                         QStringLiteral(" and put them in the Kadrimo 3 directory") + mm.CrLf +
                         QStringLiteral("or contact us at ") + MakerSupportEmail;
    ShowMessage(text, MsgButtons::Ok, MsgIcon::Critical, AppTitle);
}

bool OpenDatabases(store::ModMain& mm) {
    if (mm.TryOpenDatabases()) return true;
    ShowDatabaseMessage(mm);
    EndProgram(1);
    return false;
}

std::unique_ptr<frmmain> Main(store::ModMain& mm) {
    mm.SetStartupData();

    auto splash = std::make_unique<frmsplash>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    if (!OpenDatabases(mm)) return nullptr;

    splash.reset();
    auto window = std::make_unique<frmmain>(mm);
    window->show();
    return window;
}

}  // namespace app
