#include "store/Password.h"

#include <sodium.h>

#include <QByteArrayView>

#include "store/Secrets.h"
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

// Reads a whole number of at most nine digits at text[at], moving at past it.
bool ReadNumber(QByteArrayView text, qsizetype& at, unsigned long long& value) {
    const qsizetype start = at;
    value = 0;
    while (at < text.size() && at - start < 9 && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + unsigned(text[at++] - '0');
    return at > start && (at >= text.size() || text[at] < '0' || text[at] > '9');
}

bool ReadText(QByteArrayView text, qsizetype& at, QByteArrayView expected) {
    if (!text.sliced(at).startsWith(expected)) return false;
    at += expected.size();
    return true;
}

}  // namespace

std::optional<HashCost> CostOf(const QByteArray& hash) {
    // "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>"
    const QByteArrayView text(hash);
    HashCost cost{};
    qsizetype at = 0;
    if (!ReadText(text, at, "$argon2id$v=19$m=") || !ReadNumber(text, at, cost.memoryKiB) ||
        !ReadText(text, at, ",t=") || !ReadNumber(text, at, cost.passes) || !ReadText(text, at, ",p=") ||
        !ReadNumber(text, at, cost.lanes) || !ReadText(text, at, "$"))
        return std::nullopt;
    return cost;
}

QString HashPassword(const QString& password) {
    InitSodium();
    QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(out, pw.constData(), static_cast<unsigned long long>(pw.size()), kOpsLimit,
                                         kMemLimit, crypto_pwhash_ALG_ARGON2ID13);
    Wipe(pw);
    if (rc != 0) throw StoreError(QStringLiteral("The password could not be hashed."));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& hash, const QString& password) {
    InitSodium();
    const QByteArray h = hash.toLatin1();
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES) return false;
    // A hash that names a higher cost than the program ever uses is no hash of the program's: refused before
    // the work it names is done.
    const std::optional<HashCost> cost = CostOf(h);
    if (!cost || cost->passes > MaxHashPasses || cost->memoryKiB > MaxHashMemoryKiB || cost->lanes != 1) return false;
    QByteArray pw = password.toUtf8();
    const bool valid =
        crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
    Wipe(pw);
    return valid;
}

}  // namespace store
