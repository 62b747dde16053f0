#include <gtest/gtest.h>

#include "kit/DatePicker.h"

namespace {

TEST(DatePickerTest, TakesDatesFromTheFirstDrawTo2099Only) {
    kit::DatePicker picker;
    EXPECT_EQ(QDate(1994, 11, 19), picker.minimumDate());
    EXPECT_EQ(QDate(2099, 12, 31), picker.maximumDate());
    EXPECT_TRUE(picker.calendarPopup());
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

}  // namespace
