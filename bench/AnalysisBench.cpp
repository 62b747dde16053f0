// The draw analysis at ten times a real history (32,000 main and 30,000 Thunderball draws), on the real screens:
// each of the ten charts from the click on its thumbnail until the chart window has painted its bars, every
// switch of the ball type until the chart is painted again, and the fill of each ball data screen until it is
// painted. Beside them, the count of each chart alone against one SQL query computing the same bars on the same
// file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Ratios.h"
#include "analysis/MainAnalysisScreen.h"
#include "analysis/ThunderballAnalysisScreen.h"
#include "analysis/frmgraph.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "kit/BarGraph.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The program started on the large data folder.
struct AnalysisProgram {
    // Declared before window, so that it is destroyed after it: app::Main builds the window on
    // this object.
    store::ModMain mm;
    std::unique_ptr<app::frmmain> window;

    AnalysisProgram() {
        // app::Main gets no path, only mm, so the large data folder is made the current directory
        // while it runs. The old directory is put back at once, whether or not a window came out.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(bench::LargeDataFolder());
        window = app::Main(mm);
        QDir::setCurrent(previous);
    }
    // "Draw Analysis", then the menu's sub-option.
    kit::ScreenPanel* Menu(int screen) {
        // Screen 21 is reached by the first sub-option and any other number by the second. The
        // events are processed before the panel is handed out, so that the work of showing the
        // menu does not run into a later timing.
        window->Button5_Click();
        if (screen == 21)
            window->Suboption1_Click();
        else
            window->Suboption2_Click();
        QCoreApplication::processEvents();
        return window->Frame(screen);
    }
    void PointAt(kit::ScreenPanel* menu, int index) {
        // At most one of the two casts succeeds, so the same call serves both menus. With a null
        // menu both give null and nothing happens.
        if (auto* m = dynamic_cast<analysis::MainAnalysisScreen*>(menu)) m->F21screen_MouseMove(index);
        if (auto* m = dynamic_cast<analysis::ThunderballAnalysisScreen*>(menu)) m->F22screen_MouseMove(index);
    }
    void Click(kit::ScreenPanel* menu, int index) {
        if (auto* m = dynamic_cast<analysis::MainAnalysisScreen*>(menu)) m->F21screen_Click(index);
        if (auto* m = dynamic_cast<analysis::ThunderballAnalysisScreen*>(menu)) m->F22screen_Click(index);
    }
    // False, with the benchmark skipped, when the program did not start.
    bool Started(benchmark::State& state) {
        if (!window) state.SkipWithError("the program did not start");
        return window != nullptr;
    }
    // The menu shown and the pointer on its thumbnail.
    kit::ScreenPanel* MenuPointedAt(int screen, int index) {
        // The menu has to be shown before the pointer moves on it, and callers click only
        // afterwards, in the order a user would do it.
        kit::ScreenPanel* menu = Menu(screen);
        PointAt(menu, index);
        return menu;
    }
};

