#pragma once

#include "analysis/ChartTable.h"

namespace store {
class Recordset;
}

// The counting functions of the charts (ChartCount). Each walks its draws and adds to the bars of a plain
// ChartBars value, whose number of bars it takes as given; the chart window draws the value afterwards. Every
// value is read as a typed number is read; a column that holds nothing (NULL, no text or blanks only), or a value
// that belongs to no bar, is passed over.
namespace analysis {

// A whole number from 1 to max is its own bar; any other value belongs to no bar (0).
int WholeNumberBar(double value, int max);

// Walks the draws from the first record to past the last; each value of the columns that is a whole number from
// 1 to the number of bars adds one to its own bar.
void CountFrequencies(store::Recordset& draws, const BallColumns& columns, ChartBars& bars);

// Walks the draws likewise; each main-draw ball value from 1 to 49 adds one to its number band: bar 1 below 10,
// 2 below 20, 3 below 30, 4 below 40, 5 the rest.
void CountColourBands(store::Recordset& draws, const BallColumns& columns, ChartBars& bars);

// Walks the draws likewise; each main-draw ball value from 1 to 49 adds one to bar 2 ("Even") when half of it
// has no fraction, else to bar 1 ("Odd").
void CountOddEven(store::Recordset& draws, const BallColumns& columns, ChartBars& bars);

// For each ball b from 1 to the number of bars: walks the list from its first record (the newest draw), counting
// the records, until a record holds b in one of the columns; bar b gets the number of records before that one,
// or the number of records when none holds it. Each ball's walk starts again from the first record and stops
// after the record that holds it, so the list is left where the walk of the last ball stopped.
void CountDrawsSince(store::Recordset& list, const BallColumns& columns, ChartBars& bars);

// Walks the main draws from the first record to past the last: the machine in the first column, equal, case and
// all, to the n-th of the four machine names adds one to bar n; any other text, or none, is not counted.
void CountMachines(store::Recordset& draws, const BallColumns& columns, ChartBars& bars);

// Walks the main draws likewise: the set in the first column, when it is not empty and reads as a whole number n
// from 1 to 8, adds one to bar n; any other set, or none, is not counted.
void CountBallSets(store::Recordset& draws, const BallColumns& columns, ChartBars& bars);

}  // namespace analysis
