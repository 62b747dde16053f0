#pragma once

#include <QColor>
#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "kit/MessageBox.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTimer;
class QWidget;

namespace kit {
class Calendar;
class Grid;
}  // namespace kit

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The user's gestures on the real widgets, as every test folder uses them: keys typed into the widget that has
// the focus, clicks on boxes, lists and grid rows, and the answers to message boxes and dialogs.
namespace testing_support {

// The colours of the ball boxes and discs.
inline const QColor Grey{64, 64, 64};
inline const QColor Navy{0, 0, 128};
inline const QColor Red{255, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor LightBlue{128, 255, 255};
inline const QColor Pink{255, 128, 128};
inline const QColor LightGreen{128, 255, 128};
inline const QColor LightYellow{255, 255, 128};

// The background and text colour of a box, as its palette paints them.
QColor BackColour(const QWidget* box);
QColor TextColour(const QWidget* box);

// Types text into the widget that has the focus (or into to, without moving the focus), one key per character
// (a surrogate pair is one character), as a keyboard or an input method sends it; characters beyond ASCII come
// as key events that carry them.
void Type(const QString& text, QWidget* to = nullptr);
// Presses a key on the widget that has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks into the box (which gives it the focus and checks the box that had it) and types the text.
void TypeInto(QLineEdit* box, const QString& text);
// Clicks into the box, selects everything in it and types the text over it. Types nothing when the click did
// not leave the focus in the box (a check handed it back elsewhere).
void ReplaceText(QLineEdit* box, const QString& text);

// Opens the drop-down list and clicks the item with that text.
void PickFromList(QComboBox* combo, const QString& text);

// A click on a list row, as the user picks an item; with Ctrl held when asked.
void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Moves the pointer onto the widget, to its middle unless at is given, as the mouse moves over it.
void PointAt(QWidget* widget, std::optional<QPoint> at = std::nullopt);

// A click on the list below its last row.
void ClickBelowRows(QListWidget* list);

// A click on grid row (1 is the first row below the header), scrolled into view first, and a drag of the mouse
// from one row to another (both in view).
void ClickGridRow(kit::Grid* grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DragGridRows(kit::Grid* grid, int from, int to);
// A drag that presses on the first row, moves through the others in turn and lets go on the last.
void DragGridRows(kit::Grid* grid, std::initializer_list<int> rows);

// Turns the calendar to the month of date and clicks the day.
void PickCalendarDate(kit::Calendar* calendar, const QDate& date);

// Waits until window is the active window again (after a real modal window closed).
void Settle(QWidget* window);

// Answers every message box with OK (the only answer asked for), recording its text and icon, and first running
// the snapshot, which may look at the screen as it is while the message shows.
class RecordingMessages {
public:
    explicit RecordingMessages(std::function<void()> snapshot = {});
    ~RecordingMessages();
    const QStringList& Texts() const { return mTexts; }
    const std::vector<kit::MsgIcon>& Icons() const { return mIcons; }

private:
    std::function<void()> mSnapshot;
    QStringList mTexts;
    std::vector<kit::MsgIcon> mIcons;
};

// Answers the real message boxes of the program (not the scripted ones) with OK as soon as each opens,
// recording their texts; for tests of how the focus moves while a real box is open.
class RealMessageBoxes {
public:
    RealMessageBoxes();
    ~RealMessageBoxes();
    const QStringList& Texts() const { return mTexts; }

private:
    QTimer* mTimer;
    QStringList mTexts;
};

// Answers every message with OK, either as RecordingMessages does (the window stays active) or in the real
// message boxes (the focus goes to the box and comes back), and records the texts shown.
class OkMessages {
public:
    explicit OkMessages(bool realBoxes);
    QStringList Texts() const;

private:
    std::unique_ptr<RealMessageBoxes> mReal;
    std::unique_ptr<RecordingMessages> mRecorded;
};

// When the next modal window of the program opens (one of its own dialogs), clicks its button of that object
// name, first running look on the dialog.
void ClickInNextModal(const QString& button, std::function<void(QWidget* modal)> look = {});

}  // namespace testing_support
