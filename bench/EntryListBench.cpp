// The entry list, screen 13, on 20,000 entries over 50 users, the first user holding 2,000 of them spread through
// the whole table: the set-up (as the sub-option "View or Edit Entries" runs it), a switch of the draw type, and
// the delete of 100 selected rows, each clicked on the real screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "Ratios.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "kit/Widgets.h"
#include "store/DatabaseMaker.h"
#include "store/ModMain.h"
#include "store/Settings.h"

namespace {

const char* const kSetupSamples = "entry_list_setup";
const char* const kSwitchSamples = "entry_list_type_switch";
const char* const kDeleteSamples = "entry_list_delete_100";

constexpr int kEntries = 20000;
constexpr int kUsers = 50;
constexpr int kFirstUserEntries = 2000;
constexpr int kDeleted = 100;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QString Quoted(QString path) {
    return QLatin1Char('\'') + path.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The data folder, made once: an empty draw history, and the users with their entries, whose keys are then
// dealt out again so that every user's entries lie spread through the table. A copy of the user file is kept to
// put deleted entries back.
struct ListData {
    QTemporaryDir dir;
    QString user = dir.filePath(QLatin1String(store::UserFileName));
    QString pristine = dir.filePath(QStringLiteral("pristine.kdm"));
    bool made = false;

    ListData() {
        qputenv(store::DrawDbPasswordVariable, bench::BenchPassword.toUtf8());
        store::CreateDrawDatabase(dir.filePath(QLatin1String(store::DrawFileName)), bench::BenchPassword);
        store::CreateUserDatabase(user);
        std::vector<store::DemoUser> users{{QStringLiteral("Player 1"), 5000, kFirstUserEntries}};
        const int rest = kEntries - kFirstUserEntries, others = kUsers - 1;
        for (int i = 0; i < others; ++i)
            users.push_back(
                {QStringLiteral("Player %1").arg(i + 2), 1000, rest / others + (i < rest % others ? 1 : 0)});
        store::AddUsersWithEntries(user, users);
        // 20011 is a prime above the largest key, so the keys times 7919 modulo it are all different.
        const QString deal = QStringLiteral(
            "CREATE TEMP TABLE t AS SELECT * FROM entries; DELETE FROM entries; "
            "INSERT INTO entries SELECT row_number() OVER (ORDER BY (EntryId * 7919) % 20011), UserId, DrawType, "
            "Ball1, Ball2, Ball3, Ball4, Ball5, Ball6, DrawMonday, DrawTuesday, DrawWednesday, DrawThursday, "
            "DrawFriday, DrawSaturday, DrawSunday FROM t;");
        made = bench::RunQuiet(QStringLiteral("sqlite3"), {user, deal}) && QFile::copy(user, pristine);
    }

    // Puts back the entries deleted since the copy was made.
    bool PutBack() const {
        return bench::RunQuiet(QStringLiteral("sqlite3"),
                               {user, QStringLiteral("ATTACH %1 AS p; INSERT INTO entries SELECT * FROM p.entries "
                                                     "WHERE EntryId NOT IN (SELECT EntryId FROM entries);")
                                          .arg(Quoted(pristine))});
    }
};

ListData& Data() {
    static ListData data;
    return data;
}

// The program started on the data folder, with screen 13 shown as the user reaches it.
struct ListProgram {
    store::ModMain mm;
    std::unique_ptr<app::frmmain> window;
    QWidget* screen = nullptr;
    kit::Grid* grid = nullptr;
    QRadioButton* typemain = nullptr;
    QRadioButton* typethunder = nullptr;
    QPushButton* deleteButton = nullptr;

    ListProgram() {
        if (!Data().made) return;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(Data().dir.path());
        window = app::Main(mm);
        QDir::setCurrent(previous);
        if (!window) return;
        window->Button3_Click();
        window->Suboption3_Click();
        screen = window->Frame(13);
        grid = screen->findChild<kit::Grid*>(QStringLiteral("F13grid"));
        typemain = screen->findChild<QRadioButton*>(QStringLiteral("F13typemain"));
        typethunder = screen->findChild<QRadioButton*>(QStringLiteral("F13typethunder"));
        deleteButton = screen->findChild<QPushButton*>(QStringLiteral("F13delete"));
        QCoreApplication::processEvents();
    }
    bool Ready() const { return window && screen->isVisible() && grid && typemain && typethunder && deleteButton; }
    int ListedRows() const { return grid->isHidden() ? 0 : grid->Rows() - 1; }
};

// The first user's main entries: two of every three.
int FirstUserMainEntries() { return kFirstUserEntries - kFirstUserEntries / 3; }

void BM_EntryListSetup(benchmark::State& state) {
    ListProgram program;
    if (!program.Ready() || program.ListedRows() != FirstUserMainEntries()) {
        state.SkipWithError("the entry list did not open on the first user's main entries");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.window->Suboption3_Click();
        QCoreApplication::processEvents();  // the list is drawn
        bench::RecordSeconds(kSetupSamples, SecondsSince(start));
    }
    state.counters["rows"] = program.ListedRows();
    state.counters["median_ms"] = bench::MedianSeconds(kSetupSamples) * 1000;
}
BENCHMARK(BM_EntryListSetup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::Iterations(31));

void BM_EntryListTypeSwitch(benchmark::State& state) {
    ListProgram program;
    if (!program.Ready()) {
        state.SkipWithError("the entry list did not open");
        return;
    }
    bool thunderball = false;
    for (auto _ : state) {
        thunderball = !thunderball;
        QRadioButton* option = thunderball ? program.typethunder : program.typemain;
        const auto start = std::chrono::steady_clock::now();
        option->click();
        QCoreApplication::processEvents();
        bench::RecordSeconds(kSwitchSamples, SecondsSince(start));
        const int expected = thunderball ? kFirstUserEntries / 3 : FirstUserMainEntries();
        if (program.ListedRows() != expected) {
            state.SkipWithError("the switch did not list the first user's entries of the type");
            return;
        }
    }
    state.counters["median_ms"] = bench::MedianSeconds(kSwitchSamples) * 1000;
}
BENCHMARK(BM_EntryListTypeSwitch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::Iterations(40));

// A block of rows selected as the user selects it: a click on the first row, then Shift+Down to the last.
void SelectRows(kit::Grid* grid, int first, int count) {
    const QModelIndex cell = grid->model()->index(first - 1, 1);
    grid->scrollTo(cell);
    const QPointF at = grid->visualRect(cell).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &click);
    }
    for (int k = 1; k < count; ++k) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        QCoreApplication::sendEvent(grid, &down);
    }
}

