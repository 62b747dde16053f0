#pragma once

#include <array>
#include <vector>

// The four builders of the generator: each makes a table of entries of six different numbers from 1 to 49,
// every entry sorted ascending. They are plain computations of their inputs and the random source; the grid
// fill is separate (EntryGrid.h).
namespace generator {

class RandomSource;

using Entry = std::array<int, 6>;
using EntryTable = std::vector<Entry>;
// The picker's numbers as the module keeps them: ascending from index 1, 0 after them, index 0 unused.
using ChosenNumberList = std::array<int, 50>;

// Sorts one entry ascending by passes over neighbouring positions, stopping after a pass without a swap.
void SortEntry(Entry& entry);

// Random: as many entries as the whole part of count (the count check has accepted 1 to 200), each of six
// numbers drawn one by one, a number already in the entry drawn again. Reseeds the source from the clock
// first.
EntryTable BuildRandomEntries(double count, RandomSource& random);

// Key Numbers, option 0, 1 or 2: the K = 2, 3 or 4 key numbers chosen[1] to chosen[K] on each of the 12, 16
// or 23 entries; the other numbers ranked in a random order fill the free positions by rank, and the empty
// positions of the last entry get one or two numbers of ranks 1 to 45 (filler numbers, which thus stand
// twice). Draws from the source without reseeding it.
EntryTable BuildKeyNumberEntries(int option, const ChosenNumberList& chosen, RandomSource& random);

// Wheeled Pairs, option 0 to 6: the n = 8 + 2 x option numbers chosen[1] to chosen[n] made into n / 2 pairs,
// the middle two first and the largest with the smallest last; one entry for every three pairs, in
// lexicographic order. Draws no random numbers.
EntryTable BuildWheeledPairEntries(int option, const ChosenNumberList& chosen);

// Full Selection: 1 to 49 shuffled; entries 1 to 8 are its numbers in sixes, entry 9 the number left over
// with one number of each of the entries 3 to 7. Draws from the source without reseeding it.
EntryTable BuildFullSelectionEntries(RandomSource& random);

}  // namespace generator
