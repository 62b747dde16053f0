// The main of the benchmark program: a Qt application on the offscreen platform (the screens are measured
// through their real widgets), then every benchmark, then the ratios. Every benchmark ends the program it
// started before it returns; a window still there when the benchmarks are over fails the run, since it would be
// destroyed after the application object.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "BenchSupport.h"
#include "Ratios.h"
#include "app/KadrimoApplication.h"

namespace {

// The windows of their own (not the pop-ups of a control) left over once the deferred deletions have run.
QStringList WindowsLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            left << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return left;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings folder of the run's own, so that no real settings file is read or written.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    app::KadrimoApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const QStringList left = WindowsLeft(); !left.isEmpty()) {
        std::fprintf(stderr, "windows still open after the benchmarks: %s\n", qPrintable(left.join(", ")));
        return 1;
    }
    if (!bench::ShortRun()) bench::PrintRatios();
    return 0;
}