void BM_EntryListDelete100Rows(benchmark::State& state) {
    ListProgram program;
    if (!program.Ready()) {
        state.SkipWithError("the entry list did not open");
        return;
    }
    kit::SetMessageAnswerer([](const kit::MessageRequest& r) {
        return r.buttons == kit::MsgButtons::YesNo ? kit::MsgAnswer::Yes : kit::MsgAnswer::Ok;
    });
    const int before = program.ListedRows();
    for (auto _ : state) {
        SelectRows(program.grid, 600, kDeleted);
        if (program.grid->Row() != 600 || program.grid->RowSel() != 600 + kDeleted - 1) {
            state.SkipWithError("the block of rows was not selected");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        program.deleteButton->click();
        QCoreApplication::processEvents();
        bench::RecordSeconds(kDeleteSamples, SecondsSince(start));

        state.PauseTiming();
        const bool deleted =
            program.ListedRows() == before - kDeleted && program.mm.EntriesRs->RecordCount() == kEntries - kDeleted;
        // The deleted entries back in the file, and the list as it was.
        const bool back = Data().PutBack();
        program.mm.EntriesRs->Requery();
        program.window->Suboption3_Click();
        state.ResumeTiming();
        if (!deleted || !back || program.ListedRows() != before) {
            state.SkipWithError("the delete did not remove exactly the 100 rows, or they were not put back");
            break;
        }
    }
    kit::SetMessageAnswerer({});
    state.counters["median_ms"] = bench::MedianSeconds(kDeleteSamples) * 1000;
}
BENCHMARK(BM_EntryListDelete100Rows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::Iterations(21));

}  // namespace
