#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kit/Calendar.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

struct CalendarWindow {
    CalendarWindow() {
        cal.resize(313, 153);
        cal.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&cal));
        cal.Today();
        cal.setFocus(Qt::TabFocusReason);
    }
    kit::Calendar cal;
    QSignalSpy picked{&cal, &kit::Calendar::DatePicked};
    QSignalSpy moved{&cal, &kit::Calendar::DateMoved};
};

TEST(CalendarTest, APickIsAClickOrEnterAndEveryOtherMoveOfTheUsersIsReportedOnce) {
    CalendarWindow w;
    const QDate today = QDate::currentDate();
    EXPECT_EQ(today, w.cal.Value());
    EXPECT_EQ(0, w.picked.count()) << "Today picks nothing";
    EXPECT_EQ(0, w.moved.count()) << "Today moves nothing";

    struct Key {
        int key;
        QDate to;
    };
    const Key keys[] = {
        {Qt::Key_Right, today.addDays(1)},      {Qt::Key_Left, today},
        {Qt::Key_Down, today.addDays(7)},       {Qt::Key_Up, today},
        {Qt::Key_PageDown, today.addMonths(1)}, {Qt::Key_PageUp, today.addMonths(1).addMonths(-1)},
    };
    int moves = 0;
    for (const Key& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        Press(k.key);
        EXPECT_EQ(k.to, w.cal.Value());
        EXPECT_EQ(++moves, w.moved.count());
        EXPECT_EQ(0, w.picked.count());
    }

    Press(Qt::Key_Return);
    EXPECT_EQ(1, w.picked.count());
    EXPECT_EQ(moves, w.moved.count()) << "a pick is no move";

    // A click on another day is a pick alone, and so is a click on the selected day.
    const QDate other = w.cal.Value().addDays(w.cal.Value().day() > 15 ? -3 : 3);
    PickCalendarDate(&w.cal, other);
    EXPECT_EQ(other, w.cal.Value());
    EXPECT_EQ(2, w.picked.count());
    PickCalendarDate(&w.cal, other);
    EXPECT_EQ(3, w.picked.count());
    EXPECT_EQ(moves, w.moved.count());

    // Turning the month shows another page and leaves the selected date as it was.
    ClickOn(w.cal.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")));
    EXPECT_EQ(other, w.cal.Value());
    EXPECT_EQ(moves, w.moved.count());
    EXPECT_EQ(3, w.picked.count());

    // A day typed into the calendar is selected a moment later: a move.
    Type(QStringLiteral("5"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.moved.count() == moves + 1; }));
    EXPECT_EQ(5, w.cal.Value().day());
    EXPECT_EQ(3, w.picked.count());
    ++moves;

    // Selecting from code raises nothing.
    w.cal.Today();
    EXPECT_EQ(today, w.cal.Value());
    EXPECT_EQ(moves, w.moved.count());
    EXPECT_EQ(3, w.picked.count());
}

}  // namespace
