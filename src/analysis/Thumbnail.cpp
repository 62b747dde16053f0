/*
 * Provides the small clickable pictures of the analysis menus and paints what they show. The
 * widget stretches a finished pixmap over itself and turns mouse events into pointerMoved and
 * clicked. ChartPicture and BallDataPicture draw such pixmaps from proportions of the size asked
 * for: first the shared window background, then their own content, and the border last so that
 * nothing covers it.
 */
#include "analysis/Thumbnail.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "analysis/ChartTable.h"
#include "kit/BarGraph.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/Twips.h"
#include "lottery/BallColours.h"

namespace analysis {

Thumbnail::Thumbnail(QWidget* parent, const QString& name, int left, int top, int width, int height) : QWidget(parent) {
    setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held, and pointerMoved would not
    // follow a hovering pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    kit::PlaceTw(this, left, top, width, height);
}

void Thumbnail::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    update();
}

void Thumbnail::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pixmap is scaled to the widget, so its size need not match exactly.
    p.drawPixmap(rect(), mPicture);
}

void Thumbnail::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    emit pointerMoved();
}

void Thumbnail::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    emit pointerMoved();
    // Remembers that the press began here, so that a release without it is not taken for a click.
    mPressed = true;
    event->accept();
}

void Thumbnail::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mPressed) return QWidget::mouseReleaseEvent(event);
    mPressed = false;
    event->accept();
    // Qt sends the release to the widget that was pressed even when the pointer has left it.
    // Letting go outside therefore cancels the click.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

namespace {

// The frame of a small window: the panel's colour, a heading and two lines of description.
void PaintWindow(QPainter& p, const QSize& size) {
    // A new pixmap has undefined contents, so this fill has to cover all of it before anything
    // else is drawn.
    p.fillRect(QRect(QPoint(0, 0), size), kit::PanelColour);
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(w * 0.36, h * 0.05, w * 0.28, h * 0.06), kit::NavyColour);
    p.fillRect(QRectF(w * 0.08, h * 0.16, w * 0.56, h * 0.035), QColor(60, 60, 90));
    p.fillRect(QRectF(w * 0.08, h * 0.22, w * 0.42, h * 0.035), QColor(60, 60, 90));
}

void PaintBorder(QPainter& p, const QSize& size) {
    p.setPen(QPen(QColor(40, 40, 80), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the one-pixel pen on the outermost pixels, so the whole border
    // stays inside the picture.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

}  // namespace

QPixmap ChartPicture(const Chart& chart, const QSize& size) {
    QPixmap picture(size);
    QPainter p(&picture);
    PaintWindow(p, size);
    const double w = size.width(), h = size.height();
    const QRectF plot(w * 0.05, h * 0.3, w * 0.9, h * 0.56);
    p.fillRect(plot, Qt::white);
    const QRectF plotArea = plot.adjusted(plot.width() * 0.06, plot.height() * 0.05, -plot.width() * 0.03, -1);
    p.fillRect(plotArea, QColor(220, 224, 236));

    const ChartBars& bars = chart.bars;
    const int n = bars.NumPoints();
    const QRectF area = plotArea.adjusted(0, plotArea.height() * 0.05, 0, 0);
    // The check avoids a division by zero for a chart without bars.
    const double slot = n > 0 ? area.width() / n : 0;
    const double share = bars.graphStyle == 1 ? 0.6 : 0.8;
    for (int i = 0; i < n; ++i) {
        // The heights come from the thumbnail, not from the bars' values, which are all 0 in the
        // table.
        const double bh = area.height() * chart.thumbnail.picture[size_t(i)];
        // The bar is centred in its slot: with a slot of 10 and a share of 0.6 it starts 2 in, is
        // 6 wide and leaves 2 free.
        const QRectF bar(area.left() + slot * i + slot * (1 - share) / 2, area.bottom() - bh, slot * share, bh);
        const QColor face = kit::BarGraph::PaletteColour(bars.colours[size_t(i)]);
        // Wide bars have a black outline; narrow ones only a darker edge, so that their colour still shows.
        p.fillRect(bar, slot >= 4 ? QColor(Qt::black) : face.darker(150));
        // The face is painted over the edge colour and leaves a rim of it. The bottom has no rim,
        // because the axis is drawn there afterwards.
        p.fillRect(bar.adjusted(slot >= 4 ? 1 : 0.5, 1, slot >= 4 ? -1 : 0, 0), face);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(plotArea.left(), plotArea.top()), QPointF(plotArea.left(), plotArea.bottom()));
    p.drawLine(QPointF(plotArea.left(), plotArea.bottom()), QPointF(plotArea.right(), plotArea.bottom()));

    p.fillRect(QRectF(w * 0.42, h * 0.9, w * 0.16, h * 0.06), kit::ButtonColour);
    PaintBorder(p, size);
    return picture;
}

QPixmap BallDataPicture(bool thunderball, const QSize& size) {
    QPixmap picture(size);
    QPainter p(&picture);
    PaintWindow(p, size);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();

    // The number box on the left, the ball (or the two balls) beside it.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.08, h * 0.34, w * 0.14, h * 0.1));
    auto ball = [&](double cx, const QColor& fill, const QColor& text) {
        // The diameter depends on the height alone, so the ball stays round in a picture of any
        // proportions.
        const double d = h * 0.3;
        const QRectF disc(cx - d / 2, h * 0.25, d, d);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(fill);
        p.drawEllipse(disc);
        QFont f = kit::Arial(5, kit::Bold);
        // The pixel size replaces the point size given above and ties the digits to the ball: a
        // diameter of 30 gives 12 pixels. The lower limit of 6 applies to very small pictures.
        f.setPixelSize(std::max(6, int(d * 0.42)));
        p.setFont(f);
        p.setPen(text);
        p.drawText(disc, Qt::AlignCenter, QStringLiteral("07"));
    };
    if (thunderball) {
        ball(w * 0.42, lottery::ThunderMainBallColour, Qt::white);
        ball(w * 0.68, lottery::ThunderballColour, Qt::black);
    } else {
        // White is the colour of the band 1 to 9, to which the 07 on the ball belongs.
        ball(w * 0.52, QColor(255, 255, 255), Qt::black);
    }

    // The rounded box with its four lines.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF box(w * 0.08, h * 0.62, w * 0.84, h * 0.32);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 90));
    for (int line = 0; line < 4; ++line) {
        // Long and short lines alternate, both centred: 0.68 runs from 0.16 to 0.84 of the width.
        const double lw = line % 2 ? 0.5 : 0.68;
        p.drawRect(QRectF(w * (0.5 - lw / 2), box.top() + box.height() * (0.16 + 0.2 * line), w * lw, h * 0.03));
    }
    // Smoothing is switched off again so that the border comes out as sharp as on the chart
    // pictures.
    p.setRenderHint(QPainter::Antialiasing, false);
    PaintBorder(p, size);
    return picture;
}

}  // namespace analysis
