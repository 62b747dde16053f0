#pragma once

#include <array>

#include "entries/EntryDetailScreen.h"

class QCheckBox;
class QPushButton;

namespace kit {
class BallRow;
}

namespace entries {

class EntryListScreen;

// Screen 20, the entry editor (also titled "View Entry in Detail"): the six numbers and the draw days of the
// entry selected in the entry list, changed and stored back into the same entries row, on which the record set
// stands from the opening to the store. Laid over the list, which it fills again after a store.
class EntryEditScreen : public EntryDetailScreen {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 20;

    EntryEditScreen(kit::ScreenHost& host, EntryListScreen& list);

    void F20num_KeyPress(int index, int keyAscii);
    void F20num_LostFocus(int index);
    void F20store_Click();
    void F20back_Click();

private:
    void LoadDaysAndNumbers(const store::EntryRow& entry) override;
    QWidget* FirstInTabOrder() const override;

    // Checks, sorts and stores the boxes and days into the current entries row, fills the list again and closes;
    // false when it refused (the editor then stays open).
    bool StoreChanges();

    EntryListScreen& mList;
    bool mThunderballEntry = false;  // the draw type of the entry loaded

    std::array<QCheckBox*, 7> F20day{};  // 0 Monday to 6 Sunday
    kit::BallRow* F20num = nullptr;      // the boxes F20num(1) to F20num(6) on their discs F20ball(1) to F20ball(6)
    QPushButton* F20store = nullptr;
    QPushButton* F20back = nullptr;
};

}  // namespace entries
