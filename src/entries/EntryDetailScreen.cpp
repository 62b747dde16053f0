/*
 * Builds the controls common to the entry view and the entry editor and writes an entry's user
 * name and draw type into them. The Layout passed to the constructor supplies the positions and
 * object names in which the two screens differ. Load fills the shared boxes first, then hands the
 * row to the derived screen through LoadDaysAndNumbers and asks it through FirstInTabOrder where
 * the focus goes. The draw-type box doubles as state: DrawTypeText reads back the caption that
 * Load wrote.
 */
#include "entries/EntryDetailScreen.h"

#include <QLabel>
#include <QLineEdit>

#include "entries/EntryTexts.h"
#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/ScreenHost.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/Lottery.h"
#include "store/Rows.h"

namespace entries {
namespace {

using kit::Arial;
using kit::Bold;

const QString kTitle = QStringLiteral("View Entry in Detail");

}  // namespace

EntryDetailScreen::EntryDetailScreen(kit::ScreenHost& host, const Layout& layout)
    : ScreenPanel(host.Window(), layout.screen), mHost(host) {
    using namespace kit;
    const QString prefix = QString::fromLatin1(layout.prefix);
    const QFont caption = Arial(9.75, Bold);

    labeltitle = MakeLabel(this, QStringLiteral("labeltitle(%1)").arg(layout.titleIndex), kTitle, 1950, layout.titleTop,
                           2865, 330, Arial(14.25, Bold), Qt::AlignHCenter | Qt::AlignTop);

    // The read-only boxes lie in the panel's colour and are skipped by the Tab key.
    auto readOnlyBox = [&](const QString& name, int left, int top, const QString& accessible) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(Arial(14.25, Bold));
        SetColours(box, PanelColour, Qt::black);
        PlaceTw(box, left, top, 3285, 450);
        box->setAccessibleName(accessible);
        return box;
    };
    mUserCaption = MakeLabel(this, prefix + QStringLiteral("label1"), UserCaption, 645, 1110, 435, 240, caption);
    mUser = readOnlyBox(prefix + QStringLiteral("user"), 660, layout.userTop, UserCaption);
    mTypeCaption = MakeLabel(this, prefix + QStringLiteral("label2"), DrawTypeCaption, 645, 2280, 1035, 240, caption);
    mType = readOnlyBox(prefix + QStringLiteral("type"), 645, 2580, DrawTypeCaption);

    mDayShape = new kit::Shape(kit::Shape::RoundedRectangle, this);
    mDayShape->setObjectName(QString::fromLatin1(layout.dayShape));
    PlaceTw(mDayShape, 4365, 1035, 1650, 2445);

    mThunderlabel = MakeLabel(this, prefix + QStringLiteral("thunderlabel"), kit::ThunderballCaption, 5445,
                              layout.thunderlabelTop, 1035, 225, Arial(9, Bold));
    // Stays hidden until Load finds an entry that is not of the main type.
    mThunderlabel->hide();
}

// With five main balls in a Thunderball entry, i = 5 gives ThunderMain and i = 6 gives
// Thunderball; i counts from 1, unlike the index into entry.balls.
lottery::BallKind EntryDetailScreen::NumberKind(bool thunderballEntry, int i) {
    if (!thunderballEntry) return lottery::BallKind::Main;
    return i <= lottery::ThunderballDrawBalls ? lottery::BallKind::ThunderMain : lottery::BallKind::Thunderball;
}

QString EntryDetailScreen::DrawTypeText() const { return mType->text(); }

void EntryDetailScreen::Load(const QString& userName, const store::EntryRow& entry) {
    mUser->setText(userName);
    // A draw type other than MainDrawType is treated as Thunderball; there is no third case for an
    // unknown value.
    const bool mainEntry = entry.drawType == lottery::MainDrawType;
    mType->setText(mainEntry ? MainTypeCaption : kit::ThunderballCaption);
    mThunderlabel->setVisible(!mainEntry);
    LoadDaysAndNumbers(entry);
    FirstInTabOrder()->setFocus();
}

void EntryDetailScreen::Close() { hide(); }

}  // namespace entries
