#pragma once

#include <QString>
#include <functional>

#include "store/Schema.h"
#include "store/StoreError.h"

// Work on the two database files as whole files: compaction, backup and import. A live file is only ever
// replaced by renaming a complete, checked and synced file over it, so whatever stops the work (a failure, a
// kill, a power cut) leaves either the old live file or its whole replacement.
namespace store {

class ModMain;

// One live database file and what whole-file work on it needs.
struct DatabaseFile {
    DatabaseKind kind;
    QString path;     // the live file
    QString connect;  // the connect string it opens with (empty for the user database)
    QString tp1;      // the plain copy of the live file made for a compaction
    QString tp2;      // the compacted copy made from it
};

DatabaseFile DrawFile(const ModMain& mm);
DatabaseFile UserFile(const ModMain& mm);

// Told the name of each step of the whole-file work just before it starts.
using StepObserver = std::function<void(const char* step)>;

// Compacts the live file of a closed database. Copies left by an interrupted compaction are removed first;
// then the live file is copied to tp1 (under a read lock, so the copy is consistent), tp1 is compacted into
// tp2 and deleted, and tp2, once it has passed the same checks as an imported file and is on disk, is renamed
// over the live file. Throws StoreError; the live file is then as it was and no copy is left behind.
void CompactFile(const DatabaseFile& file, const StepObserver& observe = {});

// Compacts the live file of a closed database in place (CompactFile), then writes a copy of it at target. The
// copy is written beside the target and renamed over it, so a file already there is only ever replaced by a
// whole copy; a symbolic link at target is followed. Throws StoreError.
void BackupFile(const DatabaseFile& file, const QString& target, const StepObserver& observe = {});

enum class ImportFault {
    Unreadable,  // the chosen file could not be read (missing, a folder, no permission)
    NotOfKind,   // it is not a database of the right kind (or not with the password, for the draw database)
    NotStored    // it could not be put in place of the live file
};

class ImportError : public StoreError {
public:
    ImportError(ImportFault fault, const QString& message) : StoreError(message), mFault(fault) {}
    ImportFault Fault() const { return mFault; }

private:
    ImportFault mFault;
};

// Replaces the live file of a closed database by the file source. Source is copied to tp1 beside the live
// file; the copy must open as SQLite, pass the integrity check, hold every table and query of its kind with
// their columns by position, load as the program loads it and, for the draw database, hold a password hash
// that the connect string's password verifies. Only then is it renamed over the live file. Throws ImportError;
// the live file is then as it was.
void ImportFile(const DatabaseFile& file, const QString& source, const StepObserver& observe = {});

// True when both paths name the same file: the same file on disk (device and inode, so a symbolic link, a hard
// link and every other spelling count), or, for paths of files that do not exist, the same canonical path.
bool NamesSameFile(const QString& a, const QString& b);

// True when path names one of the two live database files or one of their compaction copies.
bool IsProgramFile(const ModMain& mm, const QString& path);

}  // namespace store
