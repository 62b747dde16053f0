#include "store/DatabaseFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/Database.h"
#include "store/ModMain.h"
#include "store/NativePath.h"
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
// The mode of a database file the program makes where no file stood before: readable by its owner only.
constexpr mode_t kDefaultMode = 0600;
// How many symbolic links in a row are followed before a path counts as a loop.
constexpr int kMaxLinks = 40;

QByteArray Native(const QString& path) { return NativePath(path); }

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

void Step(const StepObserver& observe, const char* step) {
    if (observe && step) observe(step);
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

// What a file that takes the place of another keeps of it: owner, group and permission bits.
struct Likeness {
    uid_t owner;
    gid_t group;
    mode_t mode;
};

// The owner, group and mode of the file at path (a symbolic link followed), or when there is no such file the
// process's own owner and group with fallbackMode.
Likeness LikenessOf(const QString& path, mode_t fallbackMode) {
    struct stat st {};
    if (::stat(Native(path).constData(), &st) == 0) return {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
    return {::geteuid(), ::getegid(), fallbackMode};
}

// Gives the open file the owner and group (where the process may change them) and the mode of like; false
// when the mode could not be set.
bool MakeAlike(int fd, const Likeness& like) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_uid != like.owner || st.st_gid != like.group))
        (void)::fchown(fd, like.owner, like.group);  // refused unless the process may give the file away
    return ::fchmod(fd, like.mode) == 0;
}

