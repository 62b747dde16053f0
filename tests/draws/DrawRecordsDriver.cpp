/*
 * Fills a data folder with known draws, runs the program over it and reads back what its draw
 * record screens show. Draws are turned into INSERT statements, which the constructor executes on
 * the draw file before the program starts. The Open methods then click through the navigation
 * column, and the readers collect label texts, disc fills and grid cells from the numbered panels,
 * while Rows queries the file itself. Failed steps are reported with EXPECT, so the test runs on
 * after them.
 */
#include "draws/DrawRecordsDriver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "app/frmmain.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "lottery/Lottery.h"

namespace draws_testing {
namespace {

// A null string becomes the keyword NULL and an empty one becomes '', so a test can store either.
// Quotes are doubled: it's is written as 'it''s'.
QString Sql(const QString& value) {
    if (value.isNull()) return QStringLiteral("NULL");
    QString quoted = value;
    return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Values go in by position: key, ISO date, day name, then d.values. Each draw therefore needs
// exactly as many values as the table has columns left, and the vector must not be empty.
QString Insert(const char* table, const std::vector<StoredDraw>& draws) {
    QStringList rows;
    for (const StoredDraw& d : draws) {
        QStringList values{QString::number(d.id), Sql(d.date.toString(Qt::ISODate)), Sql(lottery::DayName(d.date))};
        for (const QString& v : d.values) values << Sql(v);
        rows << QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Both markers are replaced in one pass, so a %1 or %2 inside a value stays as it is.
    return QStringLiteral("INSERT INTO %1 VALUES %2;").arg(QLatin1String(table), rows.join(QLatin1Char(',')));
}

}  // namespace

QString InsertMainDraws(const std::vector<StoredDraw>& draws) { return Insert("ukmain", draws); }
QString InsertThunderballDraws(const std::vector<StoredDraw>& draws) { return Insert("ukthunder", draws); }

std::vector<StoredDraw> RealMainHistory() {
    QFile file(QStringLiteral(KADRIMO_FIXTURES_DIR "/main-draws-1994-2015.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<StoredDraw> draws;
    file.readLine();  // the header
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        // A usable line has a date and nine values; others, such as a blank last line, are
        // skipped. The key comes from the vector's size, so skipped lines leave no gap in the
        // keys.
        if (fields.size() != 10) continue;
        draws.push_back({qint64(draws.size() + 1), QDate::fromString(fields[0], Qt::ISODate), fields.mid(1)});
    }
    return draws;
}

DrawRecords::DrawRecords(const QString& prepare) {
    MakeDataFolder(mDir.Path());
    if (!prepare.isEmpty()) Exec(DrawPath(), prepare);
    EXPECT_TRUE(mProgram.Start());
}

app::frmmain* DrawRecords::Window() const { return const_cast<RunningProgram&>(mProgram).Window(); }
QWidget* DrawRecords::Panel(int screen) const { return Window()->Frame(screen); }
QString DrawRecords::DrawPath() const { return mDir.File(QStringLiteral("drawdata.kdm")); }

void DrawRecords::OpenLatest() {
    ClickOn(Find<QPushButton>(Window(), "Button2"));
    ClickOn(Find<QLabel>(Window(), "Suboption1"));
    EXPECT_TRUE(Panel(8)->isVisible());
}

void DrawRecords::OpenSingle() {
    ClickOn(Find<QPushButton>(Window(), "Button2"));
    ClickOn(Find<QLabel>(Window(), "Suboption2"));
    EXPECT_TRUE(Panel(9)->isVisible());
}

void DrawRecords::OpenList() {
    ClickOn(Find<QPushButton>(Window(), "Button2"));
    ClickOn(Find<QLabel>(Window(), "Suboption3"));
    EXPECT_TRUE(Panel(10)->isVisible());
}

// Index 0 goes last so that the result has the order of StoredDraw::values. With count 7 the
// labels are read as 1 to 6, then 0.
QStringList DrawRecords::Numbers(int screen, const QString& pattern, int count) const {
    QStringList numbers;
    for (int i = 1; i < count; ++i) numbers << Get<QLabel>(screen, pattern.arg(i))->text();
    numbers << Get<QLabel>(screen, pattern.arg(0))->text();
    return numbers;
}

std::vector<std::string> DrawRecords::DiscFills(int screen, const QString& pattern, int count) const {
    std::vector<std::string> fills;
    for (int i = 1; i < count; ++i)
        fills.push_back(Get<kit::Shape>(screen, pattern.arg(i))->Fill().name().toStdString());
    fills.push_back(Get<kit::Shape>(screen, pattern.arg(0))->Fill().name().toStdString());
    return fills;
}

kit::Grid* DrawRecords::MainGrid() const { return Get<kit::Grid>(10, "F10Grid1"); }
kit::Grid* DrawRecords::ThunderballGrid() const { return Get<kit::Grid>(10, "F10Grid2"); }

std::vector<QStringList> DrawRecords::GridRows(const kit::Grid* grid, int last) {
    std::vector<QStringList> rows;
    // Row 0 holds the header, so data starts at row 1. The column bound is inclusive: the default
    // of 8 gives nine cells.
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c <= last; ++c) row << grid->CellText(r, c);
        rows.push_back(row);
    }
    return rows;
}

QStringList DrawRecords::GridHeader(const kit::Grid* grid) {
    QStringList header;
    for (int c = 0; c < grid->Cols(); ++c) header << grid->CellText(0, c);
    return header;
}

std::vector<QStringList> DrawRecords::Rows(const QString& relation) const {
    // A relation whose name ends in "list" brings its own order, which sorting by DrawId would
    // override.
    const bool table = !relation.endsWith(QLatin1String("list"));
    return Query(DrawPath(), QStringLiteral("SELECT * FROM %1%2").arg(relation, table ? " ORDER BY DrawId" : ""));
}

QStringList ListedRow(const StoredDraw& draw, int columns) {
    QStringList row{draw.date.toString(QStringLiteral("dd/MM/yyyy")), lottery::DayName(draw.date)};
    // A value past the end reads as an empty string, so short draws are padded. With 9 columns,
    // seven values follow the date and day.
    for (int k = 0; row.size() < columns; ++k) row << draw.values.value(k);
    return row;
}

}  // namespace draws_testing
