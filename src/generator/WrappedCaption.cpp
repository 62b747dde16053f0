/*
 * Makes a push button's caption wrap by taking over its painting. WrapCaption installs an event
 * filter that draws the face and then the text.
 */
#include "generator/WrappedCaption.h"

#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace generator {
namespace {

// Paints the button's face as the style does, without its caption, then the caption wrapped within it.
class CaptionWrapper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        // Returning false lets other events through, so clicks and keys still reach the button.
        if (!button || event->type() != QEvent::Paint) return false;
        QStylePainter painter(button);
        QStyleOptionButton face;
        face.initFrom(button);
        if (button->isDown()) face.state |= QStyle::State_Sunken;
        painter.drawControl(QStyle::CE_PushButton, face);
        const QRect area = button->rect().adjusted(3, 2, -3, -2).translated(button->isDown() ? QPoint(1, 1) : QPoint());
        painter.setPen(button->palette().color(QPalette::ButtonText));
        painter.drawText(area, int(Qt::AlignCenter | Qt::TextWordWrap), button->text());
        // Returning true stops the button's own paint, which would draw the caption again.
        return true;
    }
};

}  // namespace

// The button is the filter's parent and deletes it.
void WrapCaption(QPushButton* button) { button->installEventFilter(new CaptionWrapper(button)); }

}  // namespace generator
