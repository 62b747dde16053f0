#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes on Linux, and a folder's name need not be valid UTF-8. The store keeps every path it
// works with as a QString that holds those bytes without loss: valid UTF-8 as its characters, and each byte
// that is not part of valid UTF-8 as one of the code units U+DC80 to U+DCFF. Every open, copy and rename of
// the store turns the path back into the very bytes it came from.
namespace store {

// The bytes of the file name a path stands for.
QByteArray NativePath(const QString& path);

// The path of a file name given as bytes (from the system: the current directory, a symbolic link, argv).
QString PathFromNative(const QByteArray& bytes);

// The current directory, as the system reports it.
QString CurrentDirectory();

// The folder part of a path ("/a/b" for "/a/b/c", "/" for "/c", "." for "c").
QString FolderOf(const QString& path);

// The last part of a path ("c" for "/a/b/c").
QString FileNameOf(const QString& path);

// path itself when it is absolute, else path taken in the current directory.
QString AbsolutePath(const QString& path);

// True when something (a file, a folder, a link) stands at path; a dangling link counts.
bool PathExists(const QString& path);

// Makes the folder at path and every folder above it that is missing; false when that fails.
bool MakeFolders(const QString& path);

}  // namespace store
