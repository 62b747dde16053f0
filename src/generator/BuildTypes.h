#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The four build types of the generator, by their index in the build-type list, with their captions, their
// options and the description box each shows.
namespace generator {

enum BuildType { RandomBuild = 0, KeyNumbersBuild = 1, WheeledPairsBuild = 2, FullSelectionBuild = 3 };
inline constexpr int BuildTypeCount = 4;

struct BuildTypeInfo {
    QString name;       // the list text, also the title of the description box
    QString entries;    // Label(8): the number of entries it makes
    QString question;   // Label(9): the step-3 question
    QStringList lines;  // the description box
};

// One option of Key Numbers or Wheeled Pairs: its list text, how many numbers the picker must get and how many
// entries the build makes.
struct BuildOption {
    QString text;
    int numbers;
    int entries;
};

const std::array<BuildTypeInfo, BuildTypeCount>& BuildTypes();

inline constexpr int KeyNumberOptionCount = 3;
inline constexpr int WheelOptionCount = 7;
const std::array<BuildOption, KeyNumberOptionCount>& KeyNumberOptions();
const std::array<BuildOption, WheelOptionCount>& WheelOptions();

// The options of a build type in list order; empty for Random and Full Selection.
std::vector<BuildOption> OptionsOf(int buildType);

// The entries of a Random build are the whole part of the count, 1 to 200.
inline constexpr int MaxRandomEntries = 200;

// Full Selection always makes nine entries.
inline constexpr int FullSelectionEntries = 9;

}  // namespace generator
