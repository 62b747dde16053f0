#include "store/Password.h"

#include <sodium.h>

#include "store/StoreError.h"

namespace store {
namespace {

// Two passes over 8 MiB: about 10 ms here. The hash keeps the password out of the file and makes sure the
// program opens the draw database it was given the password for.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 8u * 1024u * 1024u;

void InitSodium() {
    if (sodium_init() < 0) throw StoreError(QStringLiteral("The cryptographic library could not start."));
}

}  // namespace

QString HashPassword(const QString& password) {
    InitSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), static_cast<unsigned long long>(pw.size()), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw StoreError(QStringLiteral("The password could not be hashed."));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& hash, const QString& password) {
    InitSodium();
    const QByteArray h = hash.toLatin1();
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

QString MakeRandomPassword() {
    InitSodium();
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    sodium_memzero(bytes, sizeof bytes);
    return QString::fromLatin1(hex);
}

}  // namespace store
