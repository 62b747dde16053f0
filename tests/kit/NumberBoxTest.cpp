// The typing limit of a number box holds for what the user types, never for the text the program puts in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <functional>

#include "kit/Widgets.h"
#include "support/Gestures.h"

namespace {

// The steps share one box and run in order, so a step may start from the text, caret and selection
// left by the one before. The clipboard is shared too: "987" is put there once and later steps
// paste it again.
TEST(NumberBoxTest, TheTypingLimitHoldsForTypingAndNeverCutsTheProgramsText) {
    QWidget window;
    auto* box = new kit::NumberBox(&window);
    box->SetTypingLimit(2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Keys go to the box directly, but the window must be exposed first for focus and the popup
    // menu to work.
    box->setFocus();
    auto keys = [box](const char* typed) { QTest::keyClicks(box, QString::fromLatin1(typed)); };
    auto key = [box](int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(box, Qt::Key(k), m); };
    // An input method delivers finished text in one event without key presses, so the limit has to
    // hold on this path as well.
    auto commit = [box](const char* typed) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromLatin1(typed));
        QApplication::sendEvent(box, &event);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;
    };
    const Step steps[] = {
        {"a long text set by the program", [&] { box->setText("100"); }, "100"},
        {"a key at its end",
         [&] {
             key(Qt::Key_End);
             keys("5");
         },
         "100"},
        {"shortened by the user", [&] { key(Qt::Key_Backspace); }, "10"},
        {"a key when the box is full", [&] { keys("7"); }, "10"},
        {"typed over the whole text",
         [&] {
             // The selection counts as free room: "3" replaces "10", "4" makes "34", and "5" is
             // refused.
             box->selectAll();
             keys("345");
         },
         "34"},
        {"typed into a shorter text",
         [&] {
             // With room for one more character at the front, "1" gives "15" and "2" no longer
             // fits.
             box->setText("5");
             key(Qt::Key_Home);
             keys("12");
         },
         "15"},
        {"pasted",
         [&] {
             QGuiApplication::clipboard()->setText("987");
             box->clear();
             key(Qt::Key_V, Qt::ControlModifier);
         },
         "98"},
        {"pasted over a long text",
         [&] {
             // The replaced text is longer than the limit, yet the paste is cut to "98", not
             // refused.
             box->setText("7.25");
             box->selectAll();
             key(Qt::Key_V, Qt::ControlModifier);
         },
         "98"},
        {"pasted from the box's menu",
         [&] {
             box->clear();
             QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                                     box->mapToGlobal(box->rect().center()));
             QApplication::sendEvent(box, &event);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             // A failed assertion leaves only this lambda; the comparison in the loop still runs.
             ASSERT_TRUE(menu);
             QAction* paste = nullptr;
             // Only the start is compared, because Qt may add the shortcut after the label.
             for (QAction* a : menu->actions())
                 if (a->text().startsWith("&Paste")) paste = a;
             ASSERT_TRUE(paste);
             paste->trigger();
             menu->close();
         },
         "98"},
        {"from an input method",
         [&] {
             box->clear();
             commit("123");
         },
         "12"},
        {"set by the program again", [&] { box->setText("12345"); }, "12345"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(QString::fromLatin1(s.shown), box->text());
    }
}

}  // namespace
