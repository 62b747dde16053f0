/*
 * Builds the page shown at start-up and whenever no section is chosen. The constructor creates the
 * widgets once, and the page handles no clicks itself: its three buttons are connected straight to
 * slots of frmmain, which opens the links screen or a modal dialog.
 */
#include "app/StartScreen.h"

#include "app/Pictures.h"
#include "app/frmmain.h"
#include "kit/Captions.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/Texts.h"
#include "kit/Twips.h"

namespace app {

using namespace kit;

StartScreen::StartScreen(frmmain& main) : ScreenPanel(&main, 0) {
    MakeLabel(this, QStringLiteral("labeltitle(0)"), QStringLiteral("Welcome to"), 1800, 240, 3015, 615, Arial(27.75));

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    PlaceTw(banner, 240, 1080, 6060, 2310);
    // The picture is made to the label's size, so the label has to be placed first.
    banner->setPixmap(BannerPicture(banner->size()));
    banner->setAccessibleName(AppTitle);

    QLabel* label3 = MakeWrappedLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("Click on the buttons to the left to get a description of what it does.  Click the "
                       "Kadrimo logo above the buttons to return to this page."),
        405, 3810, 5775, 810, Arial(12), Qt::AlignHCenter | Qt::AlignTop);
    GrowToCaption(label3);

    const QFont font = Arial(9.75, Bold);
    auto* links =
        MakeButton(this, QStringLiteral("F0links"), InternetLinksTitle, 105, 5730, 2085, 405, ButtonColour, font);
    // The three buttons share the row with gaps of 67 and 68: the first ends at 105 + 2085 = 2190,
    // the second runs from 2257 to 4342, and the third starts at 4410.
    auto* advanced = MakeButton(this, QStringLiteral("advanced"), QStringLiteral("Advanced Options"), 2257, 5730, 2085,
                                405, ButtonColour, font);
    auto* about = MakeButton(this, QStringLiteral("about"), QStringLiteral("About..."), 4410, 5730, 2085, 405,
                             ButtonColour, font);
    connect(links, &QPushButton::clicked, &main, &frmmain::F0links_Click);
    connect(advanced, &QPushButton::clicked, &main, &frmmain::advanced_Click);
    connect(about, &QPushButton::clicked, &main, &frmmain::about_Click);
}

}  // namespace app
