/*
 * Builds the generator's entry tables from chosen numbers, random draws or both. Each builder
 * fills its entries by position and sorts them only at the end, because the filling relies on
 * those positions. Numbers and ranks count from 1, table rows and entry places from 0, hence the
 * many shifts by one. Options index their tables unchecked, so callers must pass valid ones.
 */
#include "generator/EntryBuilders.h"

#include <cmath>
#include <utility>

#include "generator/BuildTypes.h"
#include "generator/RandomSource.h"
#include "lottery/Lottery.h"

namespace generator {
namespace {

constexpr int BallMax = lottery::MainBallMax;
constexpr int Balls = lottery::MainDrawBalls;

// Every entry of the table sorted.
EntryTable Sorted(EntryTable table) {
    for (Entry& e : table) SortEntry(e);
    return table;
}

}  // namespace

void SortEntry(Entry& entry) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int j = 0; j + 1 < Balls; ++j) {
            // The test must stay strict: swapping equal numbers would set the flag in every pass
            // and the loop would never end.
            if (entry[size_t(j)] > entry[size_t(j + 1)]) {
                std::swap(entry[size_t(j)], entry[size_t(j + 1)]);
                swapped = true;
            }
        }
    }
}

EntryTable BuildRandomEntries(double count, RandomSource& random) {
    // A count of 12.9 makes 12 entries; a negative one gives an empty table below.
    const int n = int(std::floor(count));
    random.ReseedFromClock();
    EntryTable table(size_t(std::max(n, 0)));
    for (Entry& e : table) {
        for (int j = 0; j < Balls; ++j) {
            int x = random.Draw(BallMax);
            // Looks only at the j places already filled, and sees each new x because it is
            // captured by reference.
            auto taken = [&] {
                for (int i = 0; i < j; ++i)
                    if (e[size_t(i)] == x) return true;
                return false;
            };
            while (taken()) x = random.Draw(BallMax);
            e[size_t(j)] = x;
        }
    }
    return Sorted(std::move(table));
}

// The key numbers must be different and from 1 to 49: they index the marks, and with two equal
// keys the last loop could never end.
EntryTable BuildKeyNumberEntries(int option, const ChosenNumberList& chosen, RandomSource& random) {
    const BuildOption& o = KeyNumberOptions()[size_t(option)];
    const int keys = o.numbers, n = o.entries, free = Balls - keys;
    const int ranked = BallMax - keys;

    // The cast is needed: written as size_t(n), this line would declare a function.
    EntryTable table(static_cast<size_t>(n));
    for (Entry& e : table)
        for (int k = 0; k < keys; ++k) e[size_t(k)] = chosen[size_t(k + 1)];

    // The other numbers in a random order: rank[q] for q from 1.
    std::array<bool, BallMax + 1> marked{};
    // Marking the keys first keeps them out of the ranks, so no entry gets a key twice.
    for (int k = 1; k <= keys; ++k) marked[size_t(chosen[size_t(k)])] = true;
    std::array<int, BallMax + 1> rank{};
    for (int q = 1; q <= ranked; ++q) {
        int x = random.Draw(BallMax);
        while (marked[size_t(x)]) x = random.Draw(BallMax);
        marked[size_t(x)] = true;
        rank[size_t(q)] = x;
    }

    // The free positions by rank, as far as the ranks go.
    for (int e = 1; e <= n; ++e)
        for (int s = 1; s <= free; ++s) {
            // With 4 keys there are 2 free places an entry and 45 ranks: entry 23 gets rank 45 for
            // q = 45, and 0 for q = 46.
            const int q = (e - 1) * free + s;
            table[size_t(e - 1)][size_t(keys + s - 1)] = q <= ranked ? rank[size_t(q)] : 0;
        }

    // The one or two empty positions of the last entry: numbers of ranks 1 to 45, drawn again until the six
    // numbers of the entry differ.
    const int empty = n * free + keys - BallMax;
    // 45 is the smallest rank count, that of 4 keys, so a filler rank exists for every option.
    constexpr int FillerRanks = 45;
    Entry& last = table.back();
    auto allDiffer = [&] {
        for (int i = 0; i < Balls; ++i)
            for (int j = i + 1; j < Balls; ++j)
                if (last[size_t(i)] == last[size_t(j)]) return false;
        return true;
    };
    do {
        int a = 0, b = 0;
        do {
            a = random.Draw(FillerRanks);
            b = random.Draw(FillerRanks);
        } while (a == b);
        last[5] = rank[size_t(a)];
        if (empty == 2) last[4] = rank[size_t(b)];
    } while (!allDiffer());

    return Sorted(std::move(table));
}

EntryTable BuildWheeledPairEntries(int option, const ChosenNumberList& chosen) {
    const int numbers = WheelOptions()[size_t(option)].numbers;
    const int p = numbers / 2;
    auto c = [&](int i) { return chosen[size_t(i)]; };

    // Pair k, from 1: the k-th number above the middle with the k-th below it.
    std::vector<std::pair<int, int>> pairs(size_t(p + 1));
    // With 8 numbers, p is 4 and the pairs are (c5, c4), (c6, c3), (c7, c2) and (c8, c1); element
    // 0 stays unused.
    for (int k = 1; k <= p; ++k) pairs[size_t(k)] = {c(p + k), c(p + 1 - k)};

    EntryTable table;
    for (int a = 1; a <= p; ++a)
        for (int b = a + 1; b <= p; ++b)
            for (int d = b + 1; d <= p; ++d) {
                const auto& x = pairs[size_t(a)];
                const auto& y = pairs[size_t(b)];
                const auto& z = pairs[size_t(d)];
                table.push_back({x.first, x.second, y.first, y.second, z.first, z.second});
            }
    return Sorted(std::move(table));
}

EntryTable BuildFullSelectionEntries(RandomSource& random) {
    // s[i] for i from 1: the k-th smallest number not yet taken, k drawn from the count of those.
    std::array<bool, BallMax + 1> taken{};
    std::array<int, BallMax + 1> s{};
    for (int i = 1; i <= BallMax; ++i) {
        // If 1 and 3 are taken and k is 2, the walk counts 2 and then 4, and takes 4. Exactly 50 -
        // i numbers are left, so one is always found and nothing is drawn again.
        int k = random.Draw(BallMax + 1 - i);
        for (int x = 1; x <= BallMax; ++x) {
            if (taken[size_t(x)]) continue;
            if (--k == 0) {
                taken[size_t(x)] = true;
                s[size_t(i)] = x;
                break;
            }
        }
    }

    EntryTable table(FullSelectionEntries);
    for (int e = 1; e <= 8; ++e)
        for (int j = 1; j <= Balls; ++j) table[size_t(e - 1)][size_t(j - 1)] = s[size_t(6 * e - 6 + j)];
    // Places 14, 21, 28, 35 and 42 lie in entries 3 to 7, one in each, so the six numbers here
    // differ.
    table[8] = {s[49], s[14], s[21], s[28], s[35], s[42]};
    return Sorted(std::move(table));
}

}  // namespace generator
