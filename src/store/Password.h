#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace store {

// The draw database keeps only a salted Argon2id hash of its password.
QString HashPassword(const QString& password);
// False for a hash whose cost is beyond the ceiling below, without working on it.
bool VerifyPassword(const QString& hash, const QString& password);

// The cost an Argon2id hash names: passes over memory (KiB) in lanes.
struct HashCost {
    unsigned long long passes;
    unsigned long long memoryKiB;
    unsigned long long lanes;
};
// The cost of an Argon2id hash string of libsodium, or nothing when the text is not one.
std::optional<HashCost> CostOf(const QByteArray& hash);

// The highest cost a hash may name: a little above the program's own (2 passes over 8 MiB, one lane).
inline constexpr unsigned long long MaxHashPasses = 4;
inline constexpr unsigned long long MaxHashMemoryKiB = 16 * 1024;

}  // namespace store
