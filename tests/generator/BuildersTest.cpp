#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "GeneratorTestSupport.h"
#include "generator/BuildTypes.h"
#include "generator/EntryBuilders.h"
#include "generator/RandomSource.h"

using namespace generator;
using generator_testing::Chosen;

namespace {

// A source whose clock reads the given values in turn, so that each reseed starts a known sequence.
RandomSource SourceWithClock(std::vector<std::uint64_t> readings) {
    auto at = std::make_shared<size_t>(0);
    return RandomSource([readings, at] { return readings[(*at)++ % readings.size()]; });
}

// Every row: six different numbers from 1 to 49 in ascending order.
void ExpectSoundRows(const EntryTable& table) {
    for (size_t r = 0; r < table.size(); ++r) {
        const Entry& e = table[r];
        EXPECT_GE(e[0], 1) << "row " << r + 1;
        EXPECT_LE(e[5], 49) << "row " << r + 1;
        for (int j = 0; j + 1 < 6; ++j) EXPECT_LT(e[size_t(j)], e[size_t(j + 1)]) << "row " << r + 1;
    }
}

// n different numbers from 1 to 49, ascending, drawn with the seed.
std::vector<int> SomeNumbers(int n, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::vector<int> all(49);
    for (int i = 0; i < 49; ++i) all[size_t(i)] = i + 1;
    std::shuffle(all.begin(), all.end(), engine);
    std::vector<int> some(all.begin(), all.begin() + n);
    std::sort(some.begin(), some.end());
    return some;
}

std::map<int, int> Occurrences(const EntryTable& table) {
    std::map<int, int> seen;
    for (const Entry& e : table)
        for (int x : e) ++seen[x];
    return seen;
}

bool Holds(const Entry& e, int x) { return std::find(e.begin(), e.end(), x) != e.end(); }

TEST(RandomSourceTest, ValuesLieInZeroToOneAndEveryRunStartsTheSame) {
    RandomSource a, b;
    for (int i = 0; i < 100000; ++i) {
        const double x = a.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_EQ(x, b.Next());
    }
    // Draw(m) gives every whole number from 1 to m.
    std::set<int> drawn;
    for (int i = 0; i < 10000; ++i) drawn.insert(a.Draw(49));
    EXPECT_EQ(49u, drawn.size());
    EXPECT_EQ(1, *drawn.begin());
    EXPECT_EQ(49, *drawn.rbegin());
}

TEST(RandomSourceTest, ReseedingFromTheClockStartsTheClocksSequence) {
    RandomSource fixed;
    RandomSource a = SourceWithClock({7}), b = SourceWithClock({7}), c = SourceWithClock({8});
    const double first = fixed.Next();
    a.ReseedFromClock();
    b.Next();
    b.ReseedFromClock();
    c.ReseedFromClock();
    const double fromSeven = a.Next();
    EXPECT_EQ(fromSeven, b.Next()) << "a reseed forgets the state before it";
    EXPECT_NE(fromSeven, c.Next());
    EXPECT_NE(first, fromSeven);
}

// The builders' draws replayed one by one from a second source in the same state, as each build type is meant
// to take them, giving the rows the builder must make exactly.
class Replay {
public:
    explicit Replay(RandomSource& source) : mSource(source) {}

    // A whole number from 1 to m: the whole part of the next value times m, plus 1.
    int Draw(int m) { return int(mSource.Next() * m) + 1; }

    static Entry Sorted(std::vector<int> numbers) {
        EXPECT_EQ(6u, numbers.size());
        Entry e{};
        std::copy_n(numbers.begin(), 6, e.begin());
        std::sort(e.begin(), e.end());
        return e;
    }

    // Each position drawn from 1 to 49, again while the number is already at an earlier position of the entry.
    EntryTable Random(int entries) {
        mSource.ReseedFromClock();
        EntryTable table;
        for (int e = 1; e <= entries; ++e) {
            std::vector<int> row;
            for (int j = 1; j <= 6; ++j) {
                int x = Draw(49);
                while (std::count(row.begin(), row.end(), x)) {
                    x = Draw(49);
                    ++redraws;
                }
                row.push_back(x);
            }
            table.push_back(Sorted(row));
        }
        return table;
    }

