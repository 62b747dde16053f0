#include "analysis/frmgraph.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "analysis/AnalysisTexts.h"
#include "analysis/ChartBars.h"
#include "kit/BarGraph.h"
#include "kit/Colours.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "lottery/Lottery.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Schema.h"

namespace analysis {

using kit::Arial;
using kit::Bold;

namespace {

// The first count columns from Ball1, and after them extra (the bonus) when given.
BallColumns BallsFrom(int ball1, int count, int extra = -1) {
    BallColumns columns;
    for (int c = 0; c < count; ++c) columns.push_back(ball1 + c);
    if (extra >= 0) columns.push_back(extra);
    return columns;
}

// The numbered bars of the frequency charts.
int MainBallBar(double v) { return WholeNumberBar(v, lottery::MainBallMax); }
int ThunderMainBallBar(double v) { return WholeNumberBar(v, lottery::ThunderMainBallMax); }
int ThunderballBar(double v) { return WholeNumberBar(v, lottery::ThunderballMax); }

const BallColumns& ThunderMainBalls() {
    static const BallColumns columns = BallsFrom(store::ThunderCol::Ball1, lottery::ThunderballDrawBalls);
    return columns;
}

const BallColumns& ThunderballOnly() {
    static const BallColumns columns{store::ThunderCol::Thunderball};
    return columns;
}

}  // namespace

frmgraph::frmgraph(store::ModMain& mm, QWidget* parent) : QDialog(parent), mm(mm) {
    setObjectName(QStringLiteral("frmgraph"));
    setWindowTitle(kit::AppTitle);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    kit::PrepareDialog(this, 9705, 6165);

    title = kit::MakeLabel(this, QStringLiteral("title"), QString(), 3345, -15, 3180, 435, Arial(18, Bold),
                           Qt::AlignHCenter | Qt::AlignTop);
    description =
        kit::MakeWrappedLabel(this, QStringLiteral("description"), QString(), 540, 720, 5715, 690, Arial(9, Bold));
    typelabel =
        kit::MakeLabel(this, QStringLiteral("typelabel"), BallTypeCaption, 6750, 645, 1740, 255, Arial(9.75, Bold));

    balltype = new QComboBox(this);
    balltype->setObjectName(QStringLiteral("balltype"));
    balltype->setEditable(false);
    balltype->setFont(Arial(9.75, Bold));
    kit::SetColours(balltype, kit::PanelColour, Qt::black);
    balltype->setAccessibleName(BallTypeCaption);
    kit::PlaceTw(balltype, 6705, 885, 2550, 360);

    graph = new kit::BarGraph(this);
    graph->setObjectName(QStringLiteral("graph"));
    kit::PlaceTw(graph, 195, 1470, 9345, 4320);

    back = kit::MakeButton(this, QStringLiteral("back"), BackCaption, 4012, 5850, 1680, 315, kit::ButtonColour,
                           Arial(11.25, Bold));
    back->setDefault(true);
    setTabOrder(balltype, back);

    connect(back, &QPushButton::clicked, this, &frmgraph::back_Click);
    connect(balltype, &QComboBox::currentIndexChanged, this, &frmgraph::balltype_Click);

    kit::CentreOnScreen(this);
}

void frmgraph::back_Click() {
    mUnloaded = true;
    done(QDialog::Rejected);
}

void frmgraph::balltype_Click() {
    const int chosen = balltype->currentIndex();
    if (chosen < 0 || chosen == mBallTypeIndex) return;
    mBallTypeIndex = chosen;
    if (mChartId >= BallFrequencyChart && mChartId <= HowLongSinceChart) DrawChart(mChartId);
}

void frmgraph::EnterBallTypeChart(int chartId) {
    mChartId = qint16(chartId);
    mBallTypeIndex = 2;
    typelabel->show();
    balltype->show();
    {
        // Clearing and filling the list is no choice of the user's; only the selection below is.
        const QSignalBlocker quiet(balltype);
        balltype->clear();
        balltype->addItems({MainBallsOnly, BonusBallsOnly, AllBalls});
        balltype->setCurrentIndex(-1);
    }
    balltype->setCurrentIndex(2);
    title->setText(ChartTitleMain);
    DrawChart(chartId);
}

void frmgraph::EnterChart(int chartId, const QString& text) {
    mChartId = qint16(chartId);
    typelabel->hide();
    balltype->hide();
    title->setText(text);
    DrawChart(chartId);
}

void frmgraph::ShowBallFrequencyChart() { EnterBallTypeChart(BallFrequencyChart); }
void frmgraph::ShowColourFrequencyChart() { EnterBallTypeChart(ColourFrequencyChart); }
void frmgraph::ShowOddEvenChart() { EnterBallTypeChart(OddEvenChart); }
void frmgraph::ShowHowLongSinceChart() { EnterBallTypeChart(HowLongSinceChart); }
void frmgraph::ShowMachineChart() { EnterChart(MachineChart, ChartTitleMain); }
void frmgraph::ShowBallSetChart() { EnterChart(BallSetChart, ChartTitleMain); }
void frmgraph::ShowThunderMainFrequencyChart() { EnterChart(ThunderMainFrequencyChart, ChartTitleThunderball); }
void frmgraph::ShowThunderMainHowLongSinceChart() { EnterChart(ThunderMainHowLongSinceChart, ChartTitleThunderball); }
void frmgraph::ShowThunderballFrequencyChart() { EnterChart(ThunderballFrequencyChart, ChartTitleThunderball); }
void frmgraph::ShowThunderballHowLongSinceChart() { EnterChart(ThunderballHowLongSinceChart, ChartTitleThunderball); }

void frmgraph::DrawChart(int chartId) {
    switch (chartId) {
        case BallFrequencyChart: return DrawBallFrequencyChart();
        case ColourFrequencyChart: return DrawColourFrequencyChart();
        case OddEvenChart: return DrawOddEvenChart();
        case HowLongSinceChart: return DrawHowLongSinceChart();
        case MachineChart: return DrawMachineChart();
        case BallSetChart: return DrawBallSetChart();
        case ThunderMainFrequencyChart: return DrawThunderMainFrequencyChart();
        case ThunderMainHowLongSinceChart: return DrawThunderMainHowLongSinceChart();
        case ThunderballFrequencyChart: return DrawThunderballFrequencyChart();
        case ThunderballHowLongSinceChart: return DrawThunderballHowLongSinceChart();
        default: return;
    }
}

QString frmgraph::Described(const ChartDescription& d) const { return d.start + d.byBallType[mBallTypeIndex] + d.end; }

BallColumns frmgraph::SelectedMainColumns() const {
    // The seven columns are visited in order, Ball1 first and the bonus last.
    if (mBallTypeIndex == 0) return BallsFrom(store::MainCol::Ball1, lottery::MainDrawBalls);
    if (mBallTypeIndex == 1) return {store::MainCol::Bonus};
    return BallsFrom(store::MainCol::Ball1, lottery::MainDrawBalls, store::MainCol::Bonus);
}

bool frmgraph::BeginChart(int chartId, const QString& text, store::Recordset& draws) {
    description->setText(text);
    graph->setAccessibleName(text);
    if (chartId == BallFrequencyChart || chartId == ThunderMainFrequencyChart || chartId == ThunderballFrequencyChart)
        graph->hide();

    const ChartBars& bars = BarsOf(chartId);
    graph->SetGraphStyle(bars.graphStyle);
    graph->SetLabelEvery(bars.labelEvery);
    graph->SetNumPoints(bars.NumPoints());
    for (int i = 1; i <= bars.NumPoints(); ++i) {
        graph->SetThisPoint(i);
        graph->SetColorData(bars.colours[size_t(i - 1)]);
        if (bars.numberLabels)
            graph->SetLabelText(i);
        else
            graph->SetLabelText(bars.labels[i - 1]);
        graph->SetGraphData(0);
    }

    if (draws.IsBOF() && draws.IsEOF()) {
        kit::ShowMessage(NoDrawsInDatabase);
        mm.NoDrawsToChart = qint16(true);
        back_Click();
        return false;
    }
    return true;
}

void frmgraph::EndChart() {
    graph->show();
    graph->Refresh();
    graph->SetDrawMode(2);
}

void frmgraph::DrawBallFrequencyChart() {
    if (!BeginChart(BallFrequencyChart, Described(BallFrequencyDescription), *mm.UkMainRs)) return;
    CountBallValues(*mm.UkMainRs, SelectedMainColumns(), MainBallBar, *graph);
    EndChart();
}

void frmgraph::DrawColourFrequencyChart() {
    if (!BeginChart(ColourFrequencyChart, Described(ColourFrequencyDescription), *mm.UkMainRs)) return;
    CountBallValues(*mm.UkMainRs, SelectedMainColumns(), NumberBandBarOf, *graph);
    EndChart();
}

void frmgraph::DrawOddEvenChart() {
    if (!BeginChart(OddEvenChart, Described(OddEvenDescription), *mm.UkMainRs)) return;
    CountBallValues(*mm.UkMainRs, SelectedMainColumns(), OddEvenBarOf, *graph);
    EndChart();
}

void frmgraph::DrawHowLongSinceChart() {
    if (!BeginChart(HowLongSinceChart, Described(HowLongSinceDescription), *mm.UkMainListRs)) return;
    CountDrawsSince(*mm.UkMainListRs, SelectedMainColumns(), *graph);
    EndChart();
}

void frmgraph::DrawMachineChart() {
    if (!BeginChart(MachineChart, MachineDescription, *mm.UkMainRs)) return;
    CountMachines(*mm.UkMainRs, *graph);
    EndChart();
}

void frmgraph::DrawBallSetChart() {
    if (!BeginChart(BallSetChart, BallSetDescription, *mm.UkMainRs)) return;
    CountBallSets(*mm.UkMainRs, *graph);
    EndChart();
}

void frmgraph::DrawThunderMainFrequencyChart() {
    if (!BeginChart(ThunderMainFrequencyChart, ThunderMainFrequencyDescription, *mm.UkThunderRs)) return;
    CountBallValues(*mm.UkThunderRs, ThunderMainBalls(), ThunderMainBallBar, *graph);
    EndChart();
}

void frmgraph::DrawThunderMainHowLongSinceChart() {
    if (!BeginChart(ThunderMainHowLongSinceChart, ThunderMainHowLongSinceDescription, *mm.UkThunderListRs)) return;
    CountDrawsSince(*mm.UkThunderListRs, ThunderMainBalls(), *graph);
    EndChart();
}

void frmgraph::DrawThunderballFrequencyChart() {
    if (!BeginChart(ThunderballFrequencyChart, ThunderballFrequencyDescription, *mm.UkThunderRs)) return;
    CountBallValues(*mm.UkThunderRs, ThunderballOnly(), ThunderballBar, *graph);
    EndChart();
}

void frmgraph::DrawThunderballHowLongSinceChart() {
    if (!BeginChart(ThunderballHowLongSinceChart, ThunderballHowLongSinceDescription, *mm.UkThunderListRs)) return;
    CountDrawsSince(*mm.UkThunderListRs, ThunderballOnly(), *graph);
    EndChart();
}

}  // namespace analysis
