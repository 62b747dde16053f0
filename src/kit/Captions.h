#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

// The layouts are measured for Arial; where the font in use (Liberation Sans in its place) draws a caption a few
// pixels wider or taller than the box the layout gives, these let the caption show whole. The box grows from the
// place the layout gives it, within its panel; a box that already holds its caption keeps its layout's size.
namespace kit {

// A label, option button or check box: a one-line caption widens its box to the right, a caption that wraps
// makes it taller.
void GrowToCaption(QWidget* control);

// A drop-down list widens so that the longest of the items it will hold shows beside its arrow.
void GrowToItems(QComboBox* list, const QStringList& items);

// Moves a control left, as far as needed, so that it ends at or before rightTw of its parent.
void KeepLeftOf(QWidget* control, int rightTw);

}  // namespace kit
