/*
 * Sends real key presses to a kit::DatePicker and checks the date it holds, the text selected in
 * its box and the widget that has the focus. The range test uses a picker on its own, while the
 * keyboard tests show one between two buttons in a PickerWindow, whose constructor waits for the
 * window to become active because focus and keys depend on it. Both keyboard tests focus the first
 * button and enter by Tab, which selects the day, so the arrow steps count from there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "kit/DatePicker.h"
#include "support/Gestures.h"

using namespace testing_support;

namespace {

std::string Iso(const QDate& date) { return date.toString(Qt::ISODate).toStdString(); }

TEST(DatePickerTest, TakesDatesFromTheFirstDrawTo2099Only) {
    kit::DatePicker picker;
    EXPECT_EQ(QDate(1994, 11, 19), picker.minimumDate());
    EXPECT_EQ(QDate(2099, 12, 31), picker.maximumDate());
    EXPECT_TRUE(picker.calendarPopup());
    // A date outside the range moves to the nearer end and is not ignored: 2150 gives 31 December
    // 2099 although the picker held 19 November 1994 just before.
    picker.SetValue(QDate(1990, 1, 1));
    EXPECT_EQ(QDate(1994, 11, 19), picker.Value());
    picker.SetValue(QDate(2150, 1, 1));
    EXPECT_EQ(QDate(2099, 12, 31), picker.Value());
    picker.SetValue(QDate(2015, 10, 7));
    EXPECT_EQ(QDate(2015, 10, 7), picker.Value());
    picker.SetVisible(false);
    EXPECT_FALSE(picker.Visible());
    picker.SetVisible(true);
    EXPECT_TRUE(picker.Visible());
}

// A picker between two buttons, its date 11 December 2026, shown in the pinned locale (dd/MM/yyyy).
struct PickerWindow {
    PickerWindow() {
        // The layout gives the three widgets the window as parent, so the window deletes them and
        // the raw pointers need no delete.
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(picker), static_cast<QWidget*>(after)})
            layout->addWidget(w);
        // Day, month and year are different numbers, so the selected text alone tells which field
        // is current.
        picker->SetValue(QDate(2026, 12, 11));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The field the caret is in, and the text selected in the box.
    QString Selected() const { return picker->findChild<QLineEdit*>()->selectedText(); }
    QWidget window;
    QPushButton* before = new QPushButton(QStringLiteral("before"));
    kit::DatePicker* picker = new kit::DatePicker;
    QPushButton* after = new QPushButton(QStringLiteral("after"));
};

TEST(DatePickerTest, IsOneTabStopInBothDirections) {
    PickerWindow w;
    w.before->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    EXPECT_EQ(w.picker, QApplication::focusWidget());
    EXPECT_EQ("11", w.Selected().toStdString()) << "the day is selected first";
    Press(Qt::Key_Tab);
    EXPECT_EQ(w.after, QApplication::focusWidget());
    Press(Qt::Key_Backtab);
    EXPECT_EQ(w.picker, QApplication::focusWidget());
    Press(Qt::Key_Backtab);
    EXPECT_EQ(w.before, QApplication::focusWidget());

    // From any field, Tab leaves the picker.
    Press(Qt::Key_Tab);
    // Moves on to the month, so that the next Tab is pressed from a middle field.
    Press(Qt::Key_Right);
    EXPECT_EQ("12", w.Selected().toStdString());
    Press(Qt::Key_Tab);
    EXPECT_EQ(w.after, QApplication::focusWidget());
    EXPECT_EQ("2026-12-11", Iso(w.picker->Value())) << "passing through changes nothing";
}

TEST(DatePickerTest, TheLeftAndRightKeysSelectTheFieldsInTurnAndUpAndDownChangeTheSelectedOne) {
    PickerWindow w;
    w.before->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_EQ(w.picker, QApplication::focusWidget());
    struct Step {
        int key;
        const char* selected;
    };
    // Round the three fields both ways, from the last to the first and back.
    const Step steps[] = {{Qt::Key_Right, "12"},  {Qt::Key_Right, "2026"}, {Qt::Key_Right, "11"},
                          {Qt::Key_Left, "2026"}, {Qt::Key_Left, "12"},    {Qt::Key_Left, "11"}};
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(s.selected, w.Selected().toStdString());
        EXPECT_EQ(w.picker, QApplication::focusWidget());
    }
    EXPECT_EQ("2026-12-11", Iso(w.picker->Value()));

    Press(Qt::Key_Left);  // the year
    Press(Qt::Key_Down);
    EXPECT_EQ("2025-12-11", Iso(w.picker->Value()));
    // The changed field stays selected, so the next Right goes from the year round to the day.
    EXPECT_EQ("2025", w.Selected().toStdString());
    Press(Qt::Key_Right);  // round to the day
    Press(Qt::Key_Up);
    EXPECT_EQ("2025-12-12", Iso(w.picker->Value()));
    EXPECT_EQ("12/12/2025", w.picker->text().toStdString()) << "the box shows the date the picker holds";
}

}  // namespace
