/*
 * Draws a bar chart from values held bar by bar and makes the same bars available to tooltips and
 * screen readers. ChartLayout works out the geometry afresh from the bars and the present size;
 * painting, hit testing, tips and the accessible rectangles all take it from there, so they agree
 * without a cache to invalidate. Filling in bars repaints nothing by itself: SetDrawMode or
 * Refresh does that, and Refresh also tells screen readers that the children may have changed.
 * Bars are numbered from 1 in the public calls but from 0 in the vectors and among the accessible
 * children.
 */
#include "kit/BarGraph.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Fonts.h"
#include "lottery/Numbers.h"

namespace kit {
namespace {

// The sixteen colours of the palette: eight dark ones, then their light counterparts.
const std::array<QColor, 16> kPalette{
    QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
    QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(112, 160, 255), QColor(128, 255, 128), QColor(128, 255, 255),
    QColor(255, 128, 128), QColor(255, 128, 255), QColor(255, 255, 96),  QColor(255, 255, 255)};

const QColor kPlotBackground{236, 239, 246};
const QColor kGridColour{196, 200, 212};
const QColor kShadowColour{0, 0, 0, 70};

constexpr double kMargin = 6;
constexpr int kMostScaleSteps = 8;

QFont AxisFont() { return Arial(8); }
QFont UprightValueFont() { return Arial(8, Bold); }

// The step of the value scale: 1, 2 or 5 times a power of ten, so that the scale has at most kMostScaleSteps
// steps; whole steps where every value is whole.
double ScaleStep(double largest, bool wholeValues) {
    // Without a positive value there is no logarithm to take, and a step of 1 still gives a usable
    // scale.
    if (largest <= 0) return 1;
    // A largest value of 264 gives rough 33 and power 10; 10 and 20 are too small, so the step is
    // 50.
    const double rough = largest / kMostScaleSteps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Stands when even 5 times the power is too small: 480 gives rough 60, hence a step of 100.
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    // Matters for small whole values: a largest of 3 would give a step of 0.5, which is raised to
    // 1.
    return wholeValues ? std::max(step, 1.0) : step;
}

// The font of the values written above narrow bars, turned on their side: the largest whose line fits the bar's
// column.
QFont SidewaysValueFont(double slotWidth) {
    // The text is turned, so its line height lies across the column. One pixel of excess is
    // tolerated, and 6 points is used even where it does not fit.
    for (double points : {8.0, 7.0, 6.5, 6.0}) {
        QFont f = Arial(points);
        if (QFontMetricsF(f).height() <= slotWidth + 1) return f;
    }
    return Arial(6);
}

}  // namespace

// One bar as a screen reader sees it: a child of the chart named "LABEL: VALUE".
class BarAccessible : public QAccessibleInterface {
public:
    BarAccessible(BarGraph* graph, int point) : mGraph(graph), mPoint(point) {}

