#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <functional>

#include "store/FolderLock.h"
#include "support/Harness.h"

using namespace store;
using namespace testing_support;

namespace {

// What a file looks like on disk: the file itself (device, inode), its size and its last change.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    bool operator==(const FileState& o) const {
        return device == o.device && inode == o.inode && size == o.size && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileState StateOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(0, ::lstat(QFile::encodeName(path).constData(), &st)) << path.toStdString();
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

TEST(FolderLockTest, OneHolderAtATimeAndTheFileGoesWithTheLock) {
    TempCurrentDir dir;
    const QString file = dir.File("kadrimo.lock");
    FolderLock first;
    ASSERT_EQ(FolderLockResult::Taken, first.Take(dir.Path()));
    EXPECT_TRUE(first.IsTaken());
    EXPECT_EQ(file, first.Path());
    const FileState held = StateOf(file);

    // A second taker, in this process or another, finds it held and changes nothing.
    FolderLock second;
    QString why;
    EXPECT_EQ(FolderLockResult::Held, second.Take(dir.Path(), &why));
    EXPECT_FALSE(second.IsTaken());
    EXPECT_EQ(held, StateOf(file));
    second.Release();
    EXPECT_EQ(held, StateOf(file)) << "a taker that did not get the lock leaves the file alone";

    first.Release();
    EXPECT_FALSE(first.IsTaken());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(FolderLockResult::Taken, second.Take(dir.Path()));
    EXPECT_EQ(FolderLockResult::Held, first.Take(dir.Path()));
}

TEST(FolderLockTest, ALockFileThatNobodyHoldsIsTakenOver) {
    TempCurrentDir dir;
    const QString file = dir.File("kadrimo.lock");
    {
        QFile left(file);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    const FileState before = StateOf(file);
    FolderLock lock;
    ASSERT_EQ(FolderLockResult::Taken, lock.Take(dir.Path()));
    EXPECT_EQ(before, StateOf(file)) << "the lock is taken on the file that is there, unchanged";
}

TEST(FolderLockTest, AProgramStartedByTheHolderDoesNotGetTheLock) {
    TempCurrentDir dir;
    FolderLock lock;
    ASSERT_EQ(FolderLockResult::Taken, lock.Take(dir.Path()));
    // Started as the system starts a program, keeping every file that is not closed on exec.
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* args[] = {sleep, seconds, nullptr};
    pid_t child = 0;
    ASSERT_EQ(0, ::posix_spawnp(&child, "sleep", nullptr, nullptr, args, environ));
    // Its files are those of the program it runs once /proc shows its own name.
    for (int i = 0; i < 200 && !FileBytes(QStringLiteral("/proc/%1/comm").arg(child)).startsWith("sleep"); ++i)
        QThread::msleep(10);
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(child));
    const QFileInfoList files = fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_FALSE(files.isEmpty());
    for (const QFileInfo& fd : files)
        EXPECT_FALSE(fd.symLinkTarget().endsWith("/kadrimo.lock")) << "file " << fd.fileName().toStdString();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// A folder where the lock cannot be taken, and what must stay as it was.
struct BadFolder {
    const char* name;
    std::function<void(const TempCurrentDir&)> make;
    bool needsPermissions = false;  // the case relies on file permissions, which do not hold for root
};

TEST(FolderLockTest, AFolderWhereNoLockCanBeTakenFailsAndChangesNothing) {
    const BadFolder cases[] = {
        {"the lock file is a folder", [](const TempCurrentDir& d) { QDir(d.Path()).mkdir("kadrimo.lock"); }},
        {"the lock file is a symbolic link to a file elsewhere",
         [](const TempCurrentDir& d) { QFile::link(d.File("elsewhere/target"), d.File("kadrimo.lock")); }},
        {"the lock file is a FIFO",
         [](const TempCurrentDir& d) { ::mkfifo(QFile::encodeName(d.File("kadrimo.lock")).constData(), 0600); }},
        {"a folder the program may not write in",
         [](const TempCurrentDir& d) { QFile::setPermissions(d.Path(), QFile::ReadOwner | QFile::ExeOwner); }, true},
    };
    for (const BadFolder& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && ::geteuid() == 0) continue;
        TempCurrentDir dir;
        QDir(dir.Path()).mkdir("elsewhere");
        c.make(dir);
        const QStringList before = QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        FolderLock lock;
        QString why;
        EXPECT_EQ(FolderLockResult::Failed, lock.Take(dir.Path(), &why));
        EXPECT_FALSE(lock.IsTaken());
        EXPECT_TRUE(why.contains(dir.File("kadrimo.lock"))) << why.toStdString();
        lock.Release();
        EXPECT_EQ(before, QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System));
        EXPECT_TRUE(
            QDir(dir.File("elsewhere")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            << "a link is not followed";
        QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A folder that is not there has no lock file to take.
    TempCurrentDir dir;
    FolderLock lock;
    EXPECT_EQ(FolderLockResult::Failed, lock.Take(dir.File("missing")));
    EXPECT_FALSE(QFile::exists(dir.File("missing")));
}

}  // namespace
