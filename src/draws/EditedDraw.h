#pragma once

#include <QStringList>

class QWidget;

namespace kit {
class BallRow;
class ScreenHost;
}  // namespace kit
namespace store {
class Recordset;
}

// The steps that the two editors of stored draws share.
namespace draws {

// The look of box index as the editor opens: the empty look when it holds nothing (a null column), else the
// colour of its value; an editor that changes no colour keeps its look.
void PaintOpened(kit::BallRow& boxes, int index);

// "Are you sure you want to replace the old data with this new data?"; on No, "New data has NOT been stored"
// and false.
bool ConfirmReplace();

// "All changes will be lost, are you sure you want to continue?"; false on No.
bool AskToLeave();

// Overwrites the table's row that the list's current row shows (the same values in every column, so the very
// draw listed whatever its DrawId holds) with values, the columns from Ball1 on, then reads the list again.
// When the table no longer holds that draw as listed, says so and writes nothing; a refused write is said by
// the write step. True when written.
bool WriteEditedDraw(store::Recordset& table, store::Recordset& list, const QStringList& values);

// After a save: hides the editor and the draw list beneath it, and shows the draw list again through
// ShowScreen, which rebuilds it from the lists.
void ReturnToDrawList(kit::ScreenHost& host, QWidget& editor, QWidget& drawList);

}  // namespace draws
