#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/frmmain.h"
#include "kit/BarGraph.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"

// What the tests of the draw analysis share: draws written straight into "drawdata.kdm", the program started on
// them, the user's road to the two menus, and a chart read as the user sees it in the chart window.
namespace analysis_testing {

using namespace testing_support;

// A main draw as the file holds it: every column a text, or NULL where std::nullopt.
using Cell = std::optional<QString>;
struct MainDraw {
    int id;
    QString date;             // ISO
    std::vector<Cell> balls;  // Ball1 to Ball6, then the bonus
    Cell machine = QStringLiteral("ARTHUR");
    Cell ballSet = QStringLiteral("1");
};
struct ThunderballDraw {
    int id;
    QString date;
    std::vector<Cell> balls;  // Ball1 to Ball5, then the thunderball
};

inline QString Sql(const Cell& c) {
    return c ? QLatin1Char('\'') + QString(*c).replace('\'', QStringLiteral("''")) + QLatin1Char('\'')
             : QStringLiteral("NULL");
}

void AddMainDraw(const QString& drawDb, const MainDraw& d);
void AddThunderballDraw(const QString& drawDb, const ThunderballDraw& d);
// The real main-draw history of the fixture file, with keys 1 onwards in the order of the file.
int AddRealMainHistory(const QString& drawDb);

// What the chart window shows.
struct ChartReading {
    QString title;
    QString description;
    bool ballTypeShown = false;
    QStringList ballTypeItems;
    QString ballType;
    int graphStyle = -1;
    int labelEvery = -1;
    QStringList labels;
    std::vector<int> colours;
    std::vector<double> values;
    QStringList accessibleNames;  // each bar as a screen reader reads it
};
ChartReading ReadChart(QWidget* window);

// A data folder in the current directory with the draws given, and the program started on it.
class AnalysisProgram {
public:
    AnalysisProgram(const std::vector<MainDraw>& main = {}, const std::vector<ThunderballDraw>& thunderball = {});
    // Draws written by prepare into the draw database before the program starts.
    explicit AnalysisProgram(const std::function<void(const QString& drawDb)>& prepare);
    QString DrawDb() const { return dir.File(QStringLiteral("drawdata.kdm")); }
    app::frmmain* Window() { return program.Window(); }
    store::ModMain& Mm() { return program.Mm(); }

    // "Draw Analysis", then "Main Draw" (screen 21) or "Thunderball Draw" (screen 22).
    void OpenMenu(int screen);
    QWidget* Screen(int number) { return Window()->Frame(number); }
    template <typename T>
    T* On(int screen, const QString& name) {
        return Find<T>(Screen(screen), name);
    }
    QWidget* Thumbnail(int screen, int index) {
        return On<QWidget>(screen, QStringLiteral("F%1screen(%2)").arg(screen).arg(index));
    }

    // Points at a thumbnail and clicks it; while the chart window shows, look runs on it, then "BACK" closes
    // it. False when no chart window opened.
    bool OpenChart(int screen, int index, const std::function<void(QWidget* chart)>& look);
    // The chart of a thumbnail as it first shows.
    ChartReading Chart(int screen, int index);

    TempCurrentDir dir;
    RunningProgram program;
};

}  // namespace analysis_testing
