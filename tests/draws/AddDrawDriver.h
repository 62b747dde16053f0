#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "kit/MessageBox.h"

#include "support/Gestures.h"
#include "support/Harness.h"

class QComboBox;
class QPushButton;
class QTimer;
class QWidget;

namespace kit {
class Calendar;
class NumberBox;
class Shape;
}  // namespace kit

namespace app {
class frmmain;
}  // namespace app

namespace draws_testing {

using namespace testing_support;

// What the tests need to know of one of the two add-draw screens.
struct AddDrawScreen {
    const char* name;
    int screen;        // 6 or 7
    int suboption;     // the sub-option of section 1 that shows it
    int balls;         // main balls; box 0 is the bonus or the thunderball
    QString boxName;   // F6MBall1 / F7TBall1, with "(i)"
    QString discName;  // F6MBall / F7TBall
    QString calendarName;
    QString storeName;
    QString resetName;
    QString table;              // ukmain / ukthunder
    QString list;               // ukmainlist / ukthunderlist
    QString stored;             // the confirmation
    QString duplicateQuestion;  // frmmsgbox1's question, as shown
    QString rangeMessage;       // leaving a main-ball box with a value out of range
};

const AddDrawScreen& MainScreen();
const AddDrawScreen& ThunderballScreen();

// The message texts of both screens.
QString ErrorInData();
inline const QString NotStored = QStringLiteral("The data has NOT been stored.");
inline const QString MainRange = QStringLiteral("Ball values must be between 1 and 49");
inline const QString ThunderMainRange = QStringLiteral("Main ball values must be between 1 and 34");
inline const QString ThunderballRange = QStringLiteral("Thunderball value must be between 1 and 14");

// Drives one add-draw screen of a running program as the user does: real clicks and key presses on the widget
// that has the focus.
class AddDrawDriver {
public:
    AddDrawDriver(testing_support::RunningProgram& program, const AddDrawScreen& screen);

    // Clicks "Add Draw to Records", then the screen's sub-option.
    void Open();

    app::frmmain* Window() const { return mProgram.Window(); }
    QWidget* Panel() const;
    kit::NumberBox* Box(int i) const;
    kit::Shape* Disc(int i) const;
    kit::Calendar* Cal() const;
    QPushButton* Store() const;
    QPushButton* Reset() const;
    QComboBox* List(const QString& name) const;

    QColor BoxColour(int i) const;
    QColor BoxTextColour(int i) const;
    QColor DiscColour(int i) const;
    QStringList Texts() const;  // boxes 1 to n, then box 0

    // Clicks box i, selects what it holds and types text (any characters) into it.
    void TypeInBox(int i, const QString& text);
    // Ball 1 first, each text followed by Enter: balls 1 to n, then box 0.
    void EnterAll(const QStringList& texts);
    // Turns the calendar to the month of date and clicks the day.
    void PickDate(const QDate& date);
    void ClickStore();
    // Waits until the main window is the active window again (after a real modal window).
    void Settle() const;

    // The draw-table rows as the file holds them, in key order, all columns as text.
    std::vector<QStringList> TableRows() const;
    std::vector<QStringList> ListRows() const;

private:
    testing_support::RunningProgram& mProgram;
    const AddDrawScreen& mScreen;
};

// Clicks a button of the duplicate-date dialog when it opens ("Command1" add, "Command2" overwrite,
// "Command3" cancel), first recording its question.
void AnswerDuplicateDate(const QString& button, QString* question = nullptr);

}  // namespace draws_testing
