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

class RandomSource;

// The number picker: the user ticks exactly NumbersToChoose of the numbers 1 to 49 (the key numbers or the
// numbers to wheel) and stores them into ChosenNumbers, ascending, or goes back without storing. It opens
// with the last stored selection ticked. NumbersChosen tells the generator whether a selection was stored;
// closing the dialog any other way than by its two buttons leaves it as the generator set it ("no").
class frmnumsel : public QDialog {
    Q_OBJECT
public:
    frmnumsel(store::ModMain& mm, RandomSource& random, QWidget* parent = nullptr);

    void Form_Load();
    void n_Click(int index);
    void UpdateSelectedCount();
    void random_Click();
    void selall_Click();
    void clear_Click();
    void store_Click();
    void nostore_Click();

    qint16 SelectedCount() const { return mSelectedCount; }

private:
    store::ModMain& mm;
    RandomSource& mRandom;
    qint16 mSelectedCount = 0;

    std::array<QLabel*, 2> Label{};
    std::array<QCheckBox*, 50> n{};  // n(1) to n(49)
    QPushButton* clear = nullptr;
    QPushButton* Selall = nullptr;
    QPushButton* random = nullptr;
    QPushButton* nostore = nullptr;
    QPushButton* store = nullptr;
};

}  // namespace generator
