#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

// The bar-chart control of the chart window: a row of bars, each with a colour from the control's palette of
// sixteen, a label and a value. The program fills it bar by bar (ThisPoint selects the bar that ColorData,
// LabelText and GraphData address) and then sets DrawMode to 2, after which the control draws the bars from the
// values it holds: a value scale on the left with grid lines, the bars, the labels that LabelEvery keeps below
// them, and every bar's value written above it (upright when it fits beside its neighbours, turned on its side
// where the bars are narrow). Pointing at a bar shows "LABEL: VALUE" in a tip, and each bar is a child of the
// control for screen readers with that name.
namespace kit {

class BarGraph : public QWidget {
    Q_OBJECT
public:
    explicit BarGraph(QWidget* parent = nullptr);

    // The style of the bars: 0 flat bars, 1 raised bars with a shadow.
    int GraphStyle() const { return mGraphStyle; }
    void SetGraphStyle(int style) { mGraphStyle = style; }

    // Which bars show their label: every LabelEvery-th bar from the first (1, 3, 5 ... for 2).
    int LabelEvery() const { return mLabelEvery; }
    void SetLabelEvery(int every) { mLabelEvery = every < 1 ? 1 : every; }

    // The number of bars. New bars have colour 0, no label and the value 0; bars beyond the number are dropped.
    int NumPoints() const { return int(mBars.size()); }
    void SetNumPoints(int count);

    // The bar, from 1, that ColorData, LabelText and GraphData address. A number outside 1 to NumPoints
    // addresses no bar: what is written then goes nowhere and what is read is 0 or empty.
    int ThisPoint() const { return mThisPoint; }
    void SetThisPoint(int point) { mThisPoint = point; }

    int ColorData() const;
    void SetColorData(int paletteIndex);

    QString LabelText() const;
    void SetLabelText(const QString& label);
    void SetLabelText(int label);

    double GraphData() const;
    void SetGraphData(double value);

    // Repaints the control.
    void Refresh();

    // 2 draws the chart from the values held; until then the control shows its empty plot area.
    int DrawMode() const { return mDrawMode; }
    void SetDrawMode(int mode);

    // Colour i of the palette (0 black, 9 light blue, 10 light green, 12 light red, 14 yellow, 15 white ...);
    // an index outside 0 to 15 gives black.
    static QColor PaletteColour(int index);

    // What a bar says when read: its label, a colon and its value ("Set 3: 264").
    QString BarName(int point) const;

    // Where the chart is drawn at the control's present size: the plot area, the top of the value scale and its
    // step, each bar's rectangle and the labels shown, bar by bar (empty where LabelEvery hides one).
    struct Layout {
        QRectF plot;
        double scaleTop = 0;
        double scaleStep = 0;
        std::vector<QRectF> bars;
        std::vector<QRectF> columns;  // the column of each bar, from the top of the plot to its base
        QStringList labels;
        bool valuesUpright = true;
    };
    Layout ChartLayout() const;

    // The bar under a point of the control, from 1; 0 for none.
    int BarAt(const QPoint& position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Bar {
        int colour = 0;
        QString label;
        double value = 0;
    };
    Bar* Current();
    const Bar* Current() const;
    QString ValueText(int point) const;

    std::vector<Bar> mBars;
    int mGraphStyle = 0;
    int mLabelEvery = 1;
    int mThisPoint = 1;
    int mDrawMode = 0;
};

}  // namespace kit
