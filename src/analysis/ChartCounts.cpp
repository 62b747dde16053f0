#include "analysis/ChartCounts.h"

#include <cmath>

#include "kit/BarGraph.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/Recordset.h"
#include "store/Rows.h"

namespace analysis {
namespace {

void Read(DrawBalls& d, int column, const QString& text) {
    d.present[size_t(column)] = !text.trimmed().isEmpty();
    d.values[size_t(column)] = lottery::TextToNumber(text);
}

// The values of the records a walk has visited, by their place in the record set, read once each.
class VisitedDraws {
public:
    explicit VisitedDraws(BallReader read) : mRead(read) {}
    // The record the set stands on, the index-th from the first; records are visited in order from the first.
    const DrawBalls& At(const store::Recordset& rs, size_t index) {
        if (index == mDraws.size()) mDraws.push_back(mRead(rs));
        return mDraws[index];
    }

private:
    BallReader mRead;
    std::vector<DrawBalls> mDraws;
};

}  // namespace

DrawBalls MainDrawBalls(const store::Recordset& draws) {
    const store::MainDrawRow row = store::MainDrawRow::Current(draws);
    DrawBalls d;
    for (int i = 0; i < lottery::MainDrawBalls; ++i) Read(d, i, row.balls[size_t(i)]);
    Read(d, lottery::MainDrawBalls, row.bonus);
    return d;
}

DrawBalls ThunderballDrawBalls(const store::Recordset& draws) {
    const store::ThunderballDrawRow row = store::ThunderballDrawRow::Current(draws);
    DrawBalls d;
    for (int i = 0; i < lottery::ThunderballDrawBalls; ++i) Read(d, i, row.balls[size_t(i)]);
    Read(d, lottery::ThunderballDrawBalls, row.thunderball);
    return d;
}

int WholeNumberBar(double value, int max) {
    if (value < 1 || value > max || value != std::floor(value)) return 0;
    return int(value);
}

int NumberBandBarOf(double value) {
    if (value < 1 || value > lottery::MainBallMax) return 0;
    if (value < 10) return 1;
    if (value < 20) return 2;
    if (value < 30) return 3;
    if (value < 40) return 4;
    return 5;
}

int OddEvenBarOf(double value) {
    if (value < 1 || value > lottery::MainBallMax) return 0;
    return std::floor(value / 2) == value / 2 ? 2 : 1;
}

void AddOneToBar(kit::BarGraph& graph, int bar) {
    graph.SetThisPoint(bar);
    graph.SetGraphData(graph.GraphData() + 1);
}

void CountBallValues(store::Recordset& draws, BallReader read, const BallColumns& columns, const BarOfValue& barOf,
                     kit::BarGraph& graph) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        const DrawBalls d = read(draws);
        for (int c : columns) {
            if (!d.present[size_t(c)]) continue;
            if (const int bar = barOf(d.values[size_t(c)])) AddOneToBar(graph, bar);
        }
    }
}

void CountDrawsSince(store::Recordset& list, BallReader read, const BallColumns& columns, kit::BarGraph& graph) {
    VisitedDraws visited(read);
    for (int b = 1; b <= graph.NumPoints(); ++b) {
        graph.SetThisPoint(b);
        bool found = false;
        list.MoveFirst();
        int count = 0;
        while (!found && !list.IsEOF()) {
            const DrawBalls& d = visited.At(list, size_t(count));
            for (int c : columns) {
                if (d.values[size_t(c)] == b) {
                    graph.SetGraphData(count);
                    found = true;
                }
            }
            list.MoveNext();
            ++count;
        }
        if (!found) graph.SetGraphData(count);
    }
}

void CountMachines(store::Recordset& draws, kit::BarGraph& graph) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        const QString machine = store::MainDrawRow::Current(draws).machine;
        const qsizetype k = lottery::DrawMachines.indexOf(machine);
        if (k >= 0) AddOneToBar(graph, int(k) + 1);
    }
}

void CountBallSets(store::Recordset& draws, kit::BarGraph& graph) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        const QString set = store::MainDrawRow::Current(draws).ballSet;
        if (set.isEmpty()) continue;
        if (const int bar = WholeNumberBar(lottery::TextToNumber(set), int(lottery::BallSets.size())))
            AddOneToBar(graph, bar);
    }
}

}  // namespace analysis