    // The keys in every entry; the other numbers ranked by draws from 1 to 49 (again while the number drawn is
    // a key or ranked already) and dealt out by rank; the empty positions of the last entry filled with the
    // numbers of ranks a and b, both drawn from 1 to 45 until they differ, and drawn again while the last entry
    // then holds a number twice.
    EntryTable KeyNumbers(int keys, int entries, const std::vector<int>& key) {
        const int free = 6 - keys, others = 49 - keys;
        std::vector<int> ranked{0};  // ranked[q] is the number of rank q
        std::set<int> taken(key.begin(), key.end());
        for (int q = 1; q <= others; ++q) {
            int x = Draw(49);
            while (taken.count(x)) x = Draw(49);
            taken.insert(x);
            ranked.push_back(x);
        }
        std::vector<std::vector<int>> rows;
        for (int e = 1; e <= entries; ++e) {
            std::vector<int> row(key);
            for (int q = (e - 1) * free + 1; q <= e * free && q <= others; ++q) row.push_back(ranked[size_t(q)]);
            rows.push_back(row);
        }
        const std::vector<int> last = rows.back();
        const size_t empty = 6 - last.size();
        EXPECT_EQ(size_t(entries * free + keys - 49), empty);
        for (;;) {
            int a = 0, b = 0;
            do {
                a = Draw(45);
                b = Draw(45);
                ++fillerDraws;
            } while (a == b);
            rows.back() = last;
            if (empty == 2) rows.back().push_back(ranked[size_t(b)]);
            rows.back().push_back(ranked[size_t(a)]);
            if (std::set<int>(rows.back().begin(), rows.back().end()).size() == 6) break;
        }
        EntryTable table;
        for (const auto& row : rows) table.push_back(Sorted(row));
        return table;
    }

    // 1 to 49 shuffled by taking the k-th smallest number not yet taken, k drawn from 1 to the count left; the
    // sequence in sixes, and a ninth entry of the number left over with s(14), s(21), s(28), s(35) and s(42).
    EntryTable FullSelection() {
        std::vector<int> left, s{0};
        for (int x = 1; x <= 49; ++x) left.push_back(x);
        for (int i = 1; i <= 49; ++i) {
            const int k = Draw(50 - i);
            s.push_back(left[size_t(k - 1)]);
            left.erase(left.begin() + (k - 1));
        }
        EntryTable table;
        for (int e = 1; e <= 8; ++e)
            table.push_back(Sorted(std::vector<int>(s.begin() + (6 * e - 5), s.begin() + (6 * e + 1))));
        table.push_back(Sorted({s[49], s[14], s[21], s[28], s[35], s[42]}));
        return table;
    }

    int redraws = 0;      // numbers drawn again by Random
    int fillerDraws = 0;  // the draws of a and b by Key Numbers

private:
    RandomSource& mSource;
};

// n numbers c1 < ... < cn made into pairs (c(P + k), c(P + 1 - k)); one entry for every three pairs a < b < c,
// a changing slowest.
EntryTable ReplayWheel(const std::vector<int>& c) {
    const size_t pairs = c.size() / 2;
    auto first = [&](size_t k) { return c[pairs + k - 1]; };
    auto second = [&](size_t k) { return c[pairs - k]; };
    EntryTable table;
    for (size_t a = 1; a <= pairs; ++a)
        for (size_t b = a + 1; b <= pairs; ++b)
            for (size_t d = b + 1; d <= pairs; ++d)
                table.push_back(Replay::Sorted({first(a), second(a), first(b), second(b), first(d), second(d)}));
    return table;
}

TEST(BuildersTest, RandomRowsAreTheDrawsInTurn) {
    RandomSource builder = SourceWithClock({20151007}), replayed = SourceWithClock({20151007});
    builder.Next();  // what came before the build does not matter: it reseeds
    Replay replay(replayed);
    const EntryTable expected = replay.Random(60);
    EXPECT_GT(replay.redraws, 0) << "the seed should draw a number already in the entry";
    EXPECT_EQ(expected, BuildRandomEntries(60.9, builder));
    EXPECT_EQ(replayed.Next(), builder.Next()) << "the build takes exactly these draws";
}

TEST(BuildersTest, KeyNumberRowsAreTheDrawsInTurn) {
    struct Case {
        int option, keys, entries;
        std::uint64_t seed;  // one whose fillers are drawn twice: a = b, or a number twice in the last entry
    };
    for (const Case c : {Case{0, 2, 12, 97}, Case{1, 3, 16, 49}, Case{2, 4, 23, 58}}) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys");
        const std::vector<int> keys = SomeNumbers(c.keys, c.seed);
        RandomSource builder = SourceWithClock({c.seed}), replayed = SourceWithClock({c.seed});
        builder.ReseedFromClock();
        replayed.ReseedFromClock();
        Replay replay(replayed);
        const EntryTable expected = replay.KeyNumbers(c.keys, c.entries, keys);
        EXPECT_GT(replay.fillerDraws, 1) << "the seed should draw the fillers again";
        EXPECT_EQ(expected, BuildKeyNumberEntries(c.option, Chosen(keys), builder));
        EXPECT_EQ(replayed.Next(), builder.Next()) << "the build takes exactly these draws";
    }
}

