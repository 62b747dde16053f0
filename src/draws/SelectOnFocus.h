#pragma once

#include <QObject>

class QLineEdit;

namespace draws {

// The editors' boxes select their whole text when they get the focus, however it comes: by Enter, by Tab, by
// a check handing it back, or by a click, whose press would otherwise put the caret where it landed. Select
// is called when a box gets the focus; for a click it selects again when the button is let go.
class SelectOnFocus : public QObject {
    Q_OBJECT
public:
    explicit SelectOnFocus(QObject* parent = nullptr);

    void Watch(QLineEdit* box);
    void Select(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* mClicked = nullptr;  // the box the focus came to by a press of the mouse, until it is let go
};

}  // namespace draws
