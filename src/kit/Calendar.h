#pragma once

#include <QCalendarWidget>
#include <QDate>

class QTableView;

// The month calendar of the draw screens: it shows and selects today's date, gives the selected date, and
// reports when the user picks a date. Only the user's pick raises DatePicked (a click on a day, or Enter on the
// selected day). Every other move of the selected date by the user (the arrow and page keys, a date typed into
// the calendar) raises DateMoved, so that a screen can show what belongs to the date the calendar shows; Today
// raises neither, and turning the month changes no date.
namespace kit {

class Calendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit Calendar(QWidget* parent = nullptr);

    // Shows today's month and selects today's date.
    void Today();
    // The selected date, a date without time of day.
    QDate Value() const;

signals:
    void DatePicked();
    void DateMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSelectionChanged();

    QTableView* mDays = nullptr;  // the table of days inside the calendar
    bool mFromCode = false;       // Today is selecting
    bool mClicking = false;       // a click on a day is being delivered: it raises DatePicked
};

}  // namespace kit
