#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace store {
class ModMain;
class Recordset;
}  // namespace store

// The table of the ten charts of the chart window: one row a chart, holding everything that is the chart's own:
// the window's title, whether the ball type to count can be chosen, the draws it counts and the columns it
// looks at, its counting function, its description, its bars, and its thumbnail on the analysis menu (place,
// title, description, picture). The chart window, both analysis menus and the thumbnail pictures read this
// table; a new chart is one row of it and, when no counting function fits, a counting function of its own in
// ChartCounts.
namespace analysis {

// The charts, by the number the chart window keeps of the chart on show (mChartId).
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

// The bars of a chart as a plain value: the chart style and the label spacing, and bar by bar (bar 1 first) its
// label, its palette colour and its value. A chart is counted into one and the chart window draws it.
struct ChartBars {
    int graphStyle = 0;
    int labelEvery = 1;
    QStringList labels;
    std::vector<int> colours;
    std::vector<double> values;
    int NumPoints() const { return int(labels.size()); }
    // Adds one to a bar, from 1; a number outside 1 to NumPoints is no bar.
    void AddOne(int bar) {
        if (bar >= 1 && bar <= int(values.size())) values[size_t(bar - 1)] += 1;
    }
};

// The ball columns of a draw that a chart looks at, by their positions (store::MainCol::Ball1 ... Bonus, or
// store::ThunderCol::Ball1 ... Thunderball), in column order.
using BallColumns = std::vector<int>;

// A counting function: walks the draws and adds to the bars from the columns given.
using ChartCount = void (*)(store::Recordset& draws, const BallColumns& columns, ChartBars& bars);

// The ball types of the charts with the choice are their positions in the list "Ball type to count": 0 main
// balls only (Ball1 to Ball6), 1 bonus balls only, 2 all balls (the seven). Such a chart opens on all balls.
inline constexpr int AllBallsType = 2;

// A description: a start, the piece of the ball type counted (main balls, bonus balls, all balls) and an end,
// joined without anything between them. A chart without the choice has its whole text as the start.
struct ChartDescription {
    QString start;
    QString byBallType[3];
    QString end;
};

// A chart's thumbnail on its analysis menu: the menu's screen number, the place in twips, the title and the
// description shown while the pointer was last over it, and the heights of the bars of its picture (0 to 1, bar
// 1 first). The thumbnails of a menu are its charts in the order of the table, then the ball data thumbnail.
struct ChartThumbnail {
    int menu;
    int left, top, width, height;
    QString title;
    QString description;
    std::vector<double> picture;
};

struct Chart {
    ChartId id;
    QString title;        // the chart window's title
    bool ballTypeChoice;  // the ball type to count can be chosen; the chart opens on all balls
    std::unique_ptr<store::Recordset> store::ModMain::*draws;  // the record set counted
    BallColumns columns;  // the columns counted, of all balls where the ball type can be chosen
    ChartCount count;
    ChartDescription description;
    ChartBars bars;          // every value 0
    bool hiddenWhileFilled;  // the bar graph is hidden while its bars are filled and counted
    ChartThumbnail thumbnail;

    // The description and the columns for a ball type; the ball type matters only where it can be chosen.
    QString Described(int ballType) const;
    BallColumns Columns(int ballType) const;
};

// Every chart, the main-draw charts first, each menu's charts in the order of its thumbnails.
const std::vector<Chart>& Charts();
// The chart of an id; nullptr for an id of no chart.
const Chart* ChartOf(int chartId);

}  // namespace analysis
