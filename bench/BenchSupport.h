#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// The password the benchmark's database files are made with; LargeDataFolder makes it the setting.
inline const QString BenchPassword = QStringLiteral("bench-draw-password");

// A data folder with a draw history ten times the real one (32,000 main and 30,000 Thunderball draws) and
// 20,000 entries over 50 users ("Player 1" to "Player 50", 400 entries each), made once per run.
QString LargeDataFolder();
QString LargeDrawPath();
QString LargeUserPath();
inline constexpr int LargeUsers = 50;
inline constexpr int LargeEntriesPerUser = 400;

// The short run (the environment variable KADRIMO_BENCH_SHORT set to 1): every benchmark runs once, to show
// that each still runs through and that the program ends cleanly; its timings and ratios mean nothing then.
bool ShortRun();
// The iterations of a benchmark: n, or 1 in the short run.
int Iterations(int n);
// The least time of a benchmark that repeats until it has run that long: seconds, or in the short run so
// little that one iteration is enough.
double MinTime(double seconds);

// Runs a program with arguments, its output thrown away; false when it failed.
bool RunQuiet(const QString& program, const QStringList& arguments);

}  // namespace bench
