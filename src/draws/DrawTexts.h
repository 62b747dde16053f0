#pragma once

#include <QString>

// The texts that the two add-draw screens share.
namespace draws {

inline const QString ErrorInDataLine1 = QStringLiteral("Error detected in the data that you entered.");
inline const QString ErrorInDataLine2 = QStringLiteral("Please re-check and press 'Store' again.");
inline const QString DataNotStored = QStringLiteral("The data has NOT been stored.");
// The first line of the message when the database refuses the new or changed row; the database's own reason
// and DataNotStored follow.
inline const QString DrawNotWritten = QStringLiteral("The draw could not be written to the database:");

}  // namespace draws
