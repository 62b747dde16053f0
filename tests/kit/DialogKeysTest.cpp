// Enter in the program's own modal windows, each opened as the user opens it: Enter presses the command button
// that has the focus, and nothing at all while the focus is on anything else (a check box, a list). No window
// has a default button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/frmmain.h"
#include "kit/Calendar.h"
#include "kit/CommandButton.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

// Records every press, tick and untick of the buttons and boxes of a window while it lives.
class ButtonWatch {
public:
    explicit ButtonWatch(QWidget* window) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            QObject::connect(b, &QAbstractButton::clicked, &mContext, [this, b] { mActed << b->objectName(); });
            QObject::connect(b, &QAbstractButton::toggled, &mContext, [this, b] { mActed << b->objectName(); });
        }
    }
    const QStringList& Acted() const { return mActed; }
    void Clear() { mActed.clear(); }

private:
    QObject mContext;
    QStringList mActed;
};

// Walks the window's Tab order once round from the control that has the focus; at every stop that is not a
// command button presses Enter and the keypad's Enter, and sees that nothing was pressed or ticked and that the
// window is still open. Gives the names of those stops.
QStringList EnterOnEveryStopButTheButtons(QWidget* modal) {
    QStringList stops;
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != modal) {
        ADD_FAILURE() << "the focus is not in the window";
        return stops;
    }
    ButtonWatch watch(modal);
    QWidget* w = first;
    for (int k = 0; k < 100; ++k) {
        if (!qobject_cast<kit::CommandButton*>(w)) {
            stops << w->objectName();
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(QStringList{}, watch.Acted()) << "Enter on " << w->objectName().toStdString();
            if (QApplication::activeModalWidget() != modal) {
                ADD_FAILURE() << "Enter on " << w->objectName().toStdString() << " closed the window";
                return stops;
            }
            EXPECT_EQ(w, QApplication::focusWidget());
            watch.Clear();
        }
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (!w || w == first) break;
    }
    return stops;
}

// Tabs on to the button of that name and presses Enter on it; it must be that button, and only it, that acts.
void EnterOnButton(QWidget* modal, const QString& name) {
    for (int k = 0; k < 100 && QApplication::focusWidget() && QApplication::focusWidget()->objectName() != name; ++k)
        Press(Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget());
    ASSERT_EQ(name, QApplication::focusWidget()->objectName());
    ButtonWatch watch(modal);
    Press(Qt::Key_Return);
    EXPECT_EQ(QStringList{name}, watch.Acted());
    EXPECT_NE(modal, QApplication::activeModalWidget()) << name.toStdString() << " did not close the window";
}

class ModalWindows : public ::testing::Test {
public:
    void SetUp() override {
        MakeDataFolder(dir.Path(), DataOptions{.history = true, .demoUsers = true});
        ASSERT_TRUE(program.Start());
        win = program.Window();
        // Every message is answered with its first button (OK, or Yes to a question).
        kit::SetMessageAnswerer([this](const kit::MessageRequest& r) {
            messages << r.text;
            return r.buttons == kit::MsgButtons::Ok ? kit::MsgAnswer::Ok : kit::MsgAnswer::Yes;
        });
    }
    void TearDown() override { kit::SetMessageAnswerer({}); }

    template <typename T>
    T* W(const QString& name) {
        return Find<T>(win, name);
    }
    void Click(const QString& name) {
        QWidget* w = W<QWidget>(name);
        PointAt(w);
        ClickOn(w);
    }
    // The generator with a user and a build type picked.
    void Generator(const QString& type) {
        Click("Button4");
        Click("Suboption1");
        PickFromList(W<QComboBox>("F26combo(0)"), "Alex Morgan");
        PickFromList(W<QComboBox>("F26combo(1)"), type);
    }

    TempCurrentDir dir;
    RunningProgram program;
    app::frmmain* win = nullptr;
    QStringList messages;
};

