// "Check Now" on the Check Entries screen for "All Users" and "Both" at ten times a real history: 20,000
// entries over 50 users, 32,000 main and 30,000 Thunderball draws, clicked on the real screen. Beside it, the
// same match counts computed by one query of the sqlite3 command on the same files.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "Ratios.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "kit/ReportBox.h"
#include "kit/Widgets.h"
#include "store/DatabaseMaker.h"
#include "store/Settings.h"

namespace {

const char* const kCheckSamples = "check_all_users_both";
const char* const kSqliteSamples = "sqlite_match_counts";

QString UserName(int id) { return QStringLiteral("Player %1").arg(id); }

// The data folder, made once for the run.
struct CheckData {
    QString drawPath = bench::LargeDrawPath();
    QString userPath = bench::LargeUserPath();
    QString folder = bench::LargeDataFolder();
};

CheckData& Data() {
    static CheckData data;
    return data;
}

// The program started on the data folder, with screen 12 shown as the user reaches it.
struct CheckProgram {
    store::ModMain mm;
    std::unique_ptr<app::frmmain> window;
    QPushButton* check = nullptr;
    kit::ReportBox* report = nullptr;
    bool allUsersBoth = false;

    CheckProgram() {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(Data().folder);
        window = app::Main(mm);
        QDir::setCurrent(previous);
        if (!window) return;
        window->Button3_Click();
        window->Suboption4_Click();
        QWidget* screen = window->Frame(12);
        check = screen->findChild<QPushButton*>(QStringLiteral("F12check"));
        report = screen->findChild<kit::ReportBox*>(QStringLiteral("F12text"));
        auto* user = screen->findChild<QComboBox*>(QStringLiteral("F12user"));
        auto* both = screen->findChild<QRadioButton*>(QStringLiteral("F12typeb"));
        auto* latest = screen->findChild<QRadioButton*>(QStringLiteral("F12datelatest"));
        allUsersBoth = screen->isVisible() && user && user->currentText() == QLatin1String("All Users") && both &&
                       both->isChecked() && latest && latest->isChecked();
        QCoreApplication::processEvents();
    }
};

// One query computing, for every user in table order, the match counts of the entries that play on the day of
// the latest draw of each kind: user, kind, matches, bonus or thunderball held, entry.
QString MatchCountQuery() {
    auto pairs = [](int n) {
        QStringList terms;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) terms << QStringLiteral("(e.Ball%1 = w.b%2)").arg(i).arg(j);
        return terms.join(QStringLiteral(" + "));
    };
    auto drawColumns = [](int n, const char* extra) {
        QStringList cols{QStringLiteral("Date")};
        for (int j = 1; j <= n; ++j) cols << QStringLiteral("CAST(Ball%1 AS REAL) AS b%1").arg(j);
        cols << QStringLiteral("CAST(%1 AS REAL) AS x").arg(QLatin1String(extra));
        return cols.join(QStringLiteral(", "));
    };
    const QString playsOnTheDay = QStringLiteral(
        "CASE CAST(strftime('%w', w.Date) AS INTEGER) WHEN 0 THEN e.DrawSunday WHEN 1 THEN e.DrawMonday "
        "WHEN 2 THEN e.DrawTuesday WHEN 3 THEN e.DrawWednesday WHEN 4 THEN e.DrawThursday WHEN 5 THEN e.DrawFriday "
        "ELSE e.DrawSaturday END = 1");
    QStringList anyBall;
    for (int i = 1; i <= 6; ++i) anyBall << QStringLiteral("e.Ball%1 = w.x").arg(i);
    QString draw = Data().drawPath;
    draw.replace(QLatin1Char('\''), QLatin1String("''"));
    return QStringLiteral("ATTACH '%1' AS d;"
                          "SELECT e.UserId, 1, %2, (%3), e.EntryId FROM entries e, "
                          "(SELECT %4 FROM d.ukmainlist LIMIT 1) w WHERE e.DrawType = 1 AND %5 "
                          "UNION ALL "
                          "SELECT e.UserId, 2, %6, (e.Ball6 = w.x), e.EntryId FROM entries e, "
                          "(SELECT %7 FROM d.ukthunderlist LIMIT 1) w WHERE e.DrawType = 2 AND %5 "
                          "ORDER BY 1, 2, 5;")
        .arg(draw, pairs(6), anyBall.join(QStringLiteral(" OR ")), drawColumns(6, "Bonus"), playsOnTheDay, pairs(5),
             drawColumns(5, "Thunderball"));
}