TEST(BuildersTest, WheeledPairRowsAreThePairsInTurn) {
    for (int option = 0; option < 7; ++option) {
        SCOPED_TRACE(option);
        const std::vector<int> numbers = SomeNumbers(8 + 2 * option, 100 + std::uint64_t(option));
        EXPECT_EQ(ReplayWheel(numbers), BuildWheeledPairEntries(option, Chosen(numbers)));
    }
}

TEST(BuildersTest, FullSelectionRowsAreTheShuffleInTurn) {
    RandomSource builder = SourceWithClock({49}), replayed = SourceWithClock({49});
    builder.ReseedFromClock();
    replayed.ReseedFromClock();
    EXPECT_EQ(Replay(replayed).FullSelection(), BuildFullSelectionEntries(builder));
    EXPECT_EQ(replayed.Next(), builder.Next()) << "the build takes exactly these draws";
}

TEST(BuildersTest, WheeledPairsOfOneToEight) {
    const EntryTable table = BuildWheeledPairEntries(0, Chosen({1, 2, 3, 4, 5, 6, 7, 8}));
    const EntryTable expected{{2, 3, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 8}, {1, 2, 4, 5, 7, 8}, {1, 2, 3, 6, 7, 8}};
    EXPECT_EQ(expected, table);
}

TEST(BuildersTest, WheeledPairsPutEveryThreePairsTogetherInExactlyOneRow) {
    for (int option = 0; option < WheelOptionCount; ++option) {
        const int n = 8 + 2 * option, pairs = n / 2;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "option " << option << " seed " << seed);
            const std::vector<int> c = SomeNumbers(n, seed);
            const EntryTable table = BuildWheeledPairEntries(option, Chosen(c));
            ASSERT_EQ(size_t(WheelOptions()[size_t(option)].entries), table.size());
            ASSERT_EQ(size_t(pairs * (pairs - 1) * (pairs - 2) / 6), table.size());
            ExpectSoundRows(table);

            // Pair k joins the k-th number above the middle with the k-th below it.
            std::vector<std::pair<int, int>> pair;
            for (int k = 1; k <= pairs; ++k) pair.push_back({c[size_t(pairs + k - 1)], c[size_t(pairs - k)]});
            auto pairsIn = [&](const Entry& e) {
                std::vector<int> held;
                for (int k = 0; k < pairs; ++k) {
                    const bool first = Holds(e, pair[size_t(k)].first), second = Holds(e, pair[size_t(k)].second);
                    EXPECT_EQ(first, second) << "a row holds half of pair " << k + 1;
                    if (first) held.push_back(k);
                }
                return held;
            };
            std::map<std::vector<int>, int> rowsOfTriple;
            for (const Entry& e : table) {
                const std::vector<int> held = pairsIn(e);
                ASSERT_EQ(3u, held.size()) << "every row holds exactly three pairs";
                ++rowsOfTriple[held];
            }
            EXPECT_EQ(table.size(), rowsOfTriple.size()) << "no three pairs stand in two rows";

            // Any three chosen numbers drawn: at least one row holds all three (a 3-match).
            for (size_t x = 0; x < c.size(); ++x)
                for (size_t y = x + 1; y < c.size(); ++y)
                    for (size_t z = y + 1; z < c.size(); ++z) {
                        const bool matched = std::any_of(table.begin(), table.end(), [&](const Entry& e) {
                            return Holds(e, c[x]) && Holds(e, c[y]) && Holds(e, c[z]);
                        });
                        ASSERT_TRUE(matched) << c[x] << " " << c[y] << " " << c[z];
                    }
        }
    }
}

