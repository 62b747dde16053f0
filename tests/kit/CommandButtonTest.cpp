// The command buttons of the main window: Enter presses the focused one as Space does, and they are drawn raised
// with the platform's edges, pressed the other way round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/frmmain.h"
#include "kit/CommandButton.h"
#include "kit/Twips.h"
#include "support/Gestures.h"
#include "support/Harness.h"
#include "support/ProgramFixture.h"

using namespace testing_support;

namespace {

// Opens screens by clicking, as a user would, and reads stored entries straight from the database
// file, so the tests check what was saved and not just what is displayed.
class CommandButtons : public ProgramWithDemoUsers {
protected:
    // Section 0 has no numbered button and is reached through the logo. Suboption 0 stays on the
    // section's first page.
    void Open(int section, int suboption) {
        if (section == 0)
            ClickOn(W<QLabel>("Logo"));
        else
            ClickOn(W<QPushButton>(QStringLiteral("Button%1").arg(section)));
        if (suboption) ClickOn(W<QLabel>(QStringLiteral("Suboption%1").arg(suboption)));
    }
    std::vector<QStringList> Entries() {
        return Query(dir.File("userdata.kdm"), "SELECT Ball1, Ball2, Ball3, Ball4, Ball5, Ball6 FROM entries");
    }
};

TEST_F(CommandButtons, EnterAtTheEndOfTheEntryChainStoresTheEntry) {
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // tried. The second pass stores the same six numbers again, which is why the count is compared
    // with the one taken just before.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Enter ? "keypad Enter" : "Enter");
        Open(3, 2);
        ClickOn(W<QPushButton>("F18selallday"));
        const size_t before = Entries().size();
        RecordingMessages messages;
        ClickOn(W<QLineEdit>("F18ent(1)"));
        for (int i = 1; i <= 6; ++i) {
            Type(QString::number(i));
            // Enter moves the focus to the next box, and after the sixth ball to the store button,
            // as the assertion below requires. The key pressed there is then the one that stores.
            Press(Qt::Key_Return);
        }
        ASSERT_EQ(W<QPushButton>("F18store"), QApplication::focusWidget());
        Press(key);
        EXPECT_EQ(QStringList{"This entry has been stored."}, messages.Texts());
        EXPECT_EQ(before + 1, Entries().size());
    }
}

// A focused button of the main window and what pressing it does.
struct EnterCase {
    const char* what;
    int section, suboption;
    const char* button;
    // Evaluated after the key press; it looks for the effect of the button, not for a click
    // signal.
    std::function<bool(app::frmmain*)> pressed;
};

TEST_F(CommandButtons, EnterPressesEveryKindOfFocusedButtonOfTheMainWindow) {
    const EnterCase cases[] = {
        {"a section button", 0, 0, "Button2", [](app::frmmain* w) { return w->Vars().mSection == 2; }},
        {"the logo's section, by a menu's Go to Start Screen", 3, 0, "main(2)",
         [](app::frmmain* w) { return w->Vars().mSection == 0; }},
        {"Reset of the add-draw screen", 1, 1, "F6Reset",
         [](app::frmmain* w) { return Find<QLineEdit>(w, "F6MBall1(1)")->text().isEmpty(); }},
        {"Clear Ball Values", 3, 2, "F18reset",
         [](app::frmmain* w) { return Find<QLineEdit>(w, "F18ent(1)")->text().isEmpty(); }},
        {"Select All of the day boxes", 3, 2, "F18selallday",
         [](app::frmmain* w) { return Find<QCheckBox>(w, "F18day(6)")->isChecked(); }},
    };
    // The cases share one running program, so each opens its own screen first.
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.section, c.suboption);
        // The box is filled beforehand, so that finding it empty afterwards proves that the button
        // acted.
        if (c.suboption == 1 && c.section == 1) Find<QLineEdit>(win, "F6MBall1(1)")->setText("7");
        if (c.suboption == 2 && c.section == 3) Find<QLineEdit>(win, "F18ent(1)")->setText("7");
        auto* button = W<QPushButton>(c.button);
        button->setFocus();
        // The key goes to whichever widget has the focus, so a button that refused it would make
        // the result meaningless.
        ASSERT_EQ(button, QApplication::focusWidget());
        Press(Qt::Key_Return);
        EXPECT_TRUE(c.pressed(win));
    }
}

TEST_F(CommandButtons, EnterOnStoreChangesStoresTheEditedUser) {
    Open(3, 1);
    auto* list = W<QListWidget>("F11list");
    ClickRow(list, 0);
    ClickOn(W<QPushButton>("F11edituser"));
    ReplaceText(W<QLineEdit>("F11seluser"), "Alex Moran");
    Press(Qt::Key_Return);
    // Enter in the name box leads to the spend box, and Enter there to the store button, so the
    // whole edit is finished from the keyboard.
    ReplaceText(W<QLineEdit>("F11spend"), "30");
    Press(Qt::Key_Return);
    ASSERT_EQ(W<QPushButton>("F11storech"), QApplication::focusWidget());
    Press(Qt::Key_Enter);
    // Row 0 of the list is the user with id 1. The limit typed as 30 comes back from the database
    // as 30.0.
    EXPECT_EQ((std::vector<QStringList>{{"Alex Moran", "30.0"}}),
              Query(dir.File("userdata.kdm"), "SELECT UserName, EntryLimit FROM users WHERE UserId = 1"));
}

