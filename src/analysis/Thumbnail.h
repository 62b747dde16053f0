#pragma once

#include <QPixmap>
#include <QWidget>

// A thumbnail of the analysis menus: a small picture of a chart or of a ball data screen. It reports the
// pointer moving over it (also at a press, where the pointer must be over it) and a click of the left button.
namespace analysis {

class Thumbnail : public QWidget {
    Q_OBJECT
public:
    Thumbnail(QWidget* parent, const QString& name, int left, int top, int width, int height);
    void SetPicture(const QPixmap& picture);

signals:
    void pointerMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap mPicture;
    bool mPressed = false;
};

struct Chart;

// The pictures: a chart's bars in a small chart window, with the heights its thumbnail gives them, and a ball
// data screen with its one ball (main draw) or its two (Thunderball draw).
QPixmap ChartPicture(const Chart& chart, const QSize& size);
QPixmap BallDataPicture(bool thunderball, const QSize& size);

}  // namespace analysis