TEST(BuildersTest, KeyNumbersStandInEveryRowAndEveryOtherNumberOnceApartFromTheFillers) {
    for (int option = 0; option < KeyNumberOptionCount; ++option) {
        const int keys = KeyNumberOptions()[size_t(option)].numbers;
        const int fillers = option == 1 ? 2 : 1;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "option " << option << " seed " << seed);
            const std::vector<int> k = SomeNumbers(keys, seed * 7919);
            RandomSource random = SourceWithClock({seed});
            random.ReseedFromClock();
            const EntryTable table = BuildKeyNumberEntries(option, Chosen(k), random);
            ASSERT_EQ(size_t(KeyNumberOptions()[size_t(option)].entries), table.size());
            ExpectSoundRows(table);
            for (const Entry& e : table)
                for (int key : k) ASSERT_TRUE(Holds(e, key)) << key;

            // Every other number stands in a row; the fillers of the last row stand twice, once there.
            const std::map<int, int> seen = Occurrences(table);
            std::vector<int> twice;
            for (int x = 1; x <= 49; ++x) {
                if (std::count(k.begin(), k.end(), x)) continue;
                ASSERT_TRUE(seen.count(x)) << x << " is in no row";
                ASSERT_LE(seen.at(x), 2) << x;
                if (seen.at(x) == 2) twice.push_back(x);
            }
            ASSERT_EQ(size_t(fillers), twice.size());
            for (int x : twice) {
                EXPECT_TRUE(Holds(table.back(), x)) << x;
                const auto rows =
                    std::count_if(table.begin(), table.end() - 1, [x](const Entry& e) { return Holds(e, x); });
                EXPECT_EQ(1, rows) << x;
            }
        }
    }
}

TEST(BuildersTest, TheFirstKeyNumberBuildOfARunThatNeverReseededIsAlwaysTheSame) {
    const ChosenNumberList keys = Chosen({7, 30});
    RandomSource run1, run2;
    const EntryTable first = BuildKeyNumberEntries(0, keys, run1);
    EXPECT_EQ(first, BuildKeyNumberEntries(0, keys, run2));
    // The source carries over within a run, so the next build differs.
    EXPECT_NE(first, BuildKeyNumberEntries(0, keys, run1));
    // So does the first Full Selection build of a run.
    RandomSource run3, run4;
    EXPECT_EQ(BuildFullSelectionEntries(run3), BuildFullSelectionEntries(run4));
}

TEST(BuildersTest, FullSelectionCoversOneToFortyNineWithFiveNumbersTwice) {
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(seed);
        RandomSource random = SourceWithClock({seed});
        random.ReseedFromClock();
        const EntryTable table = BuildFullSelectionEntries(random);
        ASSERT_EQ(9u, table.size());
        ExpectSoundRows(table);
        const std::map<int, int> seen = Occurrences(table);
        ASSERT_EQ(49u, seen.size());
        EXPECT_EQ(1, seen.begin()->first);
        EXPECT_EQ(49, seen.rbegin()->first);
        int twice = 0;
        for (const auto& [number, times] : seen) {
            ASSERT_LE(times, 2) << number;
            twice += times == 2;
        }
        EXPECT_EQ(5, twice);
        // The doubled numbers stand in the ninth row, one each in rows 3 to 7.
        for (const auto& [number, times] : seen) {
            if (times != 2) continue;
            EXPECT_TRUE(Holds(table[8], number));
        }
        for (int row = 2; row <= 6; ++row) {
            const auto shared = std::count_if(table[size_t(row)].begin(), table[size_t(row)].end(),
                                              [&](int x) { return Holds(table[8], x); });
            EXPECT_EQ(1, shared) << "row " << row + 1;
        }
    }
}

TEST(BuildersTest, RandomMakesTheWholePartOfTheCountFromAFreshSeed) {
    struct Case {
        double count;
        size_t rows;
    };
    for (const Case c : {Case{1, 1}, Case{200, 200}, Case{2.7, 2}, Case{12, 12}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "count " << c.count << " seed " << seed);
            RandomSource random = SourceWithClock({seed});
            const EntryTable table = BuildRandomEntries(c.count, random);
            ASSERT_EQ(c.rows, table.size());
            ExpectSoundRows(table);
        }
    }
    // It reseeds from the clock: what came before does not matter, the clock's reading does.
    RandomSource a = SourceWithClock({42}), b = SourceWithClock({42}), c = SourceWithClock({43});
    b.Next();
    const EntryTable fromA = BuildRandomEntries(200, a);
    EXPECT_EQ(fromA, BuildRandomEntries(200, b));
    EXPECT_NE(fromA, BuildRandomEntries(200, c));
    // Over 200 rows every number turns up.
    EXPECT_EQ(49u, Occurrences(fromA).size());
}

}  // namespace
