// The draw record screens at ten times a real history (32,000 main and 30,000 Thunderball draws), driven
// through the real widgets: the set-up of "View or Edit All Draws" filling both grids, the pick of a date
// without a draw on "View Any Single Draw" (the backwards walk of both lists from their last row to their
// first), and "Delete" on 100 selected rows of the main grid. Beside the set-up, the sqlite3 command reading
// the same rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "Ratios.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "draws/SingleDrawScreen.h"
#include "kit/Calendar.h"
#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "store/ModMain.h"

namespace {

const char* const kSetupSamples = "draw_list_setup";
const char* const kSqliteSamples = "sqlite_reads_the_draw_lists";
const char* const kNoDrawSamples = "single_draw_date_without_draw";
const char* const kDeleteSamples = "draw_list_delete_100";

constexpr int kMainDraws = 32000;
constexpr int kThunderballDraws = 30000;
constexpr int kDeleted = 100;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The program started on a copy of the large data folder of its own (the delete writes to it), with every
// message box answered Yes or OK.
struct DrawListProgram {
    QTemporaryDir dir;
    store::ModMain mm;
    std::unique_ptr<app::frmmain> window;
    QString lastMessage;

    DrawListProgram() {
        const QDir large(bench::LargeDataFolder());
        for (const char* name : {store::DrawFileName, store::UserFileName})
            QFile::copy(large.filePath(QLatin1String(name)), dir.filePath(QLatin1String(name)));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        window = app::Main(mm);
        QDir::setCurrent(previous);
        kit::SetMessageAnswerer([this](const kit::MessageRequest& r) {
            lastMessage = r.text;
            return r.buttons == kit::MsgButtons::Ok ? kit::MsgAnswer::Ok : kit::MsgAnswer::Yes;
        });
        if (window) window->Button2_Click();
        QCoreApplication::processEvents();
    }
    ~DrawListProgram() { kit::SetMessageAnswerer({}); }

    kit::Grid* Grid(const char* name) const { return window->Frame(10)->findChild<kit::Grid*>(QLatin1String(name)); }
    QString DrawPath() const { return dir.filePath(QLatin1String(store::DrawFileName)); }

    void ShowDrawList() {
        window->Suboption3_Click();
        QCoreApplication::processEvents();  // the grids are drawn
    }
};

void BM_DrawListSetup(benchmark::State& state) {
    DrawListProgram p;
    if (!p.window) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        p.ShowDrawList();
        bench::RecordSeconds(kSetupSamples, Seconds(start));
    }
    kit::Grid* main = p.Grid("F10Grid1");
    kit::Grid* thunderball = p.Grid("F10Grid2");
    if (!main || !thunderball || main->Rows() != kMainDraws + 1 || thunderball->Rows() != kThunderballDraws + 1 ||
        !main->isVisible()) {
        state.SkipWithError("the draw list does not show every draw");
        return;
    }
    state.counters["median_ms"] = bench::MedianSeconds(kSetupSamples) * 1000;
}
// A fixed number of runs, so that the program is started once.
BENCHMARK(BM_DrawListSetup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::Iterations(41));

void BM_SqliteCommandReadsTheDrawLists(benchmark::State& state) {
    const QString sql = QStringLiteral("SELECT * FROM ukmainlist; SELECT * FROM ukthunderlist;");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!bench::RunQuiet(QStringLiteral("sqlite3"), {bench::LargeDrawPath(), sql})) {
            state.SkipWithError("the sqlite3 command failed");
            return;
        }
        bench::RecordSeconds(kSqliteSamples, Seconds(start));
    }
    state.counters["median_ms"] = bench::MedianSeconds(kSqliteSamples) * 1000;
}
BENCHMARK(BM_SqliteCommandReadsTheDrawLists)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(bench::MinTime(2.0));

