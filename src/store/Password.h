#pragma once

#include <QString>

namespace store {

// The draw database keeps only a salted Argon2id hash of its password.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& hash, const QString& password);

// A new random password of 128 bits, as 32 hexadecimal digits.
QString MakeRandomPassword();

}  // namespace store
