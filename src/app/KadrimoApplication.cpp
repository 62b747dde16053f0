#include "app/KadrimoApplication.h"

#include <exception>

#include "kit/MessageBox.h"
#include "app/Pictures.h"
#include "kit/Texts.h"
#include "store/StoreError.h"

namespace app {

using namespace kit;

KadrimoApplication::KadrimoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(AppTitle);
    setWindowIcon(WindowIcon());
}

void ReportUnexpectedError(const QString& what) {
    ShowMessage(QStringLiteral("The last action could not be completed.") + QStringLiteral("\r\n") + what);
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
