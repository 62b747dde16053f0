#pragma once

#include <vector>

#include "generator/EntryBuilders.h"

namespace kit {
class Grid;
}

namespace generator {

// The generator grid's columns: 0 hidden, 1 "Entry", 2 to 7 "Ball 1" to "Ball 6".
inline constexpr int EntryGridColumns = 8;

// Writes the table into the grid, one row per entry below the header, and shows it from its first row: the
// seven shown columns share the grid's width beside a vertical scroll bar of scrollBarWidth twips, every cell
// centred, the entry numbers on their own colour.
void FillEntryGrid(kit::Grid& grid, const EntryTable& table, int scrollBarWidth);

// The six numbers of every row below the header, as stored: each cell read as a typed number.
std::vector<std::array<double, 6>> GridEntries(kit::Grid& grid);

}  // namespace generator
