#pragma once

#include <QString>

// Only one program works on a data folder at a time. The program and the database tool each hold the lock of
// the folder for as long as they work on its files: the kernel's lock (flock) on the file "kadrimo.lock" in the
// folder. The kernel lets go of it when the process that holds it ends, however it ends (a kill, a crash), so a
// lock file left behind by a killed program is simply taken over by the next start.
namespace store {

inline constexpr const char* LockFileName = "kadrimo.lock";

enum class FolderLockResult {
    Taken,  // this object holds the lock now
    Held,   // another program holds it; nothing in the folder has been changed
    Failed  // the lock file could not be made, opened or locked
};

class FolderLock {
public:
    FolderLock() = default;
    // Releases the lock.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of folder without waiting, making the lock file when there is none. why says what failed.
    // The file is opened without following a symbolic link and must be a plain file.
    FolderLockResult Take(const QString& folder, QString* why = nullptr);
    bool IsTaken() const { return mFd >= 0; }
    // The lock file of the lock held, or of the last one taken.
    const QString& Path() const { return mPath; }

    // Removes the lock file, then lets go of the lock. A program that opened the file just before it went and
    // locks it afterwards sees that the file it locked is no longer the one in the folder, and starts again on
    // the new one, so two programs never both hold the lock of one folder.
    void Release();

private:
    int mFd = -1;
    QString mPath;
};

}  // namespace store
