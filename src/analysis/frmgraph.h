#pragma once

#include <QDialog>

#include "analysis/ChartTable.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kit {
class BarGraph;
}
namespace store {
class ModMain;
}  // namespace store

namespace analysis {

// The chart window: one bar chart over the stored draws, any chart of the chart table. A chart entry fills the
// window without showing it; the analysis menu then shows it modally, unless the entry found no draw, said so,
// and unloaded the window (NoDrawsToChart). On the charts with the ball-type choice the ball type to count can
// be switched while it shows. "BACK", the close box or Escape unloads it.
class frmgraph : public QDialog {
    Q_OBJECT
public:
    frmgraph(store::ModMain& mm, QWidget* parent);

    // The chart entry of every chart: the chart's number, the ball-type choice shown (on all balls) or hidden,
    // the title, then the chart drawn. An id of no chart does nothing.
    void ShowChart(int chartId);
    // The chart protocol: the description, the bars, the empty test (with no draw: the message, NoDrawsToChart
    // and the window unloaded), the count for the ball type chosen, and the bars shown with their values.
    void DrawChart(int chartId);

    // The entries and Draw procedures of the ten charts by their own names.
    void ShowBallFrequencyChart() { ShowChart(BallFrequencyChart); }
    void ShowColourFrequencyChart() { ShowChart(ColourFrequencyChart); }
    void ShowOddEvenChart() { ShowChart(OddEvenChart); }
    void ShowHowLongSinceChart() { ShowChart(HowLongSinceChart); }
    void ShowMachineChart() { ShowChart(MachineChart); }
    void ShowBallSetChart() { ShowChart(BallSetChart); }
    void ShowThunderMainFrequencyChart() { ShowChart(ThunderMainFrequencyChart); }
    void ShowThunderMainHowLongSinceChart() { ShowChart(ThunderMainHowLongSinceChart); }
    void ShowThunderballFrequencyChart() { ShowChart(ThunderballFrequencyChart); }
    void ShowThunderballHowLongSinceChart() { ShowChart(ThunderballHowLongSinceChart); }
    void DrawBallFrequencyChart() { DrawChart(BallFrequencyChart); }
    void DrawColourFrequencyChart() { DrawChart(ColourFrequencyChart); }
    void DrawOddEvenChart() { DrawChart(OddEvenChart); }
    void DrawHowLongSinceChart() { DrawChart(HowLongSinceChart); }
    void DrawMachineChart() { DrawChart(MachineChart); }
    void DrawBallSetChart() { DrawChart(BallSetChart); }
    void DrawThunderMainFrequencyChart() { DrawChart(ThunderMainFrequencyChart); }
    void DrawThunderMainHowLongSinceChart() { DrawChart(ThunderMainHowLongSinceChart); }
    void DrawThunderballFrequencyChart() { DrawChart(ThunderballFrequencyChart); }
    void DrawThunderballHowLongSinceChart() { DrawChart(ThunderballHowLongSinceChart); }

    void back_Click();
    void balltype_Click();

    // True once the window has been unloaded: by "BACK", or by a chart that found no draw.
    bool Unloaded() const { return mUnloaded; }

public slots:
    void reject() override { back_Click(); }

private:
    // Steps of the chart protocol on the bar graph: the bars with their labels, colours and values.
    void SetBars(const ChartBars& bars);

    store::ModMain& mm;
    qint16 mChartId = 0;
    int mBallTypeIndex = AllBallsType;
    bool mUnloaded = false;

    QLabel* title = nullptr;
    QLabel* description = nullptr;
    QLabel* typelabel = nullptr;
    QComboBox* balltype = nullptr;
    kit::BarGraph* graph = nullptr;
    QPushButton* back = nullptr;
};

}  // namespace analysis
