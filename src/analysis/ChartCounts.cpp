#include "analysis/ChartCounts.h"

#include <cmath>
#include <limits>

#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/Recordset.h"
#include "store/Rows.h"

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

// Walks the draws from the first record to past the last; for each value of the columns adds one to the bar
// barOf gives it (0 for none).
template <typename BarOf>
void CountBallValues(store::Recordset& draws, const BallColumns& columns, ChartBars& bars, BarOf barOf) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        for (int c : columns) {
            const double v = BallValue(draws, c);
            if (std::isnan(v)) continue;
            if (const int bar = barOf(v)) bars.AddOne(bar);
        }
    }
}

bool IsMainBall(double value) { return value >= 1 && value <= lottery::MainBallMax; }

}  // namespace

int WholeNumberBar(double value, int max) {
    if (!(value >= 1 && value <= max) || value != std::floor(value)) return 0;
    return int(value);
}

void CountFrequencies(store::Recordset& draws, const BallColumns& columns, ChartBars& bars) {
    const int max = bars.NumPoints();
    CountBallValues(draws, columns, bars, [max](double v) { return WholeNumberBar(v, max); });
}

void CountColourBands(store::Recordset& draws, const BallColumns& columns, ChartBars& bars) {
    CountBallValues(draws, columns, bars, [](double v) {
        if (!IsMainBall(v)) return 0;
        if (v < 10) return 1;
        if (v < 20) return 2;
        if (v < 30) return 3;
        if (v < 40) return 4;
        return 5;
    });
}

void CountOddEven(store::Recordset& draws, const BallColumns& columns, ChartBars& bars) {
    CountBallValues(draws, columns, bars, [](double v) {
        if (!IsMainBall(v)) return 0;
        return std::floor(v / 2) == v / 2 ? 2 : 1;
    });
}

void CountDrawsSince(store::Recordset& list, const BallColumns& columns, ChartBars& bars) {
    VisitedDraws visited(columns);
    for (int b = 1; b <= bars.NumPoints(); ++b) {
        double& bar = bars.values[size_t(b - 1)];
        bool found = false;
        list.MoveFirst();
        int count = 0;
        while (!found && !list.IsEOF()) {
            const double* values = visited.At(list, size_t(count));
            for (size_t c = 0; c < columns.size(); ++c) {
                if (values[c] == b) {
                    bar = count;
                    found = true;
                }
            }
            list.MoveNext();
            ++count;
        }
        if (!found) bar = count;
    }
}

void CountMachines(store::Recordset& draws, const BallColumns& columns, ChartBars& bars) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        const qsizetype k = lottery::DrawMachines.indexOf(store::TextValue(draws.Fields(columns.at(0))));
        if (k >= 0) bars.AddOne(int(k) + 1);
    }
}

void CountBallSets(store::Recordset& draws, const BallColumns& columns, ChartBars& bars) {
    for (draws.MoveFirst(); !draws.IsEOF(); draws.MoveNext()) {
        const QString set = store::TextValue(draws.Fields(columns.at(0)));
        if (set.isEmpty()) continue;
        if (const int bar = WholeNumberBar(lottery::TextToNumber(set), int(lottery::BallSets.size()))) bars.AddOne(bar);
    }
}

}  // namespace analysis
