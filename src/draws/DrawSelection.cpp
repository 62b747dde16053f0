#include "draws/DrawSelection.h"

#include <algorithm>

#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Walks.h"

namespace draws {

SelectedRows Selection(const kit::Grid& grid) {
    return {std::min(grid.Row(), grid.RowSel()), std::max(grid.Row(), grid.RowSel())};
}

bool GridRowShows(const kit::Grid& grid, int row, const store::Recordset& list) {
    if (list.IsBOF() || list.IsEOF()) return false;
    // Grid column c shows list column c + 1 from the day on; the Thunderball grid's last column shows none.
    for (int c = 1; c < grid.Cols() && c + 1 < list.ColumnCount(); ++c)
        if (grid.CellText(row, c) != store::TextValue(list.Fields(c + 1))) return false;
    return true;
}

bool PositionOnOneDraw(const kit::Grid& grid, store::Recordset& list) {
    const SelectedRows rows = Selection(grid);
    if (rows.last - rows.first > 0) {
        kit::ShowMessage(kit::SelectOnlyOneDraw);
        return false;
    }
    return store::MoveToRow(list, rows.first) && GridRowShows(grid, rows.first, list);
}

}  // namespace draws
