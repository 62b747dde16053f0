// The entry generator at ten times a real history (20,000 entries over 50 users): "GO !" for Wheeled Pairs
// with 20 numbers, and "Store Entries" for its 120 rows (the day picker answered at once, the limit raised
// when the rows no longer fit), clicked on the real screen 26 of a copy of the large data folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "Ratios.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "generator/GeneratorScreen.h"
#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "store/ModMain.h"

namespace {

const char* const kGoSamples = "generator_go_wheel_20";
const char* const kStoreSamples = "generator_store_120_rows";
constexpr int WheelOf20 = 6;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Clicks the buttons of that object name in turn on the next modal window of the program.
void ClickInNextModal(QStringList buttons) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, buttons] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        for (const QString& name : buttons)
            if (auto* b = modal->findChild<QPushButton*>(name)) b->click();
    });
    timer->start();
}

// The program started on its own copy of the large data folder, with the generator screen shown and its
// first user picked for a Wheeled Pairs build of 20 numbers. Each benchmark starts one of its own and ends it
// when it returns, while the application object still lives.
struct GeneratorProgram {
    QTemporaryDir folder;
    store::ModMain mm;
    std::unique_ptr<app::frmmain> window;
    generator::GeneratorScreen* screen = nullptr;
    QPushButton* go = nullptr;
    QPushButton* storeEntries = nullptr;
    kit::Grid* grid = nullptr;

    GeneratorProgram() {
        for (const QString& path : {bench::LargeDrawPath(), bench::LargeUserPath()})
            if (!QFile::copy(path, folder.filePath(QFileInfo(path).fileName()))) return;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        window = app::Main(mm);
        QDir::setCurrent(previous);
        if (!window) return;
        kit::SetMessageAnswerer([](const kit::MessageRequest& r) {
            return r.buttons == kit::MsgButtons::Ok ? kit::MsgAnswer::Ok : kit::MsgAnswer::Yes;
        });
        window->Button4_Click();
        window->Suboption1_Click();
        screen = dynamic_cast<generator::GeneratorScreen*>(window->Frame(26));
        if (!screen || !screen->isVisible()) return;
        go = screen->findChild<QPushButton*>(QStringLiteral("F26go"));
        storeEntries = screen->findChild<QPushButton*>(QStringLiteral("F26store"));
        grid = screen->findChild<kit::Grid*>(QStringLiteral("F26grid"));
        for (int i = 1; i <= 20; ++i) mm.ChosenNumbers[size_t(i)] = 2 * i;
        QCoreApplication::processEvents();
    }
    ~GeneratorProgram() { kit::SetMessageAnswerer({}); }

    // Steps 1 to 4 as the user takes them: the user, Wheeled Pairs, the 20-number wheel, and the 20 numbers
    // stored in the picker (which opens with them ticked). True when "GO !" then shows.
    bool ReadyToGo() {
        Pick(0, 0);
        Pick(1, 2);
        Pick(2, WheelOf20);
        ClickInNextModal({QStringLiteral("store")});
        screen->findChild<QPushButton*>(QStringLiteral("F26choose"))->click();
        QCoreApplication::processEvents();
        return go->isVisible();
    }
    void Pick(int list, int index) {
        auto* combo = screen->findChild<QComboBox*>(QStringLiteral("F26combo(%1)").arg(list));
        combo->setCurrentIndex(index);
        screen->F26combo_Click(list);
    }
    bool Started() const { return screen && go && storeEntries && grid; }
};

void BM_GoWheeledPairsOf20(benchmark::State& state) {
    GeneratorProgram program;
    if (!program.Started() || !program.ReadyToGo()) {
        state.SkipWithError("the generator screen did not reach step 5");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.go->click();
        QCoreApplication::processEvents();  // the grid is drawn
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        bench::RecordSeconds(kGoSamples, seconds);
        if (program.grid->Rows() != 121) {
            state.SkipWithError("the build did not give 120 rows");
            return;
        }
    }
    state.counters["median_ms"] = bench::MedianSeconds(kGoSamples) * 1000;
}
BENCHMARK(BM_GoWheeledPairsOf20)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench::Iterations(31));

void BM_StoreWheeledPairsOf120Rows(benchmark::State& state) {
    GeneratorProgram program;
    if (!program.Started()) {
        state.SkipWithError("the generator screen did not open");
        return;
    }
    const int before = program.mm.EntriesRs->RecordCount();
    for (auto _ : state) {
        if (!program.ReadyToGo()) {
            state.SkipWithError("the generator screen did not reach step 5");
            return;
        }
        program.go->click();
        QCoreApplication::processEvents();

        ClickInNextModal({QStringLiteral("selall"), QStringLiteral("store")});
        const auto start = std::chrono::steady_clock::now();
        program.storeEntries->click();
        QCoreApplication::processEvents();  // the screen set up afresh is drawn
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        bench::RecordSeconds(kStoreSamples, seconds);
    }
    const int stored = program.mm.EntriesRs->RecordCount() - before;
    if (stored != 120 * int(state.iterations())) {
        state.SkipWithError("not every batch of 120 rows was stored");
        return;
    }
    state.counters["median_ms"] = bench::MedianSeconds(kStoreSamples) * 1000;
    state.counters["entries_after"] = double(program.mm.EntriesRs->RecordCount());
}
BENCHMARK(BM_StoreWheeledPairsOf120Rows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::Iterations(31));

}  // namespace
