#pragma once

#include <QByteArray>
#include <QString>

// The draw-database password in memory: kept out of core dumps, and cleared once it is no longer needed.
namespace store {

// Turns core dumps of the process off (no core file, and the process cannot be dumped), so that no copy of
// the password is ever written to the disk by a crash. Called first thing by the program and the tool.
void KeepSecretsOutOfCoreDumps();

// Overwrites the characters or bytes (where no other copy shares them) and empties the value.
void Wipe(QString& secret);
void Wipe(QByteArray& secret);

}  // namespace store
