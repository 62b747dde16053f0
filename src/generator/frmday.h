#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace store {
class ModMain;
}

namespace generator {

// The day picker: the weekdays on which the generated entries play, stored into DrawDays. It opens with no
// day ticked and closes only through its "Store", which shows once at least one day is ticked: it has no
// close box, and Escape and the window manager's close do nothing, so the entries are never stored with days
// the user did not confirm.
class frmday : public QDialog {
    Q_OBJECT
public:
    explicit frmday(store::ModMain& mm, QWidget* parent = nullptr);

    void Form_Load();
    void check1_Click(int index);
    void selall_Click();
    void clear_Click();
    void store_Click();

public slots:
    void reject() override {}

private:
    store::ModMain& mm;
    QLabel* Label1 = nullptr;
    std::array<QCheckBox*, 7> check1{};  // Monday first
    QPushButton* selall = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* store = nullptr;
};

}  // namespace generator
