/*
 * Checks the chart window against a few hand-written draws whose counts can be worked out on
 * paper. A test gives its draws to an AnalysisProgram, opens a menu screen, clicks a thumbnail
 * there and compares the bars, labels and texts it reads back with its own numbers. The menu of a
 * screen has to be opened before one of its charts, and what is read inside a window's callback is
 * kept in outer variables when it is needed after the window has closed. Bars are numbered from 1
 * on the chart but from 0 in the values read, so ball 49 is values[48]. The last test opens no
 * window and goes through the chart table itself.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

#include "analysis/AnalysisTestSupport.h"
#include "analysis/ChartTable.h"
#include "analysis/frmgraph.h"
#include "kit/Twips.h"

using namespace analysis_testing;

namespace {

using Values = std::vector<double>;

// Three main draws, the newest last in the table: 7 is in every draw, 49 only as a main ball.
const std::vector<MainDraw> kMainDraws{
    {1, "2015-09-30", {"1", "7", "12", "23", "34", "45", "49"}, QStringLiteral("ARTHUR"), QStringLiteral("3")},
    {2, "2015-10-03", {"2", "7", "13", "24", "35", "48", "5"}, QStringLiteral("Arthur"), std::nullopt},
    {3, "2015-10-07", {"3", "8", "14", "25", "36", "49", "7"}, QStringLiteral("MERLIN"), QStringLiteral("3")},
};
// Three Thunderball draws, the newest last: 1 is in every draw; the first has the thunderball 5 among its balls.
const std::vector<ThunderballDraw> kThunderballDraws{
    {1, "2015-10-02", {"1", "2", "3", "4", "5", "5"}},
    {2, "2015-10-07", {"1", "10", "20", "30", "34", "14"}},
    {3, "2015-10-09", {"1", "11", "12", "13", "33", "2"}},
};

using analysis::frmgraph;
using Procedure = void (frmgraph::*)();

// What one thumbnail must open. A row may give fewer labels and colours than there are bars: bars
// past the given labels must be labelled with their own number, while bars past the given colours
// are not compared.
struct ChartCase {
    int screen, index;
    const char* title;
    bool ballType;
    int style, labelEvery, bars;
    std::vector<const char*> someLabels;  // bar 1 first, as many as given
    // The leading bars' colours only. Ten are given for the 49 main balls, enough to show the
    // change of colour between ball 9 and ball 10.
    std::vector<int> someColours;
};

// The two member functions of one chart: entry chooses the chart and prepares the whole window,
// draw only redraws the bars and the description. The rows are matched to the ChartCase rows by
// position.
struct NamedProcedures {
    Procedure entry, draw;
};

// The bars and the description of two readings, whatever the window's title and ball-type choice.
void ExpectSameBars(const ChartReading& expected, const ChartReading& shown) {
    // These are non-fatal checks, so one run reports every part that differs. Title and ball-type
    // choice are left to the caller because a Draw procedure is not expected to restore them.
    EXPECT_EQ(expected.description, shown.description);
    EXPECT_EQ(expected.graphStyle, shown.graphStyle);
    EXPECT_EQ(expected.labelEvery, shown.labelEvery);
    EXPECT_EQ(expected.labels, shown.labels);
    EXPECT_EQ(expected.colours, shown.colours);
    EXPECT_EQ(expected.values, shown.values);
}

// The chart's entry by its name prepares the chart the thumbnail opens; its Draw procedure draws that chart's
// bars and description over whichever chart is on show.
void ExpectTheNamedProceduresPrepare(AnalysisProgram& p, const NamedProcedures& named, const ChartReading& fromMenu) {
    // A second window is built directly on the same data, without a thumbnail. It lives on the
    // stack and is gone when this function returns, so each chart starts with a fresh one.
    frmgraph window(p.Mm(), p.Window());
    (window.*named.entry)();
    window.show();
    const ChartReading entered = ReadChart(&window);
    // The reading from the menu is the expectation here. The caller has already held it against
    // its table, so agreement means that both ways in give the same chart.
    ExpectSameBars(fromMenu, entered);
    EXPECT_EQ(fromMenu.title, entered.title);
    EXPECT_EQ(fromMenu.ballTypeShown, entered.ballTypeShown);

    // A different chart has to be on show first, or a Draw procedure that did nothing would pass.
    // The ball set chart serves for this, except when it is the one under test; then the machine
    // chart does. For the machine chart the window goes from 4 bars to 8 and must come back to 4.
    if (named.entry == &frmgraph::ShowBallSetChart)
        window.ShowMachineChart();
    else
        window.ShowBallSetChart();
    (window.*named.draw)();
    // Only the bars and the description are compared now, because the title and the ball-type
    // choice still belong to the chart that was entered last.
    ExpectSameBars(fromMenu, ReadChart(&window));
    window.back_Click();
}

// Runs each row twice over: the thumbnail's chart is compared with the table, and then the chart's
// named procedures are compared with what the thumbnail gave.
TEST(ChartWindowTest, EachChartHasItsTitleBallTypeChoiceStyleLabelsAndColoursAlsoFromItsNamedEntry) {
    // The columns follow ChartCase: screen, thumbnail, title, whether the ball type can be chosen,
    // style, label step, number of bars, labels, colours. Rows of one screen stand together, since
    // the loop opens a menu only when the screen changes. The colours of the first row agree with
    // the second: balls 1 to 9 have the colour of the bar "1 - 9", and ball 10 that of "10 - 19".
    const ChartCase cases[] = {
        {21, 1, "Main Draw", true, 0, 2, 49, {"1", "2", "3"}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}},
        {21, 2, "Main Draw", true, 1, 1, 5, {"1 - 9", "10 - 19", "20 - 29", "30 - 39", "40 - 49"}, {15, 9, 12, 10, 14}},
        {21, 3, "Main Draw", true, 1, 1, 2, {"Odd", "Even"}, {9, 12}},
        {21, 4, "Main Draw", true, 0, 2, 49, {"1"}, {15}},
        {21, 5, "Main Draw", false, 1, 1, 4, {"Arthur", "Guinevere", "Lancelot", "Merlin"}, {15, 9, 12, 10}},
        {21,
         6,
         "Main Draw",
         false,
         1,
         1,
         8,
         {"Set 1", "Set 2", "Set 3", "Set 4", "Set 5", "Set 6", "Set 7", "Set 8"},
         {15, 9, 12, 10, 15, 9, 12, 10}},
        {22, 1, "Thunderball Draw", false, 0, 1, 34, {"1", "2"}, {9, 9}},
        {22, 2, "Thunderball Draw", false, 0, 1, 34, {"1"}, {9}},
        {22, 3, "Thunderball Draw", false, 0, 1, 14, {"1", "2"}, {12, 12}},
        {22, 4, "Thunderball Draw", false, 0, 1, 14, {"1"}, {12}},
    };
    // The entry and the Draw procedure of each case by their names.
    const NamedProcedures named[] = {
        {&frmgraph::ShowBallFrequencyChart, &frmgraph::DrawBallFrequencyChart},
        {&frmgraph::ShowColourFrequencyChart, &frmgraph::DrawColourFrequencyChart},
        {&frmgraph::ShowOddEvenChart, &frmgraph::DrawOddEvenChart},
        {&frmgraph::ShowHowLongSinceChart, &frmgraph::DrawHowLongSinceChart},
        {&frmgraph::ShowMachineChart, &frmgraph::DrawMachineChart},
        {&frmgraph::ShowBallSetChart, &frmgraph::DrawBallSetChart},
        {&frmgraph::ShowThunderMainFrequencyChart, &frmgraph::DrawThunderMainFrequencyChart},
        {&frmgraph::ShowThunderMainHowLongSinceChart, &frmgraph::DrawThunderMainHowLongSinceChart},
        {&frmgraph::ShowThunderballFrequencyChart, &frmgraph::DrawThunderballFrequencyChart},
        {&frmgraph::ShowThunderballHowLongSinceChart, &frmgraph::DrawThunderballHowLongSinceChart},
    };
    // The loop uses one index for both arrays. This catches a chart added to one of them only, but
    // not rows in a different order, so a new chart must go to the same position in both.
    static_assert(std::size(named) == std::size(cases));
    AnalysisProgram p(kMainDraws, kThunderballDraws);
    // 0 is no screen, so the first row opens its menu.
    int shown = 0;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const ChartCase& c = cases[k];
        // The assignment inside the call remembers the screen just opened. With six rows on screen
        // 21 followed by four on 22, OpenMenu runs twice.
        if (c.screen != shown) p.OpenMenu(shown = c.screen);
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " thumbnail " << c.index);
        const ChartReading r = p.Chart(c.screen, c.index);
        EXPECT_EQ(c.title, r.title.toStdString());
        EXPECT_EQ(c.ballType, r.ballTypeShown);
        // The list's contents matter only where the choice is shown; its opening value must then
        // be "All balls".
        if (c.ballType) {
            EXPECT_EQ(QStringList({"Main balls only", "Bonus balls only", "All balls"}), r.ballTypeItems);
            EXPECT_EQ("All balls", r.ballType.toStdString());
        }
        EXPECT_EQ(c.style, r.graphStyle);
        EXPECT_EQ(c.labelEvery, r.labelEvery);
        // Fatal on purpose: the loops below index the labels and colours by the expected number of
        // bars, and would run past the end of a shorter reading.
        ASSERT_EQ(c.bars, int(r.values.size()));
        // The first row gives "1", "2" and "3", so bar 4 and those after it must carry "4", "5"
        // and so on up to "49". A row that names all its bars never reaches the numeric fallback.
        for (int i = 0; i < c.bars; ++i)
            EXPECT_EQ(c.someLabels.size() > size_t(i) ? QString(c.someLabels[size_t(i)]) : QString::number(i + 1),
                      r.labels[i]);
        for (size_t i = 0; i < c.someColours.size(); ++i) EXPECT_EQ(c.someColours[i], r.colours[i]) << "bar " << i + 1;
        ExpectTheNamedProceduresPrepare(p, named[k], r);
    }
}

// Guards the window's look. The checks run in the callback because the window is there only while
// it is open.
TEST(ChartWindowTest, TheWindowIsAFixedToolWindowLaidOutAsTheChartWindow) {
    AnalysisProgram p(kMainDraws);
    p.OpenMenu(21);
    EXPECT_TRUE(p.OpenChart(21, 1, [](QWidget* w) {
        EXPECT_EQ("Kadrimo 3", w->windowTitle().toStdString());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Sizes are written in twips and turned into pixels by the kit, so the comparison holds in
        // whole pixels. Equal minimum and maximum sizes are what keep the user from resizing the
        // window.
        EXPECT_EQ(QSize(kit::Tw(9705), kit::Tw(6165)), w->size());
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        // Positions in twips, read back through the kit's own helpers. Height is left out here and
        // checked for the graph alone.
        struct Place {
            const char* name;
            int left, top, width;
        };
        // The title starts at -15, just above the window's inner edge. The graph spans 195 to 195
        // + 9345 = 9540 of the 9705 twips of width.
        for (const Place& c : {Place{"title", 3345, -15, 3180}, Place{"description", 540, 720, 5715},
                               Place{"typelabel", 6750, 645, 1740}, Place{"balltype", 6705, 885, 2550},
                               Place{"graph", 195, 1470, 9345}, Place{"back", 4012, 5850, 1680}}) {
            QWidget* control = Find<QWidget>(w, c.name);
            EXPECT_EQ(c.left, kit::LeftTw(control)) << c.name;
            EXPECT_EQ(c.top, kit::TopTw(control)) << c.name;
            EXPECT_EQ(c.width, kit::WidthTw(control)) << c.name;
        }
        EXPECT_EQ(4320, kit::HeightTw(Find<QWidget>(w, "graph")));
        EXPECT_EQ("BACK", Find<QPushButton>(w, "back")->text().toStdString());
        EXPECT_EQ("Ball type to count", Find<QLabel>(w, "typelabel")->text().toStdString());
        // The list has no text of its own that names it, so its accessible name must repeat the
        // label beside it for a screen reader.
        EXPECT_EQ("Ball type to count", Find<QComboBox>(w, "balltype")->accessibleName().toStdString());
    }));
}

// One sentence expected under one chart. The charts with a ball-type choice have three rows each,
// the others one.
struct DescriptionCase {
    int screen, index;
    const char* ballType;  // nullptr: the chart has none, or as it opens
    const char* description;
};

// Opens the chart afresh for each row, picks the ball type if the row has one, and compares the
// text on the window and the text given to screen readers with the same sentence.
TEST(ChartWindowTest, EachChartDescribesItselfForTheBallTypeCounted) {
    // A null ball type on a chart that has the choice expects the wording for all balls, because
    // that is how the chart opens.
    const DescriptionCase cases[] = {
        {21, 1, nullptr,
         "This is a bar chart, showing how many times each lottery ball has been drawn in the main lottery draw."},
        {21, 1, "Main balls only",
         "This is a bar chart, showing how many times each lottery ball has been drawn as a main ball, in the main "
         "lottery draw."},
        {21, 1, "Bonus balls only",
         "This is a bar chart, showing how many times each lottery ball has been drawn as a bonus ball, in the main "
         "lottery draw."},
        {21, 2, nullptr,
         "This is a bar chart, showing how many times each different colour of lottery ball has been drawn in the "
         "main lottery draw."},
        {21, 2, "Main balls only",
         "This is a bar chart, showing how many times each different colour of lottery ball has been drawn as a "
         "main ball, in the main lottery draw."},
        {21, 2, "Bonus balls only",
         "This is a bar chart, showing how many times each different colour of lottery ball has been drawn as a "
         "bonus ball, in the main lottery draw."},
        {21, 3, nullptr,
         "This is a bar chart, showing how many times the lottery balls have been either odd, or even, in the main "
         "lottery draw."},
        {21, 3, "Main balls only",
         "This is a bar chart, showing how many times the main balls have been either odd, or even, in the main "
         "lottery draw."},
        {21, 3, "Bonus balls only",
         "This is a bar chart, showing how many times the bonus ball has been either odd, or even, in the main "
         "lottery draw."},
        {21, 4, nullptr,
         "This is a bar chart, showing how many draws have taken place since each ball has been drawn."},
        {21, 4, "Main balls only",
         "This is a bar chart, showing how many draws have taken place since each ball has been drawn as a main "
         "ball."},
        {21, 4, "Bonus balls only",
         "This is a bar chart, showing how many draws have taken place since each ball has been drawn as a bonus "
         "ball."},
        {21, 5, nullptr,
         "This is a bar chart, showing how many times each lottery machine has been used for the main draw."},
        {21, 6, nullptr,
         "This is a bar chart, showing how many times each set of balls has been used for the main draw."},
        {22, 1, nullptr,
         "This is a bar chart, showing how many times each main lottery ball has been drawn in the thunderball "
         "draw."},
        {22, 2, nullptr,
         "This is a bar chart, showing how many draws have taken place since each ball has been drawn as a main "
         "ball in the thunderball draw."},
        {22, 3, nullptr,
         "This is a bar chart, showing how many times each lottery ball has been drawn as the thunderball, in the "
         "thunderball draw."},
        {22, 4, nullptr,
         "This is a bar chart, showing how many draws have taken place since each ball has been drawn as a "
         "thunderball in the thunderball draw."},
    };
    AnalysisProgram p(kMainDraws, kThunderballDraws);
    int shown = 0;
    for (const DescriptionCase& c : cases) {
        if (c.screen != shown) p.OpenMenu(shown = c.screen);
        // Declared outside the callback so that the texts outlive the window and can be compared
        // after it has closed.
        std::string description, accessible;
        EXPECT_TRUE(p.OpenChart(c.screen, c.index, [&](QWidget* w) {
            // The pick comes before the reading, so the description must already have followed the
            // new ball type.
            if (c.ballType) PickFromList(Find<QComboBox>(w, "balltype"), QString::fromLatin1(c.ballType));
            description = Find<QLabel>(w, "description")->text().toStdString();
            accessible = Find<QWidget>(w, "graph")->accessibleName().toStdString();
        }));
        EXPECT_EQ(c.description, description) << c.screen << "/" << c.index << " " << (c.ballType ? c.ballType : "");
        // The graph's accessible name must change along with the visible description, or a screen
        // reader would go on announcing the former ball type.
        EXPECT_EQ(c.description, accessible);
    }
}

// Follows the sum of the bars through the three ball types, then plants a false value to tell a
// recount from no recount.
TEST(ChartWindowTest, TheBallTypeRecountsTheChartInPlaceAndPickingTheSameTypeRecountsNothing) {
    AnalysisProgram p(kMainDraws);
    p.OpenMenu(21);
    EXPECT_TRUE(p.OpenChart(21, 1, [&](QWidget* w) {
        // The start value is 0.0 and not 0, because accumulate adds up in the type of its start
        // value.
        auto total = [](const ChartReading& r) { return std::accumulate(r.values.begin(), r.values.end(), 0.0); };
        EXPECT_EQ(21, total(ReadChart(w)));  // seven balls of three draws
        PickFromList(Find<QComboBox>(w, "balltype"), "Main balls only");
        // Six main balls in three draws make 18; the three bonus balls below make up the rest of
        // the 21.
        EXPECT_EQ(18, total(ReadChart(w)));
        EXPECT_TRUE(w->isVisible());
        PickFromList(Find<QComboBox>(w, "balltype"), "Bonus balls only");
        const ChartReading bonus = ReadChart(w);
        EXPECT_EQ(3, total(bonus));
        EXPECT_EQ(1, bonus.values[4]);   // 5
        EXPECT_EQ(1, bonus.values[6]);   // 7
        EXPECT_EQ(1, bonus.values[48]);  // 49

        // A bar changed behind the chart's back shows that picking the same type again counts nothing anew.
        auto* graph = Find<kit::BarGraph>(w, "graph");
        // Bar 1 is selected and then overwritten; it reads back as values[0]. Three draws could
        // never count to 999, so finding it after the pick means that nothing was counted.
        graph->SetThisPoint(1);
        graph->SetGraphData(999);
        PickFromList(Find<QComboBox>(w, "balltype"), "Bonus balls only");
        EXPECT_EQ(999, ReadChart(w).values[0]);
        // A real change of type must recount and so wipe the planted value: ball 1 was drawn once,
        // in the first draw.
        PickFromList(Find<QComboBox>(w, "balltype"), "All balls");
        EXPECT_EQ(1, ReadChart(w).values[0]);
    }));
    // The count walked the table to past its last record.
    EXPECT_TRUE(p.Mm().UkMainRs->IsEOF());
}

// Leaves a chart on "Bonus balls only" and opens it again. Had the choice been kept, the five
// colour bars would add up to 3 instead of 21.
TEST(ChartWindowTest, EveryChartEntryStartsAgainFromAllBalls) {
    AnalysisProgram p(kMainDraws);
    p.OpenMenu(21);
    EXPECT_TRUE(
        p.OpenChart(21, 2, [](QWidget* w) { PickFromList(Find<QComboBox>(w, "balltype"), "Bonus balls only"); }));
    const ChartReading r = p.Chart(21, 2);
    EXPECT_EQ("All balls", r.ballType.toStdString());
    EXPECT_EQ(21, std::accumulate(r.values.begin(), r.values.end(), 0.0));
}

// A bar holds the number of draws made after the ball last came up: 0 for the newest draw, and the
// full number of draws for a ball that did not come up at all. One opened window gives the three
// readings, one for each ball type.
TEST(ChartWindowTest, DrawsSinceCountsFromTheNewestDrawForTheBallTypeChosen) {
    AnalysisProgram p(kMainDraws);
    p.OpenMenu(21);
    Values all, main, bonus;
    EXPECT_TRUE(p.OpenChart(21, 4, [&](QWidget* w) {
        all = ReadChart(w).values;
        PickFromList(Find<QComboBox>(w, "balltype"), "Main balls only");
        main = ReadChart(w).values;
        PickFromList(Find<QComboBox>(w, "balltype"), "Bonus balls only");
        bonus = ReadChart(w).values;
    }));
    // 3, 8 and 49 are main balls of the newest draw, 7 its bonus; 2 and 5 are in the draw before, 12 in the first.
    EXPECT_EQ(0, all[2]);
    EXPECT_EQ(0, all[48]);
    EXPECT_EQ(0, all[6]);
    EXPECT_EQ(1, all[1]);
    EXPECT_EQ(1, all[4]);
    EXPECT_EQ(2, all[11]);
    EXPECT_EQ(3, all[9]);   // 10 never drawn: the number of draws
    EXPECT_EQ(1, main[6]);  // 7 was last a main ball in the draw before the newest
    EXPECT_EQ(3, main[4]);  // 5 only ever the bonus
    // From the oldest draw to the newest the bonus balls are 49, 5 and 7, so their bars read 2, 1
    // and 0.
    EXPECT_EQ(0, bonus[6]);
    EXPECT_EQ(1, bonus[4]);
    EXPECT_EQ(2, bonus[48]);
    EXPECT_EQ(3, bonus[2]);  // 3 never drawn as the bonus ball
}

// Uses draws no machine could make, with repeated balls, so that the totals show that each ball
// drawn is counted and not each different number.
TEST(ChartWindowTest, OddAndEvenMachinesAndSetsAreCountedByTheirRules) {
    // The first draw has four odd balls (49 three times, and 47) and three even ones; the other
    // three draws have seven odd balls each. Machine and set vary between a usable value, another
    // spelling, an empty text and none, and such a draw must still count for the odd and even
    // bars.
    AnalysisProgram p({
        {1, "2015-09-30", {"49", "49", "49", "48", "48", "47", "2"}, QStringLiteral("ARTHUR"), QStringLiteral("3")},
        {2, "2015-10-03", {"1", "3", "5", "7", "9", "11", "13"}, QStringLiteral("Arthur"), std::nullopt},
        {3, "2015-10-07", {"1", "3", "5", "7", "9", "11", "13"}, QStringLiteral("GUINEVERE"), QStringLiteral("")},
        {4, "2015-10-10", {"1", "3", "5", "7", "9", "11", "13"}, std::nullopt, QStringLiteral("8")},
    });
    p.OpenMenu(21);
    EXPECT_EQ(Values({4 + 21, 3}), p.Chart(21, 3).values);               // 49 odd, 48 and 2 even
    EXPECT_EQ(Values({1, 1, 0, 0}), p.Chart(21, 5).values);              // "Arthur" and no machine not counted
    EXPECT_EQ(Values({0, 0, 1, 0, 0, 0, 0, 1}), p.Chart(21, 6).values);  // a missing or empty set not counted
    // Each bar also has an accessible name made of its label and its value, and bars of height 0
    // are named as well.
    EXPECT_EQ(
        QStringList({"Set 1: 0", "Set 2: 0", "Set 3: 1", "Set 4: 0", "Set 5: 0", "Set 6: 0", "Set 7: 0", "Set 8: 1"}),
        p.Chart(21, 6).accessibleNames);
}

// Works on a table without main draws, so the Thunderball charts must not depend on them.
TEST(ChartWindowTest, TheThunderballChartsCountMainBallsAndThunderballsApart) {
    AnalysisProgram p({}, kThunderballDraws);
    p.OpenMenu(22);
    const Values mainFrequency = p.Chart(22, 1).values;
    EXPECT_EQ(3, mainFrequency[0]);
    EXPECT_EQ(1, mainFrequency[4]);  // 5 once as a main ball; its thunderball does not count here
    EXPECT_EQ(1, mainFrequency[33]);
    // Three draws of five main balls. If the thunderballs were counted too, the sum would be 18.
    EXPECT_EQ(15, std::accumulate(mainFrequency.begin(), mainFrequency.end(), 0.0));
    const Values thunderballFrequency = p.Chart(22, 3).values;
    // The thunderballs were 5, 14 and 2, so bars 2, 5 and 14 hold 1 and the rest 0.
    EXPECT_EQ(Values({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}), thunderballFrequency);

    const Values mainSince = p.Chart(22, 2).values;
    EXPECT_EQ(0, mainSince[0]);  // in every draw
    EXPECT_EQ(1, mainSince[9]);
    // Ball 2 was a main ball in the first draw only, with two draws since. It is also the
    // thunderball of the newest draw, which must not bring this bar down to 0.
    EXPECT_EQ(2, mainSince[1]);
    EXPECT_EQ(3, mainSince[5]);  // 6 never drawn
    const Values thunderballSince = p.Chart(22, 4).values;
    EXPECT_EQ(0, thunderballSince[1]);  // the thunderball of the latest draw
    EXPECT_EQ(1, thunderballSince[13]);
    EXPECT_EQ(2, thunderballSince[4]);
    EXPECT_EQ(3, thunderballSince[6]);  // 7 never the thunderball
    EXPECT_EQ(QStringLiteral("7: 3"), p.Chart(22, 4).accessibleNames[6]);
}

// Opens the machine chart three times from the same thumbnail and closes it in another way each
// time; the next click works only if the window before it has really gone.
TEST(ChartWindowTest, BackEscapeAndTheCloseBoxEachCloseTheChartWindow) {
    AnalysisProgram p(kMainDraws);
    p.OpenMenu(21);
    PointAt(p.Thumbnail(21, 5));
    for (int way = 0; way < 3; ++way) {
        bool opened = false;
        // The handler is set up before the click, because the click on the thumbnail leads into a
        // modal window and the handler is what closes it. It notes that it ran, so a chart that
        // did not open cannot pass unnoticed.
        OnNextModal([&](QWidget* w) {
            opened = true;
            if (way == 0) ClickOn(Find<QPushButton>(w, "back"));
            if (way == 1) QTest::keyClick(w, Qt::Key_Escape);
            if (way == 2) w->close();
        });
        ClickOn(p.Thumbnail(21, 5));
        EXPECT_TRUE(opened) << way;
        EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << way;
        EXPECT_FALSE(p.On<QLabel>(21, "F21loading")->isVisible());
    }
}

// Checks the rules the chart window relies on for each row of the table, so a mistake in a new row
// shows here with the chart's id.
TEST(ChartWindowTest, EveryRowOfTheChartTableIsWhole) {
    std::set<int> ids;
    std::map<int, int> thumbnails;
    // The loop takes a reference and must go on doing so, since the row's address is compared with
    // what ChartOf returns.
    for (const analysis::Chart& chart : analysis::Charts()) {
        SCOPED_TRACE(testing::Message() << "chart " << chart.id);
        // insert reports false in second when the id is already there, so two rows with one id
        // fail.
        EXPECT_TRUE(ids.insert(chart.id).second);
        EXPECT_EQ(&chart, analysis::ChartOf(chart.id));
        EXPECT_FALSE(chart.title.isEmpty());
        EXPECT_NE(nullptr, chart.draws);
        EXPECT_NE(nullptr, chart.count);
        EXPECT_FALSE(chart.columns.empty());
        // Even a chart without a ball-type choice must answer for the three types with a text and
        // with columns.
        for (int ballType = 0; ballType < 3; ++ballType) {
            EXPECT_FALSE(chart.Described(ballType).isEmpty());
            EXPECT_FALSE(chart.Columns(ballType).empty());
        }
        const analysis::ChartBars& bars = chart.bars;
        EXPECT_LT(0, bars.NumPoints());
        // Colours, values and thumbnail heights must number as many as the bars. The values in the
        // table are zeros, as counting is done later.
        EXPECT_EQ(size_t(bars.NumPoints()), bars.colours.size());
        EXPECT_EQ(std::vector<double>(size_t(bars.NumPoints()), 0), bars.values);
        EXPECT_EQ(size_t(bars.NumPoints()), chart.thumbnail.picture.size());
        // The heights are fractions above 0 and up to 1, so each bar of the thumbnail can be seen
        // and none rises out of its picture.
        for (double h : chart.thumbnail.picture) {
            EXPECT_LT(0, h);
            EXPECT_GE(1, h);
        }
        EXPECT_TRUE(chart.thumbnail.menu == 21 || chart.thumbnail.menu == 22);
        EXPECT_FALSE(chart.thumbnail.title.isEmpty());
        EXPECT_FALSE(chart.thumbnail.description.isEmpty());
        ++thumbnails[chart.thumbnail.menu];
    }
    // No chart has the id 0, and an unknown id gives a null pointer.
    EXPECT_EQ(nullptr, analysis::ChartOf(0));
    // Before its ball data thumbnail, the main menu shows six charts and the Thunderball menu four.
    EXPECT_EQ(6, thumbnails[21]);
    EXPECT_EQ(4, thumbnails[22]);
}

}  // namespace
