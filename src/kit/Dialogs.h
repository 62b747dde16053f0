#pragma once

class QDialog;
class QWidget;

// What every modal window of the program shares.
namespace kit {

// A modal dialog of a fixed client size in twips, in the light blue of the screen panels. It has no default
// button: Enter presses the command button that has the focus (which takes the key itself) and nothing else,
// so Enter on a check box, a list or anywhere else in the dialog does nothing.
void PrepareDialog(QDialog* dialog, int widthTw, int heightTw);

// Centres a window on the screen it stands on (a dialog on its parent's screen).
void CentreOnScreen(QWidget* window);

}  // namespace kit
