#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace store {
class ModMain;
}

// The duplicate-date dialog: a draw of the same kind is already stored for the chosen date; add a second
// draw, overwrite the stored one or cancel. It reads the draw kind from DuplicateDateAction when it loads and
// leaves its answer there. It has no close box and closes only by its three buttons; Escape does nothing.
class frmmsgbox1 : public QDialog {
    Q_OBJECT
public:
    frmmsgbox1(store::ModMain& mm, QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

public slots:
    // Escape and the window manager's close ask the dialog to go; it stays until a button is pressed.
    void reject() override {}

private:
    void Answer(int action);

    store::ModMain& mm;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};
