#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// The password the benchmark's database files are made with.
inline const QString BenchPassword = QStringLiteral("bench-draw-password");

// A data folder with a draw history ten times the real one (32,000 main and 30,000 Thunderball draws) and
// 20,000 entries over 50 users, made once per run of the program.
QString LargeDataFolder();

// Records that NAME's ratio is the time of the benchmark numerator over that of denominator; the program
// prints "ratio NAME VALUE" for it at the end.
void RegisterRatio(const QString& name, const QString& numerator, const QString& denominator);

// Runs a program with arguments, its output thrown away; false when it failed.
bool RunQuiet(const QString& program, const QStringList& arguments);

}  // namespace bench
