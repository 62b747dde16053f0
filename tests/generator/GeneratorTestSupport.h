#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>
#include <vector>

#include "app/frmmain.h"
#include "generator/EntryBuilders.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"

// What the tests of the entry generator share: a data folder whose users and entries are written straight into
// "userdata.kdm", the program started on it with screen 26 reached as the user reaches it, and the gestures on
// its controls and on its two pickers.
namespace generator_testing {

using namespace testing_support;

// The description box texts, lines joined by CrLf.
inline const QString kRandomLines =
    QStringLiteral("With this build type, the numbers in your\r\nentries are chosen purely at random, just like\r\n"
                   "a lucky dip ticket, so a win is NOT guaranteed.");
inline const QString kKeyNumberLines =
    QStringLiteral("With this build type, your chosen key numbers are on\r\n"
                   "every entry and every other number is covered across the entries,\r\n"
                   "so if two of your key numbers are drawn, you are\r\n"
                   "guaranteed to win at least 4 x 3match (\u00A340).\r\n"
                   "If you match 3 of your key numbers, EVERY line wins!!");
inline const QString kWheelLines = QStringLiteral("With this build type, your chosen numbers are put into pairs,\r\n"
                                                  "and every pair is matched with every other pair,\r\n"
                                                  "so if three of your numbers are drawn,\r\n"
                                                  "you are guaranteed to win at least 1 x 3match (\u00A310).");
inline const QString kFullSelectionLines =
    QStringLiteral("With this build type, you are guaranteed to\r\nhave every ball drawn, but they may be on\r\n"
                   "different entries, so a win is NOT guaranteed.");

// The rows of a grid below its header: columns 2 to 7 as numbers.
inline generator::EntryTable GridRows(kit::Grid* grid) {
    generator::EntryTable rows;
    for (int r = 1; r < grid->Rows(); ++r) {
        generator::Entry e{};
        for (int c = 0; c < 6; ++c) e[size_t(c)] = grid->CellText(r, c + 2).toInt();
        rows.push_back(e);
    }
    return rows;
}

// The numbers ticked in the number picker.
inline std::vector<int> Ticked(QWidget* picker) {
    std::vector<int> ticked;
    for (int i = 1; i <= 49; ++i)
        if (Find<QCheckBox>(picker, QStringLiteral("n(%1)").arg(i))->isChecked()) ticked.push_back(i);
    return ticked;
}

// The picker's numbers as the module keeps them.
inline generator::ChosenNumberList Chosen(std::vector<int> numbers) {
    generator::ChosenNumberList chosen{};
    for (size_t k = 0; k < numbers.size(); ++k) chosen[k + 1] = numbers[k];
    return chosen;
}

// The names of the widgets the focus stands on, from the one that has it, over that many presses of Tab.
inline QStringList TabWalk(int presses) {
    QStringList names;
    for (int k = 0; k <= presses && QApplication::focusWidget(); ++k) {
        names << QApplication::focusWidget()->objectName();
        if (k < presses) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}

// Shows one of the program's own dialogs modally and runs act on it while it is shown; act closes it (a
// dialog left open fails the test and is closed).
inline void RunModal(QDialog& dialog, const std::function<void(QWidget*)>& act) {
    bool acted = false;
    OnNextModal([&](QWidget* modal) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        act(modal);
        acted = true;
        if (modal->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            static_cast<QDialog*>(modal)->done(QDialog::Rejected);
        }
    });
    dialog.exec();
    EXPECT_TRUE(acted);
    EXPECT_FALSE(dialog.isVisible());
}

// A data folder in the current directory, and the program started on it.
class GeneratorProgram {
public:
    GeneratorProgram() { MakeDataFolder(dir.Path()); }
    QString UserDb() const { return dir.File(QStringLiteral("userdata.kdm")); }

    void AddUser(int id, const QString& name, double limit) {
        Exec(UserDb(), QStringLiteral("INSERT INTO users VALUES (%1, '%2', %3)").arg(id).arg(name).arg(limit));
    }
    // count entries of the user from key firstKey on, of draw type 1 or 2, playing on Monday.
    void AddEntries(int firstKey, int userId, int count, int drawType = 1) {
        for (int k = 0; k < count; ++k)
            Exec(UserDb(),
                 QStringLiteral("INSERT INTO entries VALUES (%1, %2, %3, 1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0, 0)")
                     .arg(firstKey + k)
                     .arg(userId)
                     .arg(drawType));
    }
    std::vector<QStringList> Rows(const QString& sql) { return Query(UserDb(), sql); }

    void Start() {
        ASSERT_TRUE(program.Start());
        win = program.Window();
    }
    // "Entry Generator", then its sub-option "Main Draw".
    void OpenGenerator() {
        ClickOn(W<QPushButton>(QStringLiteral("Button4")));
        ClickOn(W<QWidget>(QStringLiteral("Suboption1")));
    }

    template <typename T>
    T* W(const QString& name) {
        return Find<T>(win, name);
    }
    template <typename T>
    T* S(const QString& name) {
        return Find<T>(Screen(), name);
    }
    QWidget* Screen() { return win->Frame(26); }
    QComboBox* List(int k) { return S<QComboBox>(QStringLiteral("F26combo(%1)").arg(k)); }
    QLineEdit* CountBox() { return S<QLineEdit>(QStringLiteral("F26text")); }
    QPushButton* Button(const char* name) { return S<QPushButton>(QString::fromLatin1(name)); }
    QLabel* Label(int k) { return S<QLabel>(QStringLiteral("Label(%1)").arg(k)); }
    kit::Grid* Grid() { return S<kit::Grid>(QStringLiteral("F26grid")); }
    store::ModMain& Mm() { return program.Mm(); }
    app::frmmain& Main() { return *win; }

    // Steps 1 and 2: the user and the build type picked from their lists.
    void PickUserAndType(const QString& user, const QString& type) {
        PickFromList(List(0), user);
        PickFromList(List(1), type);
    }
    // Step 5 for Random: the count typed and confirmed with Enter.
    void ConfirmCount(const QString& text) {
        TypeInto(CountBox(), text);
        Press(Qt::Key_Return);
    }
    // Step 4: "Choose Numbers", the numbers ticked in the picker and stored.
    void ChooseNumbers(const std::vector<int>& numbers) {
        OnNextModal([numbers](QWidget* picker) {
            ClickOn(Find<QPushButton>(picker, QStringLiteral("clear")));
            for (int i : numbers) ClickOn(Find<QCheckBox>(picker, QStringLiteral("n(%1)").arg(i)));
            ClickOn(Find<QPushButton>(picker, QStringLiteral("store")));
        });
        ClickOn(Button("F26choose"));
        Settle(win);
    }
    // "GO !", answering the description box that follows.
    void Go(ScriptedMessages& messages, const QString& lines) {
        messages.Expect(lines);
        ClickOn(Button("F26go"));
    }
    // A Wheeled Pairs build of option with these numbers, from the user's pick on.
    void BuildWheel(ScriptedMessages& messages, const QString& user, const QString& option,
                    const std::vector<int>& numbers) {
        PickUserAndType(user, QStringLiteral("Wheeled Pairs"));
        PickFromList(List(2), option);
        ChooseNumbers(numbers);
        Go(messages, kWheelLines);
    }

    TempCurrentDir dir;
    RunningProgram program;
    app::frmmain* win = nullptr;
};

}  // namespace generator_testing