// Watches for the next paint of a widget (the chart's bar graph, or a ball data line) and then runs done once
// the paint is over, from a zero-delay timer.
class PaintWatch : public QObject {
public:
    PaintWatch(std::function<bool(QObject*)> target, std::function<void()> done)
        : mTarget(std::move(target)), mDone(std::move(done)) {
        // Installed on the application object, the filter sees the events of every object in the
        // main thread, and mTarget picks out the one that counts. The destructor takes it off
        // again, so each watch lasts for one measurement.
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool Seen() const { return mSeen; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The filter runs before the widget gets the event, so nothing is painted yet at this
        // point. The timer fires only when control is back in the event loop, after the paint.
        // mSeen is set first, so a second paint does not start done again. The timer has its own
        // copy of mDone and is tied to qApp, not to the watch, so whatever the callback captures
        // must live until it has run.
        if (!mSeen && event->type() == QEvent::Paint && mTarget(object)) {
            mSeen = true;
            QTimer::singleShot(0, qApp, mDone);
        }
        // False lets the event go on to the widget; true would swallow the paint that is being
        // timed.
        return false;
    }

private:
    std::function<bool(QObject*)> mTarget;
    std::function<void()> mDone;
    bool mSeen = false;
};

// A bar graph in another window, or one in the chart window while its draw mode is not 2, does not
// match, and the watch goes on waiting for a later paint.
bool IsChartGraph(QObject* object) {
    auto* graph = qobject_cast<kit::BarGraph*>(object);
    return graph && graph->window()->objectName() == QLatin1String("frmgraph") && graph->DrawMode() == 2;
}

// Null when no modal window is open or when the active one is of another class, so callers test
// the result before using it.
analysis::frmgraph* OpenChartWindow() { return qobject_cast<analysis::frmgraph*>(QApplication::activeModalWidget()); }

// Waits in the event loop until the watch has seen the paint and the paint is over.
bool WaitForPaint(const PaintWatch& watch, const bool& over) {
    QElapsedTimer limit;
    limit.start();
    while (!(watch.Seen() && over) && limit.elapsed() < 10000) QCoreApplication::processEvents();
    return watch.Seen() && over;
}

// screen is the menu (21 main, 22 Thunderball) and index the thumbnail on it, from 1. entry fills
// the same chart without any click, for the count alone.
struct Chart {
    const char* name;
    int screen, index;
    void (analysis::frmgraph::*entry)();
    const char* sql;  // the same bars in one query: bar number, value
};

// Stacks the six balls and the bonus into one column x. UNION ALL keeps repeated numbers, where
// UNION would count each number once. The cast to REAL matters to the odd and even query: 7.0 / 2
// is 3.5 and differs from its integer part 3, so 7 is odd, while integer division would give 3 on
// both sides and make every ball even.
#define KADRIMO_BALL_VALUES_7                                                                              \
    "SELECT CAST(Ball1 AS REAL) x FROM ukmain UNION ALL SELECT CAST(Ball2 AS REAL) FROM ukmain UNION ALL " \
    "SELECT CAST(Ball3 AS REAL) FROM ukmain UNION ALL SELECT CAST(Ball4 AS REAL) FROM ukmain UNION ALL "   \
    "SELECT CAST(Ball5 AS REAL) FROM ukmain UNION ALL SELECT CAST(Ball6 AS REAL) FROM ukmain UNION ALL "   \
    "SELECT CAST(Bonus AS REAL) FROM ukmain"
// Only the five main balls; the Thunderball column has a range of its own and is queried
// separately by charts 23 and 24.
#define KADRIMO_THUNDER_VALUES_5                                                                                 \
    "SELECT CAST(Ball1 AS REAL) x FROM ukthunder UNION ALL SELECT CAST(Ball2 AS REAL) FROM ukthunder UNION ALL " \
    "SELECT CAST(Ball3 AS REAL) FROM ukthunder UNION ALL SELECT CAST(Ball4 AS REAL) FROM ukthunder UNION ALL "   \
    "SELECT CAST(Ball5 AS REAL) FROM ukthunder"

// Each query must number its bars as the chart does, since BM_ChartCount compares the two. Colours
// go by tens: 9 falls in bar 1, 10 in bar 2 and 49 in bar 5. In the draws-since queries rn is 0
// for the newest draw, so MIN(rn) is 0 for a ball in that draw and 3 for one last seen in the
// fourth newest. A ball never drawn gives no row. The benchmarks keep pointers to these elements,
// so the table must last for the whole run.
const Chart kCharts[] = {
    {"chart1_ball_frequency", 21, 1, &analysis::frmgraph::ShowBallFrequencyChart,
     "SELECT x, COUNT(*) FROM (" KADRIMO_BALL_VALUES_7 ") WHERE x BETWEEN 1 AND 49 GROUP BY x ORDER BY x"},
    {"chart2_colour_frequency", 21, 2, &analysis::frmgraph::ShowColourFrequencyChart,
     "SELECT CASE WHEN x < 10 THEN 1 WHEN x < 20 THEN 2 WHEN x < 30 THEN 3 WHEN x < 40 THEN 4 ELSE 5 END b, "
     "COUNT(*) FROM (" KADRIMO_BALL_VALUES_7 ") WHERE x BETWEEN 1 AND 49 GROUP BY b ORDER BY b"},
    {"chart3_odd_even", 21, 3, &analysis::frmgraph::ShowOddEvenChart,
     "SELECT CASE WHEN x / 2 = CAST(x / 2 AS INTEGER) THEN 2 ELSE 1 END b, COUNT(*) FROM (" KADRIMO_BALL_VALUES_7
     ") WHERE x BETWEEN 1 AND 49 GROUP BY b ORDER BY b"},
    {"chart4_how_long_since", 21, 4, &analysis::frmgraph::ShowHowLongSinceChart,
     "WITH list AS (SELECT ROW_NUMBER() OVER (ORDER BY Date DESC, DrawId DESC) - 1 AS rn, * FROM ukmain), "
     "v AS (SELECT rn, CAST(Ball1 AS REAL) x FROM list UNION ALL SELECT rn, CAST(Ball2 AS REAL) FROM list "
     "UNION ALL SELECT rn, CAST(Ball3 AS REAL) FROM list UNION ALL SELECT rn, CAST(Ball4 AS REAL) FROM list "
     "UNION ALL SELECT rn, CAST(Ball5 AS REAL) FROM list UNION ALL SELECT rn, CAST(Ball6 AS REAL) FROM list "
     "UNION ALL SELECT rn, CAST(Bonus AS REAL) FROM list) "
     "SELECT x, MIN(rn) FROM v WHERE x BETWEEN 1 AND 49 GROUP BY x ORDER BY x"},
    {"chart5_machines", 21, 5, &analysis::frmgraph::ShowMachineChart,
     "SELECT CASE Machine WHEN 'ARTHUR' THEN 1 WHEN 'GUINEVERE' THEN 2 WHEN 'LANCELOT' THEN 3 ELSE 4 END b, "
     "COUNT(*) FROM ukmain WHERE Machine IN ('ARTHUR', 'GUINEVERE', 'LANCELOT', 'MERLIN') GROUP BY b ORDER BY b"},
    {"chart6_ball_sets", 21, 6, &analysis::frmgraph::ShowBallSetChart,
     "SELECT CAST(BallSet AS INTEGER) b, COUNT(*) FROM ukmain WHERE BallSet <> '' AND "
     "CAST(BallSet AS REAL) IN (1, 2, 3, 4, 5, 6, 7, 8) GROUP BY b ORDER BY b"},
    {"chart21_thunder_main_frequency", 22, 1, &analysis::frmgraph::ShowThunderMainFrequencyChart,
     "SELECT x, COUNT(*) FROM (" KADRIMO_THUNDER_VALUES_5 ") WHERE x BETWEEN 1 AND 34 GROUP BY x ORDER BY x"},
    {"chart22_thunder_main_how_long_since", 22, 2, &analysis::frmgraph::ShowThunderMainHowLongSinceChart,
     "WITH list AS (SELECT ROW_NUMBER() OVER (ORDER BY Date DESC, DrawId DESC) - 1 AS rn, * FROM ukthunder), "
     "v AS (SELECT rn, CAST(Ball1 AS REAL) x FROM list UNION ALL SELECT rn, CAST(Ball2 AS REAL) FROM list "
     "UNION ALL SELECT rn, CAST(Ball3 AS REAL) FROM list UNION ALL SELECT rn, CAST(Ball4 AS REAL) FROM list "
     "UNION ALL SELECT rn, CAST(Ball5 AS REAL) FROM list) "
     "SELECT x, MIN(rn) FROM v WHERE x BETWEEN 1 AND 34 GROUP BY x ORDER BY x"},
    {"chart23_thunderball_frequency", 22, 3, &analysis::frmgraph::ShowThunderballFrequencyChart,
     "SELECT CAST(Thunderball AS REAL) x, COUNT(*) FROM ukthunder WHERE x BETWEEN 1 AND 14 GROUP BY x ORDER BY x"},
    {"chart24_thunderball_how_long_since", 22, 4, &analysis::frmgraph::ShowThunderballHowLongSinceChart,
     "WITH list AS (SELECT ROW_NUMBER() OVER (ORDER BY Date DESC, DrawId DESC) - 1 AS rn, "
     "CAST(Thunderball AS REAL) x FROM ukthunder) "
     "SELECT x, MIN(rn) FROM list WHERE x BETWEEN 1 AND 14 GROUP BY x ORDER BY x"},
};

// The key under which timings are stored, such as "chart3_odd_even_count". The ratios declared at
// the end look up the same keys, so both sides must build them here.
std::string Samples(const Chart& c, const char* what) { return std::string(c.name) + "_" + what; }

// Runs a query and gives its rows as (bar, value).
std::vector<std::pair<int, double>> RunQuery(sqlite3* db, const char* sql, bool* ok) {
    std::vector<std::pair<int, double>> rows;
    sqlite3_stmt* st = nullptr;
    *ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    // When the query does not prepare, the loop is never entered and st stays null, which
    // sqlite3_finalize accepts. When a step fails midway, ok turns false, though the rows read so
    // far are still returned.
    int rc = SQLITE_DONE;
    while (*ok && (rc = sqlite3_step(st)) == SQLITE_ROW)
        rows.emplace_back(sqlite3_column_int(st, 0), sqlite3_column_double(st, 1));
    *ok = *ok && rc == SQLITE_DONE;
    sqlite3_finalize(st);
    return rows;
}

// The bars of the graph, from 1.
std::vector<double> Bars(kit::BarGraph* graph) {
    std::vector<double> bars;
    // Reading a value means moving the graph's current point first, so the graph is left standing
    // on its last point.
    for (int i = 1; i <= graph->NumPoints(); ++i) {
        graph->SetThisPoint(i);
        bars.push_back(graph->GraphData());
    }
    return bars;
}

// The query's bars in full: a bar the query does not name has the value 0, or for a draws-since chart the
// number of draws.
std::vector<double> QueryBars(const std::vector<std::pair<int, double>>& rows, int count, double missing) {
    // Bar n goes to place n - 1. With count 49 and the single row (3, 120), bars[2] is 120 and the
    // other 48 hold missing. Rows outside 1 to count are dropped.
    std::vector<double> bars(size_t(count), missing);
    for (const auto& [bar, value] : rows)
        if (bar >= 1 && bar <= count) bars[size_t(bar - 1)] = value;
    return bars;
}

void BM_ChartFromClickUntilPainted(benchmark::State& state, const Chart* chart) {
    AnalysisProgram program;
    if (!program.Started(state)) return;
    // Starting the program and showing the menu stay outside the loop, so only the click is timed.
    kit::ScreenPanel* menu = program.MenuPointedAt(chart->screen, chart->index);
    const std::string samples = Samples(*chart, "click_until_painted");
    for (auto _ : state) {
        Clock::time_point painted;
        bool shown = false;
        // The chart window is modal, so Click below does not return while it is open; this
        // callback runs inside that wait. The time is taken before back_Click, which keeps the
        // closing out of the sample, and the closing is what lets Click return.
        PaintWatch watch(IsChartGraph, [&]() {
            painted = Clock::now();
            if (analysis::frmgraph* w = OpenChartWindow()) {
                shown = true;
                w->back_Click();
            }
        });
        // If the expected paint does not come, this closes the window after ten seconds, so that
        // Click returns with shown still false. Being local to the pass, the timer cannot fire
        // into the next one.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&]() {
            if (analysis::frmgraph* w = OpenChartWindow()) w->back_Click();
        });
        limit.start(10000);
        const Clock::time_point start = Clock::now();
        program.Click(menu, chart->index);
        if (!shown) {
            state.SkipWithError("the chart window was not painted");
            return;
        }
        // Ends at painted, not at the present moment, which already includes closing the window.
        bench::RecordSeconds(samples, Seconds(start, painted));
    }
    state.counters["median_ms"] = bench::MedianSeconds(samples) * 1000;
}

