#pragma once

#include <QDate>
#include <array>

#include "draws/ShownDraw.h"
#include "kit/Widgets.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kit {
class Calendar;
class ScreenHost;
}  // namespace kit
namespace store {
class Recordset;
}

namespace draws {

// Screen 9: the main draw and the Thunderball draw of the date picked on the calendar, or a notice that there
// was none; "<" and ">" step between several draws of one type on that date. What it shows is the current row
// of each list: the date search leaves each list on the row it found and the step buttons move it one row.
class SingleDrawScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 9;

    explicit SingleDrawScreen(kit::ScreenHost& host);

    void Setup() override { SetupSingleDrawScreen(); }

    void SetupSingleDrawScreen();
    void F9Cal_DatePicked();
    void FindDrawsOnDate(const QDate& date);
    void ShowMainDrawRecord();
    void ShowThunderballDrawRecord();
    void F9Mback_Click();
    void F9Mforward_Click();
    void F9Tback_Click();
    void F9Tforward_Click();

private:
    // The controls and the list of one draw type.
    struct Block {
        store::Recordset* list;
        QPushButton* back;
        QPushButton* forward;
        QLabel* nodraw;
        QFrame* frame;
    };
    Block MainBlock() const;
    Block ThunderballBlock() const;
    // FindDrawsOnDate for one type: positions its list and shows its buttons, notice and block; true when the
    // list stands on a draw of the date.
    bool FindOnDate(const Block& block, const QDate& date);
    // "<" (towards the end of the list, an older draw) and ">" (towards its start): one row each.
    void StepOlder(const Block& block);
    void StepNewer(const Block& block);

    kit::ScreenHost& mHost;
    kit::Calendar* F9Cal = nullptr;
    QFrame* F9Mframe = nullptr;
    QLabel* F9Mlabelmain = nullptr;
    std::array<QLabel*, 7> F9Mlabel{};
    std::array<ShownBall, 7> F9Mball;  // the discs F9Mball(i) with their numbers F9Mballnum(i); 0 the bonus
    QLabel* F9Mmachine = nullptr;
    QLabel* F9Msetofballs = nullptr;
    QPushButton* F9Mback = nullptr;
    QPushButton* F9Mforward = nullptr;
    QLabel* F9Mnodraw = nullptr;
    QFrame* F9Tframe = nullptr;
    QLabel* F9Tlabelmain = nullptr;
    std::array<QLabel*, 6> F9Tlabel{};
    std::array<ShownBall, 6> F9Tball;  // F9Tball(i) with F9Tballnum(i); 0 the thunderball
    QPushButton* F9Tback = nullptr;
    QPushButton* F9Tforward = nullptr;
    QLabel* F9Tnodraw = nullptr;
};

}  // namespace draws
