#include "app/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "kit/Fonts.h"
#include "kit/Texts.h"
#include "lottery/BallColours.h"

namespace app {

using namespace kit;
namespace {

// A shaded lottery ball of band colour for value, centred at c with radius r, with its number.
void DrawBall(QPainter& p, QPointF c, double r, int value) {
    const QColor base = lottery::BallBandColour(value, Qt::white);
    QRadialGradient shade(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(0.45, base);
    shade.setColorAt(1, base.darker(150));
    p.setPen(QPen(QColor(0, 0, 60), 1));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::black);
    QFont f = Arial(1, Bold);
    f.setPixelSize(int(r * 0.95));
    p.setFont(f);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(value));
}

QPixmap Canvas(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap BannerPicture(QSize size) {
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size.width() / 400.0, size.height() / 150.0);

    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(20, 30, 120));
    sky.setColorAt(1, QColor(70, 95, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, 400, 150), 12, 12);

    // Title with a soft shadow.
    QFont title = Arial(1, Bold | Italic);
    title.setPixelSize(58);
    p.setFont(title);
    p.setPen(QColor(0, 0, 40, 160));
    p.drawText(QRectF(4, 6, 400, 86), Qt::AlignCenter, kit::AppTitle);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 2, 400, 86), Qt::AlignCenter, kit::AppTitle);

    // Six balls of the five colour bands.
    const int values[] = {7, 14, 23, 31, 38, 46};
    for (int i = 0; i < 6; ++i) DrawBall(p, QPointF(62 + i * 55.0, 112), 21, values[i]);
    return pm;
}

QPixmap LogoPicture(QSize size) {
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size.width() / 137.0, size.height() / 73.0);
    DrawBall(p, QPointF(118, 17), 13, 3);
    QFont f = Arial(1, Bold | Italic);
    f.setPixelSize(31);
    p.setFont(f);
    p.setPen(QColor(150, 170, 255));
    p.drawText(QRectF(2, 24, 137, 44), Qt::AlignLeft | Qt::AlignVCenter, kit::ProductName);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 22, 137, 44), Qt::AlignLeft | Qt::AlignVCenter, kit::ProductName);
    p.setPen(QPen(QColor(192, 192, 255), 2));
    p.drawLine(QPointF(2, 68), QPointF(135, 68));
    return pm;
}

QPixmap SectionButtonPicture(const QString& sectionName, QSize size) {
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(30, 50, 190));
    g.setColorAt(1, QColor(110, 140, 240));
    p.setPen(QPen(QColor(192, 192, 255), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    QFont f = Arial(9, Bold | Italic);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, sectionName);
    return pm;
}

QPixmap ExitButtonPicture(QSize size) {
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(60, 90, 220));
    g.setColorAt(1, QColor(20, 40, 160));
    p.setPen(QPen(QColor(192, 192, 255), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    p.setPen(QPen(Qt::white, size.width() / 7.0, Qt::SolidLine, Qt::RoundCap));
    const double m = size.width() * 0.28;
    p.drawLine(QPointF(m, m), QPointF(size.width() - m, size.height() - m));
    p.drawLine(QPointF(size.width() - m, m), QPointF(m, size.height() - m));
    return pm;
}

QIcon WindowIcon() {
    QIcon icon;
    for (int s : {16, 32, 48, 64}) {
        QPixmap pm = Canvas(QSize(s, s));
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        DrawBall(p, QPointF(s / 2.0, s / 2.0), s / 2.0 - 1, 3);
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace app
