#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

class QFont;
class QLabel;
class QWidget;

namespace kit {
class Shape;
}

// What the screens that show a stored draw share: the long date, the plain ball number, and a ball drawn as a
// disc with its number on it.
namespace draws {

// A draw's date as the draw screens write it out, "dddd, d mmmm yyyy": the full weekday name, a comma and a
// blank, the day without a leading zero, the full month name and the four-digit year, in the names of the
// system's language (QLocale()). A Date that is no valid date shows as the file holds it; a null as empty.
QString LongDateText(const QVariant& stored);

// A stored ball as the plain decimal text of its number ("7" for a stored "07"); a null or empty column shows
// as empty.
QString PlainNumberText(const QString& stored);

// A label at exactly its place and size in twips, on one line unless it wraps.
QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height, const QFont& font, Qt::Alignment alignment, bool wrap = false);

// A ball of a shown draw: a filled disc with a label holding its number on top of it.
class ShownBall {
public:
    ShownBall() = default;
    // The disc of diameter discSize at discLeft, discTop; the number label at its own place; twips.
    ShownBall(QWidget* parent, const QString& discName, const QString& numberName, int discLeft, int discTop,
              int discSize, int numberLeft, int numberTop, int numberWidth, int numberHeight, const QFont& font);

    kit::Shape* Disc() const { return mDisc; }
    QLabel* Number() const { return mNumber; }

    // The fixed look of a disc that is never recoloured.
    void SetLook(const QColor& fill, const QColor& text);
    // Writes the number; with band, the disc takes the band colour of the number shown (a value outside every
    // band leaves it as it was).
    void Show(const QString& text, bool band);

private:
    kit::Shape* mDisc = nullptr;
    QLabel* mNumber = nullptr;
};

}  // namespace draws
