#pragma once

#include <QLineEdit>
#include <vector>

// The checks and the sort that every screen storing balls applies to its number boxes.
namespace app {

// True when every value lies from 1 to max and no two values are equal (7 and 07 are equal values).
bool AllInRangeAndDistinct(const std::vector<double>& values, double max);

// Puts the boxes' numbers into ascending order of value by exchanging the texts of neighbouring boxes until a
// pass exchanges nothing. Only the texts move, as typed (07 stays 07); each box keeps its colour.
void SortBoxTexts(const std::vector<QLineEdit*>& boxes);

}  // namespace app
