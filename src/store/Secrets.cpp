#include "store/Secrets.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace store {

void KeepSecretsOutOfCoreDumps() {
    const struct rlimit none { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void Wipe(QString& secret) {
    // A value shared with another copy stays for that copy; data() would only make a new copy to clear.
    if (!secret.isEmpty() && secret.isDetached()) sodium_memzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

void Wipe(QByteArray& secret) {
    if (!secret.isEmpty() && secret.isDetached()) sodium_memzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

}  // namespace store
