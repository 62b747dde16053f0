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
