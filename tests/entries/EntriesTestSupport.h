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

#include "app/frmmain.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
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

}  // namespace entries_testing
