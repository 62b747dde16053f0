#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// Web and e-mail addresses handed to the desktop, which opens them with the user's default web browser or mail
// program. Every address handed on goes through OpenAddress; the tests put a recorder in place of the desktop.
namespace kit {

// The web address a stored text stands for, or nothing when the text is no web address: only an http or https
// address of a named host (or an IP address) without user name, or a bare host name with at least one dot
// ("www.example.org", "www.example.org/page"), which becomes an https address. A text with blanks, line breaks
// or other control characters, a backslash, another scheme (file:, javascript:, mailto: ...), a path or a
// single word is none.
std::optional<QUrl> WebAddressToOpen(const QString& text);

// The mailto: address of a stored e-mail address, or nothing when the text is not exactly one plain address
// (name@host.domain, the name of letters, digits and . _ + - '): two addresses, a mailto: prefix, header
// fields (?subject=, ?attach=), percent signs, blanks and line breaks are none.
std::optional<QUrl> MailAddressToOpen(const QString& text);

// Hands an http, https or mailto: address to the desktop to open; any other address is dropped. Whether the
// desktop could open it is not reported.
void OpenAddress(const QUrl& address);

using AddressOpener = std::function<void(const QUrl&)>;
// Replaces the desktop; an empty opener brings the desktop back.
void SetAddressOpener(AddressOpener opener);

}  // namespace kit
