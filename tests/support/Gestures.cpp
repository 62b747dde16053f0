/*
 * Turns what a user does, such as typing, clicking, dragging and answering messages, into Qt
 * events on real widgets. Keys go to the widget with the focus, so the text helpers click their
 * box first. Grid helpers count rows from 1, while the list helpers count from 0.
 * RecordingMessages answers through the kit's message hook and RealMessageBoxes clears that hook
 * and clicks real boxes, so the two are alternatives, and OkMessages chooses between them.
 */
#include "support/Gestures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "kit/Calendar.h"
#include "kit/Grid.h"
#include "support/Harness.h"

namespace testing_support {

// Base is the palette role behind the text of entry fields, as opposed to Window, the general
// background.
QColor BackColour(const QWidget* box) { return box->palette().color(QPalette::Base); }
QColor TextColour(const QWidget* box) { return box->palette().color(QPalette::Text); }

// With no target given, the focus is looked up again for each character, so text goes on in the
// next widget if typing moves the focus.
void Type(const QString& text, QWidget* to) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        QString character(text[k]);
        // A character outside the basic plane is stored as two QChars; both halves are sent in one
        // event, as half a pair is not a character.
        if (text[k].isHighSurrogate() && k + 1 < text.size()) character += text[++k];
        const QChar c = character[0];
        Qt::Key key = Qt::Key_unknown;
        // For printable ASCII the Qt key code equals the upper-case character, so 'a' gives Key_A.
        // Other characters go out as Key_unknown and are carried by the event's text.
        if (c.unicode() < 128 && c.isPrint()) key = Qt::Key(QChar(c).toUpper().unicode());
        QWidget* target = to ? to : QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "no widget has the focus for " << character.toStdString();
            return;
        }
        QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
    }
}

