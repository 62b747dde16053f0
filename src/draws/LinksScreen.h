#pragma once

#include <array>

#include "kit/Widgets.h"

class QLabel;
class QPushButton;

namespace kit {
class ClickLabel;
class ScreenHost;
}  // namespace kit

namespace draws {

// Screen 25, "Internet Links": laid over the start page, it shows the stored internet links one at a time,
// stepping round in both directions. A click on a link's web address opens it in the web browser, a click on
// its e-mail address a new message to it; an address that is not specified, the placeholder of a free slot, or
// a text that is no safe web or e-mail address is shown plainly and opens nothing.
class LinksScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 25;

    explicit LinksScreen(kit::ScreenHost& host);

    // Shows the page over the start page, on the first link.
    void ShowLinksScreen();
    // Shows the current record of the links.
    void ShowLinkRecord();

    void F25next_Click();
    void F25prev_Click();
    void F25link_Click(int Index);
    void F25back_Click();

private:
    kit::ScreenHost& mHost;
    QLabel* labeltitle = nullptr;
    std::array<kit::ClickLabel*, 5> F25link{};  // index i shows column i of the record
    std::array<QLabel*, 3> F25label{};
    QPushButton* F25prev = nullptr;
    QPushButton* F25next = nullptr;
    QPushButton* F25back = nullptr;
};

}  // namespace draws
