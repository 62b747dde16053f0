#pragma once

#include <functional>
#include <vector>

namespace kit {
class BarGraph;
}
namespace store {
class Recordset;
}

// The counting rules of the charts. Each walk adds to the bars of the bar graph through its own operations: a
// bar is selected with ThisPoint and its GraphData read and written.
namespace analysis {

// The ball columns of a draw that a chart looks at, by their positions (store::MainCol::Ball1 ... Bonus, or
// store::ThunderCol::Ball1 ... Thunderball), in column order.
using BallColumns = std::vector<int>;

// The bar a value belongs to, 0 for none.
using BarOfValue = std::function<int(double)>;

// A whole number from 1 to max is its own bar; any other value belongs to no bar.
int WholeNumberBar(double value, int max);
// A main-draw ball value from 1 to 49 by the five number bands: below 10, below 20, below 30, below 40, the rest.
// A value outside 1 to 49 belongs to no bar.
int NumberBandBarOf(double value);
// A main-draw ball value from 1 to 49: 2 ("Even") when half of it has no fraction, else 1 ("Odd"). A value
// outside 1 to 49 belongs to no bar.
int OddEvenBarOf(double value);

// Adds one to a bar: ThisPoint := bar, then GraphData := GraphData + 1.
void AddOneToBar(kit::BarGraph& graph, int bar);

// Walks the draws from the first record to past the last; for each value of the columns adds one to the bar
// barOf gives it. Every value is read as a typed number is read; a column that holds nothing (NULL, no text or
// blanks only), or a value that belongs to no bar, is passed over.
void CountBallValues(store::Recordset& draws, const BallColumns& columns, const BarOfValue& barOf,
                     kit::BarGraph& graph);

// For each ball b from 1 to the graph's number of bars: walks the list from its first record (the newest draw),
// counting the records, until a record holds b in one of the columns; bar b gets the number of records before
// that one, or the number of records when none holds it. Each ball's walk starts again from the first record
// and stops after the record that holds it, so the list is left where the walk of the last ball stopped.
void CountDrawsSince(store::Recordset& list, const BallColumns& columns, kit::BarGraph& graph);

// Walks the main draws from the first record to past the last: each Machine equal, case and all, to one of the
// four machine names adds one to its bar; any other text, or none, is not counted.
void CountMachines(store::Recordset& draws, kit::BarGraph& graph);

// Walks the main draws likewise: a BallSet that is not empty and reads as a whole number n from 1 to 8 adds one
// to bar n; any other set, or none, is not counted.
void CountBallSets(store::Recordset& draws, kit::BarGraph& graph);

}  // namespace analysis
