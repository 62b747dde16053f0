#include "analysis/ChartCounts.h"

#include <cmath>
#include <limits>

#include "kit/BarGraph.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/Recordset.h"
#include "store/Rows.h"
#include "store/Schema.h"

namespace analysis {
namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// The value of a ball column of the current record, as a typed number is read; NoValue (equal to no number)
// where the column holds nothing: NULL, no text or blanks only. The text is read where it is held.
double BallValue(const store::Recordset& draws, int column) {
    const QVariant& stored = draws.Fields(column);
    if (stored.typeId() != QMetaType::QString) return stored.isNull() ? NoValue : store::NumberValue(stored);
    const QString& text = *static_cast<const QString*>(stored.constData());
    for (const QChar c : text)
        if (!c.isSpace()) return lottery::TextToNumber(text);
    return NoValue;
}

// The values of the records a walk has visited, by their place in the record set, read once each.
class VisitedDraws {
public:
    explicit VisitedDraws(const BallColumns& columns) : mColumns(columns) {}
    // The values of the record the set stands on, the index-th from the first; the records are visited in order
    // from the first.
    const double* At(const store::Recordset& rs, size_t index) {
        const size_t width = mColumns.size();
        if (index * width == mValues.size())
            for (int c : mColumns) mValues.push_back(BallValue(rs, c));
        return mValues.data() + index * width;
    }

private:
    const BallColumns& mColumns;
    std::vector<double> mValues;
};

}  // namespace

int WholeNumberBar(double value, int max) {
    if (!(value >= 1 && value <= max) || value != std::floor(value)) return 0;
    return int(value);
}

int NumberBandBarOf(double value) {
    if (!(value >= 1 && value <= lottery::MainBallMax)) return 0;
    if (value < 10) return 1;
    if (value < 20) return 2;
    if (value < 30) return 3;
    if (value < 40) return 4;
    return 5;
}

int OddEvenBarOf(double value) {
    if (!(value >= 1 && value <= lottery::MainBallMax)) return 0;
    return std::floor(value / 2) == value / 2 ? 2 : 1;
}

void AddOneToBar(kit::BarGraph& graph, int bar) {
    graph.SetThisPoint(bar);
    graph.SetGraphData(graph.GraphData() + 1);
}

void CountBallValues(store::Recordset& draws, const BallColumns& columns, const BarOfValue& barOf,
                     kit::BarGraph& graph) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        for (int c : columns) {
            const double v = BallValue(draws, c);
            if (std::isnan(v)) continue;
            if (const int bar = barOf(v)) AddOneToBar(graph, bar);
        }
    }
}

void CountDrawsSince(store::Recordset& list, const BallColumns& columns, kit::BarGraph& graph) {
    VisitedDraws visited(columns);
    for (int b = 1; b <= graph.NumPoints(); ++b) {
        graph.SetThisPoint(b);
        bool found = false;
        list.MoveFirst();
        int count = 0;
        while (!found && !list.IsEOF()) {
            const double* values = visited.At(list, size_t(count));
            for (size_t c = 0; c < columns.size(); ++c) {
                if (values[c] == b) {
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
        const qsizetype k = lottery::DrawMachines.indexOf(store::TextValue(draws.Fields(store::MainCol::Machine)));
        if (k >= 0) AddOneToBar(graph, int(k) + 1);
    }
}

void CountBallSets(store::Recordset& draws, kit::BarGraph& graph) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        const QString set = store::TextValue(draws.Fields(store::MainCol::BallSet));
        if (set.isEmpty()) continue;
        if (const int bar = WholeNumberBar(lottery::TextToNumber(set), int(lottery::BallSets.size())))
            AddOneToBar(graph, bar);
    }
}

}  // namespace analysis
