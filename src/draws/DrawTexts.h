#pragma once

#include <QString>

// The texts that the draw screens share.
namespace draws {

// The captions of the balls, lists and buttons of the add-draw, detail and edit screens.
inline const QString BonusCaption = QStringLiteral("Bonus");
inline const QString MachineCaption = QStringLiteral("Machine");
inline const QString SetOfBallsCaption = QStringLiteral("Set of Balls");
inline const QString ResetCaption = QStringLiteral("Reset");
inline const QString SaveChangesCaption = QStringLiteral("Save Changes");
// The calendar of the add-draw screens.
inline const QString DateOfTheDraw = QStringLiteral("Date of the draw");

// The latest draw and the draw list when no main draw is stored.
inline const QString NoMainDrawsStored = QStringLiteral("There are no main draws stored.");

inline const QString DataNotStored = QStringLiteral("The data has NOT been stored.");
// The first line of the message when the database refuses the new or changed row; the database's own reason
// follows.
inline const QString DrawNotWritten = QStringLiteral("The draw could not be stored, so nothing has been changed.");

// The first line of the message when the database refuses to delete the draws selected; its reason follows.
inline const QString DrawsNotDeleted = QStringLiteral("The draws could not be deleted, so nothing has been changed.");
// Its reason when a draw selected is no longer stored as the grid shows it.
inline const QString SelectedDrawNotStored =
    QStringLiteral("A draw selected is no longer stored as the list shows it.");

// The two editors of stored draws: the second line of their check's message, and the save of a draw that is no
// longer in its table.
inline const QString PressSaveChangesAgain = QStringLiteral("Please re-check and press 'Save Changes' again.");
inline const QString DrawNoLongerStored =
    QStringLiteral("This draw is no longer in the draw records, so the changes have NOT been stored.");

}  // namespace draws
