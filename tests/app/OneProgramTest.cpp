// Only one program works on a data folder at a time: two real program processes on one folder, a killed
// program's lock taken over by the next start, and the lock held through the whole-file work.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <map>

#include "app/frmadvanced.h"
#include "app/frmmain.h"
#include "store/FolderLock.h"
#include "store/Recordset.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

const QString kAlreadyOpen = QStringLiteral("Kadrimo 3 is already open on the database files in this folder.\r\n"
                                            "Only one Kadrimo 3 can work on them at a time.");

// The program in a process of its own, its message boxes written on its output.
class ProgramProcess {
public:
    struct Message {
        kit::MsgIcon icon;
        kit::MsgButtons buttons;
        QString title, text;
    };

    explicit ProgramProcess(const QString& folder) {
        mProcess.setWorkingDirectory(folder);
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.start(QStringLiteral(KADRIMO_PROGRAM_CHILD), {});
        EXPECT_TRUE(mProcess.waitForStarted(10000));
    }
    ~ProgramProcess() {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(10000);
        }
    }

    // Waits for a line of output that starts with start, and gives it; empty when the program ended first or
    // nothing came for a minute.
    QByteArray WaitFor(const QByteArray& start) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            for (; mRead < mLines.size(); ++mRead)
                if (mLines[mRead].startsWith(start)) return mLines[mRead++];
            if (mProcess.state() == QProcess::NotRunning || waited.hasExpired(60000)) return {};
            mProcess.waitForReadyRead(1000);
            ReadOutput();
        }
    }
    void Send(const QByteArray& command) { mProcess.write(command + '\n'); }
    // The end of the input, which ends a program that is open.
    void CloseInput() { mProcess.closeWriteChannel(); }
    // Waits for the end; true when the program ended of itself.
    bool WaitForEnd() {
        const bool ended = mProcess.waitForFinished(60000);
        ReadOutput();
        return ended && mProcess.exitStatus() == QProcess::NormalExit;
    }
    int ExitCode() const { return mProcess.exitCode(); }
    void Kill() {
        ::kill(pid_t(mProcess.processId()), SIGKILL);
        mProcess.waitForFinished(10000);
        ReadOutput();
    }
    bool Said(const QByteArray& line) const { return mLines.contains(line); }
    std::vector<Message> Messages() const {
        std::vector<Message> messages;
        for (const QByteArray& line : mLines) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 5 || words[0] != "message") continue;
            messages.push_back({kit::MsgIcon(words[1].toInt()), kit::MsgButtons(words[2].toInt()),
                                QString::fromUtf8(QByteArray::fromPercentEncoding(words[3])),
                                QString::fromUtf8(QByteArray::fromPercentEncoding(words[4]))});
        }
        return messages;
    }
    QString Output() const { return QString::fromUtf8(mLines.join('\n')); }

private:
    void ReadOutput() {
        mPartial += mProcess.readAllStandardOutput();
        for (qsizetype end; (end = mPartial.indexOf('\n')) >= 0;) {
            mLines << mPartial.left(end);
            mPartial.remove(0, end + 1);
        }
    }

    QProcess mProcess;
    QByteArray mPartial;
    QList<QByteArray> mLines;
    qsizetype mRead = 0;
};

