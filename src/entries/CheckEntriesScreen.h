#pragma once

#include <QString>
#include <vector>

#include "kit/Widgets.h"
#include "store/Rows.h"

class QComboBox;
class QRadioButton;

namespace kit {
class DatePicker;
class ReportBox;
class ScreenHost;
struct FormVariables;
}  // namespace kit

namespace entries {

struct CheckDrawKind;

// Screen 12, "Check Entries": checks the stored entries of one user or of every user against the latest draw,
// or the draw of a chosen date, of the main draw, the Thunderball draw or both, and writes for each entry that
// plays on that draw's weekday how many of its numbers the draw holds, marking the winners "<<WIN>>".
// Reads users, entries and draws; writes nothing.
class CheckEntriesScreen : public kit::ScreenPanel {
    Q_OBJECT
public:
    static constexpr int ScreenNumber = 12;

    explicit CheckEntriesScreen(kit::ScreenHost& host);

    void Setup() override { SetupCheckEntriesScreen(); }

    void SetupCheckEntriesScreen();
    void FillCheckUserList();

    void F12datelatest_Click();
    void F12dateselect_Click();
    void F12check_Click();
    void F12clear_Click();

private:
    // Reads the entries once for a check; the walks of the check go through these rows in table order.
    void ReadEntries();

    void CheckAllUsers();
    void CheckSelectedUser();
    void ReportUserEntries(qint64 userId);
    void CheckMainEntries(qint64 userId);
    void CheckThunderballEntries(qint64 userId);
    void CheckEntries(const CheckDrawKind& kind, qint64 userId);
    void FindCheckDraw(const QString& kind);

    // Appends a piece at the end of the report.
    void Append(const QString& piece);
    void AppendBold(const QString& piece);

    kit::ScreenHost& mHost;
    kit::FormVariables& mVars;
    std::vector<store::EntryRow> mEntries;

    QComboBox* F12user = nullptr;
    QRadioButton* F12typeb = nullptr;
    QRadioButton* F12typet = nullptr;
    QRadioButton* F12typem = nullptr;
    kit::Shape* F12shape2 = nullptr;
    QRadioButton* F12dateselect = nullptr;
    QRadioButton* F12datelatest = nullptr;
    kit::DatePicker* F12cal = nullptr;
    QPushButton* F12check = nullptr;
    QPushButton* F12clear = nullptr;
    QPushButton* F12print = nullptr;
    kit::ReportBox* F12text = nullptr;
};

}  // namespace entries
