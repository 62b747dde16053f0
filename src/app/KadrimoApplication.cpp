#include "app/KadrimoApplication.h"

#include <QtDebug>
#include <exception>

#include "app/Pictures.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "store/ModMain.h"
#include "store/StoreError.h"

namespace app {

using namespace kit;

KadrimoApplication::KadrimoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(AppTitle);
    setWindowIcon(WindowIcon());
}

void ReportUnexpectedError(const QString& what) {
    // A last resort: every write and re-read of the screens goes through the write step, so an error that comes
    // here is one no screen expected. It is logged for whoever looks into it, and the user is told.
    qWarning().noquote() << "an action ended with an unexpected error:" << what;
    ShowMessage(QStringLiteral("The last action could not be completed.") + store::CrLfText + what, MsgButtons::Ok,
                MsgIcon::Critical);
}

bool KadrimoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const store::StoreError& e) {
        ReportUnexpectedError(e.Message());
    } catch (const std::exception& e) {
        ReportUnexpectedError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace app
