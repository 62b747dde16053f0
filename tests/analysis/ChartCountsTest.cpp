// The bars of every chart held against counts that SQL makes over the same rows, under the charts' rules: a ball
// value counts when the column holds one (not NULL, not blank) and it lies in the chart's bars; a frequency bar
// counts the whole values equal to its number; the colour bands and odd/even take the values from 1 to 49; a
// draws-since bar is the place of the newest draw holding the ball, counted from 0, or the number of draws; a
// machine counts when it equals one of the four names exactly; a set when it reads as a whole number 1 to 8.
#include <gtest/gtest.h>

#include <QComboBox>
#include <numeric>

#include "analysis/AnalysisTestSupport.h"

using namespace analysis_testing;

namespace {

using Values = std::vector<double>;

const char* const kMainColumns[] = {"Ball1", "Ball2", "Ball3", "Ball4", "Ball5", "Ball6", "Bonus"};
const char* const kThunderballColumns[] = {"Ball1", "Ball2", "Ball3", "Ball4", "Ball5", "Thunderball"};

// The draws of a table in list order (newest first, of one date the later key first) with their place from 0,
// and the present values of the columns as numbers.
QString ValuesOf(const char* table, const std::vector<const char*>& columns) {
    QStringList parts;
    for (const char* c : columns)
        parts << QStringLiteral("SELECT rn, CAST(%1 AS REAL) AS x FROM list WHERE %1 IS NOT NULL AND trim(%1) <> ''")
                     .arg(QLatin1String(c));
    return QStringLiteral(
               "WITH list AS (SELECT ROW_NUMBER() OVER (ORDER BY Date DESC, DrawId DESC) - 1 AS rn, * FROM %1), "
               "vals AS (%2), "
               "bars(b) AS (SELECT 1 UNION ALL SELECT b + 1 FROM bars WHERE b < 49) ")
        .arg(QLatin1String(table), parts.join(QStringLiteral(" UNION ALL ")));
}

Values Numbers(const std::vector<QStringList>& rows) {
    Values v;
    for (const QStringList& row : rows)
        for (const QString& cell : row) v.push_back(cell.toDouble());
    return v;
}

Values SqlFrequencies(const QString& db, const char* table, const std::vector<const char*>& columns, int bars) {
    const QString select =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM vals WHERE x = b) FROM bars WHERE b <= %1 ORDER BY b").arg(bars);
    return Numbers(Query(db, ValuesOf(table, columns) + select));
}

Values SqlDrawsSince(const QString& db, const char* table, const std::vector<const char*>& columns, int bars) {
    const QString select =
        QStringLiteral("SELECT COALESCE((SELECT MIN(rn) FROM vals WHERE x = b), (SELECT COUNT(*) FROM list)) "
                       "FROM bars WHERE b <= %1 ORDER BY b")
            .arg(bars);
    return Numbers(Query(db, ValuesOf(table, columns) + select));
}

Values SqlColourBands(const QString& db, const std::vector<const char*>& columns) {
    const QString select = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM vals WHERE x >= 1 AND x < 10), "
        "(SELECT COUNT(*) FROM vals WHERE x >= 10 AND x < 20), (SELECT COUNT(*) FROM vals WHERE x >= 20 AND x < 30), "
        "(SELECT COUNT(*) FROM vals WHERE x >= 30 AND x < 40), (SELECT COUNT(*) FROM vals WHERE x >= 40 AND x <= 49)");
    return Numbers(Query(db, ValuesOf("ukmain", columns) + select));
}

Values SqlOddEven(const QString& db, const std::vector<const char*>& columns) {
    const QString select = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM vals WHERE x BETWEEN 1 AND 49 AND x / 2 <> CAST(x / 2 AS INTEGER)), "
        "(SELECT COUNT(*) FROM vals WHERE x BETWEEN 1 AND 49 AND x / 2 = CAST(x / 2 AS INTEGER))");
    return Numbers(Query(db, ValuesOf("ukmain", columns) + select));
}

