/*
 * Describes the bars of each chart once, in a map built on first use and only read afterwards.
 * NumberBars makes a bar for each ball number and NamedBars one for each category. Bars are
 * counted by position from 1, so the order of labels and colours here must match the bar numbers
 * the counting functions use.
 */
#include "analysis/ChartBars.h"

#include <map>

#include "lottery/Lottery.h"

namespace analysis {
namespace {

ChartBars NumberBars(int count, int labelEvery, int colourOfAll) {
    ChartBars bars;
    bars.graphStyle = 0;
    bars.labelEvery = labelEvery;
    bars.numberLabels = true;
    for (int n = 1; n <= count; ++n) {
        bars.labels << QString::number(n);
        // A colourOfAll of 0 means no shared colour: each bar takes that of its band, so bar 23 is
        // LightRedBar.
        bars.colours.push_back(colourOfAll ? colourOfAll : NumberBandBar(n));
    }
    return bars;
}

// NumPoints counts the labels alone, so both lists must be equally long.
ChartBars NamedBars(QStringList labels, std::vector<int> colours) {
    ChartBars bars;
    bars.graphStyle = 1;
    bars.labelEvery = 1;
    bars.labels = std::move(labels);
    bars.colours = std::move(colours);
    return bars;
}

std::map<int, ChartBars> MakeCharts() {
    using lottery::MainBallMax;
    using lottery::ThunderballMax;
    using lottery::ThunderMainBallMax;
    std::map<int, ChartBars> charts;
    charts[BallFrequencyChart] = NumberBars(MainBallMax, 2, 0);
    charts[ColourFrequencyChart] =
        NamedBars({QStringLiteral("1 - 9"), QStringLiteral("10 - 19"), QStringLiteral("20 - 29"),
                   QStringLiteral("30 - 39"), QStringLiteral("40 - 49")},
                  {WhiteBar, LightBlueBar, LightRedBar, LightGreenBar, YellowBar});
    charts[OddEvenChart] = NamedBars({QStringLiteral("Odd"), QStringLiteral("Even")}, {LightBlueBar, LightRedBar});
    charts[HowLongSinceChart] = NumberBars(MainBallMax, 2, 0);
    // CountMachines takes the bar from the name's place in lottery::DrawMachines, so these names
    // must keep that order.
    charts[MachineChart] = NamedBars(
        {QStringLiteral("Arthur"), QStringLiteral("Guinevere"), QStringLiteral("Lancelot"), QStringLiteral("Merlin")},
        {WhiteBar, LightBlueBar, LightRedBar, LightGreenBar});
    QStringList sets;
    for (int n = 1; n <= 8; ++n) sets << QStringLiteral("Set %1").arg(n);
    charts[BallSetChart] = NamedBars(
        sets, {WhiteBar, LightBlueBar, LightRedBar, LightGreenBar, WhiteBar, LightBlueBar, LightRedBar, LightGreenBar});
    charts[ThunderMainFrequencyChart] = NumberBars(ThunderMainBallMax, 1, LightBlueBar);
    charts[ThunderMainHowLongSinceChart] = NumberBars(ThunderMainBallMax, 1, LightBlueBar);
    charts[ThunderballFrequencyChart] = NumberBars(ThunderballMax, 1, LightRedBar);
    charts[ThunderballHowLongSinceChart] = NumberBars(ThunderballMax, 1, LightRedBar);
    return charts;
}

}  // namespace

// An unknown id gets a shared empty value with 0 points; the references stay valid until the
// program ends.
const ChartBars& BarsOf(int chartId) {
    static const std::map<int, ChartBars> charts = MakeCharts();
    static const ChartBars none;
    const auto it = charts.find(chartId);
    return it == charts.end() ? none : it->second;
}

// Tested from the top down, so the first limit reached decides: 29 misses 40 and 30 and stops at
// 20. Anything below 10, even 0, is white.
int NumberBandBar(int number) {
    if (number >= 40) return YellowBar;
    if (number >= 30) return LightGreenBar;
    if (number >= 20) return LightRedBar;
    if (number >= 10) return LightBlueBar;
    return WhiteBar;
}

}  // namespace analysis
