/*
 * Paints a fixed-size, frameless splash window out of plain child widgets, with positions given in
 * twips. Later children lie over earlier ones, so the order of creation in the constructor is also
 * the order of the layers: navy band, blue band, banner, name.
 */
#include "app/frmsplash.h"

#include <QLabel>

#include "app/Pictures.h"
#include "kit/Colours.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Twips.h"

namespace app {

using namespace kit;
namespace {

QWidget* Band(QWidget* parent, const QColor& colour, int left, int top, int width, int height) {
    auto* band = new QWidget(parent);
    // A plain child widget does not fill its own background, so without this the palette colour
    // would not show.
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, colour);
    band->setPalette(pal);
    PlaceTw(band, left, top, width, height);
    return band;
}

}  // namespace

frmsplash::frmsplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmsplash"));
    setFixedSize(Tw(7380), Tw(4245));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, PanelColour);
    setPalette(pal);

    Band(this, NavyColour, 0, 0, 1620, 4245)->setObjectName(QStringLiteral("NavyBand"));
    // Reaches to 7515 by 4335 twips, past the window's 7380 by 4245, so the window's edge cuts it
    // off.
    Band(this, ButtonColour, 1290, 3120, 6225, 1215)->setObjectName(QStringLiteral("BlueBand"));

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Banner"));
    PlaceTw(banner, 1740, 420, 5340, 2310);
    banner->setPixmap(BannerPicture(banner->size()));

    auto* maker = new QLabel(QStringLiteral("Halvane"), this);
    maker->setObjectName(QStringLiteral("MakerName"));
    maker->setFont(Arial(36, Bold | Italic));
    maker->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    MoveTw(maker, 2340, 3255);
    maker->adjustSize();

    CentreOnScreen(this);
}

}  // namespace app
