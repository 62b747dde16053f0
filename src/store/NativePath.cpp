/*
 * Converts paths between the system's bytes and QString, and builds the folder and file helpers on
 * that. PathFromNative turns each byte outside valid UTF-8 into a lone low surrogate, and
 * NativePath turns it back. Helpers that hand a path to the system pass it through NativePath
 * first; those that only split a path work on its slashes.
 */
#include "store/NativePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace store {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // a byte b that is no part of valid UTF-8 is the code unit 0xDC00 + b

// The length of the valid UTF-8 sequence that starts at bytes[i], or 0 when none starts there.
int Utf8Length(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    int length = 0;
    char32_t least = 0;
    // 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5 upward
    // would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    // The mask keeps the lead byte's payload: 1F, 0F or 07 for lengths 2, 3 and 4. C3 A9 gives 3,
    // then (3 << 6) | 29 hex = E9.
    char32_t code = lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // No overlong form, no surrogate, nothing beyond U+10FFFF.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

QByteArray NativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes.append(char(unit - kEscapeBase));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            // The pair is taken whole, or its low half could pass for an escaped byte: U+1F480 is
            // D83D DC80.
            bytes.append(QString(path.constData() + i, 2).toUtf8());
            ++i;
        } else {
            bytes.append(QString(QChar(unit)).toUtf8());
        }
    }
    return bytes;
}

QString PathFromNative(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            path.append(QChar(b));
            ++i;
            continue;
        }
        const int length = Utf8Length(bytes, i);
        if (length == 0) {
            // Only this byte is escaped, as the next may start a valid sequence: in E9 C3 A9, E9
            // becomes DCE9 and C3 A9 is still decoded.
            path.append(QChar(char16_t(kEscapeBase + b)));
            ++i;
        } else {
            path.append(QString::fromUtf8(bytes.constData() + i, length));
            i += length;
        }
    }
    return path;
}

QString CurrentDirectory() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer was too small, so it is doubled; another error gives an empty
        // path.
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return PathFromNative(QByteArray(buffer.data()));
}

QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole path; a path ending in a slash
// gives an empty name.
QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString AbsolutePath(const QString& path) {
    if (path.startsWith(QLatin1Char('/'))) return path;
    return CurrentDirectory() + QLatin1Char('/') + path;
}

bool PathExists(const QString& path) {
    struct stat st {};
    return ::lstat(NativePath(path).constData(), &st) == 0;
}

bool MakeFolders(const QString& path) {
    const QByteArray bytes = NativePath(path);
    // Starting at 1 keeps a leading slash from giving an empty part: "/a/b" makes "/a", then
    // "/a/b".
    for (qsizetype at = 1; at <= bytes.size(); ++at) {
        if (at < bytes.size() && bytes[at] != '/') continue;
        const QByteArray part = bytes.left(at);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports for a plain file, so the end result is checked; stat
    // accepts a link to a folder.
    struct stat st {};
    return ::stat(bytes.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace store
