/*
 * Measures what a caption or a list of items needs and enlarges the control to fit, never
 * shrinking it. Widened controls then pass through KeepInsideParent and KeepLeftOf, which shift
 * them left if they overrun the parent. Sizes are measured in pixels and compared in twips.
 */
#include "kit/Captions.h"

#include <QComboBox>
#include <QLabel>

#include "kit/Twips.h"

namespace kit {
namespace {

// Keeps a grown control inside its parent: one that would pass the parent's right edge moves left instead.
void KeepInsideParent(QWidget* control) {
    if (const QWidget* parent = control->parentWidget()) KeepLeftOf(control, parent->width() * TwipsPerPixel);
}

}  // namespace

void GrowToCaption(QWidget* control) {
    const auto* label = qobject_cast<QLabel*>(control);
    if (label && label->wordWrap()) {
        const int needed = label->heightForWidth(label->width()) * TwipsPerPixel;
        if (needed > HeightTw(control)) ResizeTw(control, WidthTw(control), needed);
        // Only the height changed, so the right edge needs no check.
        return;
    }
    const int needed = control->sizeHint().width() * TwipsPerPixel;
    if (needed > WidthTw(control)) ResizeTw(control, needed, HeightTw(control));
    KeepInsideParent(control);
}

void GrowToItems(QComboBox* list, const QStringList& items) {
    // A throwaway list does the measuring, so the real one's items stay untouched.
    QComboBox measure;
    measure.setFont(list->font());
    measure.addItems(items);
    const int needed = measure.sizeHint().width() * TwipsPerPixel;
    if (needed > WidthTw(list)) ResizeTw(list, needed, HeightTw(list));
    KeepInsideParent(list);
}

void KeepLeftOf(QWidget* control, int rightTw) {
    const int widthTw = control->width() * TwipsPerPixel;
    // With left 3000, width 1500 and limit 4000, the control moves to 2500.
    if (LeftTw(control) + widthTw > rightTw) SetLeftTw(control, rightTw - widthTw);
}

}  // namespace kit