void BM_BallTypeSwitchUntilPainted(benchmark::State& state, const Chart* chart) {
    AnalysisProgram program;
    if (!program.Started(state)) return;
    kit::ScreenPanel* menu = program.MenuPointedAt(chart->screen, chart->index);
    // In the order of the entries of the balltype box: the position here is the index set there.
    const char* const types[] = {"to_main_balls", "to_bonus_balls", "to_all_balls"};
    bool ran = false;
    QTimer opened;
    // Click holds control until the modal window closes, so the whole measuring loop has to run
    // from a timer inside it. With interval 0 the timer tries again on each pass of the event loop
    // until the window is visible.
    opened.setInterval(0);
    QObject::connect(&opened, &QTimer::timeout, [&]() {
        analysis::frmgraph* w = OpenChartWindow();
        if (!w || !w->isVisible()) return;
        // Stopped before any events are processed, since otherwise the timer would fire again
        // inside the loop and start it a second time.
        opened.stop();
        auto* balltype = w->findChild<QComboBox*>(QStringLiteral("balltype"));
        // Lets the pending first paint go by, so that the first watch does not take it for the
        // result of a switch.
        QCoreApplication::processEvents();
        // Setting the index a combo box already has signals nothing and would bring no new paint.
        // The round 0, 1, 2, 0 changes it each time, provided the box does not open on 0.
        int next = 0;
        for (auto _ : state) {
            bool over = false;
            PaintWatch watch(IsChartGraph, [&]() { over = true; });
            const Clock::time_point start = Clock::now();
            balltype->setCurrentIndex(next);
            if (!WaitForPaint(watch, over)) break;
            bench::RecordSeconds(Samples(*chart, types[next]), Seconds(start, Clock::now()));
            next = (next + 1) % 3;
        }
        ran = true;
        // Ends the modal wait, so that Click below returns.
        w->back_Click();
    });
    opened.start();
    program.Click(menu, chart->index);
    if (!ran) {
        state.SkipWithError("the chart window did not open");
        return;
    }
    // The full run's 30 switches give each type ten samples.
    for (const char* type : types)
        state.counters[std::string(type) + "_ms"] = bench::MedianSeconds(Samples(*chart, type)) * 1000;
}

