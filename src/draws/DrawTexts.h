#pragma once

#include <QString>

// The texts that the draw screens share.
namespace draws {

inline const QString DataNotStored = QStringLiteral("The data has NOT been stored.");
// The first line of the message when the database refuses the new or changed row; the database's own reason
// follows.
inline const QString DrawNotWritten = QStringLiteral("The draw could not be stored, so nothing has been changed.");

}  // namespace draws
