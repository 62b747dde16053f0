#pragma once

#include <array>

#include "entries/EntryDetailScreen.h"

class QLabel;
class QPushButton;

namespace entries {

// Screen 19, "View Entry in Detail": the entry selected in the entry list, read-only, laid over the list. The
// played days' names are black and the others grey; the six numbers stand on discs in their colours.
class EntryViewScreen : public EntryDetailScreen {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 19;

    explicit EntryViewScreen(kit::ScreenHost& host);

    void F19back_Click();

private:
    void LoadDaysAndNumbers(const store::EntryRow& entry) override;
    QWidget* FirstInTabOrder() const override;

    std::array<QLabel*, 7> F19day{};       // 0 Monday to 6 Sunday
    std::array<kit::Shape*, 7> F19ball{};  // elements 1 to 6
    std::array<QLabel*, 7> F19num{};       // elements 1 to 6
    QPushButton* F19back = nullptr;
};

}  // namespace entries
