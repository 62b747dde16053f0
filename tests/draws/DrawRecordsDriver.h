#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/Gestures.h"
#include "support/Harness.h"

class QLabel;
class QPushButton;
class QWidget;

namespace kit {
class Grid;
class Shape;
}  // namespace kit

namespace app {
class frmmain;
}

namespace draws_testing {

using namespace testing_support;

// A main or Thunderball draw as the file holds it, for preparing a data folder: the balls, then the bonus (and
// machine and set) or the thunderball; a null QString is a NULL column.
struct StoredDraw {
    qint64 id;
    QDate date;
    QStringList values;
};
// The statement that puts draws into ukmain (values Ball1 to BallSet) or ukthunder (Ball1 to Thunderball).
QString InsertMainDraws(const std::vector<StoredDraw>& draws);
QString InsertThunderballDraws(const std::vector<StoredDraw>& draws);

// The real main-draw history of the fixture file (machines in mixed case such as "Arthur", sets above 8 and
// letters), keys 1 on in the file's order.
std::vector<StoredDraw> RealMainHistory();

// A running program over a data folder holding the draws the statement puts in, driven through the navigation
// column to the draw record screens.
class DrawRecords {
public:
    explicit DrawRecords(const QString& prepare = {});

    app::frmmain* Window() const;
    QWidget* Panel(int screen) const;
    template <typename T>
    T* Get(int screen, const QString& name) const {
        return Find<T>(Panel(screen), name);
    }

    // "Draw Records", then its sub-option: "View Latest Draw", "View Any Single Draw", "View or Edit All Draws".
    void OpenLatest();
    void OpenSingle();
    void OpenList();

    // The numbers shown on the labels, and the fills of the discs, named by pattern ("F8Mnumber(%1)"): 1 to
    // count - 1, then 0 (the bonus or the thunderball).
    QStringList Numbers(int screen, const QString& pattern, int count) const;
    std::vector<std::string> DiscFills(int screen, const QString& pattern, int count) const;

    kit::Grid* MainGrid() const;
    kit::Grid* ThunderballGrid() const;
    // The text of each data row of a grid, columns 0 to last.
    static std::vector<QStringList> GridRows(const kit::Grid* grid, int last = 8);
    static QStringList GridHeader(const kit::Grid* grid);

    // The rows of a table in key order, or of a list query in its order, as the file holds them.
    std::vector<QStringList> Rows(const QString& relation) const;

    QString DrawPath() const;
    store::ModMain& Mm() { return mProgram.Mm(); }

private:
    TempCurrentDir mDir;
    RunningProgram mProgram;
};

// The grid rows of draws as the draw list shows them: the date in the short format of the pinned locale, the
// day, then the values.
QStringList ListedRow(const StoredDraw& draw, int columns);

}  // namespace draws_testing
