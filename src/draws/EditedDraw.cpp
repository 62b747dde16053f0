/*
 * Holds what both draw editors do around a save: the opening colours, the two questions, the
 * overwrite and the way back to the list. The list's current row identifies the draw being edited,
 * so it must still stand on that draw when WriteEditedDraw runs.
 */
#include "draws/EditedDraw.h"

#include <QWidget>

#include "draws/DrawListScreen.h"
#include "draws/DrawStore.h"
#include "draws/DrawTexts.h"
#include "kit/BallBox.h"
#include "kit/MessageBox.h"
#include "kit/ScreenHost.h"
#include "store/Recordset.h"
#include "store/StoreError.h"
#include "store/Walks.h"

namespace draws {
namespace {

const QString kReplaceQuestion = QStringLiteral("Are you sure you want to replace the old data with this new data?");
const QString kNewDataNotStored = QStringLiteral("New data has NOT been stored");
const QString kChangesLost = QStringLiteral("All changes will be lost, are you sure you want to continue?");

}  // namespace

void PaintOpened(kit::BallRow& boxes, int index) {
    if (boxes[index].Text().isEmpty())
        boxes.PaintEmpty(index);
    else
        boxes.PaintAccepted(index);
}

bool ConfirmReplace() {
    // Any answer except No counts as consent.
    if (kit::ShowMessage(kReplaceQuestion, kit::MsgButtons::YesNo) != kit::MsgAnswer::No) return true;
    kit::ShowMessage(kNewDataNotStored);
    return false;
}

bool AskToLeave() { return kit::ShowMessage(kChangesLost, kit::MsgButtons::YesNo) != kit::MsgAnswer::No; }

bool WriteEditedDraw(store::Recordset& table, store::Recordset& list, const QStringList& values) {
    bool found = false;
    try {
        // A throw leaves found false, so an unreadable list row and a draw missing from the table
        // end in the same message.
        found = store::FindListedDraw(table, list);
    } catch (const store::StoreError&) {
        // The list no longer stands on a draw: another program deleted it from the file meanwhile.
    }
    if (!found) {
        kit::ShowMessage(DrawNoLongerStored);
        return false;
    }
    // The empty date is harmless because an overwrite never reads it.
    return WriteDraw(table, list, true, QDate(), values);
}

void ReturnToDrawList(kit::ScreenHost& host, QWidget& editor, QWidget& drawList) {
    editor.hide();
    drawList.hide();
    // The screen number must be set before ShowScreen, which takes no argument.
    host.Vars().mScreenToShow = DrawListScreen::ScreenNumber;
    host.ShowScreen();
}

}  // namespace draws