void Press(int key, Qt::KeyboardModifiers modifiers) {
    if (!QApplication::focusWidget()) {
        ADD_FAILURE() << "no widget has the focus for key " << key;
        return;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Adds to what the box already holds; ReplaceText is the one that clears it first.
void TypeInto(QLineEdit* box, const QString& text) {
    ClickOn(box);
    Type(text);
}

void ReplaceText(QLineEdit* box, const QString& text) {
    ClickOn(box);
    // If the click did not bring the focus, the keys below would select and delete the text of
    // some other widget.
    if (QApplication::focusWidget() != box) return;
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Type(text);
}

void PickFromList(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // A click sent before the popup is on screen could miss its row.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(row, 0);
    // Scrolls first, because the rectangle of a row out of view lies outside the viewport.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->window()->isVisible());
}

// Does not scroll, so the row must already be in view. A row out of range gives a null item and
// fails the test.
void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(nullptr, item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

void PointAt(QWidget* widget, std::optional<QPoint> at) {
    QTest::mouseMove(widget, at.value_or(widget->rect().center()));
}

void ClickBelowRows(QListWidget* list) {
    const int last = list->count() - 1;
    // Aims 4 pixels under the last row, or 4 from the top when the list is empty.
    const int y = last >= 0 ? list->visualItemRect(list->item(last)).bottom() + 4 : 4;
    ASSERT_LT(y, list->viewport()->height()) << "the list has no empty part below its rows";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, y));
}

namespace {

// The middle of the row's first cell that is seen (a column of width 0 is hidden).
QPoint GridRowCentre(kit::Grid* grid, int row) {
    // Stops at the last column even if that is hidden too, so the index stays valid. With only
    // column 0 hidden, it gives column 1.
    int col = 0;
    while (col + 1 < grid->model()->columnCount() && grid->isColumnHidden(col)) ++col;
    return grid->visualRect(grid->model()->index(row - 1, col)).center() + QPoint(2, 0);
}

}  // namespace

void ClickGridRow(kit::Grid* grid, int row, Qt::KeyboardModifiers modifiers) {
    // Must come before the centre is worked out, since that depends on the scroll position.
    grid->scrollTo(grid->model()->index(row - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, GridRowCentre(grid, row));
}

// Goes straight from one row to the other, with no move events over the rows between them.
void DragGridRows(kit::Grid* grid, int from, int to) { DragGridRows(grid, {from, to}); }

// Presses on the first row, sends a move for each row in turn and releases on the last. The list
// must not be empty, and its rows must be in view, as nothing scrolls.
void DragGridRows(kit::Grid* grid, std::initializer_list<int> rows) {
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, GridRowCentre(grid, *rows.begin()));
    QPoint at;
    for (int row : rows) {
        at = GridRowCentre(grid, row);
        // Built by hand to say that the left button is held: no button caused the move, but Left
        // is down, which is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
    }
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

void PickCalendarDate(kit::Calendar* cal, const QDate& date) {
    cal->setCurrentPage(date.year(), date.month());
    auto* days = cal->findChild<QTableView*>();
    ASSERT_NE(nullptr, days);
    QAbstractItemModel* model = days->model();
    // The first cell showing 1 is the first of the month shown; the days follow it row by row.
    int first = -1;
    // Both loops stop at the first match, so the 1 of the following month further down does not
    // replace it.
    for (int r = 0; r < model->rowCount() && first < 0; ++r)
        for (int c = 0; c < model->columnCount() && first < 0; ++c)
            if (model->data(model->index(r, c)).toString() == QLatin1String("1")) first = r * model->columnCount() + c;
    ASSERT_GE(first, 0);
    // With seven columns and the 1st in cell 9, day 15 is cell 23, which is row 3, column 2.
    const int cell = first + date.day() - 1;
    const QModelIndex index = model->index(cell / model->columnCount(), cell % model->columnCount());
    // Counting cells works only while each one shows a day, so the target is checked before it is
    // clicked.
    ASSERT_EQ(QString::number(date.day()), model->data(index).toString());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(index).center());
}

void Settle(QWidget* window) {
    // The window manager gives the focus back to the main window when a dialog of the program has closed.
    if (QApplication::activeWindow() == window) return;
    // The window is activated through the window system and within Qt, then waited for, because
    // activation may arrive later.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// Answers each message with Ok at once and keeps its text and icon, so no box appears. It also
// checks that each has the program's title and just an Ok button.
RecordingMessages::RecordingMessages(std::function<void()> snapshot) : mSnapshot(std::move(snapshot)) {
    kit::SetMessageAnswerer([this](const kit::MessageRequest& r) {
        EXPECT_EQ("Kadrimo 3", r.title.toStdString());
        EXPECT_EQ(kit::MsgButtons::Ok, r.buttons);
        // Runs before the text is stored and before the caller gets its answer, so it sees the
        // program as it is while the message is up.
        if (mSnapshot) mSnapshot();
        mTexts << r.text;
        mIcons.push_back(r.icon);
        return kit::MsgAnswer::Ok;
    });
}

// The installed lambda holds a pointer to this object, so it must not stay behind.
RecordingMessages::~RecordingMessages() { kit::SetMessageAnswerer({}); }

RealMessageBoxes::RealMessageBoxes() : mTimer(new QTimer(qApp)) {
    kit::SetMessageAnswerer({});
    // An interval of 0 fires on each turn of the event loop, including the one a modal box runs
    // while the code that opened it waits.
    mTimer->setInterval(0);
    QObject::connect(mTimer, &QTimer::timeout, [this]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (box->property("answered").toBool()) return;
        // Marked before the click, so that a later tick finding the same box still open does not
        // record and answer it twice.
        box->setProperty("answered", true);
        mTexts << box->text();
        AnsweringModal answering(box);
        ClickOn(box->button(QMessageBox::Ok));
    });
    mTimer->start();
}

// The timer belongs to qApp and would go on calling into this object if it were not deleted here.
RealMessageBoxes::~RealMessageBoxes() { delete mTimer; }

OkMessages::OkMessages(bool realBoxes) {
    if (realBoxes)
        mReal = std::make_unique<RealMessageBoxes>();
    else
        mRecorded = std::make_unique<RecordingMessages>();
}

// The constructor fills exactly one of the two pointers, so when mReal is null mRecorded is set.
QStringList OkMessages::Texts() const { return mReal ? mReal->Texts() : mRecorded->Texts(); }

// Call it before the action that opens the dialog. The look function runs first, while the dialog
// is still open, and may be empty; both arguments are captured by value because they are used
// after this function returns.
void ClickInNextModal(const QString& button, std::function<void(QWidget*)> look) {
    OnNextModal([button, look](QWidget* modal) {
        if (look) look(modal);
        ClickOn(Find<QPushButton>(modal, button));
    });
}

}  // namespace testing_support
