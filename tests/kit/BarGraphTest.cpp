/*
 * Fills kit::BarGraph widgets through their setters and checks the result where it surfaces: the
 * stored points, the accessibility tree, the tooltip, the computed layout and the painted pixels.
 * A point is chosen with SetThisPoint before its value, label or colour is set, and the bars are
 * painted once the draw mode is 2. MakeGraph runs that sequence for most tests; the tests of point
 * addressing and of the draw mode make the calls themselves. Points are numbered from 1, while the
 * layout's lists and the accessible children count from 0, hence the shifts by one.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "kit/BarGraph.h"
#include "support/Gestures.h"

namespace {

// A graph of the chart window's size, filled through its operations as the charts fill it, then drawn.
struct Filled {
    int count;
    int style;
    int labelEvery;
    // The functions receive the bar's number counted from 1, so one that indexes a list must
    // subtract 1. Label and colour have defaults, so a test can end its braces after the value.
    std::function<double(int)> value;
    std::function<QString(int)> label = [](int i) { return QString::number(i); };
    std::function<int(int)> colour = [](int i) { return i % 2 ? 9 : 12; };
};

// The number of points is set before the loop because a point outside the current count keeps
// nothing written to it. The draw mode comes last, when the data is complete.
std::unique_ptr<kit::BarGraph> MakeGraph(const Filled& f) {
    auto graph = std::make_unique<kit::BarGraph>();
    graph->resize(623, 288);
    graph->SetGraphStyle(f.style);
    graph->SetLabelEvery(f.labelEvery);
    graph->SetNumPoints(f.count);
    for (int i = 1; i <= f.count; ++i) {
        graph->SetThisPoint(i);
        graph->SetColorData(f.colour(i));
        graph->SetLabelText(f.label(i));
        graph->SetGraphData(f.value(i));
    }
    graph->Refresh();
    graph->SetDrawMode(2);
    return graph;
}

// Lightness runs from 0 to 255, so a limit of 100 also counts text pixels partly blended with a
// lighter background.
bool Dark(const QColor& c) { return c.lightness() < 100; }

TEST(BarGraphTest, ThisPointAddressesOneBarAndANumberOutsideTheBarsAddressesNone) {
    kit::BarGraph graph;
    graph.SetNumPoints(3);
    graph.SetThisPoint(2);
    graph.SetGraphData(5);
    graph.SetLabelText(QStringLiteral("Two"));
    graph.SetColorData(14);
    // Just below the first bar, just above the last, and negative. The values written here must
    // reach no bar, which the reads of points 2, 1 and 3 after the loop confirm.
    for (int outside : {0, 4, -1}) {
        graph.SetThisPoint(outside);
        graph.SetGraphData(99);
        graph.SetLabelText(QStringLiteral("x"));
        EXPECT_EQ(0, graph.GraphData());
        EXPECT_EQ("", graph.LabelText().toStdString());
        EXPECT_EQ(0, graph.ColorData());
    }
    graph.SetThisPoint(2);
    EXPECT_EQ(5, graph.GraphData());
    EXPECT_EQ("Two", graph.LabelText().toStdString());
    EXPECT_EQ(14, graph.ColorData());
    for (int i : {1, 3}) {
        graph.SetThisPoint(i);
        EXPECT_EQ(0, graph.GraphData()) << i;
    }
    graph.SetLabelText(7);
    EXPECT_EQ("7", graph.LabelText().toStdString());
    // Shrinking to one bar puts point 2 outside the range, so its former value 5 reads as 0.
    graph.SetNumPoints(1);
    graph.SetThisPoint(2);
    EXPECT_EQ(0, graph.GraphData());
}

TEST(BarGraphTest, EachBarIsAChildThatAScreenReaderReadsAsLabelAndValue) {
    const QStringList sets{"Set 1", "Set 2", "Set 3"};
    // The values are 262, 264 and 266, so the names show both the label lookup and the number
    // without decimals.
    auto graph = MakeGraph({3, 1, 1, [](int i) { return 260 + i * 2; }, [&](int i) { return sets[i - 1]; }});
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(graph.get());
    ASSERT_NE(nullptr, chart);
    EXPECT_EQ(QAccessible::Chart, chart->role());
    ASSERT_EQ(3, chart->childCount());
    EXPECT_EQ("Set 1: 262", chart->child(0)->text(QAccessible::Name).toStdString());
    EXPECT_EQ("Set 3: 266", chart->child(2)->text(QAccessible::Name).toStdString());
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* bar = chart->child(i);
        EXPECT_EQ(i, chart->indexOfChild(bar));
        EXPECT_EQ(chart, bar->parent());
        // Accessible rectangles are in screen coordinates, so the graph's own rectangle is mapped
        // to the screen before the comparison. This is why the window has to be exposed first.
        EXPECT_TRUE(QRect(graph->mapToGlobal(QPoint(0, 0)), graph->size()).contains(bar->rect())) << i;
        EXPECT_EQ(bar, chart->childAt(bar->rect().center().x(), bar->rect().center().y()));
    }
    // The children follow the bars.
    graph->SetThisPoint(2);
    // Bar 2 held 264. The new name must appear with no Refresh in between, and a smaller count
    // must drop the third child at once.
    graph->SetGraphData(301);
    EXPECT_EQ("Set 2: 301", chart->child(1)->text(QAccessible::Name).toStdString());
    graph->SetNumPoints(2);
    EXPECT_EQ(2, chart->childCount());
    EXPECT_EQ(nullptr, chart->child(2));
}

TEST(BarGraphTest, PointingAtABarShowsItsLabelAndValueInATip) {
    auto graph = MakeGraph({49, 0, 2, [](int i) { return 250 + i; }});
    graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    const kit::BarGraph::Layout layout = graph->ChartLayout();
    // With a label on every second bar, 48 has none on the chart, yet its tip must still read "48:
    // 298".
    for (int bar : {1, 7, 48}) {
        const QPoint at = layout.bars[size_t(bar - 1)].center().toPoint();
        QHelpEvent tip(QEvent::ToolTip, at, graph->mapToGlobal(at));
        QApplication::sendEvent(graph.get(), &tip);
        EXPECT_EQ(QStringLiteral("%1: %2").arg(bar).arg(250 + bar), QToolTip::text());
    }
    // The tip belongs to the application and not to the graph, so it is hidden here rather than
    // left showing for a later test.
    QToolTip::hideText();
}

TEST(BarGraphTest, LabelEveryKeepsTheLabelOfEveryNthBarFromTheFirst) {
    auto every2 = MakeGraph({49, 0, 2, [](int) { return 1; }});
    QStringList expected;
    // Even bars keep an empty entry, so the list still has 49 labels and stays aligned with the
    // bars.
    for (int i = 1; i <= 49; ++i) expected << (i % 2 ? QString::number(i) : QString());
    EXPECT_EQ(expected, every2->ChartLayout().labels);
    auto every1 = MakeGraph({14, 0, 1, [](int) { return 1; }});
    EXPECT_EQ(14, every1->ChartLayout().labels.size());
    EXPECT_FALSE(every1->ChartLayout().labels.contains(QString()));
}

TEST(BarGraphTest, TheScaleCoversTheLargestValueInRoundStepsAndBarsStandInProportion) {
    struct Case {
        double largest;
        double top, step;
    };
    // For 537 the scale goes to 600 in steps of 100, six steps; for 33 it goes to 35 in steps of
    // 5, seven steps. With nothing but zeros the top is still 1, which keeps the divisions below
    // defined.
    for (const Case& c : {Case{0, 1, 1}, Case{3, 3, 1}, Case{12000, 12000, 2000}, Case{537, 600, 100}, Case{33, 35, 5},
                          Case{4838, 5000, 1000}}) {
        // Bar 3 carries the largest value and the others half of it rounded down, such as 268
        // beside 537, so two heights test the proportion.
        const double half = std::floor(c.largest / 2);
        auto graph = MakeGraph({5, 1, 1, [&](int i) { return i == 3 ? c.largest : half; }});
        const kit::BarGraph::Layout l = graph->ChartLayout();
        EXPECT_EQ(c.top, l.scaleTop) << c.largest;
        EXPECT_EQ(c.step, l.scaleStep) << c.largest;
        EXPECT_LE(l.scaleTop / l.scaleStep, 8);
        EXPECT_NEAR(l.plot.height() * c.largest / c.top, l.bars[2].height(), 0.01) << c.largest;
        EXPECT_NEAR(l.plot.height() * half / c.top, l.bars[0].height(), 0.01) << c.largest;
        EXPECT_DOUBLE_EQ(l.plot.bottom(), l.bars[0].bottom());
    }
}

TEST(BarGraphTest, BothStylesDrawEachBarInItsPaletteColourWithItsValueAboveIt) {
    for (int style : {0, 1}) {
        for (int count : {4, 34, 49}) {
            auto graph = MakeGraph({count, style, 1, [](int i) { return 100 + 37 * (i % 7); },
                                    [](int i) { return QString::number(i); },
                                    [](int i) {
                                        return std::array{15, 9, 12, 10, 14}[size_t(i % 5)];
                                    }});
            const QImage image = graph->grab().toImage();
            const kit::BarGraph::Layout l = graph->ChartLayout();
            for (int i = 0; i < count; ++i) {
                const QRectF& bar = l.bars[size_t(i)];
                // The loop counts from 0 but the colour function was given numbers from 1, so the
                // first bar is expected in colour 9, the second in 12.
                EXPECT_EQ(kit::BarGraph::PaletteColour(std::array{15, 9, 12, 10, 14}[size_t((i + 1) % 5)]),
                          image.pixelColor(bar.center().toPoint()))
                    << "style " << style << ", bar " << i + 1 << " of " << count;
                // The value is written in the bar's column just above it.
                const QRectF& column = l.columns[size_t(i)];
                int dark = 0;
                // The search starts 12 pixels above the plot because the value of a tall bar can
                // lie there, and stops short of the bar's top edge. The test on y keeps it inside
                // the image.
                for (int y = int(l.plot.top()) - 12; y < int(bar.top()) - 1; ++y)
                    for (int x = int(column.left()) + 1; x < int(column.right()); ++x)
                        if (y >= 0 && Dark(image.pixelColor(x, y))) ++dark;
                EXPECT_GT(dark, 4) << "no value above bar " << i + 1 << " of " << count << ", style " << style;
            }
            // Of the counts used, 4 has room for upright values, while 34 and 49 have them turned.
            EXPECT_EQ(count > 20, !l.valuesUpright) << count;
        }
    }
}

TEST(BarGraphTest, UntilDrawModeTwoTheBarsAreNotDrawn) {
    kit::BarGraph graph;
    graph.resize(300, 200);
    graph.SetNumPoints(2);
    for (int i = 1; i <= 2; ++i) {
        graph.SetThisPoint(i);
        graph.SetColorData(12);
        graph.SetGraphData(10);
    }
    // The layout is available before the bars are painted, so the same pixel can be compared
    // before and after the switch.
    const QPoint middle = graph.ChartLayout().bars[0].center().toPoint();
    EXPECT_NE(kit::BarGraph::PaletteColour(12), graph.grab().toImage().pixelColor(middle));
    graph.SetDrawMode(2);
    EXPECT_EQ(kit::BarGraph::PaletteColour(12), graph.grab().toImage().pixelColor(middle));
}

}  // namespace
