/*
 * Builds the large draw and user databases for the benchmarks and sets how long they run. The
 * first request for the folder or a path makes both files in a temporary directory; later ones
 * give the same place, so the benchmarks share one set of data. The directory goes when the
 * program exits. In the short run, iteration counts and least times shrink to a minimum.
 */
#include "BenchSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <string_view>

#include "store/DatabaseMaker.h"
#include "store/ModMain.h"
#include "store/Settings.h"

namespace bench {

bool ShortRun() {
    const char* value = std::getenv("KADRIMO_BENCH_SHORT");
    return value && std::string_view(value) == "1";
}

int Iterations(int n) { return ShortRun() ? 1 : n; }

double MinTime(double seconds) { return ShortRun() ? 1e-9 : seconds; }

QString LargeDataFolder() {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        // The same password is passed to both draw calls below.
        qputenv(store::DrawDbPasswordVariable, BenchPassword.toUtf8());
        const QString draw = dir.filePath(QLatin1String(store::DrawFileName));
        const QString user = dir.filePath(QLatin1String(store::UserFileName));
        store::CreateDrawDatabase(draw, BenchPassword);
        store::CreateUserDatabase(user);
        store::AddDrawHistory(draw, BenchPassword, store::DrawCounts{32000, 30000});
        std::vector<store::DemoUser> users;
        for (int i = 1; i <= LargeUsers; ++i)
            users.push_back({QStringLiteral("Player %1").arg(i), 1000, LargeEntriesPerUser});
        store::AddUsersWithEntries(user, users);
        made = true;
    }
    return dir.path();
}

QString LargeDrawPath() { return QDir(LargeDataFolder()).filePath(QLatin1String(store::DrawFileName)); }
QString LargeUserPath() { return QDir(LargeDataFolder()).filePath(QLatin1String(store::UserFileName)); }

bool RunQuiet(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, arguments);
    // Waits without a time limit; a failed start, a crash or a nonzero exit code gives false.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace bench
