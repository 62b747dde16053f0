/*
 * Fills a draw database with SQL, starts the program on it and drives its windows with pointer
 * gestures, so that a test gets plain values to compare. The draws go in before the program
 * starts; then OpenMenu brings up a menu, OpenChart clicks one of its thumbnails, and ReadChart
 * copies the chart window's widgets into a ChartReading while that window is still open.
 */
#include "analysis/AnalysisTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "lottery/Lottery.h"

namespace analysis_testing {

// The INSERT names no columns, so the values must come in the table's order: key, date, day name,
// balls, machine, set. The day name is worked out from the date, not given by the caller.
void AddMainDraw(const QString& drawDb, const MainDraw& d) {
    const QDate date = QDate::fromString(d.date, Qt::ISODate);
    QStringList values{QString::number(d.id), Sql(d.date), Sql(lottery::DayName(date))};
    for (const Cell& b : d.balls) values << Sql(b);
    values << Sql(d.machine) << Sql(d.ballSet);
    Exec(drawDb, QStringLiteral("INSERT INTO ukmain VALUES (%1)").arg(values.join(',')));
}

void AddThunderballDraw(const QString& drawDb, const ThunderballDraw& d) {
    const QDate date = QDate::fromString(d.date, Qt::ISODate);
    QStringList values{QString::number(d.id), Sql(d.date), Sql(lottery::DayName(date))};
    for (const Cell& b : d.balls) values << Sql(b);
    Exec(drawDb, QStringLiteral("INSERT INTO ukthunder VALUES (%1)").arg(values.join(',')));
}

int AddRealMainHistory(const QString& drawDb) {
    QFile file(QStringLiteral(KADRIMO_FIXTURES_DIR "/main-draws-1994-2015.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("no real draw history");
    QTextStream in(&file);
    in.readLine();  // the column names
    // One transaction round all the inserts spares a commit for each row.
    QStringList inserts{QStringLiteral("BEGIN")};
    int id = 0;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(',');
        // A row needs the date and nine further fields. Others are skipped before the key is
        // raised, so the keys have no gaps and the last one is also the number of draws stored.
        if (f.size() != 10) continue;
        const QDate date = QDate::fromString(f[0], Qt::ISODate);
        QStringList values{QString::number(++id), Sql(f[0]), Sql(lottery::DayName(date))};
        for (int c = 1; c < 10; ++c) values << Sql(f[c]);
        inserts << QStringLiteral("INSERT INTO ukmain VALUES (%1)").arg(values.join(','));
    }
    inserts << QStringLiteral("COMMIT");
    Exec(drawDb, inserts.join(';'));
    return id;
}

ChartReading ReadChart(QWidget* window) {
    ChartReading r;
    r.title = Find<QLabel>(window, QStringLiteral("title"))->text();
    r.description = Find<QLabel>(window, QStringLiteral("description"))->text();
    auto* balltype = Find<QComboBox>(window, QStringLiteral("balltype"));
    r.ballTypeShown = balltype->isVisible() && Find<QLabel>(window, QStringLiteral("typelabel"))->isVisible();
    for (int i = 0; i < balltype->count(); ++i) r.ballTypeItems << balltype->itemText(i);
    r.ballType = balltype->currentText();
    auto* graph = Find<kit::BarGraph>(window, QStringLiteral("graph"));
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(2, graph->DrawMode());
    r.graphStyle = graph->GraphStyle();
    r.labelEvery = graph->LabelEvery();
    // The getters below speak for the graph's current point, so reading the bars moves it. The old
    // point is kept and put back to leave the window as it was found.
    const int keep = graph->ThisPoint();
    for (int i = 1; i <= graph->NumPoints(); ++i) {
        graph->SetThisPoint(i);
        r.labels << graph->LabelText();
        r.colours.push_back(graph->ColorData());
        r.values.push_back(graph->GraphData());
    }
    graph->SetThisPoint(keep);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(graph);
    EXPECT_NE(nullptr, chart);
    // EXPECT_NE does not end the function, so a missing interface must be kept out of the loop.
    // The children count from 0 but the points from 1: bar 3 is accessibleNames[2].
    if (chart)
        for (int i = 0; i < chart->childCount(); ++i) r.accessibleNames << chart->child(i)->text(QAccessible::Name);
    return r;
}

AnalysisProgram::AnalysisProgram(const std::vector<MainDraw>& main, const std::vector<ThunderballDraw>& thunderball) {
    MakeDataFolder(dir.Path());
    for (const MainDraw& d : main) AddMainDraw(DrawDb(), d);
    for (const ThunderballDraw& d : thunderball) AddThunderballDraw(DrawDb(), d);
    EXPECT_TRUE(program.Start());
}

AnalysisProgram::AnalysisProgram(const std::function<void(const QString&)>& prepare) {
    MakeDataFolder(dir.Path());
    prepare(DrawDb());
    EXPECT_TRUE(program.Start());
}

void AnalysisProgram::OpenMenu(int screen) {
    // Both widgets are looked up before the first click, so the suboption must already exist while
    // its menu is still closed.
    for (QWidget* w : {static_cast<QWidget*>(Find<QPushButton>(Window(), QStringLiteral("Button5"))),
                       static_cast<QWidget*>(
                           Find<kit::ClickLabel>(Window(), QStringLiteral("Suboption%1").arg(screen == 21 ? 1 : 2)))}) {
        PointAt(w);
        ClickOn(w);
    }
    ASSERT_TRUE(Screen(screen)->isVisible());
}

bool AnalysisProgram::OpenChart(int screen, int index, const std::function<void(QWidget*)>& look) {
    bool opened = false;
    QWidget* thumbnail = Thumbnail(screen, index);
    PointAt(thumbnail);
    // The handler is set before the click that brings up the window, because a modal window holds
    // up the code after that click. It presses "back" on a window of another name too, but then
    // look does not run and the result stays false.
    OnNextModal([&](QWidget* modal) {
        opened = modal->objectName() == QLatin1String("frmgraph");
        if (opened && look) look(modal);
        ClickOn(Find<QPushButton>(modal, QStringLiteral("back")));
    });
    ClickOn(thumbnail);
    // When no chart window came, the wait for one is not to act on a later window.
    CancelModalWaits();
    return opened;
}

// When no chart opens, the expectation fails and the reading keeps its defaults, such as -1 for
// graphStyle.
ChartReading AnalysisProgram::Chart(int screen, int index) {
    ChartReading reading;
    EXPECT_TRUE(OpenChart(screen, index, [&](QWidget* chart) { reading = ReadChart(chart); }));
    return reading;
}

}  // namespace analysis_testing
