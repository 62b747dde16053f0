/*
 * Turns stored draw values into display text and builds the balls that show them. Values that
 * aren't dates pass through as text, while numbers are read and written again to normalise them.
 */
#include "draws/ShownDraw.h"

#include <QDate>
#include <QLabel>

#include "kit/Dates.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "lottery/BallColours.h"
#include "lottery/Numbers.h"
#include "store/Rows.h"

namespace draws {

QString LongDateText(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QDate)
        return kit::PatternDate(stored.toDate(), QStringLiteral("dddd, d MMMM yyyy"));
    return store::TextValue(stored);
}

QString PlainNumberText(const QString& stored) {
    // Tested first so that an empty column stays blank and isn't converted to a number.
    if (stored.isEmpty()) return {};
    return lottery::NumberText(lottery::TextToNumber(stored));
}

QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height, const QFont& font, Qt::Alignment alignment, bool wrap) {
    QLabel* label = kit::MakeLabel(parent, name, caption, left, top, width, height, font, alignment);
    label->setWordWrap(wrap);
    // Placed after the wrap setting, so the label ends at the given size.
    kit::PlaceTw(label, left, top, width, height);
    return label;
}

ShownBall::ShownBall(QWidget* parent, const QString& discName, const QString& numberName, int discLeft, int discTop,
                     int discSize, int numberLeft, int numberTop, int numberWidth, int numberHeight, const QFont& font)
    : mDisc(new kit::Shape(kit::Shape::Circle, parent)) {
    mDisc->setObjectName(discName);
    kit::PlaceTw(mDisc, discLeft, discTop, discSize, discSize);
    mNumber = PlacedLabel(parent, numberName, QString(), numberLeft, numberTop, numberWidth, numberHeight, font,
                          Qt::AlignCenter);
    // The number must lie above the disc, which would otherwise cover it.
    mNumber->raise();
}

void ShownBall::SetLook(const QColor& fill, const QColor& text) {
    mDisc->SetFill(fill);
    kit::SetTextColour(mNumber, text);
}

void ShownBall::Show(const QString& text, bool band) {
    mNumber->setText(text);
    // The current fill goes in as the fallback, so a number outside every band keeps the colour
    // the disc has.
    if (band) mDisc->SetFill(lottery::BallBandColour(lottery::TextToNumber(text), mDisc->Fill()));
}

}  // namespace draws
