/*
 * Plays the user on either of the two add-draw screens: it opens the screen, types, picks dates
 * and presses buttons, then reads the result from the widgets or from the database file. A table
 * of names and texts for each screen lets the same driver code serve both. Open has to come first,
 * since it brings up the panel that the other actions click in. The answer to the duplicate-date
 * dialog must be arranged before the store click that opens it.
 */
#include "draws/AddDrawDriver.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/frmmain.h"
#include "kit/Calendar.h"
#include "kit/Widgets.h"

using namespace testing_support;

namespace draws_testing {

// The values follow the order of the struct's fields, so a new field must be added at the same
// place in both tables. It is static because drivers keep a reference to it. The %1 takes the box
// number: box 3 is "F6MBall1(3)" and its disc "F6MBall(3)".
const AddDrawScreen& MainScreen() {
    static const AddDrawScreen s{"main",
                                 6,
                                 1,
                                 6,
                                 "F6MBall1(%1)",
                                 "F6MBall(%1)",
                                 "F6Cal",
                                 "F6Store",
                                 "F6Reset",
                                 "ukmain",
                                 "ukmainlist",
                                 "The new main draw data has been stored.",
                                 "A main draw with this date already exists,\nwhat do you want to do?",
                                 MainRange};
    return s;
}

// The names are those of the widgets, letter for letter, hence "F7cal" with a small c beside
// "F6Cal".
const AddDrawScreen& ThunderballScreen() {
    static const AddDrawScreen s{"Thunderball",
                                 7,
                                 2,
                                 5,
                                 "F7TBall1(%1)",
                                 "F7TBall(%1)",
                                 "F7cal",
                                 "F7Store",
                                 "F7Reset",
                                 "ukthunder",
                                 "ukthunderlist",
                                 "The new Thunderball draw data has been stored.",
                                 "A thunderball draw with this date already exists,\nwhat do you want to do?",
                                 ThunderMainRange};
    return s;
}

QString ErrorInData() {
    return QStringLiteral("Error detected in the data that you entered.\r\nPlease re-check and press 'Store' again.");
}

// Both are held by reference, so the program must outlive the driver.
AddDrawDriver::AddDrawDriver(RunningProgram& program, const AddDrawScreen& screen)
    : mProgram(program), mScreen(screen) {}

// A failed ASSERT leaves only this method, not the test that called it.
void AddDrawDriver::Open() {
    ClickOn(Find<QPushButton>(Window(), "Button1"));
    ClickOn(Find<QLabel>(Window(), QStringLiteral("Suboption%1").arg(mScreen.suboption)));
    ASSERT_TRUE(Panel()->isVisible());
}

// Each call looks the widget up afresh; no pointer is kept between calls.
QWidget* AddDrawDriver::Panel() const { return Window()->Frame(mScreen.screen); }
kit::NumberBox* AddDrawDriver::Box(int i) const { return Find<kit::NumberBox>(Panel(), mScreen.boxName.arg(i)); }
kit::Shape* AddDrawDriver::Disc(int i) const { return Find<kit::Shape>(Panel(), mScreen.discName.arg(i)); }
kit::Calendar* AddDrawDriver::Cal() const { return Find<kit::Calendar>(Panel(), mScreen.calendarName); }
QPushButton* AddDrawDriver::Store() const { return Find<QPushButton>(Panel(), mScreen.storeName); }
QPushButton* AddDrawDriver::Reset() const { return Find<QPushButton>(Panel(), mScreen.resetName); }
QComboBox* AddDrawDriver::List(const QString& name) const { return Find<QComboBox>(Panel(), name); }

QColor AddDrawDriver::BoxColour(int i) const { return BackColour(Box(i)); }
QColor AddDrawDriver::BoxTextColour(int i) const { return TextColour(Box(i)); }
QColor AddDrawDriver::DiscColour(int i) const { return Disc(i)->Fill(); }

QStringList AddDrawDriver::Texts() const {
    QStringList texts;
    // With five main balls the order is 1, 2, 3, 4, 5, 0, the same that EnterAll takes, so the two
    // lists can be compared directly.
    for (int i = 1; i <= mScreen.balls; ++i) texts << Box(i)->text();
    texts << Box(0)->text();
    return texts;
}

void AddDrawDriver::TypeInBox(int i, const QString& text) {
    ClickOn(Box(i));
    if (QApplication::focusWidget() != Box(i)) return;  // the focus was handed back elsewhere
    // Selecting everything first makes the typed text replace the old value instead of adding to
    // it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

void AddDrawDriver::EnterAll(const QStringList& texts) {
    // Only the first box is clicked. After that the Enter key has to move the focus, and each text
    // goes to whichever box then has it, so this also tests the order of the boxes.
    ClickOn(Box(1));
    for (const QString& t : texts) {
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(t);
        Press(Qt::Key_Return);
    }
}

void AddDrawDriver::PickDate(const QDate& date) { PickCalendarDate(Cal(), date); }

void AddDrawDriver::ClickStore() { ClickOn(Store()); }

// The qualified name is needed: a plain Settle here would find this method and not the helper.
void AddDrawDriver::Settle() const { testing_support::Settle(Window()); }

// Reads the file through a query of its own, not the program's record sets, so it shows what was
// really stored.
std::vector<QStringList> AddDrawDriver::TableRows() const {
    return Query(mProgram.Mm().DrawDataPath, QStringLiteral("SELECT * FROM %1 ORDER BY DrawId").arg(mScreen.table));
}

// No ORDER BY here: the rows come in whatever order the view gives.
std::vector<QStringList> AddDrawDriver::ListRows() const {
    return Query(mProgram.Mm().DrawDataPath, QStringLiteral("SELECT * FROM %1").arg(mScreen.list));
}

// Call this before the click that opens the dialog, because that click does not return until the
// dialog is closed. The question is filled in only then, so the string must still exist; null
// skips it.
void AnswerDuplicateDate(const QString& button, QString* question) {
    ClickInNextModal(button, [question](QWidget* modal) {
        EXPECT_EQ("frmmsgbox1", modal->objectName().toStdString());
        if (question) *question = Find<QLabel>(modal, "Label1")->text();
    });
}

}  // namespace draws_testing
