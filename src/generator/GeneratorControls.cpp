#include "generator/GeneratorControls.h"

#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "kit/Colours.h"
#include "kit/Widgets.h"

namespace generator {
namespace {

// Paints the button's face as the style does, without its caption, then the caption wrapped within it.
class CaptionWrapper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || event->type() != QEvent::Paint) return false;
        QStylePainter painter(button);
        QStyleOptionButton face;
        face.initFrom(button);
        if (button->isDown()) face.state |= QStyle::State_Sunken;
        painter.drawControl(QStyle::CE_PushButton, face);
        const QPoint pressed = button->isDown() ? QPoint(1, 1) : QPoint();
        painter.setPen(button->palette().color(QPalette::ButtonText));
        painter.drawText(button->rect().adjusted(3, 2, -3, -2).translated(pressed),
                         int(Qt::AlignCenter | Qt::TextWordWrap), button->text());
        return true;
    }
};

}  // namespace

QPushButton* PickerButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                          int height, const QFont& font) {
    QPushButton* b =
        kit::MakeButton(parent, QString::fromLatin1(name), caption, left, top, width, height, kit::ButtonColour, font);
    b->setAutoDefault(true);
    b->installEventFilter(new CaptionWrapper(b));
    return b;
}

void ChainTabOrder(const std::vector<QWidget*>& order) {
    for (size_t k = 0; k + 1 < order.size(); ++k) QWidget::setTabOrder(order[k], order[k + 1]);
}

}  // namespace generator
