/*
 * Widens the clickable area from Qt's default to the whole widget.
 */
#include "kit/CheckBox.h"

namespace kit {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace kit
