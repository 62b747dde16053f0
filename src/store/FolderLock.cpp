#include "store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/NativePath.h"

namespace store {
namespace {

// How often a take starts again on a lock file that was replaced while it was being locked.
constexpr int kAttempts = 100;

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// True when the open file fd is the file named path (not a link to it, not a file put in its place).
bool IsFileAt(int fd, const QByteArray& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int OpenLockFile(const QByteArray& path) {
    // Never handed on to a program started from this one (a web browser), which would keep the lock.
    // O_NONBLOCK: a FIFO in the file's place must not stop the start; it is refused as not a plain file.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0644);
    // A lock file made by another user, or on a file system that is read-only, can still be locked when read.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.constData(), O_RDONLY | flags);
    return fd;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLockResult FolderLock::Take(const QString& folder, QString* why) {
    Release();
    mPath = folder + QLatin1Char('/') + QLatin1String(LockFileName);
    const QByteArray path = NativePath(mPath);
    auto failed = [&](const QString& reason) {
        if (why) *why = QStringLiteral("The lock file %1 cannot be used: %2").arg(mPath, reason);
        return FolderLockResult::Failed;
    };
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = OpenLockFile(path);
        if (fd < 0) return failed(SystemError(errno));
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return failed(QStringLiteral("it is not a plain file"));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return FolderLockResult::Held;
            if (error == EINTR) continue;
            return failed(SystemError(error));
        }
        if (IsFileAt(fd, path)) {
            mFd = fd;
            return FolderLockResult::Taken;
        }
        // The program that held the lock removed the file as it let go; the lock to take is that of the file now
        // in its place.
        ::close(fd);
    }
    return failed(QStringLiteral("it keeps being replaced"));
}

void FolderLock::Release() {
    if (mFd < 0) return;
    const QByteArray path = NativePath(mPath);
    if (IsFileAt(mFd, path)) ::unlink(path.constData());
    ::close(mFd);
    mFd = -1;
}

}  // namespace store
