/*
 * Helpers for the generator's windows: one makes a button with a wrapping caption, the other links
 * widgets into a Tab order.
 */
#include "generator/GeneratorControls.h"

#include <QPushButton>

#include "kit/Colours.h"
#include "kit/CommandButton.h"
#include "kit/Widgets.h"

namespace generator {

QPushButton* PickerButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                          int height, const QFont& font) {
    QPushButton* b =
        kit::MakeButton(parent, QString::fromLatin1(name), caption, left, top, width, height, kit::ButtonColour, font);
    if (auto* command = qobject_cast<kit::CommandButton*>(b)) command->SetWrapCaption(true);
    return b;
}

void ChainTabOrder(const std::vector<QWidget*>& order) {
    // Links neighbours, so nine widgets take eight calls. Writing k + 1 < size keeps an empty list
    // from wrapping below zero.
    for (size_t k = 0; k + 1 < order.size(); ++k) QWidget::setTabOrder(order[k], order[k + 1]);
}

}  // namespace generator
