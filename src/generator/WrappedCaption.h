#pragma once

class QPushButton;

namespace generator {

// Lets the caption of a button of the picker dialogs wrap onto a second line when the button is narrower
// than the caption ("Go Back Without Storing", "Select All" in large type); the button keeps its face.
void WrapCaption(QPushButton* button);

}  // namespace generator