// Everything of a file that a write changes: its bytes, which file it is, its size and its times.
struct FileState {
    QByteArray bytes;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const FileState& o) const {
        return bytes == o.bytes && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileState StateOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {
        S_ISREG(st.st_mode) ? FileBytes(path) : QByteArray(), st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The folder itself and every file in it.
std::map<QString, FileState> FolderState(const QString& folder) {
    std::map<QString, FileState> state{{QStringLiteral("."), StateOf(folder)}};
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        state[name] = StateOf(folder + QLatin1Char('/') + name);
    return state;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void ExpectSound(const QString& path) {
    EXPECT_EQ((std::vector<QStringList>{{"ok"}}), Query(path, "PRAGMA integrity_check")) << path.toStdString();
    EXPECT_EQ((std::vector<QStringList>{{"0"}}), Query(path, "PRAGMA freelist_count"))
        << path.toStdString() << " is compacted";
}

TEST(OneProgramTest, ASecondProgramOnTheFolderSaysSoWritesNothingAndTheFirstGoesOn) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
    const QString draw = dir.File("drawdata.kdm"), user = dir.File("userdata.kdm");
    const auto entries = Query(user, "SELECT * FROM entries ORDER BY EntryId");

    ProgramProcess first(dir.Path());
    ASSERT_EQ("ready", first.WaitFor("ready")) << first.Output().toStdString();
    EXPECT_TRUE(QFile::exists(dir.File("kadrimo.lock")));
    const auto before = FolderState(dir.Path());

    ProgramProcess second(dir.Path());
    second.CloseInput();  // were it to open, it would end at once, as a user ends a window opened twice
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_EQ(1, second.ExitCode());
    EXPECT_FALSE(second.Said("ready")) << "no main window";
    const auto messages = second.Messages();
    EXPECT_EQ(1u, messages.size()) << second.Output().toStdString();
    for (const ProgramProcess::Message& m : messages) {
        EXPECT_EQ(kAlreadyOpen.toStdString(), m.text.toStdString());
        EXPECT_EQ("Kadrimo 3", m.title);
        EXPECT_EQ(kit::MsgButtons::Ok, m.buttons);
        EXPECT_EQ(kit::MsgIcon::Information, m.icon);
    }
    EXPECT_TRUE(before == FolderState(dir.Path())) << "the second program changed the folder";

    // The first goes on as if nothing had happened: it stores a draw and ends with the compaction.
    first.Send("draw");
    const QByteArray stored = first.WaitFor("draw ");
    ASSERT_TRUE(stored.startsWith("draw stored ")) << first.Output().toStdString();
    const QString key = QString::fromLatin1(stored.mid(12));
    first.Send("exit");
    ASSERT_TRUE(first.WaitForEnd());
    EXPECT_EQ(0, first.ExitCode());
    EXPECT_TRUE(first.Messages().empty()) << first.Output().toStdString();

    EXPECT_EQ((QStringList{"drawdata.kdm", "userdata.kdm"}), FilesIn(dir.Path())) << "no copy and no lock is left";
    EXPECT_NE(before.at("drawdata.kdm").inode, StateOf(draw).inode) << "the compacted copy took its place";
    ExpectSound(draw);
    ExpectSound(user);
    EXPECT_EQ((std::vector<QStringList>{{"2031-01-04", "Sat", "3", "11", "19", "27", "35", "43", "49", "MERLIN", "4"}}),
              Query(draw, "SELECT Date, Day, Ball1, Ball2, Ball3, Ball4, Ball5, Ball6, Bonus, Machine, BallSet "
                          "FROM ukmain WHERE DrawId = " +
                              key));
    EXPECT_EQ(entries, Query(user, "SELECT * FROM entries ORDER BY EntryId"));

    // And the next start opens both files and shows the draw first.
    ScriptedMessages none;
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    program.Mm().UkMainListRs->MoveFirst();
    EXPECT_EQ(key.toLongLong(), program.Mm().UkMainListRs->Fields(0).toLongLong());
}

TEST(OneProgramTest, TheLockOfAKilledProgramIsTakenOverByTheNextStart) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
    // Killed once it is open, and at moments of its start (before, while or after it takes the lock).
    for (int killAfterMs : {-1, 0, 20, 60, 150}) {
        SCOPED_TRACE(killAfterMs < 0 ? std::string("killed once open")
                                     : "killed after " + std::to_string(killAfterMs) + " ms");
        {
            ProgramProcess killed(dir.Path());
            if (killAfterMs < 0) {
                ASSERT_EQ("ready", killed.WaitFor("ready")) << killed.Output().toStdString();
                EXPECT_TRUE(QFile::exists(dir.File("kadrimo.lock"))) << "the kill leaves the lock file behind";
            } else {
                QThread::msleep(ulong(killAfterMs));
            }
            killed.Kill();
            EXPECT_TRUE(killed.Messages().empty()) << killed.Output().toStdString();
        }
        ProgramProcess next(dir.Path());
        ASSERT_EQ("ready", next.WaitFor("ready")) << next.Output().toStdString();
        next.Send("exit");
        ASSERT_TRUE(next.WaitForEnd());
        EXPECT_EQ(0, next.ExitCode());
        EXPECT_TRUE(next.Messages().empty()) << next.Output().toStdString();
        EXPECT_EQ((QStringList{"drawdata.kdm", "userdata.kdm"}), FilesIn(dir.Path()));
    }
}

TEST(OneProgramTest, TheLockIsHeldThroughBackupAndImportAndUntilTheCompactionAtTheEndIsDone) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
    ASSERT_TRUE(QDir(dir.Path()).mkdir("elsewhere"));
    const QString backup = dir.File("elsewhere/drawdata.kdm");
    auto lockIsHeld = [&]() {
        store::FolderLock probe;
        return probe.Take(dir.Path()) == store::FolderLockResult::Held;
    };
    {
        ScriptedMessages messages;
        messages.Expect("A copy of the draw record database has been stored.")
            .Expect("The draw record database has been replaced.");
        ScriptedFiles files;
        files.Choose(backup).Choose(backup);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        EXPECT_TRUE(lockIsHeld());
        const FileState lock = StateOf(dir.File("kadrimo.lock"));
        InAdvancedOptions(program, [&](app::frmadvanced& d) {
            ClickOn(d.exportdraw);
            EXPECT_TRUE(lockIsHeld()) << "after a backup";
            ClickOn(d.importdraw);
            EXPECT_TRUE(lockIsHeld()) << "after an import";
        });
        EXPECT_TRUE(lock == StateOf(dir.File("kadrimo.lock"))) << "the same lock all along";
        program.Window()->close();
        EXPECT_TRUE(program.Ended());
        EXPECT_TRUE(lockIsHeld()) << "the compaction at the end is done under the lock";
    }
    // The program is gone, and so is its lock.
    EXPECT_FALSE(QFile::exists(dir.File("kadrimo.lock")));
    EXPECT_FALSE(lockIsHeld());
}

TEST(OneProgramTest, TheProgramDoesNotStartOnAFolderTheDatabaseToolHolds) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    store::FolderLock tool;  // the lock kadrimo-makedb holds while it makes the files
    ASSERT_EQ(store::FolderLockResult::Taken, tool.Take(dir.Path()));
    const auto before = FolderState(dir.Path());
    {
        ScriptedMessages messages;
        messages.Expect(kAlreadyOpen);
        RunningProgram program;
        EXPECT_FALSE(program.Start());
        EXPECT_TRUE(program.Ended());
        EXPECT_EQ(1, program.ExitCode());
    }
    EXPECT_TRUE(before == FolderState(dir.Path()));
    EXPECT_TRUE(tool.IsTaken());
}

}  // namespace
