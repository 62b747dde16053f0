#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <array>

#include "kit/Widgets.h"
#include "app/frmmain.h"
#include "support/Harness.h"

// What the tests of the entry screens share: a data folder with users and entries written straight into
// "userdata.kdm", the program started on it, and the user's ways of reaching and working the screens.
namespace entries_testing {

using namespace testing_support;

inline void AddUser(const QString& userDb, int id, const QString& name, double limit) {
    Exec(userDb, QStringLiteral("INSERT INTO users VALUES (%1, '%2', %3)")
                     .arg(id)
                     .arg(QString(name).replace('\'', QStringLiteral("''")))
                     .arg(limit));
}

// An entry of drawType (1 main, 2 Thunderball) with balls 1 to 6, playing on the days of mask (bit 0 Monday).
inline void AddEntry(const QString& userDb, int id, int userId, int drawType, std::array<int, 6> balls,
                     int dayMask = 1) {
    QStringList values{QString::number(id), QString::number(userId), QString::number(drawType)};
    for (int b : balls) values << QString::number(b);
    for (int d = 0; d < 7; ++d) values << QString::number((dayMask >> d) & 1);
    Exec(userDb, QStringLiteral("INSERT INTO entries VALUES (%1)").arg(values.join(',')));
}

// A data folder in the current directory, started: the program's main window on the start page.
class EntriesProgram {
public:
    EntriesProgram() { MakeDataFolder(dir.Path()); }
    QString UserDb() const { return dir.File(QStringLiteral("userdata.kdm")); }
    void Start() {
        ASSERT_TRUE(program.Start());
        win = program.Window();
    }
    template <typename T>
    T* W(const QString& name) {
        return Find<T>(win, name);
    }
    app::frmmain& Main() { return *win; }

    // "Your Entries", then the sub-option k (1 "User Details", 2 "Add New Entries").
    void OpenYourEntries(int k) {
        ClickOn(W<QPushButton>(QStringLiteral("Button3")));
        ClickOn(W<QWidget>(QStringLiteral("Suboption%1").arg(k)));
    }

    std::vector<QStringList> Rows(const QString& sql) { return Query(UserDb(), sql); }

    TempCurrentDir dir;
    RunningProgram program;
    app::frmmain* win = nullptr;
};

// A click on the list row, as the user picks a user.
inline void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(nullptr, item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Opens the drop-down list and clicks the item with that text.
inline void PickFromList(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->window()->isVisible());
}

// Types the text into the widget key by key; characters beyond ASCII come as key events that carry them.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClicks(widget, QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Clicks into the box (which gives it the focus and checks the box that had it) and types the text.
inline void TypeInto(QLineEdit* box, const QString& text) {
    ClickOn(box);
    TypeText(box, text);
}

// Clicks into the box, selects everything in it and types the text over it.
inline void ReplaceText(QLineEdit* box, const QString& text) {
    ClickOn(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    TypeText(box, text);
}

}  // namespace entries_testing
