#pragma once

#include <QCheckBox>

namespace kit {

// A check box of the program's windows. A click anywhere in its rectangle ticks or unticks it, as on the
// platform the program was first written for: on the blank part beside the caption too, not only on the mark
// and the caption.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace kit