void BM_BallDataFillUntilPainted(benchmark::State& state, int screen) {
    AnalysisProgram program;
    if (!program.Started(state)) return;
    // The thumbnail that leads to the ball data screen: 7 on menu 21 for screen 23, 5 on menu 22
    // for screen 24.
    const int index = screen == 23 ? 7 : 5;
    program.Click(program.MenuPointedAt(screen == 23 ? 21 : 22, index), index);
    QWidget* panel = program.window->Frame(screen);
    auto* box = panel->findChild<QLineEdit*>(QStringLiteral("F%1enter").arg(screen));
    auto* line = panel->findChild<QLabel*>(QStringLiteral("F%1data(1)").arg(screen));
    if (!panel->isVisible() || !box || !line) {
        state.SkipWithError("the ball data screen did not open");
        return;
    }
    // Paints left from opening the screen are dealt with here, before the first watch is set.
    QCoreApplication::processEvents();
    // Neighbours differ, also from the last back to the first, because setting the same text again
    // signals no change. All lie within 1 to 34, so they are valid main balls in both games.
    const char* const numbers[] = {"7", "25", "13", "34", "1"};
    const std::string samples = screen == 23 ? "main_ball_data_fill" : "thunderball_ball_data_fill";
    int next = 0;
    for (auto _ : state) {
        bool over = false;
        // The first data line stands for the whole fill: its paint ends the measurement.
        PaintWatch watch([line](QObject* o) { return o == line; }, [&]() { over = true; });
        const Clock::time_point start = Clock::now();
        box->setText(QString::fromLatin1(numbers[next]));
        if (!WaitForPaint(watch, over)) {
            state.SkipWithError("the ball data screen was not painted");
            return;
        }
        bench::RecordSeconds(samples, Seconds(start, Clock::now()));
        next = (next + 1) % 5;
    }
    state.counters["median_ms"] = bench::MedianSeconds(samples) * 1000;
}

