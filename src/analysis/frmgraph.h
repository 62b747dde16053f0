#pragma once

#include <QDialog>

#include "analysis/ChartCounts.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kit {
class BarGraph;
}
namespace store {
class ModMain;
class Recordset;
}  // namespace store

namespace analysis {

struct ChartDescription;

// The chart window: one bar chart over the stored draws. A chart entry fills the window without showing it; the
// analysis menu then shows it modally, unless the entry found no draw, said so, and unloaded the window
// (NoDrawsToChart). On the first four main-draw charts the ball type to count can be switched while it shows.
// "BACK", the close box or Escape unloads it.
class frmgraph : public QDialog {
    Q_OBJECT
public:
    frmgraph(store::ModMain& mm, QWidget* parent);

    // The chart entries.
    void ShowBallFrequencyChart();
    void ShowColourFrequencyChart();
    void ShowOddEvenChart();
    void ShowHowLongSinceChart();
    void ShowMachineChart();
    void ShowBallSetChart();
    void ShowThunderMainFrequencyChart();
    void ShowThunderMainHowLongSinceChart();
    void ShowThunderballFrequencyChart();
    void ShowThunderballHowLongSinceChart();

    void back_Click();
    void balltype_Click();

    // True once the window has been unloaded: by "BACK", or by a chart that found no draw.
    bool Unloaded() const { return mUnloaded; }

public slots:
    void reject() override { back_Click(); }

private:
    void DrawBallFrequencyChart();
    void DrawColourFrequencyChart();
    void DrawOddEvenChart();
    void DrawHowLongSinceChart();
    void DrawMachineChart();
    void DrawBallSetChart();
    void DrawThunderMainFrequencyChart();
    void DrawThunderMainHowLongSinceChart();
    void DrawThunderballFrequencyChart();
    void DrawThunderballHowLongSinceChart();
    void DrawChart(int chartId);

    // The entries: of charts 1 to 4 with the ball-type choice, of the others without.
    void EnterBallTypeChart(int chartId);
    void EnterChart(int chartId, const QString& title);

    // The chart protocol around a chart's count: the description, the bars, the empty test (false when the
    // draws are empty: the message is shown and the window unloaded), and afterwards the showing.
    bool BeginChart(int chartId, const QString& description, store::Recordset& draws);
    void EndChart();

    QString Described(const ChartDescription& d) const;
    // The columns of the chosen ball type: Ball1 to Ball6, the bonus, or all seven.
    BallColumns SelectedMainColumns() const;

    store::ModMain& mm;
    qint16 mChartId = 0;
    int mBallTypeIndex = 2;
    bool mUnloaded = false;

    QLabel* title = nullptr;
    QLabel* description = nullptr;
    QLabel* typelabel = nullptr;
    QComboBox* balltype = nullptr;
    kit::BarGraph* graph = nullptr;
    QPushButton* back = nullptr;
};

}  // namespace analysis