    // The interface can outlive its bar: the guarded pointer turns null when the chart is
    // destroyed, and the count may have shrunk below this point.
    bool isValid() const override { return mGraph && mPoint <= mGraph->NumPoints(); }
    // A bar is no QObject, which is why the chart registers its interface by hand and finds it
    // again by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return mGraph ? mGraph->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mGraph.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return mGraph->BarName(mPoint);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Uses the bar's column, not its rectangle, so that a bar of value 0 still has an area to
    // point at; the result is in screen coordinates.
    QRect rect() const override {
        if (!isValid()) return {};
        const BarGraph::Layout layout = mGraph->ChartLayout();
        const QRect local = layout.columns[size_t(mPoint - 1)].toAlignedRect();
        return QRect(mGraph->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!isValid() || !mGraph->isVisible()) s.invisible = true;
        return s;
    }

private:
    QPointer<BarGraph> mGraph;
    int mPoint;
};

// The chart as a screen reader sees it: a chart whose children are its bars.
class BarGraphAccessible : public QAccessibleWidget {
public:
    explicit BarGraphAccessible(BarGraph* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}
    // Registered interfaces belong to Qt's accessibility cache, so they are released by id and not
    // with delete.
    ~BarGraphAccessible() override {
        for (QAccessible::Id id : mChildIds) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Graph()->NumPoints(); }
    // Interfaces are made on demand and in order, so the id at position i belongs to bar i + 1;
    // asking for child 4 first makes children 0 to 4. Ids of dropped bars are kept and serve again
    // if the count grows.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        while (int(mChildIds.size()) <= index)
            mChildIds.push_back(
                QAccessible::registerAccessibleInterface(new BarAccessible(Graph(), int(mChildIds.size()) + 1)));
        return QAccessible::accessibleInterface(mChildIds[size_t(index)]);
    }
    // Searches only the children already made, and leaves out those beyond the present number of
    // bars.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < mChildIds.size() && int(i) < childCount(); ++i)
            if (QAccessible::accessibleInterface(mChildIds[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int point = Graph()->BarAt(Graph()->mapFromGlobal(QPoint(x, y)));
        return point ? child(point - 1) : nullptr;
    }

private:
    BarGraph* Graph() const { return static_cast<BarGraph*>(widget()); }
    // Mutable because child() is const but fills the list on demand.
    mutable std::vector<QAccessible::Id> mChildIds;
};

namespace {

// Returning null for other classes lets Qt go on to its other factories. The widget test comes
// before the cast.
QAccessibleInterface* BarGraphAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(BarGraph::staticMetaObject.className()) && object && object->isWidgetType())
        return new BarGraphAccessible(static_cast<BarGraph*>(object));
    return nullptr;
}

}  // namespace

