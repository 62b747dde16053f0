// The main of the benchmark program: a Qt application on the offscreen platform (the screens are measured
// through their real widgets), then every benchmark, then the ratios.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QTemporaryDir>

#include "Ratios.h"
#include "app/KadrimoApplication.h"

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
    bench::PrintRatios();
    return 0;
}
