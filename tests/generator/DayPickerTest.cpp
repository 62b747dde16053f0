/*
 * Opens the draw-day dialog modally over a store::ModMain and checks that the days ticked when
 * "Store" is pressed are what ends up in DrawDays. Each test hands Run a callback that works the
 * live dialog with clicks and keys. The callback has to end on "Store", since the tests show that
 * Escape and close() leave the dialog up and Run would not return. Results are read from mm after
 * Run comes back.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "GeneratorTestSupport.h"
#include "generator/frmday.h"
#include "kit/Twips.h"
#include "store/ModMain.h"

using namespace generator_testing;
using generator::frmday;

namespace {

const char* const kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The lines of text a button shows: the bands of rows holding dark pixels inside its edges.
int CaptionLines(QPushButton* button) {
    // grab() renders the button as it is drawn now, so the count reflects real wrapping in the
    // current style and font, which text() cannot show.
    const QImage image = button->grab().toImage();
    int bands = 0;
    bool inBand = false;
    // Four pixels are skipped on each side so that the frame is not taken for text. A pixel counts
    // as dark below grey 64, which assumes dark text on a light button.
    for (int y = 4; y < image.height() - 4; ++y) {
        bool dark = false;
        for (int x = 4; x < image.width() - 4 && !dark; ++x) dark = qGray(image.pixel(x, y)) < 64;
        // A band is counted on the step from a clear row to a dark one. With dark rows 10 to 18
        // and 23 to 31 and a gap between, the count is 2.
        if (dark && !inBand) ++bands;
        inBand = dark;
    }
    return bands;
}

class DayPicker : public ::testing::Test {
protected:
    // Shows the picker and runs act on it; act closes it through "Store".
    void Run(const std::function<void(QWidget*)>& act) {
        frmday picker(mm);
        RunModal(picker, act);
    }
    static QCheckBox* Day(QWidget* picker, int d) {
        return Find<QCheckBox>(picker, QStringLiteral("check1(%1)").arg(d));
    }
    static QPushButton* Button(QWidget* picker, const char* name) { return Find<QPushButton>(picker, name); }
    static bool StoreShown(QWidget* picker) { return Button(picker, "store")->isVisible(); }

    // GoogleTest builds a new fixture for each test, so days stored by one test do not reach the
    // next.
    store::ModMain mm;
};

TEST_F(DayPicker, ItOpensWithNoDayAndStoreShowsWhileADayIsTicked) {
    // Seven stored days make the unticked boxes below meaningful: the dialog does not load
    // DrawDays on opening.
    mm.DrawDays = {1, 1, 1, 1, 1, 1, 1};
    Run([&](QWidget* picker) {
        for (int d = 0; d < 7; ++d) EXPECT_FALSE(Day(picker, d)->isChecked()) << d;
        EXPECT_FALSE(StoreShown(picker));
        ClickOn(Day(picker, 3));
        EXPECT_TRUE(StoreShown(picker));
        // Day 6 is ticked before day 3 is unticked, so "Store" must depend on whether a tick is
        // left and not on the latest click.
        ClickOn(Day(picker, 6));
        ClickOn(Day(picker, 3));
        EXPECT_TRUE(StoreShown(picker));
        ClickOn(Day(picker, 6));
        EXPECT_FALSE(StoreShown(picker)) << "the last day unticked";
        ClickOn(Button(picker, "selall"));
        for (int d = 0; d < 7; ++d) EXPECT_TRUE(Day(picker, d)->isChecked()) << d;
        EXPECT_TRUE(StoreShown(picker));
        ClickOn(Button(picker, "clear"));
        for (int d = 0; d < 7; ++d) EXPECT_FALSE(Day(picker, d)->isChecked()) << d;
        EXPECT_FALSE(StoreShown(picker));
        ClickOn(Day(picker, 1));
        ClickOn(Day(picker, 5));
        ClickOn(Button(picker, "store"));
    });
    // The ones set at the start are gone, so storing writes zeros for unticked days too.
    EXPECT_EQ((std::array<int, 7>{0, 1, 0, 0, 0, 1, 0}), mm.DrawDays);
}

TEST_F(DayPicker, OnlyItsStoreClosesIt) {
    EXPECT_FALSE(frmday(mm).windowFlags() & Qt::WindowCloseButtonHint);
    bool stayedOpen = false;
    Run([&](QWidget* picker) {
        ClickOn(Day(picker, 0));
        QTest::keyClick(picker, Qt::Key_Escape);
        // Escape goes to a child as well as to the dialog, because an unhandled key travels from
        // the focused child up to its parent and would reject a plain QDialog.
        QTest::keyClick(Day(picker, 0), Qt::Key_Escape);
        picker->close();
        QApplication::processEvents();
        // Both conditions are needed: the dialog must still be on screen and must still be the one
        // holding the modal loop.
        stayedOpen = picker->isVisible() && QApplication::activeModalWidget() == picker;
        // Day 0 is ticked by now, yet DrawDays is still zeros: a tick reaches it through "Store".
        EXPECT_EQ((std::array<int, 7>{}), mm.DrawDays);
        ClickOn(Button(picker, "store"));
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ((std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}), mm.DrawDays);
}

TEST_F(DayPicker, EnterPressesTheFocusedStore) {
    Run([&](QWidget* picker) {
        ClickOn(Day(picker, 4));
        Button(picker, "store")->setFocus();
        QTest::keyClick(Button(picker, "store"), Qt::Key_Return);
    });
    EXPECT_EQ((std::array<int, 7>{0, 0, 0, 0, 1, 0, 0}), mm.DrawDays);
}

TEST_F(DayPicker, EnterOnADayBoxPressesNoButton) {
    Run([&](QWidget* picker) {
        ClickOn(Day(picker, 1));
        ClickOn(Day(picker, 5));
        // Day 5 is ticked and day 0 is not, so an Enter that toggled the focused box would be
        // noticed in either direction.
        for (const int d : {5, 0}) {
            Day(picker, d)->setFocus();
            Press(Qt::Key_Return);
            // Qt reports the keypad's Enter as a different key from Return, so both are pressed.
            Press(Qt::Key_Enter, Qt::KeypadModifier);
            for (int k = 0; k < 7; ++k) EXPECT_EQ(k == 1 || k == 5, Day(picker, k)->isChecked()) << kDays[k];
            EXPECT_TRUE(StoreShown(picker)) << "\"Clear All\" ran";
        }
        // Enter on the focused "Store" stores.
        Button(picker, "store")->setFocus();
        Press(Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ((std::array<int, 7>{0, 1, 0, 0, 0, 1, 0}), mm.DrawDays);
}

TEST_F(DayPicker, TheLayoutAndTabOrder) {
    Run([&](QWidget* picker) {
        EXPECT_EQ("Kadrimo 3 --- Select Draw Day", picker->windowTitle());
        EXPECT_EQ(QSize(kit::Tw(3210), kit::Tw(3540)), picker->size());
        EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
        EXPECT_EQ("Select the draw day(s).", Find<QLabel>(picker, "Label1")->text());
        // The tops are listed because the spacing is uneven: 270 twips from the first to the
        // second, 300 from the third to the fourth. The second box also stands 15 twips further
        // right.
        const int tops[7] = {570, 840, 1140, 1440, 1740, 2040, 2340};
        for (int d = 0; d < 7; ++d) {
            EXPECT_EQ(kDays[d], Day(picker, d)->text());
            EXPECT_EQ(d == 1 ? 210 : 195, kit::LeftTw(Day(picker, d)));
            EXPECT_EQ(tops[d], kit::TopTw(Day(picker, d)));
        }
        EXPECT_EQ("Select All", Button(picker, "selall")->text());
        EXPECT_EQ(2, CaptionLines(Button(picker, "selall"))) << "the caption wraps in the narrow button";
        EXPECT_EQ(1, CaptionLines(Button(picker, "store")));
        EXPECT_EQ("Clear All", Button(picker, "clear")->text());
        EXPECT_EQ("Store", Button(picker, "store")->text());
        EXPECT_EQ(nullptr, picker->findChild<QPushButton*>("cancel"));

        // A day must be ticked before the walk, since Tab skips hidden widgets and "store" would
        // be missing from the order.
        ClickOn(Day(picker, 0));
        Day(picker, 0)->setFocus();
        // Seven boxes and three buttons make a ring of ten, so ten steps end on the starting box
        // and the list holds eleven names.
        const QStringList order = TabWalk(10);
        EXPECT_EQ((QStringList{"check1(0)", "check1(1)", "check1(2)", "check1(3)", "check1(4)", "check1(5)",
                               "check1(6)", "clear", "selall", "store", "check1(0)"}),
                  order);
        ClickOn(Button(picker, "store"));
    });
}

}  // namespace