Values SqlMachines(const QString& db) {
    const QString select = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ukmain WHERE Machine = m) FROM (SELECT 1 AS k, 'ARTHUR' AS m "
        "UNION ALL SELECT 2, 'GUINEVERE' UNION ALL SELECT 3, 'LANCELOT' UNION ALL SELECT 4, 'MERLIN') ORDER BY k");
    return Numbers(Query(db, select));
}

Values SqlBallSets(const QString& db) {
    const QString select = QStringLiteral(
        "WITH sets AS (SELECT CAST(BallSet AS REAL) AS s FROM ukmain WHERE BallSet IS NOT NULL AND BallSet <> ''), "
        "bars(b) AS (SELECT 1 UNION ALL SELECT b + 1 FROM bars WHERE b < 8) "
        "SELECT (SELECT COUNT(*) FROM sets WHERE s = b) FROM bars ORDER BY b");
    return Numbers(Query(db, select));
}

// The columns of a ball type of the main draw.
std::vector<const char*> MainColumnsOf(const QString& ballType) {
    if (ballType == QLatin1String("Main balls only")) return {kMainColumns, kMainColumns + 6};
    if (ballType == QLatin1String("Bonus balls only")) return {"Bonus"};
    return {std::begin(kMainColumns), std::end(kMainColumns)};
}

// Every main-draw chart with each of its ball types, read through the chart window, against SQL.
void ExpectMainChartsAsSqlCounts(AnalysisProgram& p) {
    const QString db = p.DrawDb();
    p.OpenMenu(21);
    for (int index = 1; index <= 4; ++index) {
        for (const QString ballType : {"All balls", "Main balls only", "Bonus balls only"}) {
            Values bars;
            EXPECT_TRUE(p.OpenChart(21, index, [&](QWidget* w) {
                if (ballType != QLatin1String("All balls")) PickFromList(Find<QComboBox>(w, "balltype"), ballType);
                bars = ReadChart(w).values;
            }));
            const auto columns = MainColumnsOf(ballType);
            Values expected;
            if (index == 1) expected = SqlFrequencies(db, "ukmain", columns, 49);
            if (index == 2) expected = SqlColourBands(db, columns);
            if (index == 3) expected = SqlOddEven(db, columns);
            if (index == 4) expected = SqlDrawsSince(db, "ukmain", columns, 49);
            EXPECT_EQ(expected, bars) << "chart " << index << ", " << ballType.toStdString();
        }
    }
    EXPECT_EQ(SqlMachines(db), p.Chart(21, 5).values);
    EXPECT_EQ(SqlBallSets(db), p.Chart(21, 6).values);
}

Cell Null() { return std::nullopt; }

// Main draws whose columns hold what the add screens never store: texts with a leading zero, a blank or a
// trailing letter, fractions, numbers outside 1 to 49, letters, nothing; machines in other cases; sets outside
// 1 to 8, letters, fractions, nothing. The newest draw is not the last in the table.
const std::vector<MainDraw> kOddMainDraws{
    {1, "2014-12-31", {"1", "2", "3", "4", "5", "6", "7"}, QStringLiteral("ARTHUR"), QStringLiteral("1")},
    {2, "2015-01-03", {"07", "14", "21", "28", "35", "42", "49"}, QStringLiteral("GUINEVERE"), QStringLiteral("3")},
    {3, "2015-01-07", {"9.5", "10", "19", "20", "29", "30", "39"}, QStringLiteral("Arthur"), Null()},
    {4, "2015-01-24", {"40", "48", "49", Null(), "55", " 12", "0"}, QStringLiteral("MERLIN"), QStringLiteral("9")},
    {5, "2015-01-14", {"abc", "17", "18", "44", "45", "46", ""}, QStringLiteral("LANCELOT"), QStringLiteral("A")},
    {6, "2015-01-17", {"5", "6", "7", "8", "9", "11", "12"}, QStringLiteral(""), QStringLiteral(" 3")},
    {7, "2015-01-21", {"1", "2", "3", "4", "5", "6", "7a"}, QStringLiteral("lancelot"), QStringLiteral("2.5")},
    {8, "2015-01-21", {"22", "23", "24", "25", "26", "27", "49.5"}, Null(), QStringLiteral("8")},
};