QStringList RunSqlite(bool* ok) {
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {Data().userPath, MatchCountQuery()});
    *ok = sqlite.waitForFinished(60000) && sqlite.exitStatus() == QProcess::NormalExit && sqlite.exitCode() == 0;
    return QString::fromUtf8(sqlite.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The entry lines of a report as "user|kind|matches|held", to hold against the query's rows.
QStringList ReportCounts(const QString& report) {
    static const QRegularExpression entry(QStringLiteral("^    *\\d+> +(\\d+) main balls?( \\+ \\w+)?\\. "));
    QStringList counts;
    QString user;
    int kind = 0;
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("User: ")))
            user = line.mid(6);
        else if (line.startsWith(QLatin1String("  Draw type: Main")))
            kind = 1;
        else if (line.startsWith(QLatin1String("  Draw type: Thunderball")))
            kind = 2;
        else if (const auto m = entry.match(line); m.hasMatch())
            counts << QStringLiteral("%1|%2|%3|%4").arg(user).arg(kind).arg(m.captured(1)).arg(m.hasCaptured(2));
    }
    return counts;
}

QStringList SqliteCounts(const QStringList& rows) {
    QStringList counts;
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char('|'));
        if (f.size() < 4) continue;
        counts << QStringLiteral("%1|%2|%3|%4").arg(UserName(f[0].toInt()), f[1], f[2]).arg(f[3] == QLatin1String("1"));
    }
    return counts;
}

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_CheckNowAllUsersBoth(benchmark::State& state) {
    CheckProgram program;
    if (!program.window || !program.check || !program.report || !program.allUsersBoth) {
        state.SkipWithError("the Check Entries screen did not open with All Users, Both and Latest Draw");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.check->click();
        QCoreApplication::processEvents();  // the report is drawn
        bench::RecordSeconds(kCheckSamples, Seconds(start));
    }
    const QString report = program.report->Text();
    bool ok = false;
    const QStringList rows = RunSqlite(&ok);
    const QStringList counts = ReportCounts(report);
    if (!ok || counts != SqliteCounts(rows)) {
        state.SkipWithError("the report and the query do not give the same match counts");
        return;
    }
    // For the record: the box lays out the start of the report at once and the rest a step at a time while
    // the program waits for the user; this is the time until the whole report is laid out.
    std::vector<double> whole;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        program.check->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(program.report->document()->size());
        whole.push_back(Seconds(start));
    }
    std::sort(whole.begin(), whole.end());
    state.counters["laid_out_whole_ms"] = whole[whole.size() / 2] * 1000;
    state.counters["entry_lines"] = double(counts.size());
    state.counters["median_ms"] = bench::MedianSeconds(kCheckSamples) * 1000;
}
// A fixed number of clicks, so that the program is started once.
BENCHMARK(BM_CheckNowAllUsersBoth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::Iterations(21));

void BM_SqliteCommandMatchCounts(benchmark::State& state) {
    Data();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = false;
        const QStringList rows = RunSqlite(&ok);
        bench::RecordSeconds(kSqliteSamples, Seconds(start));
        if (!ok || rows.isEmpty()) {
            state.SkipWithError("the sqlite3 command failed");
            return;
        }
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["median_ms"] = bench::MedianSeconds(kSqliteSamples) * 1000;
}
BENCHMARK(BM_SqliteCommandMatchCounts)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(bench::MinTime(3.0));

const bool kRatioDeclared = (bench::DeclareRatio("check_vs_sqlite", kCheckSamples, kSqliteSamples), true);

}  // namespace
