/*
 * Resolves the draw-database password by trying the environment variable, then the settings file,
 * then the built-in default. The file is read whole into one byte array, searched through views
 * into that array, and only the value found is decoded. The array must therefore stay unchanged
 * until decoding is done, and is wiped after it. A source that is present but bad ends the search
 * with nothing instead of falling through to the next.
 */
#include "store/Settings.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>

#include "store/NativePath.h"
#include "store/Secrets.h"

namespace store {
namespace {

constexpr QByteArrayView kKey = "DrawDbPassword";
constexpr QByteArrayView kSection = "General";

// The whole file at path; nothing when there is none, and a read error as unreadable.
enum class FileState { Missing, Unreadable, Read };
FileState ReadWholeFile(const QString& path, QByteArray& bytes) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Only ENOENT counts as missing; a refused permission, for instance, is Unreadable, so the
    // default does not stand in for a setting the user did make.
    if (fd < 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    char buffer[4096];
    FileState state = FileState::Read;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) state = FileState::Unreadable;
        if (got <= 0) break;
        bytes.append(buffer, got);
    }
    sodium_memzero(buffer, sizeof buffer);
    ::close(fd);
    return state;
}

// A text that must be UTF-8; nothing when it is not.
std::optional<QString> FromUtf8(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end of the input an error, instead of keeping it
    // for a next call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) {
        Wipe(text);
        return std::nullopt;
    }
    return text;
}

QByteArrayView Trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
    return text;
}

// The value of DrawDbPassword in the text of a settings file (in its [General] section, or before any
// section), exactly as written after the '='; nothing when the file holds none.
std::optional<QByteArrayView> ValueIn(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    bool inSection = true;
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        QByteArrayView line = end < 0 ? text : text.first(end);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (line.endsWith('\r')) line.chop(1);
        const QByteArrayView trimmed = Trimmed(line);
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            inSection = Trimmed(trimmed.sliced(1, trimmed.size() - 2)) == kSection;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Only the key is trimmed: "DrawDbPassword = a=b" gives " a=b", with its leading blank.
        // The first matching line wins, even when its value is empty.
        if (inSection && equals > 0 && Trimmed(line.first(equals)) == kKey) return line.sliced(equals + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> DrawDbPassword() {
    QByteArray env = qgetenv(DrawDbPasswordVariable);
    if (!env.isEmpty()) {
        std::optional<QString> password = FromUtf8(env);
        Wipe(env);
        return password;
    }

    QByteArray file;
    const FileState state = ReadWholeFile(SettingsFilePath(), file);
    if (state == FileState::Unreadable) {
        Wipe(file);
        return std::nullopt;
    }
    std::optional<QString> password = QString::fromLatin1(DefaultDrawDbPassword);
    // An empty value keeps the default, while one that is not UTF-8 replaces it with nothing.
    if (const std::optional<QByteArrayView> value = ValueIn(file); value && !value->isEmpty())
        password = FromUtf8(*value);
    Wipe(file);
    return password;
}

QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kadrimo/kadrimo.ini");
}

}  // namespace store
