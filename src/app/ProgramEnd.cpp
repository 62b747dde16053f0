#include "app/ProgramEnd.h"

#include <QApplication>
#include <QWidget>

namespace app {
namespace {

bool gEnded = false;

ProgramEndHandler& Handler() {
    static ProgramEndHandler handler;
    return handler;
}

}  // namespace

void EndProgram(int exitCode) {
    gEnded = true;
    if (Handler()) return Handler()(exitCode);
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(exitCode);
}

bool ProgramHasEnded() { return gEnded; }

void SetProgramEndHandler(ProgramEndHandler handler) {
    Handler() = std::move(handler);
    gEnded = false;
}

}  // namespace app
