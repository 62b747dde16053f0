#pragma once

#include <QFont>
#include <QString>
#include <vector>

class QPushButton;
class QWidget;

// What the generator's windows share in how their controls are made.
namespace generator {

// A captioned button of the picker dialogs, placed in twips, with the program's button face, whose caption
// wraps onto a second line when the button is narrower than it ("Go Back Without Storing", "Select All" in
// large type).
QPushButton* PickerButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                          int height, const QFont& font);

// Tab moves through the widgets in this order.
void ChainTabOrder(const std::vector<QWidget*>& order);

}  // namespace generator