TEST(ChartCountsTest, TheMainChartsGiveTheCountsOfSqlOverDrawsWithOddValues) {
    AnalysisProgram p(kOddMainDraws);
    ExpectMainChartsAsSqlCounts(p);
}

TEST(ChartCountsTest, ValuesOutsideTheBarsAndMissingOnesArePassedOver) {
    AnalysisProgram p(kOddMainDraws);
    p.OpenMenu(21);
    // Of 56 columns: 9.5 and 49.5 are no numbered bar, 55, 0, abc, NULL and "" are no ball.
    const Values frequency = p.Chart(21, 1).values;
    EXPECT_EQ(56 - 2 - 5, std::accumulate(frequency.begin(), frequency.end(), 0.0));
    EXPECT_EQ(4, frequency[6]);   // 7 twice, 07 and 7a
    EXPECT_EQ(2, frequency[11]);  // 12 and " 12"
    const Values bands = p.Chart(21, 2).values;
    EXPECT_EQ(56 - 6, std::accumulate(bands.begin(), bands.end(), 0.0));  // 9.5 in "1 - 9"; 49.5 in no band
    EXPECT_EQ(Values({1, 0, 2, 0, 0, 0, 0, 1}), p.Chart(21, 6).values);   // 1, 3, " 3", 8
}

TEST(ChartCountsTest, TheThunderballChartsGiveTheCountsOfSql) {
    const std::vector<ThunderballDraw> draws{
        {1, "2015-01-02", {"1", "2", "3", "4", "5", "5"}},
        {2, "2015-01-09", {"01", "10", "20", "30", "34", "14"}},
        {3, "2015-01-16", {"1", "11", "12", "13", "33", "2"}},
        {4, "2015-01-07", {"35", "0", Null(), "2.5", " 7", "15"}},
        {5, "2015-01-14", {"6", "7", "8", "9", "10", Null()}},
        {6, "2015-01-14", {"16", "17", "18", "19", "21", "3x"}},
    };
    AnalysisProgram p({}, draws);
    const QString db = p.DrawDb();
    p.OpenMenu(22);
    const std::vector<const char*> main(kThunderballColumns, kThunderballColumns + 5);
    EXPECT_EQ(SqlFrequencies(db, "ukthunder", main, 34), p.Chart(22, 1).values);
    EXPECT_EQ(SqlDrawsSince(db, "ukthunder", main, 34), p.Chart(22, 2).values);
    EXPECT_EQ(SqlFrequencies(db, "ukthunder", {"Thunderball"}, 14), p.Chart(22, 3).values);
    EXPECT_EQ(SqlDrawsSince(db, "ukthunder", {"Thunderball"}, 14), p.Chart(22, 4).values);
    const Values thunderballs = p.Chart(22, 3).values;
    EXPECT_EQ(4, std::accumulate(thunderballs.begin(), thunderballs.end(), 0.0));  // not 15 nor the missing one
    EXPECT_EQ(1, thunderballs[2]);                                                 // 3x
}

TEST(ChartCountsTest, TheRealHistoryGivesTheCountsOfSqlInEveryMainChart) {
    int draws = 0;
    AnalysisProgram p([&](const QString& drawDb) { draws = AddRealMainHistory(drawDb); });
    ASSERT_EQ(2065, draws);
    ExpectMainChartsAsSqlCounts(p);
    // The machines are stored in mixed case, so none is counted; sets above 8 and letters are left out.
    EXPECT_EQ(Values({0, 0, 0, 0}), p.Chart(21, 5).values);
    const ChartReading sets = p.Chart(21, 6);
    EXPECT_EQ(QStringLiteral("Set 3: 264"), sets.accessibleNames[2]);
    EXPECT_EQ(2065 - 4 - 21 - 18 - 20 - 2 - 6, std::accumulate(sets.values.begin(), sets.values.end(), 0.0));
}

}  // namespace
