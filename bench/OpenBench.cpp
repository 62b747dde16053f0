// Opening both databases with all seven record sets and walking each once, against the sqlite3 command
// reading every row of the same two files.
#include <benchmark/benchmark.h>

#include <QDir>

#include "BenchSupport.h"
#include "store/ModMain.h"

namespace {

void BM_OpenAndWalkAllRecordSets(benchmark::State& state) {
    QDir::setCurrent(bench::LargeDataFolder());
    qint64 rows = 0;
    for (auto _ : state) {
        store::ModMain mm;
        mm.SetStartupData();
        if (!mm.TryOpenDatabases()) {
            state.SkipWithError("the databases did not open");
            return;
        }
        for (store::Recordset* rs : {mm.UkMainRs.get(), mm.UkThunderRs.get(), mm.UkMainListRs.get(),
                                     mm.UkThunderListRs.get(), mm.LinksRs.get(), mm.UsersRs.get(),
                                     mm.EntriesRs.get()}) {
            if (rs->IsBOF() && rs->IsEOF()) continue;
            for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
                benchmark::DoNotOptimize(rs->Fields(1));
                ++rows;
            }
        }
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenAndWalkAllRecordSets)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SqliteCommandReadsEveryRow(benchmark::State& state) {
    const QDir dir(bench::LargeDataFolder());
    const QString drawSql = QStringLiteral(
        "SELECT * FROM ukmain; SELECT * FROM ukthunder; SELECT * FROM ukmainlist; SELECT * FROM ukthunderlist; "
        "SELECT * FROM links;");
    const QString userSql = QStringLiteral("SELECT * FROM users; SELECT * FROM entries;");
    for (auto _ : state) {
        if (!bench::RunQuiet(QStringLiteral("sqlite3"), {dir.filePath(QStringLiteral("drawdata.kdm")), drawSql}) ||
            !bench::RunQuiet(QStringLiteral("sqlite3"), {dir.filePath(QStringLiteral("userdata.kdm")), userSql})) {
            state.SkipWithError("the sqlite3 command failed");
            return;
        }
    }
}
BENCHMARK(BM_SqliteCommandReadsEveryRow)->Unit(benchmark::kMillisecond)->MinTime(2);

const bool registered = (bench::RegisterRatio(QStringLiteral("open_vs_sqlite"),
                                              QStringLiteral("BM_OpenAndWalkAllRecordSets"),
                                              QStringLiteral("BM_SqliteCommandReadsEveryRow")),
                         true);

}  // namespace
