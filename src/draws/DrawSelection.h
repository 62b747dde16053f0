#pragma once

namespace kit {
class Grid;
}
namespace store {
class Recordset;
}

// The selection rule of the draw list: the draws a button of screen 10 acts on.
namespace draws {

// The block of grid rows the user selected, first to last whichever end the selection began at.
struct SelectedRows {
    int first;
    int last;
};
SelectedRows Selection(const kit::Grid& grid);

// The list's current row is the draw that grid row shows: its day and balls (the columns after the date) are
// the texts the row shows. A list read again since the grid was filled may no longer be.
bool GridRowShows(const kit::Grid& grid, int row, const store::Recordset& list);

// For the buttons that act on one draw: puts the grid's list on the selected draw (grid row r is the r-th
// row of the list). False, after the message "Select only ONE draw.", when several rows are selected; false
// too, without a message, when the list has no such row or that row is not the draw the grid shows.
bool PositionOnOneDraw(const kit::Grid& grid, store::Recordset& list);

}  // namespace draws
