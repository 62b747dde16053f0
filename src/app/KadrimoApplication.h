#pragma once

#include <QApplication>

namespace app {

// The application object. An error that escapes a handler (a store operation that failed where the screen
// did not expect it) is shown to the user as a message instead of ending the program.
class KadrimoApplication : public QApplication {
    Q_OBJECT
public:
    KadrimoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The message for an error that escaped a handler; also used by the tests.
void ReportUnexpectedError(const QString& what);

}  // namespace app
