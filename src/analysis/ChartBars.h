#pragma once

#include <QStringList>
#include <vector>

// The ten charts of the chart window and how their bars look: the chart style, the label spacing, the number of
// bars, and each bar's label and palette colour. The chart window fills its bar graph from here and the
// analysis menus draw their thumbnails from the same bars.
namespace analysis {

enum ChartId : int {
    BallFrequencyChart = 1,
    ColourFrequencyChart = 2,
    OddEvenChart = 3,
    HowLongSinceChart = 4,
    MachineChart = 5,
    BallSetChart = 6,
    ThunderMainFrequencyChart = 21,
    ThunderMainHowLongSinceChart = 22,
    ThunderballFrequencyChart = 23,
    ThunderballHowLongSinceChart = 24,
};

// Palette colours of the bars.
inline constexpr int WhiteBar = 15;
inline constexpr int LightBlueBar = 9;
inline constexpr int LightRedBar = 12;
inline constexpr int LightGreenBar = 10;
inline constexpr int YellowBar = 14;

struct ChartBars {
    int graphStyle = 0;
    int labelEvery = 1;
    QStringList labels;         // bar 1 first; NumPoints is their number
    std::vector<int> colours;   // palette colour of each bar
    bool numberLabels = false;  // the labels are the numbers 1 to NumPoints
    int NumPoints() const { return int(labels.size()); }
};

// The bars of a chart; an id that names no chart gives no bars.
const ChartBars& BarsOf(int chartId);

// The palette colour of a main-draw number, by the five number bands (1 to 9 white ... 40 and above yellow).
int NumberBandBar(int number);

}  // namespace analysis
