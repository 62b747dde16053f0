#include "analysis/frmgraph.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "analysis/AnalysisTexts.h"
#include "kit/BarGraph.h"
#include "kit/Colours.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/MessageBox.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "store/ModMain.h"
#include "store/Recordset.h"

namespace analysis {

using kit::Arial;
using kit::Bold;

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

    back = kit::MakeButton(this, QStringLiteral("back"), kit::BackCaption, 4012, 5850, 1680, 315, kit::ButtonColour,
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
    const Chart* chart = ChartOf(mChartId);
    if (chart && chart->ballTypeChoice) DrawChart(mChartId);
}

void frmgraph::ShowChart(int chartId) {
    const Chart* chart = ChartOf(chartId);
    if (!chart) return;
    mChartId = qint16(chartId);
    if (chart->ballTypeChoice) {
        mBallTypeIndex = AllBallsType;
        typelabel->show();
        balltype->show();
        {
            // Clearing and filling the list is no choice of the user's; only the selection below is.
            const QSignalBlocker quiet(balltype);
            balltype->clear();
            balltype->addItems({MainBallsOnly, BonusBallsOnly, AllBalls});
            balltype->setCurrentIndex(-1);
        }
        balltype->setCurrentIndex(AllBallsType);
    } else {
        typelabel->hide();
        balltype->hide();
    }
    title->setText(chart->title);
    DrawChart(chartId);
}

void frmgraph::DrawChart(int chartId) {
    const Chart* chart = ChartOf(chartId);
    if (!chart) return;
    const QString text = chart->Described(mBallTypeIndex);
    description->setText(text);
    graph->setAccessibleName(text);
    if (chart->hiddenWhileFilled) graph->hide();
    SetBars(chart->bars);

    store::Recordset& draws = *(mm.*chart->draws);
    if (draws.IsEmpty()) {
        kit::ShowMessage(NoDrawsInDatabase);
        mm.NoDrawsToChart = qint16(true);
        back_Click();
        return;
    }
    ChartBars counted = chart->bars;
    chart->count(draws, chart->Columns(mBallTypeIndex), counted);
    SetBars(counted);

    graph->show();
    graph->Refresh();
    graph->SetDrawMode(2);
}

void frmgraph::SetBars(const ChartBars& bars) {
    graph->SetGraphStyle(bars.graphStyle);
    graph->SetLabelEvery(bars.labelEvery);
    graph->SetNumPoints(bars.NumPoints());
    for (int i = 1; i <= bars.NumPoints(); ++i) {
        graph->SetThisPoint(i);
        graph->SetColorData(bars.colours[size_t(i - 1)]);
        graph->SetLabelText(bars.labels[i - 1]);
        graph->SetGraphData(bars.values[size_t(i - 1)]);
    }
}

}  // namespace analysis
