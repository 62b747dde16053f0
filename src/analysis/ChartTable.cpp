/*
 * Builds one constant table that describes each chart of the analysis window, and answers lookups
 * on it. Small helpers make the parts of a row (columns, empty bars, description, thumbnail), Row
 * joins them into a Chart, and MakeCharts lists the rows. Charts builds the table at its first
 * call and keeps it, and ChartOf searches it by id. A caller then asks the Chart for its text and
 * columns for the ball type chosen, and passes those columns to the chart's counting function. The
 * table itself stays unchanged, so counting needs a copy of the bars.
 */
#include "analysis/ChartTable.h"

#include <cmath>

#include "analysis/AnalysisTexts.h"
#include "analysis/ChartCounts.h"
#include "kit/Texts.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Schema.h"

namespace analysis {
namespace {

using lottery::MainBallMax;
using lottery::ThunderballMax;
using lottery::ThunderMainBallMax;

// The first count columns from ball1, and after them extra (the bonus) when given.
BallColumns BallsFrom(int ball1, int count, int extra = -1) {
    // The default of -1 stands for no extra column, so position 0 would still be accepted as one.
    // The columns counted must lie side by side in the record set, as only the first position is
    // given: a start of 3 and a count of 2 yield 3 and 4.
    BallColumns columns;
    for (int c = 0; c < count; ++c) columns.push_back(ball1 + c);
    if (extra >= 0) columns.push_back(extra);
    return columns;
}

// Both lists are filled by a function call at program start, and MakeCharts copies them into the
// rows. Charts must therefore not be called from a static initialiser of another file, where these
// lists could still be empty.
const BallColumns MainSevenBalls = BallsFrom(store::MainCol::Ball1, lottery::MainDrawBalls, store::MainCol::Bonus);
const BallColumns ThunderMainBalls = BallsFrom(store::ThunderCol::Ball1, lottery::ThunderballDrawBalls);

// The palette colour of a main-draw number, by the five number bands (1 to 9 white ... 40 and above yellow).
int NumberBandBar(int number) {
    // The tests run from the highest band down, so a lower bound is enough for each. 27 fails at
    // 40 and at 30 and stops at 20, which gives light red. With the order turned round, 45 would
    // already stop at 10.
    if (number >= 40) return YellowBar;
    if (number >= 30) return LightGreenBar;
    if (number >= 20) return LightRedBar;
    if (number >= 10) return LightBlueBar;
    return WhiteBar;
}

// Bars labelled with their numbers 1 to count, flat; coloured by the number bands, or all in one colour.
ChartBars NumberBars(int count, int labelEvery, int colourOfAll = 0) {
    // A colourOfAll of 0 means colouring by bands, so palette colour 0 can't be asked for as the
    // single colour.
    ChartBars bars;
    bars.graphStyle = 0;
    bars.labelEvery = labelEvery;
    for (int n = 1; n <= count; ++n) {
        bars.labels << QString::number(n);
        bars.colours.push_back(colourOfAll ? colourOfAll : NumberBandBar(n));
    }
    // Labels, colours and values must have the same length: NumPoints goes by the labels, while
    // AddOne checks its bar against the values and ignores a number beyond them.
    bars.values.assign(size_t(count), 0);
    return bars;
}

// Bars with names of their own, raised.
ChartBars NamedBars(QStringList labels, std::vector<int> colours) {
    ChartBars bars;
    bars.graphStyle = 1;
    bars.labelEvery = 1;
    // The size is taken before the labels are moved away on the next line. After the move the list
    // could be empty, there would be no values, and AddOne would drop each count without a sign.
    // The caller has to give one colour for each label, as nothing here compares the two lengths.
    bars.values.assign(size_t(labels.size()), 0);
    bars.labels = std::move(labels);
    bars.colours = std::move(colours);
    return bars;
}

// A value from 0 to 1 that looks random but is the same at every run.
double Scatter(int i, int seed) {
    // The large factor pushes the sine's later digits in front of the decimal point, so
    // neighbouring bars get unrelated fractions. The callers pass the chart id as the seed, which
    // gives each chart a picture of its own.
    const double x = std::sin(i * 12.9898 + seed * 78.233) * 43758.5453;
    // Taking off the floor keeps negative values in range too: -3.25 has the floor -4 and gives
    // 0.75.
    return x - std::floor(x);
}

// The bars of the thumbnail pictures: frequencies lie close together, draws-since counts are mostly short with
// a few long ones.
std::vector<double> FrequencyPicture(int count, int seed) {
    std::vector<double> heights;
    // The heights run from 0.6 to just under 0.95, so the bars differ visibly but stay below the
    // top of the plot.
    for (int i = 0; i < count; ++i) heights.push_back(0.6 + 0.35 * Scatter(i, seed));
    return heights;
}
std::vector<double> DrawsSincePicture(int count, int seed) {
    std::vector<double> heights;
    // The third power presses middling values down and leaves high ones long: 0.5 becomes 0.125
    // and a height of about 0.17, while 0.9 becomes 0.729 and a height of about 0.72. The added
    // 0.06 keeps the shortest bar visible.
    for (int i = 0; i < count; ++i) heights.push_back(0.06 + 0.9 * std::pow(Scatter(i, seed), 3));
    return heights;
}

// The descriptions: of a chart with the ball-type choice, a start, the piece of each ball type and an end; of a
// chart without it, one text.
ChartDescription ByBallType(const QString& start, const QString& mainBalls, const QString& bonusBalls,
                            const QString& allBalls, const QString& end) {
    // The order of the three pieces is the ball type's number, by which Described picks one. The
    // pieces are joined as they are, so they must bring their own spaces and commas.
    return ChartDescription{start, {mainBalls, bonusBalls, allBalls}, end};
}
// The whole text goes into the start, because Described returns just that for a chart without the
// ball-type choice.
ChartDescription Fixed(const QString& text) { return ChartDescription{text, {}, {}}; }

// A chart's thumbnail, of the size every chart thumbnail has.
ChartThumbnail OnMenu(int menu, int left, int top, const QString& title, const QString& description,
                      std::vector<double> picture) {
    // Left, top, width and height are in twips, and the width and height are the same for each
    // chart, so a row states only its place.
    return ChartThumbnail{menu, left, top, 1500, 1005, title, description, std::move(picture)};
}

// The second sentence of the menu descriptions of the first four main-draw charts.
const QString CountBallTypesSentence =
    QStringLiteral("You have the option to count main balls only, bonus balls only or both main AND bonus balls.");
const QString StopCountSentence =
    QStringLiteral("You have the option to stop the count at the first main ball, bonus ball or either found.");

// The two flags of a row.
constexpr bool WithBallType = true;
// Row takes two flags that are both plain bools, so the compiler would not notice them swapped;
// these names make a row readable. With NoBallType, Described and Columns ignore the ball type
// passed to them.
constexpr bool NoBallType = false;
constexpr bool HiddenWhileFilled = true;
constexpr bool ShownWhileFilled = false;

// The record sets counted.
constexpr auto MainDraws = &store::ModMain::UkMainRs;
// The rows that count draws since a ball was drawn use the list record sets, here and for the
// Thunderball; the rows that count how often something occurred use the other two. These are
// pointers to members, so a row names a record set without holding it, and the table can be built
// before any record set is open.
constexpr auto MainList = &store::ModMain::UkMainListRs;
constexpr auto ThunderballDraws = &store::ModMain::UkThunderRs;
constexpr auto ThunderballList = &store::ModMain::UkThunderListRs;

// The screen numbers of the two menus.
constexpr int MainMenu = 21;
// These are screen numbers, not chart ids, although the ids 21 and 22 also exist. The main menu's
// number has to agree with MainAnalysisScreen::ScreenNumber.
constexpr int ThunderballMenu = 22;

// A row of the table: the id, the window's title, the ball-type choice, the record set and the columns counted,
// the counting function, the description, the bars, whether the bar graph is hidden while they are filled, and
// the thumbnail.
Chart Row(ChartId id, const QString& title, bool ballTypeChoice,
          std::unique_ptr<store::Recordset> store::ModMain::*draws, BallColumns columns, ChartCount count,
          ChartDescription description, ChartBars bars, bool hiddenWhileFilled, ChartThumbnail thumbnail) {
    // The values are matched to the members of Chart by position, so a member added to or moved in
    // the struct has to be added or moved here as well.
    return Chart{id,
                 title,
                 ballTypeChoice,
                 draws,
                 std::move(columns),
                 count,
                 std::move(description),
                 std::move(bars),
                 hiddenWhileFilled,
                 std::move(thumbnail)};
}

// The order of the rows is the order of the thumbnails on their menu. In a row, the bars and the
// thumbnail's picture must have the same number of entries, because ChartPicture takes a height
// for each label.
std::vector<Chart> MakeCharts() {
    const QString crLf = store::CrLfText;
    const QString howLongSince = QStringLiteral("How Long Since ?");  // the menu title of the three such charts
    // The braces make a list holding this one column. Round brackets would instead make a list of
    // that many zeros.
    const BallColumns machine{store::MainCol::Machine};
    const BallColumns ballSet{store::MainCol::BallSet};
    const BallColumns thunderball{store::ThunderCol::Thunderball};
    QStringList sets;
    // The labels follow the number of ball sets, but the row that uses them writes out eight
    // colours and eight picture heights. ChartPicture reads both by label, so more than eight sets
    // would also need longer lists there.
    for (int n = 1; n <= int(lottery::BallSets.size()); ++n) sets << QStringLiteral("Set %1").arg(n);

    // A row with the ball-type choice leaves the all-balls piece empty where the sentence needs
    // none: "has been drawn " then runs straight on to "in the main lottery draw." The rows that
    // count frequencies are the ones hidden while filled. The vector copies its rows from this
    // list, so Chart has to stay copyable.
    return {
        Row(BallFrequencyChart, kit::MainDrawCaption, WithBallType, MainDraws, MainSevenBalls, CountFrequencies,
            ByBallType(QStringLiteral("This is a bar chart, showing how many times each lottery ball has been drawn "),
                       QStringLiteral("as a main ball, "), QStringLiteral("as a bonus ball, "), QString(),
                       QStringLiteral("in the main lottery draw.")),
            NumberBars(MainBallMax, 2), HiddenWhileFilled,
            OnMenu(MainMenu, 240, 1335, QStringLiteral("Ball Frequency"),
                   QStringLiteral("This shows you how many times each lottery ball has been drawn from the main "
                                  "lottery draw.") +
                       crLf + CountBallTypesSentence,
                   FrequencyPicture(MainBallMax, BallFrequencyChart))),
        Row(ColourFrequencyChart, kit::MainDrawCaption, WithBallType, MainDraws, MainSevenBalls, CountColourBands,
            ByBallType(QStringLiteral("This is a bar chart, showing how many times each different colour of lottery "
                                      "ball has been drawn "),
                       QStringLiteral("as a main ball, "), QStringLiteral("as a bonus ball, "), QString(),
                       QStringLiteral("in the main lottery draw.")),
            NamedBars({QStringLiteral("1 - 9"), QStringLiteral("10 - 19"), QStringLiteral("20 - 29"),
                       QStringLiteral("30 - 39"), QStringLiteral("40 - 49")},
                      {WhiteBar, LightBlueBar, LightRedBar, LightGreenBar, YellowBar}),
            ShownWhileFilled,
            OnMenu(MainMenu, 240, 2685, QStringLiteral("Colour Frequency"),
                   QStringLiteral("This shows you how many times each lottery ball colour (and it's associated "
                                  "number range) has been drawn from the main lottery draw.") +
                       crLf + CountBallTypesSentence,
                   {0.74, 0.96, 0.91, 0.94, 0.89})),
        Row(OddEvenChart, kit::MainDrawCaption, WithBallType, MainDraws, MainSevenBalls, CountOddEven,
            ByBallType(QStringLiteral("This is a bar chart, showing how many times the "),
                       QStringLiteral("main balls have "), QStringLiteral("bonus ball has "),
                       QStringLiteral("lottery balls have "),
                       QStringLiteral("been either odd, or even, in the main lottery draw.")),
            NamedBars({QStringLiteral("Odd"), QStringLiteral("Even")}, {LightBlueBar, LightRedBar}), ShownWhileFilled,
            OnMenu(MainMenu, 240, 4035, QStringLiteral("Odd/Even Numbers"),
                   QStringLiteral("This shows you how many times each drawn lottery ball from the main lottery draw "
                                  "has been either an odd or even number.") +
                       crLf + CountBallTypesSentence,
                   {0.93, 0.87})),
        Row(HowLongSinceChart, kit::MainDrawCaption, WithBallType, MainList, MainSevenBalls, CountDrawsSince,
            ByBallType(QStringLiteral("This is a bar chart, showing how many draws have taken place since each ball "
                                      "has been drawn"),
                       QStringLiteral(" as a main ball."), QStringLiteral(" as a bonus ball."), QStringLiteral("."),
                       QString()),
            NumberBars(MainBallMax, 2), ShownWhileFilled,
            OnMenu(MainMenu, 4920, 1335, howLongSince,
                   QStringLiteral("This shows you how many draws have taken place since each lottery ball was last "
                                  "drawn in the main lottery draw.") +
                       crLf + StopCountSentence,
                   DrawsSincePicture(MainBallMax, HowLongSinceChart))),
        Row(MachineChart, kit::MainDrawCaption, NoBallType, MainDraws, machine, CountMachines,
            Fixed(QStringLiteral(
                "This is a bar chart, showing how many times each lottery machine has been used for the main draw.")),
            NamedBars({QStringLiteral("Arthur"), QStringLiteral("Guinevere"), QStringLiteral("Lancelot"),
                       QStringLiteral("Merlin")},
                      {WhiteBar, LightBlueBar, LightRedBar, LightGreenBar}),
            ShownWhileFilled,
            OnMenu(MainMenu, 4920, 2685, QStringLiteral("Lottery Machine"),
                   QStringLiteral("This shows you how many times each lottery machine has been used for the main "
                                  "lottery draw."),
                   {0.95, 0.84, 0.7, 0.56})),
        Row(BallSetChart, kit::MainDrawCaption, NoBallType, MainDraws, ballSet, CountBallSets,
            Fixed(QStringLiteral(
                "This is a bar chart, showing how many times each set of balls has been used for the main draw.")),
            NamedBars(sets, {WhiteBar, LightBlueBar, LightRedBar, LightGreenBar, WhiteBar, LightBlueBar, LightRedBar,
                             LightGreenBar}),
            ShownWhileFilled,
            OnMenu(MainMenu, 4920, 4035, QStringLiteral("Ball Sets"),
                   QStringLiteral("This shows you how many times each set of balls has been used for the main "
                                  "lottery draw."),
                   {0.82, 0.9, 0.95, 0.86, 0.76, 0.8, 0.71, 0.62})),
        Row(ThunderMainFrequencyChart, kit::ThunderballDrawCaption, NoBallType, ThunderballDraws, ThunderMainBalls,
            CountFrequencies,
            Fixed(QStringLiteral("This is a bar chart, showing how many times each main lottery ball has been drawn "
                                 "in the thunderball draw.")),
            NumberBars(ThunderMainBallMax, 1, LightBlueBar), HiddenWhileFilled,
            OnMenu(ThunderballMenu, 210, 1980, QStringLiteral("Main Ball Frequency"),
                   QStringLiteral("This shows you how many times each lottery ball has been drawn as a main ball in "
                                  "the thunderball lottery draw."),
                   FrequencyPicture(ThunderMainBallMax, ThunderMainFrequencyChart))),
        Row(ThunderMainHowLongSinceChart, kit::ThunderballDrawCaption, NoBallType, ThunderballList, ThunderMainBalls,
            CountDrawsSince,
            Fixed(QStringLiteral("This is a bar chart, showing how many draws have taken place since each ball has "
                                 "been drawn as a main ball in the thunderball draw.")),
            NumberBars(ThunderMainBallMax, 1, LightBlueBar), ShownWhileFilled,
            OnMenu(ThunderballMenu, 210, 3570, howLongSince,
                   QStringLiteral("This shows you how many draws have taken place since each lottery ball was last "
                                  "drawn as a main ball in the thunderball lottery draw."),
                   DrawsSincePicture(ThunderMainBallMax, ThunderMainHowLongSinceChart))),
        Row(ThunderballFrequencyChart, kit::ThunderballDrawCaption, NoBallType, ThunderballDraws, thunderball,
            CountFrequencies,
            Fixed(QStringLiteral("This is a bar chart, showing how many times each lottery ball has been drawn as the "
                                 "thunderball, in the thunderball draw.")),
            NumberBars(ThunderballMax, 1, LightRedBar), HiddenWhileFilled,
            OnMenu(ThunderballMenu, 4935, 1980, QStringLiteral("Thunderball Frequency"),
                   QStringLiteral("This shows you how many times each lottery ball has been drawn as the "
                                  "thunderball in the thunderball lottery draw."),
                   FrequencyPicture(ThunderballMax, ThunderballFrequencyChart))),
        Row(ThunderballHowLongSinceChart, kit::ThunderballDrawCaption, NoBallType, ThunderballList, thunderball,
            CountDrawsSince,
            Fixed(QStringLiteral("This is a bar chart, showing how many draws have taken place since each ball has "
                                 "been drawn as a thunderball in the thunderball draw.")),
            NumberBars(ThunderballMax, 1, LightRedBar), ShownWhileFilled,
            OnMenu(ThunderballMenu, 4935, 3570, howLongSince,
                   QStringLiteral("This shows you how many draws have taken place since each lottery ball was last "
                                  "drawn as the thunderball in the thunderball lottery draw."),
                   DrawsSincePicture(ThunderballMax, ThunderballHowLongSinceChart))),
    };
}

}  // namespace

QString Chart::Described(int ballType) const {
    if (!ballTypeChoice) return description.start;
    // A number outside the three ball types is read as all balls before it is used as an index,
    // since byBallType has just three entries.
    if (ballType < 0 || ballType > AllBallsType) ballType = AllBallsType;
    return description.start + description.byBallType[ballType] + description.end;
}

BallColumns Chart::Columns(int ballType) const {
    // Without the choice the ball type is ignored, so a machine, ball set or Thunderball chart
    // gets its own columns back whatever is passed.
    if (!ballTypeChoice || ballType == AllBallsType) return columns;
    // Main balls only skips the bonus column, bonus balls only the six Ball1 to Ball6.
    BallColumns kept;
    // Two yes-or-no answers are compared: is this the bonus column, and are bonus balls wanted.
    // For type 1 both are yes for the bonus column alone; for type 0 both are no for the main
    // balls. The test relies on a main-draw column number, which holds because the rows with the
    // choice are all main-draw charts.
    for (int c : columns)
        if ((c == store::MainCol::Bonus) == (ballType == 1)) kept.push_back(c);
    return kept;
}

const std::vector<Chart>& Charts() {
    // The table is made once, at the first call, and is not altered afterwards. References to it
    // and pointers to its rows therefore stay valid until the program ends.
    static const std::vector<Chart> charts = MakeCharts();
    return charts;
}

const Chart* ChartOf(int chartId) {
    // The ids have a gap between 6 and 21, so an id can't serve as an index and the rows are
    // searched. Callers have to check for nullptr before using the result.
    for (const Chart& chart : Charts())
        if (chart.id == chartId) return &chart;
    return nullptr;
}

}  // namespace analysis
