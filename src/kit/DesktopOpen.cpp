#include "kit/DesktopOpen.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace kit {
namespace {

AddressOpener& Opener() {
    static AddressOpener opener;
    return opener;
}

// One label of a host name: letters, digits and inner hyphens, at most 63 characters.
const QString kLabel = QStringLiteral("[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?");

bool IsHostName(const QString& asciiHost) {
    static const QRegularExpression host(QStringLiteral("^%1(?:\\.%1)*$").arg(kLabel));
    return asciiHost.size() <= 253 && host.match(asciiHost).hasMatch();
}

// Blanks, line breaks, control and formatting characters, and the backslash of a Windows path.
bool HasForbiddenCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.isSpace() || !c.isPrint() || c == QLatin1Char('\\')) return true;
    return false;
}

}  // namespace

std::optional<QUrl> WebAddressToOpen(const QString& text) {
    if (text.isEmpty() || HasForbiddenCharacter(text)) return std::nullopt;

    // A text that begins with a scheme is taken as it is when the scheme is http or https, and refused with any
    // other; "www.example.org:8080/page" is a host with a port, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"));
    static const QRegularExpression port(QStringLiteral("^[0-9]+(?:[/?#].*)?$"));
    QString candidate = text;
    bool bare = true;
    if (const QRegularExpressionMatch m = scheme.match(text); m.hasMatch()) {
        const QString name = m.captured(1).toLower();
        if (name == QLatin1String("http") || name == QLatin1String("https"))
            bare = false;
        else if (!port.match(m.captured(2)).hasMatch())
            return std::nullopt;
    }
    if (bare) candidate = QStringLiteral("https://") + text;

    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid() || !url.userInfo().isEmpty()) return std::nullopt;
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded);
    if (host.isEmpty()) return std::nullopt;
    // An IP version 6 address is one that QUrl has checked already; any other host must be a host name.
    if (!host.contains(QLatin1Char(':')) && !IsHostName(host)) return std::nullopt;
    // A bare word ("calc", "xterm") is a command more likely than a web site.
    if (bare && !host.contains(QLatin1Char('.'))) return std::nullopt;
    return url;
}

std::optional<QUrl> MailAddressToOpen(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral("^([A-Za-z0-9_+'-]+(?:\\.[A-Za-z0-9_+'-]+)*)@(%1(?:\\.%1)+)$").arg(kLabel));
    const QRegularExpressionMatch m = address.match(text);
    if (!m.hasMatch() || m.captured(1).size() > 64 || m.captured(2).size() > 253) return std::nullopt;
    const QUrl url(QStringLiteral("mailto:") + text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

void OpenAddress(const QUrl& address) {
    // Whoever calls, only an address that passes the same rules is handed on.
    const bool mail = address.scheme() == QLatin1String("mailto");
    const bool openable = mail ? address.query().isEmpty() && address.fragment().isEmpty() &&
                                     MailAddressToOpen(address.path(QUrl::FullyEncoded)).has_value()
                               : WebAddressToOpen(address.toString(QUrl::FullyEncoded)).has_value();
    if (!address.isValid() || !openable) return;
    if (Opener()) {
        Opener()(address);
        return;
    }
    QDesktopServices::openUrl(address);
}

void SetAddressOpener(AddressOpener opener) { Opener() = std::move(opener); }

}  // namespace kit