// Makes the file or folder at path reach the disk.
void SyncPath(const QString& path) {
    Fd fd(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        throw StoreError(QStringLiteral("%1 could not be written to the disk: %2").arg(path, SystemError()));
}

// Gives the finished file at path the owner, group and mode of like, and makes it reach the disk.
void SettleReplacement(const QString& path, const Likeness& like) {
    Fd fd(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        throw StoreError(QStringLiteral("%1 could not be written to the disk: %2").arg(path, SystemError()));
    if (!MakeAlike(fd.Get(), like) || ::fsync(fd.Get()) != 0)
        throw StoreError(QStringLiteral("%1 could not be written to the disk: %2").arg(path, SystemError()));
}

// Renames from over to, then makes the folder's new entry reach the disk; false (errno telling why) when the
// rename fails. The rename is the moment the file at to changes, all at once; once it has happened the work is
// done, so a folder that refuses to be synced afterwards no longer counts as a failure.
bool TryRenameOver(const QString& from, const QString& to) {
    if (::rename(Native(from).constData(), Native(to).constData()) != 0) return false;
    try {
        SyncPath(FolderOf(to));
    } catch (const StoreError&) {
    }
    return true;
}

void RenameOver(const QString& from, const QString& to) {
    if (!TryRenameOver(from, to))
        throw StoreError(QStringLiteral("%1 could not be put in place of %2: %3").arg(from, to, SystemError()));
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

// Copies everything from in to out; then out gets the owner, group and mode of like and, when durable, reaches
// the disk.
void CopyData(int in, int out, const Likeness& like, bool durable, const QString& source, const QString& destination) {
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
    if (!MakeAlike(out, like) || (durable && ::fsync(out) != 0))
        throw CopyError{false, QStringLiteral("%1 cannot be written: %2").arg(destination, SystemError())};
}

// Copies the regular file source to the new file destination (which must not exist yet). A copy that fails
// leaves no destination behind.
void CopyToNewFile(const QString& source, const QString& destination, const Likeness& like, bool durable) {
    Fd in(OpenSource(source));
    Fd out(::open(Native(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.Get() < 0) throw CopyError{false, QStringLiteral("%1 cannot be made: %2").arg(destination, SystemError())};
    try {
        CopyData(in.Get(), out.Get(), like, durable, source, destination);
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
        if (sqlite3_open_v2(Native(path).constData(), &mDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Fail(path);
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
// position, and every row loadable. With wholeSchema, its tables, queries, indexes and triggers must also be
// exactly the program's own.
void CheckDatabaseFile(const QString& path, DatabaseKind kind, const QString& connect, bool wholeSchema) {
    auto db = Database::Open(path, connect);
    db->CheckIntegrity();
    db->CheckKind(kind);
    if (wholeSchema) db->CheckSchema(kind);
    for (const RelationDef* def : schema::RelationsOf(kind)) db->OpenRecordset(QString::fromLatin1(def->name));
}

// The file a path names: the path itself (made absolute), or the file that a symbolic link there points to,
// through every link of a chain. A loop of links gives the path where it was left.
QString ResolvedTarget(const QString& target) {
    QString path = AbsolutePath(target);
    for (int i = 0; i < kMaxLinks; ++i) {
        const QByteArray native = Native(path);
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        QByteArray link(st.st_size > 0 ? qsizetype(st.st_size) + 1 : 4096, '\0');
        const ssize_t got = ::readlink(native.constData(), link.data(), size_t(link.size()));
        if (got <= 0 || got >= link.size()) break;
        link.truncate(got);
        const QString pointsTo = PathFromNative(link);
        path = pointsTo.startsWith(QLatin1Char('/')) ? pointsTo : FolderOf(path) + QLatin1Char('/') + pointsTo;
    }
    return QDir::cleanPath(path);
}

// The canonical spelling of a path whose file need not exist: symbolic links followed, its folder canonical.
QString CanonicalSpelling(const QString& path) {
    const QString resolved = ResolvedTarget(path);
    char* folder = ::realpath(Native(FolderOf(resolved)).constData(), nullptr);
    if (!folder) return resolved;
    const QString canonical = PathFromNative(QByteArray(folder));
    std::free(folder);
    return (canonical == QLatin1String("/") ? canonical : canonical + QLatin1Char('/')) + FileNameOf(resolved);
}

// The names of the steps of a copy written beside its place, for the observer (none for a step not reported).
struct CopyOverSteps {
    const char* make = nullptr;
    const char* copy = nullptr;
    const char* rename = nullptr;
};

// Writes a copy of source, with the owner, group and mode of like, beside destination and renames it over
// destination, so that a file there is only ever replaced by a whole copy. A copy that fails leaves nothing.
void CopyOver(const QString& source, const QString& destination, const Likeness& like, const StepObserver& observe,
              const CopyOverSteps& steps) {
    Step(observe, steps.make);
    QByteArray temporary =
        Native(FolderOf(destination) + QStringLiteral("/.") + FileNameOf(destination) + QStringLiteral(".XXXXXX"));
    Fd out(::mkstemp(temporary.data()));
    if (out.Get() < 0)
        throw StoreError(QStringLiteral("A copy cannot be made beside %1: %2").arg(destination, SystemError()));
    const QString temporaryPath = PathFromNative(temporary);
    try {
        try {
            Fd in(OpenSource(source));
            Step(observe, steps.copy);
            CopyData(in.Get(), out.Get(), like, true, source, temporaryPath);
            if (!out.Close())
                throw CopyError{false, QStringLiteral("%1 cannot be written: %2").arg(temporaryPath, SystemError())};
        } catch (const CopyError& e) {
            throw StoreError(e.why);
        }
        Step(observe, steps.rename);
        RenameOver(temporaryPath, destination);
    } catch (const StoreError&) {
        ::unlink(temporary.constData());
        throw;
    }
}

// Puts the finished file from in the place of the live file: renamed over the file the live path names (through
// a symbolic link, so that the link stays and keeps pointing to it). Where that file lies on another file
// system, a copy of from is written beside it and renamed over it.
void ReplaceLiveFile(const QString& from, const QString& live, const Likeness& like) {
    const QString target = ResolvedTarget(live);
    if (TryRenameOver(from, target)) return;
    if (errno != EXDEV)
        throw StoreError(QStringLiteral("%1 could not be put in place of %2: %3").arg(from, target, SystemError()));
    CopyOver(from, target, like, {}, {});
    ::unlink(Native(from).constData());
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
    const Likeness like = LikenessOf(file.path, kDefaultMode);
    try {
        {
            Step(observe, "lock the live file");
            SharedLock lock(file.path);
            Step(observe, "copy the live file to tp1");
            CopyToNewFile(file.path, file.tp1, like, false);
        }
        Step(observe, "compact tp1 into tp2");
        Database::CompactDatabase(file.tp1, file.tp2, file.connect);
        Step(observe, "delete tp1");
        RemoveCopy(file.tp1);
        Step(observe, "check tp2");
        CheckDatabaseFile(file.tp2, file.kind, file.connect, false);
        Step(observe, "sync tp2");
        SettleReplacement(file.tp2, like);
        Step(observe, "rename tp2 over the live file");
        ReplaceLiveFile(file.tp2, file.path, like);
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

    // A file already at the target keeps its owner, group and mode; a new one gets the live file's mode.
    const QString destination = ResolvedTarget(target);
    const Likeness like = LikenessOf(destination, LikenessOf(file.path, kDefaultMode).mode);
    CopyOver(
        file.path, destination, like, observe,
        {"make the backup beside its place", "copy the live file to the backup", "rename the backup into its place"});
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
    const Likeness like = LikenessOf(file.path, kDefaultMode);

    Step(observe, "copy the chosen file to tp1");
    try {
        CopyToNewFile(source, file.tp1, like, false);
    } catch (const CopyError& e) {
        throw ImportError(e.source ? ImportFault::Unreadable : ImportFault::NotStored, e.why);
    }

    Step(observe, "check tp1");
    try {
        CheckDatabaseFile(file.tp1, file.kind, file.connect, true);
    } catch (const StoreError& e) {
        DiscardCopy(file.tp1);
        throw ImportError(ImportFault::NotOfKind, e.Message());
    }

    try {
        Step(observe, "sync tp1");
        SettleReplacement(file.tp1, like);
        // Nothing that SQLite kept beside the live file may outlive it and be taken for the new file's.
        Step(observe, "settle the live file");
        { SharedLock settle(file.path); }
        Step(observe, "rename tp1 over the live file");
        ReplaceLiveFile(file.tp1, file.path, like);
    } catch (const StoreError& e) {
        DiscardCopy(file.tp1);
        throw ImportError(ImportFault::NotStored, e.Message());
    }
    Step(observe, "imported");
}

bool NamesSameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    const bool aExists = ::stat(Native(a).constData(), &sa) == 0;
    const bool bExists = ::stat(Native(b).constData(), &sb) == 0;
    if (aExists && bExists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (aExists != bExists) return false;
    return CanonicalSpelling(a) == CanonicalSpelling(b);
}

bool IsProgramFile(const ModMain& mm, const QString& path) {
    for (const DatabaseFile& file : {DrawFile(mm), UserFile(mm)}) {
        for (const QString& own : {file.path, file.tp1, file.tp2}) {
            if (NamesSameFile(path, own)) return true;
            // What SQLite keeps beside a file lies beside the file itself, wherever a link to it stands.
            for (const QString& base : {own, CanonicalSpelling(own)})
                for (const char* sidecar : kSidecars)
                    if (NamesSameFile(path, base + QLatin1String(sidecar))) return true;
        }
    }
    return false;
}

}  // namespace store
