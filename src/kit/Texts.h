#pragma once

#include <QString>

// The program's own texts that several windows share.
namespace kit {

inline const QString AppTitle = QStringLiteral("Kadrimo 3");
// The product's name on its logo and in the About box.
inline const QString ProductName = QStringLiteral("Kadrimo");

// The maker's support address named in the database message (beside the maker's web site, store::MakerWebSite).
inline const QString MakerSupportEmail = QStringLiteral("support@halvane.example");

// The names of the two draws: the headings of their halves of the draw screens, the sub-options and menu titles
// that lead to them, the chart window's title and the ball data screens.
inline const QString MainDrawCaption = QStringLiteral("Main Draw");
inline const QString ThunderballDrawCaption = QStringLiteral("Thunderball Draw");
// The thunderball: its ball box and disc, its grid column, and the draw type of a Thunderball entry.
inline const QString ThunderballCaption = QStringLiteral("Thunderball");

// The screens whose title is the caption of the sub-option or button that leads to them.
inline const QString UserDetailsTitle = QStringLiteral("User Details");
inline const QString AddNewEntriesTitle = QStringLiteral("Add New Entries");
inline const QString ViewOrEditEntriesTitle = QStringLiteral("View or Edit Entries");
inline const QString InternetLinksTitle = QStringLiteral("Internet Links");

// The captions of the command buttons that several windows share.
inline const QString BackCaption = QStringLiteral("BACK");
inline const QString StoreCaption = QStringLiteral("Store");
inline const QString SelectAllCaption = QStringLiteral("Select All");
inline const QString ClearAllCaption = QStringLiteral("Clear All");
// The three buttons under the draw grids and the entry grid.
inline const QString ViewInDetailCaption = QStringLiteral("View in Detail");
inline const QString EditCaption = QStringLiteral("Edit");
inline const QString DeleteCaption = QStringLiteral("Delete");

// The heading of the entry-number column of the entry grids.
inline const QString EntryColumnHeading = QStringLiteral("Entry");

// The caption of a ball box, a ball disc and a grid column: "Ball 1" to "Ball 6".
inline QString BallCaption(int ball) { return QStringLiteral("Ball %1").arg(ball); }

// The message of every screen that stores balls when its whole-screen check finds an error: the first line,
// then the line that names the screen's store button.
inline const QString ErrorInDataLine1 = QStringLiteral("Error detected in the data that you entered.");
inline const QString PressStoreAgain = QStringLiteral("Please re-check and press 'Store' again.");

// What the screens that store entries say when there is no user yet.
inline const QString NoUserProfile = QStringLiteral("You cannot store entries until you have created a user profile.");

// The first line of the draw lists' delete question, and of the entry list's when several entries are selected.
inline const QString AreYouSureYouWantTo = QStringLiteral("Are you sure you want to");

// What the list screens say when the user answers No to their delete question.
inline const QString DeleteAborted = QStringLiteral("Data delete has been aborted.");

// The refusal of the list screens when more than one row is selected.
inline const QString SelectOnlyOneDraw = QStringLiteral("Select only ONE draw.");

}  // namespace kit