void BM_SingleDrawDateWithoutDraw(benchmark::State& state) {
    DrawListProgram p;
    if (!p.window) {
        state.SkipWithError("the program did not start");
        return;
    }
    p.window->Suboption2_Click();
    auto* screen = qobject_cast<draws::SingleDrawScreen*>(p.window->Frame(9));
    auto* calendar = screen ? screen->findChild<kit::Calendar*>(QStringLiteral("F9Cal")) : nullptr;
    if (!calendar) {
        state.SkipWithError("the single draw screen did not open");
        return;
    }
    // A Monday: no draw of either kind is held on one.
    const QDate monday = QDate(2015, 10, 5);
    for (auto _ : state) {
        calendar->setSelectedDate(monday);
        const auto start = std::chrono::steady_clock::now();
        screen->F9Cal_DatePicked();
        QCoreApplication::processEvents();
        bench::RecordSeconds(kNoDrawSamples, Seconds(start));
    }
    const QWidget* notice = screen->findChild<QWidget*>(QStringLiteral("F9Mnodraw"));
    if (!notice || !notice->isVisible() || !p.mm.UkMainListRs->IsBOF() || !p.mm.UkThunderListRs->IsBOF()) {
        state.SkipWithError("the walk did not reach the first rows");
        return;
    }
    state.counters["median_ms"] = bench::MedianSeconds(kNoDrawSamples) * 1000;
}
BENCHMARK(BM_SingleDrawDateWithoutDraw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::Iterations(201));

// Shift and a click on a grid row, as the user extends the selection to it.
void ShiftClickRow(kit::Grid* grid, int row) {
    const QModelIndex index = grid->model()->index(row - 1, 0);
    grid->scrollTo(index);
    const QPoint at = grid->visualRect(index).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(grid->viewport(), &event);
    }
}

// The rows of the newest draws, as the file holds them, to be put back after each delete.
QString SavedNewestRows(const QString& path, int count) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       QStringLiteral("SELECT quote(DrawId), quote(Date), quote(Day), quote(Ball1), quote(Ball2), "
                                      "quote(Ball3), quote(Ball4), quote(Ball5), quote(Ball6), quote(Bonus), "
                                      "quote(Machine), quote(BallSet) FROM ukmainlist LIMIT %1")
                           .arg(count)
                           .toUtf8()
                           .constData(),
                       -1, &st, nullptr);
    QStringList rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList values;
        for (int c = 0; c < 12; ++c)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        rows << QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return QStringLiteral("INSERT INTO ukmain VALUES %1;").arg(rows.join(QLatin1Char(',')));
}

bool PutBack(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void BM_DeleteHundredSelectedDraws(benchmark::State& state) {
    DrawListProgram p;
    if (!p.window) {
        state.SkipWithError("the program did not start");
        return;
    }
    const QString putBack = SavedNewestRows(p.DrawPath(), kDeleted);
    auto* remove = p.window->Frame(10)->findChild<QPushButton*>(QStringLiteral("F10maindeletebutton"));
    p.ShowDrawList();
    for (auto _ : state) {
        kit::Grid* grid = p.Grid("F10Grid1");
        ShiftClickRow(grid, kDeleted);  // rows 1 to 100 selected, row 1 having been selected by the fill
        if (grid->Row() != 1 || grid->RowSel() != kDeleted) {
            state.SkipWithError("the rows were not selected");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        remove->click();
        QCoreApplication::processEvents();
        bench::RecordSeconds(kDeleteSamples, Seconds(start));

        state.PauseTiming();
        const bool deleted = p.lastMessage == QLatin1String("Deleted") && grid->Rows() == kMainDraws + 1 - kDeleted &&
                             p.mm.UkMainRs->RecordCount() == kMainDraws - kDeleted;
        // The draws go back into the file and the screen is shown again at its full size.
        if (!deleted || !PutBack(p.DrawPath(), putBack)) {
            state.SkipWithError("the delete did not take exactly the selected draws");
            return;
        }
        p.mm.UkMainRs->Requery();
        p.mm.UkMainListRs->Requery();
        p.ShowDrawList();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = bench::MedianSeconds(kDeleteSamples) * 1000;
}
BENCHMARK(BM_DeleteHundredSelectedDraws)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::Iterations(21));

const bool kRatioDeclared = (bench::DeclareRatio("draw_list_setup_vs_sqlite", kSetupSamples, kSqliteSamples), true);

}  // namespace
