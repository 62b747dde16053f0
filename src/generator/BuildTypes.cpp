/*
 * Holds the fixed texts and sizes of the generator's build types and options. Each table is made
 * on the first call and lives until the program ends, so the references given out stay valid.
 * Position is meaning here: callers pass list indexes, and the entry builders read their sizes
 * from the same option rows that supply the list texts.
 */
#include "generator/BuildTypes.h"

namespace generator {

// The rows must stand in the order of the BuildType values, since the index is the only link. The
// entry counts in the texts are typed by hand: "1 to 200" has to agree with MaxRandomEntries and
// "9 entries" with FullSelectionEntries.
const std::array<BuildTypeInfo, BuildTypeCount>& BuildTypes() {
    static const std::array<BuildTypeInfo, BuildTypeCount> types{{
        {QStringLiteral("Random"),
         QStringLiteral("1 to 200 entries"),
         QStringLiteral("How many entries?"),
         {QStringLiteral("With this build type, the numbers in your"),
          QStringLiteral("entries are chosen purely at random, just like"),
          QStringLiteral("a lucky dip ticket, so a win is NOT guaranteed.")}},
        {QStringLiteral("Key Numbers"),
         QStringLiteral("12 to 23 entries"),
         QStringLiteral("How many key numbers?"),
         {QStringLiteral("With this build type, your chosen key numbers are on"),
          QStringLiteral("every entry and every other number is covered across the entries,"),
          QStringLiteral("so if two of your key numbers are drawn, you are"),
          QStringLiteral("guaranteed to win at least 4 x 3match (\u00A340)."),
          QStringLiteral("If you match 3 of your key numbers, EVERY line wins!!")}},
        {QStringLiteral("Wheeled Pairs"),
         QStringLiteral("4 to 120 entries"),
         QStringLiteral("Which wheel option?"),
         {QStringLiteral("With this build type, your chosen numbers are put into pairs,"),
          QStringLiteral("and every pair is matched with every other pair,"),
          QStringLiteral("so if three of your numbers are drawn,"),
          QStringLiteral("you are guaranteed to win at least 1 x 3match (\u00A310).")}},
        {QStringLiteral("Full Selection"),
         QStringLiteral("9 entries"),
         QStringLiteral("No options available"),
         {QStringLiteral("With this build type, you are guaranteed to"),
          QStringLiteral("have every ball drawn, but they may be on"),
          QStringLiteral("different entries, so a win is NOT guaranteed.")}},
    }};
    return types;
}

// The entries are the other numbers shared over the free places, rounded up: 2 keys leave 47
// numbers for 4 places an entry, which needs 12 entries.
const std::array<BuildOption, KeyNumberOptionCount>& KeyNumberOptions() {
    static const std::array<BuildOption, KeyNumberOptionCount> options{{
        {QStringLiteral("2 Key Numbers (12 entries)"), 2, 12},
        {QStringLiteral("3 Key Numbers (16 entries)"), 3, 16},
        {QStringLiteral("4 Key Numbers (23 entries)"), 4, 23},
    }};
    return options;
}

// The entries are the ways to take three of the pairs: 8 numbers give 4 pairs and 4 entries, 20
// numbers give 10 pairs and 120 entries.
const std::array<BuildOption, WheelOptionCount>& WheelOptions() {
    static const std::array<BuildOption, WheelOptionCount> options{{
        {QStringLiteral("8 Number Wheel (4 entries)"), 8, 4},
        {QStringLiteral("10 Number Wheel (10 entries)"), 10, 10},
        {QStringLiteral("12 Number Wheel (20 entries)"), 12, 20},
        {QStringLiteral("14 Number Wheel (35 entries)"), 14, 35},
        {QStringLiteral("16 Number Wheel (56 entries)"), 16, 56},
        {QStringLiteral("18 Number Wheel (84 entries)"), 18, 84},
        {QStringLiteral("20 Number Wheel (120 entries)"), 20, 120},
    }};
    return options;
}

// Returns a copy, because the two tables are arrays of different lengths and cannot share one
// reference type.
std::vector<BuildOption> OptionsOf(int buildType) {
    if (buildType == KeyNumbersBuild) return {KeyNumberOptions().begin(), KeyNumberOptions().end()};
    if (buildType == WheeledPairsBuild) return {WheelOptions().begin(), WheelOptions().end()};
    return {};
}

}  // namespace generator
