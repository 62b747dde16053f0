// Opening both databases with all seven record sets and walking each once, against the sqlite3 command
// reading every row of the same two files.
#include <benchmark/benchmark.h>

#include <QDir>
#include <chrono>

#include "BenchSupport.h"
#include "Ratios.h"
#include "store/ModMain.h"

namespace {

// Keys into the sample store shared by the whole program; the ratio declared at the end pairs the
// same two names.
const char* const kOpenSamples = "open_and_walk";
const char* const kSqliteSamples = "sqlite_reads_every_row";

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenAndWalkAllRecordSets(benchmark::State& state) {
    // The working directory belongs to the whole process, so a failed open leaves the loop with
    // break, not return, and the restore below still runs.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(bench::LargeDataFolder());
    qint64 rows = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Built anew in each iteration so that opening is timed too. It is destroyed after the
        // sample is recorded, so the sample leaves out the teardown.
        store::ModMain mm;
        mm.SetStartupData();
        if (!mm.TryOpenDatabases()) {
            state.SkipWithError("the databases did not open");
            break;
        }
        for (store::Recordset* rs :
             {mm.UkMainRs.get(), mm.UkThunderRs.get(), mm.UkMainListRs.get(), mm.UkThunderListRs.get(),
              mm.LinksRs.get(), mm.UsersRs.get(), mm.EntriesRs.get()}) {
            // An empty set has no first row to move to.
            if (rs->IsEmpty()) continue;
            for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
                // Keeps the compiler from dropping a field read whose result is otherwise unused.
                benchmark::DoNotOptimize(rs->Fields(1));
                ++rows;
            }
        }
        bench::RecordSeconds(kOpenSamples, SecondsSince(start));
    }
    QDir::setCurrent(previous);
    // kAvgIterations divides the total by the iterations, giving the rows walked per opening.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenAndWalkAllRecordSets)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(2));

void BM_SqliteCommandReadsEveryRow(benchmark::State& state) {
    const QString drawSql = QStringLiteral(
        "SELECT * FROM ukmain; SELECT * FROM ukthunder; SELECT * FROM ukmainlist; SELECT * FROM ukthunderlist; "
        "SELECT * FROM links;");
    const QString userSql = QStringLiteral("SELECT * FROM users; SELECT * FROM entries;");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // One run of the command per database file, so a sample includes starting it twice.
        if (!bench::RunQuiet(QStringLiteral("sqlite3"), {bench::LargeDrawPath(), drawSql}) ||
            !bench::RunQuiet(QStringLiteral("sqlite3"), {bench::LargeUserPath(), userSql})) {
            state.SkipWithError("the sqlite3 command failed");
            break;
        }
        bench::RecordSeconds(kSqliteSamples, SecondsSince(start));
    }
}
BENCHMARK(BM_SqliteCommandReadsEveryRow)->Unit(benchmark::kMillisecond)->MinTime(bench::MinTime(2));

// DeclareRatio returns nothing; the comma expression yields true, so initialising this constant
// makes the call before main runs. A value of 0.5 means opening and walking took half the
// command's time.
const bool kRatioDeclared = (bench::DeclareRatio("open_vs_sqlite", kOpenSamples, kSqliteSamples), true);

}  // namespace