void BM_ChartCount(benchmark::State& state, const Chart* chart) {
    AnalysisProgram program;
    if (!program.Started(state)) return;
    // Never shown, so calling the entry measures the counting without a paint. It is built on
    // program.mm and declared after program, so it goes first.
    analysis::frmgraph window(program.mm, nullptr);
    const std::string samples = Samples(*chart, "count");
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        (window.*chart->entry)();
        bench::RecordSeconds(samples, Seconds(start, Clock::now()));
    }
    // The bars are those of the query.
    sqlite3* db = nullptr;
    // Opened only after the timed loop, on the same file the program was started on, to check the
    // bars left by the last pass.
    sqlite3_open_v2(QFile::encodeName(bench::LargeDrawPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool ok = false;
    const auto rows = RunQuery(db, chart->sql, &ok);
    sqlite3_close(db);
    auto* graph = window.findChild<kit::BarGraph*>(QStringLiteral("graph"));
    // Decided by the chart's name, so a new draws-since chart must have "how_long_since" in it. A
    // ball never drawn in 32,000 draws then counts as 32000 rather than 0.
    const bool since = std::string(chart->name).find("how_long_since") != std::string::npos;
    const double draws =
        chart->screen == 21 ? program.mm.UkMainRs->RecordCount() : program.mm.UkThunderRs->RecordCount();
    // The doubles can be compared exactly, since both sides hold whole counts.
    if (!ok || Bars(graph) != QueryBars(rows, graph->NumPoints(), since ? draws : 0)) {
        state.SkipWithError("the chart and the query do not give the same bars");
        return;
    }
    state.counters["median_ms"] = bench::MedianSeconds(samples) * 1000;
}

void BM_ChartSqlQuery(benchmark::State& state, const Chart* chart) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(bench::LargeDrawPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        state.SkipWithError("the draw database did not open");
        return;
    }
    const std::string samples = Samples(*chart, "sql");
    // One connection serves all passes, so opening the file is not timed, while preparing and
    // finalizing the statement are.
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bool ok = false;
        const auto rows = RunQuery(db, chart->sql, &ok);
        bench::RecordSeconds(samples, Seconds(start, Clock::now()));
        if (!ok || rows.empty()) {
            state.SkipWithError("the query failed");
            // Leaves by break, not return, so that the connection is still closed.
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    sqlite3_close(db);
    state.counters["median_ms"] = bench::MedianSeconds(samples) * 1000;
}

// The initializer runs before main, so the benchmarks are registered by the time main runs them.
// It must stay below kCharts, as objects in one source file are initialized in order. The short
// run is also read here, so its variable has to be in the environment at the start.
const bool kRegistered = [] {
    for (const Chart& c : kCharts) {
        benchmark::RegisterBenchmark((std::string("BM_ChartFromClickUntilPainted/") + c.name).c_str(),
                                     BM_ChartFromClickUntilPainted, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(bench::Iterations(21));
        // Only charts 1 to 4 of the main draw count balls; machines and ball sets have one value
        // per draw, so the ball type does not apply.
        if (c.screen == 21 && c.index <= 4)
            benchmark::RegisterBenchmark((std::string("BM_BallTypeSwitchUntilPainted/") + c.name).c_str(),
                                         BM_BallTypeSwitchUntilPainted, &c)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(bench::Iterations(30));
        benchmark::RegisterBenchmark((std::string("BM_ChartCount/") + c.name).c_str(), BM_ChartCount, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(bench::Iterations(21));
        benchmark::RegisterBenchmark((std::string("BM_ChartSqlQuery/") + c.name).c_str(), BM_ChartSqlQuery, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(bench::Iterations(21));
        // Only names the two sample sets; they are filled later, when the benchmarks run.
        bench::DeclareRatio(std::string(c.name) + "_count_vs_sql", Samples(c, "count"), Samples(c, "sql"));
    }
    for (int screen : {23, 24})
        benchmark::RegisterBenchmark(screen == 23 ? "BM_BallDataFillUntilPainted/main"
                                                  : "BM_BallDataFillUntilPainted/thunderball",
                                     BM_BallDataFillUntilPainted, screen)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(bench::Iterations(25));
    return true;
}();

}  // namespace