BarGraph::BarGraph(QWidget* parent) : QWidget(parent) {
    // The static initialiser runs once, with the first chart, so later charts do not install the
    // factory again.
    static const bool factoryInstalled = (QAccessible::installFactory(BarGraphAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget; its first
    // fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Bars that remain keep their contents. ThisPoint is not adjusted, so after shrinking it may
// address no bar.
void BarGraph::SetNumPoints(int count) { mBars.resize(size_t(std::max(count, 0))); }

// The accessors below rely on the null result to ignore a point out of range. The pointer goes
// stale when SetNumPoints resizes the vector.
BarGraph::Bar* BarGraph::Current() {
    return mThisPoint >= 1 && mThisPoint <= NumPoints() ? &mBars[size_t(mThisPoint - 1)] : nullptr;
}

const BarGraph::Bar* BarGraph::Current() const {
    return mThisPoint >= 1 && mThisPoint <= NumPoints() ? &mBars[size_t(mThisPoint - 1)] : nullptr;
}

int BarGraph::ColorData() const { return Current() ? Current()->colour : 0; }
// The index is stored unchecked; PaletteColour deals with one out of range when the bar is drawn.
void BarGraph::SetColorData(int paletteIndex) {
    if (Bar* b = Current()) b->colour = paletteIndex;
}

QString BarGraph::LabelText() const { return Current() ? Current()->label : QString(); }
void BarGraph::SetLabelText(const QString& label) {
    if (Bar* b = Current()) b->label = label;
}
void BarGraph::SetLabelText(int label) { SetLabelText(QString::number(label)); }

double BarGraph::GraphData() const { return Current() ? Current()->value : 0; }
void BarGraph::SetGraphData(double value) {
    if (Bar* b = Current()) b->value = value;
}

void BarGraph::Refresh() {
    update();
    // The event is built only while an accessibility client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void BarGraph::SetDrawMode(int mode) {
    mDrawMode = mode;
    update();
}

QColor BarGraph::PaletteColour(int index) {
    return index >= 0 && index < int(kPalette.size()) ? kPalette[size_t(index)] : kPalette[0];
}

// The point must lie in 1 to NumPoints; unlike BarName, this does not check it.
QString BarGraph::ValueText(int point) const { return lottery::NumberText(mBars[size_t(point - 1)].value); }

QString BarGraph::BarName(int point) const {
    if (point < 1 || point > NumPoints()) return {};
    return mBars[size_t(point - 1)].label + QStringLiteral(": ") + ValueText(point);
}

// The order of the steps matters: the scale's numbers fix the left edge, that fixes the column
// width, the width decides how the values are turned, and their height fixes the top of the plot
// and so the bars.
BarGraph::Layout BarGraph::ChartLayout() const {
    Layout l;
    const int n = NumPoints();
    const QFontMetricsF axis(AxisFont());

    double largest = 0;
    bool whole = true;
    for (const Bar& b : mBars) {
        largest = std::max(largest, b.value);
        whole = whole && b.value == std::floor(b.value);
    }
    l.scaleStep = ScaleStep(largest, whole);
    // Rounds up to a full step: 264 with step 50 gives 300. The small subtraction keeps a rounding
    // error from adding a step, and the outer max leaves one step when all values are 0, so later
    // divisions by scaleTop are sound.
    l.scaleTop = std::max(l.scaleStep, l.scaleStep * std::ceil(largest / l.scaleStep - 1e-9));

    double scaleWidth = 0;
    // The half step of slack keeps the last number when repeated addition drifts slightly past the
    // top. paintEvent runs the same loop, and the two must match for the numbers to fit.
    for (double tick = 0; tick <= l.scaleTop + l.scaleStep / 2; tick += l.scaleStep)
        scaleWidth = std::max(scaleWidth, axis.horizontalAdvance(lottery::NumberText(tick)));
    const double left = kMargin + scaleWidth + kMargin;
    const double right = width() - 2 * kMargin;
    const double slot = n > 0 ? std::max(0.0, right - left) / n : 0;

    const QFontMetricsF upright(UprightValueFont());
    double widestValue = 0;
    for (int i = 1; i <= n; ++i) widestValue = std::max(widestValue, upright.horizontalAdvance(ValueText(i)));
    // One decision for the whole chart: if the widest value lacks room, every value is turned.
    l.valuesUpright = widestValue + 2 <= slot;
    double valueExtent = upright.height();
    if (!l.valuesUpright) {
        const QFontMetricsF sideways(SidewaysValueFont(slot));
        // For turned text the length, not the line height, is what needs room above the plot.
        valueExtent = 0;
        for (int i = 1; i <= n; ++i) valueExtent = std::max(valueExtent, sideways.horizontalAdvance(ValueText(i)));
    }
    // Half a line of the axis font is the least allowed, as the topmost scale number is centred on
    // the plot's upper edge.
    const double top = kMargin + std::max(valueExtent, axis.height() / 2) + 3;
    const double bottom = height() - axis.height() - kMargin - 2;
    l.plot = QRectF(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));

    const double barShare = mGraphStyle == 1 ? 0.6 : 0.78;
    for (int i = 0; i < n; ++i) {
        const Bar& b = mBars[size_t(i)];
        const double x = left + slot * i;
        const double w = slot * barShare;
        // A value of 264 on a scale to 300 in a plot 200 high gives 176. Negative values are
        // clamped to no height.
        const double h = l.plot.height() * std::clamp(b.value / l.scaleTop, 0.0, 1.0);
        l.bars.emplace_back(x + (slot - w) / 2, bottom - h, w, h);
        l.columns.emplace_back(x, top, slot, bottom - top);
        // A hidden label still adds an empty entry, so labels and bars share their indexes.
        // SetLabelEvery keeps the divisor at 1 or more.
        l.labels << (i % mLabelEvery == 0 ? b.label : QString());
    }
    return l;
}

int BarGraph::BarAt(const QPoint& position) const {
    const Layout l = ChartLayout();
    for (size_t i = 0; i < l.columns.size(); ++i) {
        const QRectF& s = l.columns[i];
        // The right edge is excluded, so a shared border belongs to the bar on its right. The full
        // height counts, which takes in the label below and the value above.
        if (position.x() >= s.left() && position.x() < s.right() && position.y() >= 0 && position.y() < height())
            return int(i) + 1;
    }
    return 0;
}

void BarGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const Layout l = ChartLayout();
    p.fillRect(l.plot, kPlotBackground);
    if (mDrawMode != 2) return;

    // The value scale: a grid line and its number at every step.
    p.setFont(AxisFont());
    const QFontMetricsF axis(AxisFont());
    for (double tick = 0; tick <= l.scaleTop + l.scaleStep / 2; tick += l.scaleStep) {
        // Rounding and then adding a half puts the one-pixel line on the centre of a pixel row,
        // which keeps it sharp.
        const double y = std::round(l.plot.bottom() - l.plot.height() * tick / l.scaleTop) + 0.5;
        p.setPen(QPen(kGridColour, 1));
        // No grid line at 0, where the horizontal axis is drawn later.
        if (tick > 0) p.drawLine(QPointF(l.plot.left(), y), QPointF(l.plot.right(), y));
        p.setPen(Qt::black);
        p.drawLine(QPointF(l.plot.left() - 4, y), QPointF(l.plot.left(), y));
        const QRectF text(0, y - axis.height() / 2, l.plot.left() - 6, axis.height());
        p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, lottery::NumberText(tick));
    }

    // The bars, each with its value above it.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Must be chosen from the same width as in ChartLayout, which reserved the space for this
    // font.
    const QFont sideways = SidewaysValueFont(l.columns.empty() ? 0 : l.columns.front().width());
    for (size_t i = 0; i < l.bars.size(); ++i) {
        const QRectF& r = l.bars[i];
        const QColor face = PaletteColour(mBars[i].colour);
        // A bar without height gets no face or frame, but its value is still written below.
        if (r.height() > 0) {
            if (mGraphStyle == 1) {
                // Painted before the face, so only a strip 3 pixels wide on the right stays
                // visible, starting 3 pixels below the bar's top.
                p.fillRect(r.translated(3, 0).adjusted(0, 3, 0, 0), kShadowColour);
                p.fillRect(r, face);
                p.fillRect(QRectF(r.left(), r.top(), 2, r.height()), face.lighter(125));
                p.fillRect(QRectF(r.right() - 2, r.top(), 2, r.height()), face.darker(135));
            } else {
                p.fillRect(r, face);
            }
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        const QString value = ValueText(int(i) + 1);
        p.setPen(Qt::black);
        if (l.valuesUpright) {
            p.setFont(UprightValueFont());
            const double h = QFontMetricsF(UprightValueFont()).height();
            const QRectF& s = l.columns[i];
            p.drawText(QRectF(s.left(), r.top() - h - 2, s.width(), h), Qt::AlignHCenter | Qt::AlignBottom, value);
        } else {
            p.setFont(sideways);
            const QFontMetricsF fm(sideways);
            p.save();
            // After the turn the ascent points left and the descent right, so the baseline moves
            // right by half their difference to centre the text. With ascent 10 and descent 2 it
            // moves 4, and the text reaches 6 to either side.
            p.translate(r.center().x() + (fm.ascent() - fm.descent()) / 2, r.top() - 3);
            p.rotate(-90);
            p.drawText(QPointF(0, 0), value);
            p.restore();
        }
    }

    // The axes, and below the bars the labels that LabelEvery keeps.
    p.setPen(QPen(Qt::black, 1));
    // Drawn after the bars so that their frames do not cover the axes.
    p.drawLine(QPointF(l.plot.left() + 0.5, l.plot.top()), QPointF(l.plot.left() + 0.5, l.plot.bottom()));
    p.drawLine(QPointF(l.plot.left(), l.plot.bottom() + 0.5), QPointF(l.plot.right(), l.plot.bottom() + 0.5));
    p.setFont(AxisFont());
    for (size_t i = 0; i < l.columns.size(); ++i) {
        if (l.labels[qsizetype(i)].isEmpty()) continue;
        const QRectF& s = l.columns[i];
        // A label wider than its column gets a wider rectangle and may spread over neighbours
        // whose labels are hidden.
        const double w = std::max(s.width(), axis.horizontalAdvance(l.labels[qsizetype(i)]) + 2);
        p.drawText(QRectF(s.center().x() - w / 2, l.plot.bottom() + 3, w, axis.height()),
                   Qt::AlignHCenter | Qt::AlignTop, l.labels[qsizetype(i)]);
    }
}

bool BarGraph::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // BarAt finds columns in any draw mode, so the mode is tested here to give no tip over an
        // empty plot.
        const int point = mDrawMode == 2 ? BarAt(help->pos()) : 0;
        if (point) {
            const QRect column = ChartLayout().columns[size_t(point - 1)].toAlignedRect();
            // Passing the column makes Qt hide the tip once the pointer leaves it, so the next bar
            // gets its own.
            QToolTip::showText(help->globalPos(), BarName(point), this, column);
        } else {
            QToolTip::hideText();
            // Ignoring the event lets Qt offer it to the parent widget.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace kit