TEST_F(CommandButtons, EnterOnTheStartPagesButtonOpensItsDialog) {
    auto* advanced = W<QPushButton>("advanced");
    advanced->setFocus();
    bool opened = false;
    // Prepared before the key press, because a modal dialog runs its own event loop inside that
    // call. The flag becomes true only for the dialog with the expected object name.
    ClickInNextModal("back", [&](QWidget* modal) { opened = modal->objectName() == "frmadvanced"; });
    Press(Qt::Key_Return);
    EXPECT_TRUE(opened);
}

TEST_F(CommandButtons, ADisabledButtonIsNeverPressed) {
    Open(1, 1);
    auto* store = W<QPushButton>("F6Store");
    int clicks = 0;
    QObject::connect(store, &QPushButton::clicked, [&] { ++clicks; });
    store->setEnabled(false);
    store->setFocus();
    EXPECT_NE(store, QApplication::focusWidget());
    // Sent straight to the button, since a disabled widget cannot take the focus.
    QTest::keyClick(store, Qt::Key_Return);
    // Hidden before it is enabled again, so the second key press tests a button that is enabled
    // but not visible. Neither press may count as a click.
    store->hide();
    store->setEnabled(true);
    QTest::keyClick(store, Qt::Key_Return);
    EXPECT_EQ(0, clicks);
}

// The edges of a button as drawn: the outer and the inner frame, at the top left and the bottom right.
struct Edges {
    QColor outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
};

// Reads four pixels at half height: the two leftmost columns and the two rightmost. Staying away
// from the corners avoids the places where light and dark edges meet.
Edges EdgesOf(QWidget* button) {
    const QImage image = button->grab().toImage();
    const int w = image.width(), h = image.height();
    return {image.pixelColor(0, h / 2), image.pixelColor(1, h / 2), image.pixelColor(w - 2, h / 2),
            image.pixelColor(w - 1, h / 2)};
}

TEST_F(CommandButtons, CaptionedButtonsAreRaisedWithADarkBottomAndRightAndPressedTheOtherWayRound) {
    Open(3, 2);
    using kit::CommandButton;
    const struct {
        const char* name;
        QColor face;
    } buttons[] = {{"F18clearday", QColor(156, 173, 231)},
                   {"F18selallday", QColor(156, 173, 231)},
                   {"F18store", QColor(112, 133, 220)}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = W<QPushButton>(b.name);
        const QImage image = button->grab().toImage();
        // This point lies near the bottom left corner but inside both frames, so it shows the face
        // colour.
        EXPECT_EQ(b.face, image.pixelColor(6, image.height() - 7)) << "the face";
        const Edges raised = EdgesOf(button);
        EXPECT_EQ(CommandButton::OuterLight(), raised.outerTopLeft);
        EXPECT_EQ(CommandButton::InnerLight(), raised.innerTopLeft);
        EXPECT_EQ(CommandButton::InnerShadow(), raised.innerBottomRight);
        EXPECT_EQ(CommandButton::OuterShadow(), raised.outerBottomRight);
        const QImage top = button->grab().toImage();
        // EdgesOf samples the left and right sides, so the top and bottom rows are read separately
        // here.
        EXPECT_EQ(CommandButton::OuterLight(), top.pixelColor(top.width() / 2, 0));
        EXPECT_EQ(CommandButton::OuterShadow(), top.pixelColor(top.width() / 2, top.height() - 1));

        // Changes how the button is drawn without emitting a click, so F18store stores nothing. It
        // is released before the checks.
        button->setDown(true);
        const Edges pressed = EdgesOf(button);
        button->setDown(false);
        // From left to right a raised button reads outer light, inner light, inner shadow, outer
        // shadow. Pressed, the two pairs change places but keep their inner order: inner shadow,
        // outer shadow, outer light, inner light. The outermost right column is therefore the
        // inner light, not a mirror image of the raised state.
        EXPECT_EQ(CommandButton::InnerShadow(), pressed.outerTopLeft);
        EXPECT_EQ(CommandButton::OuterShadow(), pressed.innerTopLeft);
        EXPECT_EQ(CommandButton::OuterLight(), pressed.innerBottomRight);
        EXPECT_EQ(CommandButton::InnerLight(), pressed.outerBottomRight);
    }
}

// Labels whose table gives their size, and that size in twips.
struct LabelSize {
    int section, suboption;
    const char* name;
    int width, height;
};

// Opens the screen of each label before measuring it.
TEST_F(CommandButtons, LabelsHaveTheSizeOfTheirTable) {
    const LabelSize labels[] = {
        {1, 1, "F6Mlabel(0)", 420, 210},    {1, 1, "F6Mlabel(3)", 420, 210},    {1, 1, "F6Mlabel(5)", 420, 210},
        {1, 2, "F7Tabel(1)", 420, 210},     {1, 2, "F7Tlabel(2)", 420, 210},    {1, 2, "F7Tlabel(5)", 420, 210},
        {1, 2, "F7Tlabel(0)", 1005, 210},   {5, 0, "labeltitle(5)", 2955, 510}, {3, 2, "labeltitle(16)", 2490, 360},
        {3, 1, "labeltitle(9)", 1695, 330},
    };
    for (const LabelSize& l : labels) {
        SCOPED_TRACE(l.name);
        Open(l.section, l.suboption);
        auto* label = W<QLabel>(l.name);
        // The expected size goes through the twip conversion one dimension at a time, giving whole
        // pixels to compare with the widget. A label that grew to fit its caption would fail here.
        EXPECT_EQ(QSize(kit::Tw(l.width), kit::Tw(l.height)), label->size());
        EXPECT_FALSE(label->wordWrap());
    }
}

}  // namespace
