#pragma once

#include <QDate>
#include <QDateEdit>

namespace kit {

// The date picker: a date box whose calendar drops down, accepting dates from 19 November 1994 (the first
// main draw) to 31 December 2099. The screens use its date (Value) and whether it shows (Visible).
//
// As on the classic desktop, the box is one stop of the Tab order: Tab and Shift+Tab go on to the next or
// previous control from whichever field is selected. Left and Right select the previous or next field (day,
// month, year) whole, round from the last to the first; Up and Down change the selected field.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    static QDate First() { return {1994, 11, 19}; }
    static QDate Last() { return {2099, 12, 31}; }

    explicit DatePicker(QWidget* parent = nullptr);

    QDate Value() const { return date(); }
    // A date outside the range is taken as the nearest end of it.
    void SetValue(const QDate& value);

    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kit
