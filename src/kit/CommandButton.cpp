/*
 * Paints a push button entirely by itself, as a picture or as a captioned face, while QPushButton
 * keeps handling clicks, focus and the pressed state. The setters store a value and request a
 * repaint; paintEvent reads them all, and a picture that isn't null takes precedence over face,
 * edges and caption.
 */
#include "kit/CommandButton.h"

#include <QKeyEvent>
#include <QPainter>

namespace kit {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // A button outside a dialog takes Enter only when it is an auto-default button.
    setAutoDefault(true);
    // Promises Qt that paintEvent covers every pixel, which the face fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommandButton::SetFace(const QColor& face) {
    mFace = face;
    update();
}

void CommandButton::SetWrapCaption(bool wrap) {
    mWrapCaption = wrap;
    update();
}

void CommandButton::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    // A picture may be transparent or smaller than the button, so the background must be drawn
    // behind it again.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Covers a key event sent straight to the button; ignoring it lets the parent have it.
    if (enter && !(isVisible() && isEnabled())) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown();
    const QRect r = rect();
    if (!mPicture.isNull()) {
        const QPoint at((r.width() - mPicture.width()) / 2, (r.height() - mPicture.height()) / 2);
        p.drawPixmap(at + (pressed ? QPoint(1, 1) : QPoint()), mPicture);
        if (hasFocus()) {
            p.setPen(QPen(Qt::white, 1, Qt::DotLine));
            // drawRect covers one pixel more than the width: 20 pixels wide gives columns 2 to 17,
            // two clear on each side.
            p.drawRect(r.adjusted(2, 2, -3, -3));
        }
        return;
    }

    p.fillRect(r, mFace.isValid() ? mFace : palette().color(QPalette::Button));

    // Two one-pixel frames: each with its top and left in one colour and its bottom and right in another.
    auto frame = [&p](const QRect& f, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        // Stops one pixel short, leaving the top right corner to the other colour.
        p.drawLine(f.topLeft(), f.topRight() - QPoint(1, 0));
        p.drawLine(f.topLeft(), f.bottomLeft() - QPoint(0, 1));
        p.setPen(bottomRight);
        p.drawLine(f.bottomLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomRight());
    };
    const QRect outer = r, inner = r.adjusted(1, 1, -1, -1);
    if (pressed) {
        frame(outer, InnerShadow(), InnerLight());
        frame(inner, OuterShadow(), OuterLight());
    } else {
        frame(outer, OuterLight(), OuterShadow());
        frame(inner, InnerLight(), InnerShadow());
    }

    // Three pixels clear both frames, even after the pressed shift.
    const QRect textRect = r.adjusted(3, 3, -3, -3).translated(pressed ? QPoint(1, 1) : QPoint());
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : InnerShadow());
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic | (mWrapCaption ? Qt::TextWordWrap : 0), text());

    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 4, -5, -5).translated(pressed ? QPoint(1, 1) : QPoint()));
    }
}

}  // namespace kit
