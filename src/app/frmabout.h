#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace kit {
class Shape;
}

namespace app {

// "About...": the maker's name, the product's name and its version on the program's light blue, with a navy
// strip down the left edge, a mid-blue band along the foot and a "BACK" button that closes the box.
class frmabout : public QDialog {
    Q_OBJECT
public:
    explicit frmabout(QWidget* parent);

    void back_Click();

    std::array<kit::Shape*, 2> shape{};
    std::array<QLabel*, 4> Label{};  // Label(2) is not used
    QPushButton* back = nullptr;
};

}  // namespace app
