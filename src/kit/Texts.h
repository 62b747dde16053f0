#pragma once

#include <QString>

// The program's own texts that several windows share.
namespace kit {

inline const QString AppTitle = QStringLiteral("Kadrimo 3");

// The maker's web site (a host name) and support address named in the database message.
inline const QString MakerWebSite = QStringLiteral("www.halvane.example");
inline const QString MakerSupportEmail = QStringLiteral("support@halvane.example");

// The caption of a ball box, a ball disc and a grid column: "Ball 1" to "Ball 6".
inline QString BallCaption(int ball) { return QStringLiteral("Ball %1").arg(ball); }

// The message of every screen that stores balls when its whole-screen check finds an error: the first line,
// then the line that names the screen's store button.
inline const QString ErrorInDataLine1 = QStringLiteral("Error detected in the data that you entered.");
inline const QString PressStoreAgain = QStringLiteral("Please re-check and press 'Store' again.");

// What the screens that store entries say when there is no user yet.
inline const QString NoUserProfile = QStringLiteral("You cannot store entries until you have created a user profile.");

// What the list screens say when the user answers No to their delete question.
inline const QString DeleteAborted = QStringLiteral("Data delete has been aborted.");

// The refusal of the list screens when more than one row is selected.
inline const QString SelectOnlyOneDraw = QStringLiteral("Select only ONE draw.");

}  // namespace kit
