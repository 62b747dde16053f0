#pragma once

#include <QCalendarWidget>
#include <QDate>

// The month calendar of the draw screens: it shows and selects today's date, gives the selected date, and
// reports when the user picks a date. Only the user's pick raises DatePicked (a click on a day, or Enter on the
// selected day); selecting a date from code, moving with the arrow keys and turning the month raise nothing.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mDays = nullptr;  // the table of days inside the calendar
};

}  // namespace kit