// A modal window: how the user opens it, what is done in it before the walk, the stops of its Tab order that are
// not command buttons, and the button that closes it.
struct ModalCase {
    const char* window;
    std::function<void(ModalWindows&)> open;
    std::function<void(QWidget*)> prepare;
    QStringList stops;
    const char* closeButton;
};

TEST_F(ModalWindows, EnterPressesOnlyAFocusedCommandButton) {
    QStringList numbers;
    for (int i = 1; i <= 49; ++i) numbers << QStringLiteral("n(%1)").arg(i);
    const ModalCase cases[] = {
        {"frmabout", [](ModalWindows& t) { t.Click("about"); }, {}, {}, "back"},
        {"frmadvanced", [](ModalWindows& t) { t.Click("advanced"); }, {}, {}, "back"},
        {"frmmsgbox1",
         [](ModalWindows& t) {
             t.Click("Button1");
             t.Click("Suboption1");
             PickCalendarDate(t.W<kit::Calendar>("F6Cal"), QDate(2015, 10, 7));  // a stored draw's date
             ClickOn(t.W<QLineEdit>("F6MBall1(1)"));
             for (const char* ball : {"4", "8", "15", "16", "23", "42", "9"}) {
                 Type(QString::fromLatin1(ball));
                 Press(Qt::Key_Return);
             }
             t.Click("F6Store");
         },
         {},
         {},
         "Command2"},
        {"frmgraph",
         [](ModalWindows& t) {
             t.Click("Button5");
             t.Click("Suboption1");
             t.Click("F21screen(1)");
         },
         {},
         {"balltype"},
         "back"},
        {"frmnumsel",
         [](ModalWindows& t) {
             t.Generator("Key Numbers");
             PickFromList(t.W<QComboBox>("F26combo(2)"), "2 Key Numbers (12 entries)");
             t.Click("F26choose");
         },
         [](QWidget* modal) {
             ClickOn(Find<QCheckBox>(modal, "n(3)"));
             ClickOn(Find<QCheckBox>(modal, "n(17)"));
             Find<QCheckBox>(modal, "n(1)")->setFocus();
         },
         numbers, "store"},
        {"frmday",
         [](ModalWindows& t) {
             t.Generator("Full Selection");
             t.Click("F26go");
             t.Click("F26store");
         },
         [](QWidget* modal) {
             ClickOn(Find<QCheckBox>(modal, "check1(1)"));
             ClickOn(Find<QCheckBox>(modal, "check1(5)"));
             Find<QCheckBox>(modal, "check1(0)")->setFocus();
         },
         {"check1(0)", "check1(1)", "check1(2)", "check1(3)", "check1(4)", "check1(5)", "check1(6)"},
         "store"},
    };
    int answer = 0;
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.window);
        bool opened = false;
        OnNextModal([&](QWidget* modal) {
            opened = true;
            EXPECT_EQ(c.window, modal->objectName().toStdString());
            Settle(modal);  // as the window manager makes the new window the active one
            if (c.prepare) c.prepare(modal);
            EXPECT_EQ(c.stops, EnterOnEveryStopButTheButtons(modal));
            if (QApplication::activeModalWidget() == modal) EnterOnButton(modal, QString::fromLatin1(c.closeButton));
            if (c.window == std::string("frmmsgbox1")) answer = program.Mm().DuplicateDateAction;
            if (QApplication::activeModalWidget() == modal) static_cast<QDialog*>(modal)->done(QDialog::Rejected);
        });
        c.open(*this);
        CancelModalWaits();
        EXPECT_TRUE(opened);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
        Settle(win);
        Click("Logo");
    }
    EXPECT_EQ(2, answer) << "the focused \"Overwrite Existing Draw\" answered";
    EXPECT_EQ((std::array<int, 7>{0, 1, 0, 0, 0, 1, 0}), program.Mm().DrawDays);
    EXPECT_EQ(3, program.Mm().ChosenNumbers[1]);
    EXPECT_EQ(17, program.Mm().ChosenNumbers[2]);
}

}  // namespace
