#include "store/DatabaseFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <vector>

#include "store/Database.h"
#include "store/ModMain.h"
#include "store/Recordset.h"

namespace store {
namespace {

// The compaction copies beside each live file.
const QString kDrawCopy1 = QStringLiteral("/drawdata.tp1");
const QString kDrawCopy2 = QStringLiteral("/drawdata.tp2");
const QString kUserCopy1 = QStringLiteral("/userdata.tp1");
const QString kUserCopy2 = QStringLiteral("/userdata.tp2");

// The files SQLite may keep beside a database file while it is open.
const char* const kSidecars[] = {"-journal", "-wal", "-shm"};

constexpr int kBusyTimeoutMs = 2000;
constexpr mode_t kDefaultMode = 0644;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

void Step(const StepObserver& observe, const char* step) {
    if (observe) observe(step);
}

// A file descriptor that is closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : mFd(fd) {}
    ~Fd() {
        if (mFd >= 0) ::close(mFd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return mFd; }
    // Closes now and reports whether everything written reached the file.
    bool Close() {
        const int fd = mFd;
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

// Which end of a copy failed: reading the source or writing the copy.
struct CopyError {
    bool source;
    QString why;
};

// Removes the file (or symbolic link) at path if there is one. Throws when something else stands there or it
// cannot be removed.
void RemoveIfThere(const QString& path) {
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0) {
        if (errno == ENOENT) return;
        throw StoreError(QStringLiteral("%1 cannot be examined: %2").arg(path, SystemError()));
    }
    if (S_ISDIR(st.st_mode)) throw StoreError(QStringLiteral("%1 is a folder, not a copy of a database.").arg(path));
    if (::unlink(Native(path).constData()) != 0 && errno != ENOENT)
        throw StoreError(QStringLiteral("%1 cannot be removed: %2").arg(path, SystemError()));
}

// Removes a copy of a database file and whatever SQLite kept beside it.
void RemoveCopy(const QString& path) {
    RemoveIfThere(path);
    for (const char* sidecar : kSidecars) RemoveIfThere(path + QLatin1String(sidecar));
}

// The same after a failure: the failure being reported matters more than a copy that would not go.
void DiscardCopy(const QString& path) noexcept {
    try {
        RemoveCopy(path);
    } catch (const StoreError&) {
    }
}

// The permission bits of the file at path, or fallback when there is no such file.
mode_t ModeOf(const QString& path, mode_t fallback) {
    struct stat st {};
    return ::stat(Native(path).constData(), &st) == 0 ? (st.st_mode & 07777) : fallback;
}

// Makes the file or folder at path reach the disk.
void SyncPath(const QString& path) {
    Fd fd(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        throw StoreError(QStringLiteral("%1 could not be written to the disk: %2").arg(path, SystemError()));
}

// Renames from over to, then makes the folder's new entry reach the disk. The rename is the moment the file
// at to changes, all at once; once it has happened the work is done, so a folder that refuses to be synced
// afterwards no longer counts as a failure.
void RenameOver(const QString& from, const QString& to) {
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        throw StoreError(QStringLiteral("%1 could not be put in place of %2: %3").arg(from, to, SystemError()));
    try {
        SyncPath(QFileInfo(to).absolutePath());
    } catch (const StoreError&) {
    }
}

// Opens source for reading; only a regular file will do (a folder, a pipe or a device is refused without
// waiting on it).
int OpenSource(const QString& source) {
    const int fd = ::open(Native(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw CopyError{true, QStringLiteral("%1 cannot be read: %2").arg(source, SystemError())};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw CopyError{true, QStringLiteral("%1 is not a file.").arg(source)};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Copies everything from in to out; then out gets mode and, when durable, reaches the disk.
void CopyData(int in, int out, mode_t mode, bool durable, const QString& source, const QString& destination) {
    std::vector<char> buffer(size_t(1) << 16);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw CopyError{true, QStringLiteral("%1 cannot be read: %2").arg(source, SystemError())};
        }
        if (got == 0) break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                throw CopyError{false, QStringLiteral("%1 cannot be written: %2").arg(destination, SystemError())};
            }
            done += put;
        }
    }
    if (::fchmod(out, mode) != 0 || (durable && ::fsync(out) != 0))
        throw CopyError{false, QStringLiteral("%1 cannot be written: %2").arg(destination, SystemError())};
}

// Copies the regular file source to the new file destination (which must not exist yet). A copy that fails
// leaves no destination behind.
void CopyToNewFile(const QString& source, const QString& destination, mode_t mode, bool durable) {
    Fd in(OpenSource(source));
    Fd out(::open(Native(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.Get() < 0)
        throw CopyError{false, QStringLiteral("%1 cannot be made: %2").arg(destination, SystemError())};
    try {
        CopyData(in.Get(), out.Get(), mode, durable, source, destination);
        if (!out.Close())
            throw CopyError{false, QStringLiteral("%1 cannot be written: %2").arg(destination, SystemError())};
    } catch (const CopyError&) {
        ::unlink(Native(destination).constData());
        throw;
    }
}

// A connection holding a shared lock on a database file: while it lives no other connection writes to the
// file. Opening it for writing lets SQLite first roll back a transaction that a stopped program left half done,
// and a write-ahead log is folded into the file, so the file on its own holds the whole database.
class SharedLock {
public:
    explicit SharedLock(const QString& path) {
        if (sqlite3_open_v2(Native(path).constData(), &mDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Fail(path);
        sqlite3_busy_timeout(mDb, kBusyTimeoutMs);
        if (sqlite3_exec(mDb, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(mDb, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail(path);
    }
    ~SharedLock() {
        sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(mDb);
    }
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;

private:
    [[noreturn]] void Fail(const QString& path) {
        const QString why = mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QStringLiteral("out of memory");
        sqlite3_close_v2(mDb);
        throw StoreError(QStringLiteral("The database file %1 could not be locked: %2").arg(path, why));
    }
    sqlite3* mDb = nullptr;
};

// Throws StoreError unless the file at path opens as a database of that kind, as OpenDatabases will open it:
// SQLite, its password for the draw database, a sound file, every table and query with its columns by
// position, and every row loadable.
void CheckDatabaseFile(const QString& path, DatabaseKind kind, const QString& connect) {
    auto db = Database::Open(path, connect);
    db->CheckIntegrity();
    db->CheckKind(kind);
    for (const RelationDef* def : schema::RelationsOf(kind)) db->OpenRecordset(QString::fromLatin1(def->name));
}

// The path a backup is written at: target itself, or the file a symbolic link there points to.
QString ResolvedTarget(const QString& target) {
    QString path = QFileInfo(target).absoluteFilePath();
    for (int i = 0; i < 40 && QFileInfo(path).isSymLink(); ++i) path = QFileInfo(path).symLinkTarget();
    return path;
}

// The canonical spelling of a path whose file need not exist: symbolic links followed, its folder canonical.
QString CanonicalSpelling(const QString& path) {
    const QString resolved = ResolvedTarget(path);
    const QFileInfo info(resolved);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(resolved) : QDir(folder).filePath(info.fileName());
}

}  // namespace

DatabaseFile DrawFile(const ModMain& mm) {
    return {DatabaseKind::Draw, mm.DrawDataPath, mm.DrawConnect, mm.AppDir + kDrawCopy1, mm.AppDir + kDrawCopy2};
}

DatabaseFile UserFile(const ModMain& mm) {
    return {DatabaseKind::User, mm.UserDataPath, QString(), mm.AppDir + kUserCopy1, mm.AppDir + kUserCopy2};
}

void CompactFile(const DatabaseFile& file, const StepObserver& observe) {
    Step(observe, "remove leftover copies");
    RemoveCopy(file.tp1);
    RemoveCopy(file.tp2);
    const mode_t mode = ModeOf(file.path, kDefaultMode);
    try {
        {
            Step(observe, "lock the live file");
            SharedLock lock(file.path);
            Step(observe, "copy the live file to tp1");
            CopyToNewFile(file.path, file.tp1, mode, false);
        }
        Step(observe, "compact tp1 into tp2");
        Database::CompactDatabase(file.tp1, file.tp2, file.connect);
        Step(observe, "delete tp1");
        RemoveCopy(file.tp1);
        Step(observe, "check tp2");
        CheckDatabaseFile(file.tp2, file.kind, file.connect);
        Step(observe, "sync tp2");
        if (::chmod(Native(file.tp2).constData(), mode) != 0)
            throw StoreError(QStringLiteral("%1 cannot be written: %2").arg(file.tp2, SystemError()));
        SyncPath(file.tp2);
        Step(observe, "rename tp2 over the live file");
        RenameOver(file.tp2, file.path);
    } catch (const CopyError& e) {
        DiscardCopy(file.tp1);
        throw StoreError(e.why);
    } catch (const StoreError&) {
        DiscardCopy(file.tp1);
        DiscardCopy(file.tp2);
        throw;
    }
    Step(observe, "compacted");
}

void BackupFile(const DatabaseFile& file, const QString& target, const StepObserver& observe) {
    CompactFile(file, observe);

    const QString destination = ResolvedTarget(target);
    const QFileInfo info(destination);
    const mode_t mode = ModeOf(destination, ModeOf(file.path, kDefaultMode));
    Step(observe, "make the backup beside its place");
    QByteArray temporary =
        Native(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    Fd out(::mkstemp(temporary.data()));
    if (out.Get() < 0)
        throw StoreError(QStringLiteral("The backup cannot be made beside %1: %2").arg(destination, SystemError()));
    const QString temporaryPath = QFile::decodeName(temporary);
    try {
        try {
            Fd in(OpenSource(file.path));
            Step(observe, "copy the live file to the backup");
            CopyData(in.Get(), out.Get(), mode, true, file.path, temporaryPath);
            if (!out.Close())
                throw CopyError{false, QStringLiteral("%1 cannot be written: %2").arg(temporaryPath, SystemError())};
        } catch (const CopyError& e) {
            throw StoreError(e.why);
        }
        Step(observe, "rename the backup into its place");
        RenameOver(temporaryPath, destination);
    } catch (const StoreError&) {
        ::unlink(temporary.constData());
        throw;
    }
    Step(observe, "backed up");
}

void ImportFile(const DatabaseFile& file, const QString& source, const StepObserver& observe) {
    Step(observe, "remove leftover copies");
    try {
        RemoveCopy(file.tp1);
        RemoveCopy(file.tp2);
    } catch (const StoreError& e) {
        throw ImportError(ImportFault::NotStored, e.Message());
    }
    const mode_t mode = ModeOf(file.path, kDefaultMode);

    Step(observe, "copy the chosen file to tp1");
    try {
        CopyToNewFile(source, file.tp1, mode, false);
    } catch (const CopyError& e) {
        throw ImportError(e.source ? ImportFault::Unreadable : ImportFault::NotStored, e.why);
    }

    Step(observe, "check tp1");
    try {
        CheckDatabaseFile(file.tp1, file.kind, file.connect);
    } catch (const StoreError& e) {
        DiscardCopy(file.tp1);
        throw ImportError(ImportFault::NotOfKind, e.Message());
    }

    try {
        Step(observe, "sync tp1");
        SyncPath(file.tp1);
        // Nothing that SQLite kept beside the live file may outlive it and be taken for the new file's.
        Step(observe, "settle the live file");
        { SharedLock settle(file.path); }
        Step(observe, "rename tp1 over the live file");
        RenameOver(file.tp1, file.path);
    } catch (const StoreError& e) {
        DiscardCopy(file.tp1);
        throw ImportError(ImportFault::NotStored, e.Message());
    }
    Step(observe, "imported");
}

bool NamesSameFile(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    const bool aExists = ::stat(Native(a).constData(), &sa) == 0;
    const bool bExists = ::stat(Native(b).constData(), &sb) == 0;
    if (aExists && bExists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (aExists != bExists) return false;
    return CanonicalSpelling(a) == CanonicalSpelling(b);
}

bool IsProgramFile(const ModMain& mm, const QString& path) {
    for (const DatabaseFile& file : {DrawFile(mm), UserFile(mm)})
        for (const QString& own : {file.path, file.tp1, file.tp2})
            if (NamesSameFile(path, own)) return true;
    return false;
}

}  // namespace store
