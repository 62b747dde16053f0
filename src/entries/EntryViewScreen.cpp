/*
 * Shows one stored entry read-only: the weekday names, six numbers on coloured discs and a Back
 * button that closes the screen. The constructor places the widgets without entry data, and
 * LoadDaysAndNumbers later writes an entry into them. It sets every day colour, number text and
 * disc again, so nothing of an earlier entry stays behind. Discs and number labels are held from
 * element 1, while the stored balls count from 0.
 */
#include "entries/EntryViewScreen.h"

#include <QLabel>
#include <QPushButton>

#include "kit/Colours.h"
#include "kit/Fonts.h"
#include "kit/Texts.h"
#include "kit/Twips.h"
#include "lottery/BallKind.h"
#include "lottery/Lottery.h"
#include "lottery/Numbers.h"
#include "store/Rows.h"

namespace entries {
namespace {

using kit::Arial;
using kit::Bold;

const QColor kPlayedDay{0, 0, 0};
const QColor kUnplayedDay{128, 128, 128};

constexpr int kDayTops[7] = {1155, 1480, 1805, 2130, 2455, 2780, 3105};
constexpr int kNumberLefts[6] = {300, 1365, 2430, 3510, 4575, 5640};

}  // namespace

EntryViewScreen::EntryViewScreen(kit::ScreenHost& host)
    : EntryDetailScreen(host, Layout{ScreenNumber, "F19", 17, 195, 1425, "F19shape", 3885}) {
    using namespace kit;
    // The index d picks the weekday name here and the played flag in LoadDaysAndNumbers, so both
    // must keep the same day order.
    for (int d = 0; d < 7; ++d)
        F19day[size_t(d)] =
            MakeLabel(this, QStringLiteral("F19day(%1)").arg(d), QLatin1String(lottery::WeekdayNames[size_t(d)]), 4650,
                      kDayTops[d], 1065, 240, Arial(9.75), Qt::AlignHCenter | Qt::AlignTop);
    // The discs are made before the number labels because Qt stacks later siblings on top; the
    // other way round they would cover the numbers.
    for (int i = 1; i <= 6; ++i) {
        auto* disc = new kit::Shape(kit::Shape::Circle, this);
        disc->setObjectName(QStringLiteral("F19ball(%1)").arg(i));
        PlaceTw(disc, DiscLefts[i - 1], 4125, 900, 900);
        F19ball[size_t(i)] = disc;
    }
    for (int i = 1; i <= 6; ++i)
        F19num[size_t(i)] = MakeLabel(this, QStringLiteral("F19num(%1)").arg(i), QString(), kNumberLefts[i - 1], 4335,
                                      675, 480, Arial(20.25, Bold), Qt::AlignHCenter | Qt::AlignTop);
    F19back = MakeButton(this, QStringLiteral("F19back"), kit::BackCaption, 2475, 5580, 1680, 405, ButtonColour,
                         Arial(14.25));
    connect(F19back, &QPushButton::clicked, this, &EntryViewScreen::F19back_Click);
}

QWidget* EntryViewScreen::FirstInTabOrder() const { return F19back; }

void EntryViewScreen::LoadDaysAndNumbers(const store::EntryRow& entry) {
    for (int d = 0; d < 7; ++d)
        kit::SetTextColour(F19day[size_t(d)], entry.days[size_t(d)] ? kPlayedDay : kUnplayedDay);
    // Any draw type other than the main one is treated as a Thunderball entry.
    const bool thunderballEntry = entry.drawType != lottery::MainDrawType;
    for (int i = 1; i <= 6; ++i) {
        QLabel* number = F19num[size_t(i)];
        // Element i shows balls[i - 1], so label 1 takes balls[0] and label 6 takes balls[5]. The
        // text must be set before the colour is worked out below.
        number->setText(lottery::NumberText(entry.balls[size_t(i - 1)]));
        // A main entry's band is that of the text just written.
        const lottery::BallKind kind = NumberKind(thunderballEntry, i);
        kit::Shape* disc = F19ball[size_t(i)];
        disc->SetFill(lottery::AcceptedColour(kind, lottery::TextToNumber(number->text()), disc->Fill()));
        kit::SetTextColour(number, lottery::AcceptedTextColour(kind));
    }
}

void EntryViewScreen::F19back_Click() { Close(); }

}  // namespace entries
