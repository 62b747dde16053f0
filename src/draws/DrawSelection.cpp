#include "draws/DrawSelection.h"

#include <algorithm>

#include "kit/Grid.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "store/Walks.h"

namespace draws {

SelectedRows Selection(const kit::Grid& grid) {
    return {std::min(grid.Row(), grid.RowSel()), std::max(grid.Row(), grid.RowSel())};
}

bool PositionOnOneDraw(const kit::Grid& grid, store::Recordset& list) {
    const SelectedRows rows = Selection(grid);
    if (rows.last - rows.first > 0) {
        kit::ShowMessage(kit::SelectOnlyOneDraw);
        return false;
    }
    return store::MoveToRow(list, rows.first);
}

}  // namespace draws
