// The benchmark program: a Qt application on the offscreen platform, then every benchmark, then one line
// "ratio NAME VALUE" per registered ratio (the mean time of one benchmark over that of another, both measured
// in this run).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "store/Settings.h"

namespace bench {
struct Ratio {
    QString name, numerator, denominator;
};
std::vector<Ratio>& Ratios();
}  // namespace bench

namespace {

// Keeps the time of each run as it is printed.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv(store::DrawDbPasswordVariable, bench::BenchPassword.toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    for (const auto& r : bench::Ratios()) {
        const auto n = reporter.times.find(r.numerator.toStdString());
        const auto d = reporter.times.find(r.denominator.toStdString());
        if (n == reporter.times.end() || d == reporter.times.end() || d->second <= 0) continue;
        std::printf("ratio %s %.3f\n", r.name.toUtf8().constData(), n->second / d->second);
    }
    benchmark::Shutdown();
    return 0;
}
