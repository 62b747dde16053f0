// The whole-file work (compaction, backup, import) killed with SIGKILL at many points: after each kill the
// program must start (taking over the lock of the folder that the killed work held), open both live files and
// show every row that was committed before the kill.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <map>
#include <random>
#include <set>

#include "app/frmmain.h"
#include "store/Recordset.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

struct Kill {
    const char* mode;
    int atStep;   // the injected step at which the child kills itself, or 0
    int afterMs;  // otherwise the delay after which it is killed
};

struct Outcome {
    std::set<qint64> draws, entries;  // rows reported as committed before the kill
    QString lastStep;                 // the step the work was in when it was killed
    bool killed = false;
};

Outcome RunChild(const QString& folder, const Kill& kill) {
    QProcess child;
    QStringList args{QString::fromLatin1(kill.mode), folder};
    if (kill.atStep > 0) args << QString::number(kill.atStep);
    child.start(QStringLiteral(KADRIMO_FILEWORK_CHILD), args);
    EXPECT_TRUE(child.waitForStarted(5000));
    QByteArray out;
    while (!out.contains("ready\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(2000);
        out += child.readAllStandardOutput();
    }
    if (kill.atStep == 0) {
        QThread::usleep(ulong(kill.afterMs) * 1000);
        ::kill(pid_t(child.processId()), SIGKILL);
    }
    EXPECT_TRUE(child.waitForFinished(20000));
    out += child.readAllStandardOutput();

    Outcome o;
    o.killed = child.exitStatus() == QProcess::CrashExit;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() >= 2 && words[0] == "draw") o.draws.insert(words[1].toLongLong());
        if (words.size() >= 2 && words[0] == "entry") o.entries.insert(words[1].toLongLong());
        if (words.size() >= 3 && words[0] == "step") o.lastStep = QString::fromUtf8(line.mid(line.indexOf(' ', 5) + 1));
        if (words[0] == "error") ADD_FAILURE() << line.toStdString();
    }
    return o;
}

std::set<qint64> Keys(store::Recordset& rs) {
    std::set<qint64> keys;
    if (rs.IsEmpty()) return keys;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) keys.insert(rs.Fields(0).toLongLong());
    return keys;
}

TEST(FileFaultTest, WorkKilledAtAnyPointLosesNoCommittedRow) {
    TempCurrentDir templ;
    MakeDataFolder(templ.Path(), {.history = true, .demoUsers = true});

    std::vector<Kill> kills;
    // Killed at every step of two rounds of each kind of work...
    for (int step = 1; step <= 18; ++step) kills.push_back({"compact", step, 0});
    for (int step = 1; step <= 26; ++step) kills.push_back({"backup", step, 0});
    for (int step = 1; step <= 14; ++step) kills.push_back({"import", step, 0});
    // ... and at random moments, mostly in the middle of a step (a copy, a compaction, a write of a row).
    std::mt19937 random(20151007);
    for (const char* mode : {"compact", "backup", "import"})
        for (int i = 0; i < 16; ++i) kills.push_back({mode, 0, int(random() % 120)});

    QElapsedTimer clock;
    clock.start();
    int runs = 0, killed = 0, rowsLost = 0;
    std::map<QString, int> killedIn;
    for (const Kill& kill : kills) {
        SCOPED_TRACE(testing::Message() << kill.mode << " step " << kill.atStep << " after " << kill.afterMs << " ms");
        TempCurrentDir dir;
        for (const char* name : {"drawdata.kdm", "userdata.kdm"})
            ASSERT_TRUE(QFile::copy(templ.File(name), dir.File(name)));

        const Outcome o = RunChild(dir.Path(), kill);
        ++runs;
        killed += o.killed;
        EXPECT_TRUE(o.killed) << "the work ended before it was killed";
        ++killedIn[o.lastStep.isEmpty() ? QStringLiteral("(before the first step)") : o.lastStep];
        EXPECT_TRUE(QFile::exists(dir.File("kadrimo.lock"))) << "the killed work held the lock of the folder";

        {
            ScriptedMessages messages;  // the database message would fail here
            RunningProgram program;
            ASSERT_TRUE(program.Start()) << "the program does not start after the kill";
            const std::set<qint64> draws = Keys(*program.Mm().UkMainRs);
            const std::set<qint64> entries = Keys(*program.Mm().EntriesRs);
            for (qint64 id : o.draws) rowsLost += !draws.count(id);
            for (qint64 id : o.entries) rowsLost += !entries.count(id);
            EXPECT_GT(program.Mm().UkMainListRs->RecordCount(), 2000);
            // The next end of the program clears whatever the kill left behind.
            program.Window()->close();
            EXPECT_TRUE(program.Ended());
        }
        for (const char* copy : {"drawdata.tp1", "drawdata.tp2", "userdata.tp1", "userdata.tp2", "kadrimo.lock"})
            EXPECT_FALSE(QFile::exists(dir.File(copy))) << copy;
    }

    std::printf("[ figures  ] whole-file work killed: %d runs (%d killed in the work), rows lost: %d, %.1f s\n", runs,
                killed, rowsLost, clock.elapsed() / 1000.0);
    for (const auto& [step, count] : killedIn)
        std::printf("[ figures  ]   killed after \"%s\" began: %d\n", step.toUtf8().constData(), count);
    EXPECT_GE(runs, 100);
    EXPECT_EQ(0, rowsLost);
}

}  // namespace
