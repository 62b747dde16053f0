/*
 * Drives the number picker with real clicks and key presses and checks what it leaves behind in a
 * shared ModMain. NumbersToChoose goes in before the dialog is built; ChosenNumbers and
 * NumbersChosen are read once it has closed. The ModMain outlives each dialog, so a selection
 * stored in one run is what the next run opens with, and several tests build on that. Random picks
 * become repeatable through a RandomSource whose clock is a variable of the test.
 */
#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "generator/RandomSource.h"
#include "generator/frmnumsel.h"
#include "kit/Twips.h"
#include "store/ModMain.h"

using namespace generator_testing;
using generator::frmnumsel;
using generator::RandomSource;

namespace {

// Holds what outlives a single dialog: the ModMain, the clock reading and the random source. Tests
// go through Run, whose act must close the picker, because RunModal reports a dialog left open as
// a failure.
class NumberPicker : public ::testing::Test {
protected:
    NumberPicker() {
        mm.CrLf = QStringLiteral("\r\n");
        mm.NumbersChosen = QStringLiteral("no");
    }
    // Opens the picker for wanted numbers and runs act on it while it is shown; act closes it.
    void Run(int wanted, const std::function<void(QWidget*)>& act) {
        // Set before the picker is built, so that its caption and its rule for showing "store" can
        // go by this count.
        mm.NumbersToChoose = qint16(wanted);
        frmnumsel picker(mm, random);
        RunModal(picker, act);
    }
    static QCheckBox* Box(QWidget* picker, int i) { return Find<QCheckBox>(picker, QStringLiteral("n(%1)").arg(i)); }
    static QPushButton* Button(QWidget* picker, const char* name) { return Find<QPushButton>(picker, name); }
    static QString CountLine(QWidget* picker) { return Find<QLabel>(picker, "Label(1)")->text(); }
    static bool StoreShown(QWidget* picker) { return Button(picker, "store")->isVisible(); }
    // Leaves numbers as the stored selection for a later run. Asking for exactly numbers.size()
    // ticks is what makes "store" visible at the end, and "clear" comes first because the picker
    // opens with the former selection, where a click would untick a number instead of ticking it.
    // The numbers must be distinct for the same reason.
    void StoreSelection(std::vector<int> numbers) {
        Run(int(numbers.size()), [&](QWidget* picker) {
            ClickOn(Button(picker, "clear"));
            for (int i : numbers) ClickOn(Box(picker, i));
            ClickOn(Button(picker, "store"));
        });
    }

    store::ModMain mm;
    std::uint64_t clockReading = 1000;
    // The lambda reads clockReading through this at each call, so a test can change the reading
    // while the picker is open and the next reseed sees the new value.
    RandomSource random{[this] { return clockReading; }};
};

TEST_F(NumberPicker, StoringPutsTheTickedNumbersInAscendingOrder) {
    // A marker in slot 0, which the picker must leave alone: the stored numbers start at index 1.
    mm.ChosenNumbers[0] = 9;
    Run(3, [&](QWidget* picker) {
        EXPECT_EQ("Select 3 numbers.", Find<QLabel>(picker, "Label(0)")->text());
        // Ticked out of order on purpose, so that the ascending result cannot come from the order
        // of the clicks.
        for (int i : {41, 3, 17}) ClickOn(Box(picker, i));
        EXPECT_EQ("Your have 3 numbers selected.", CountLine(picker));
        // A failing ASSERT returns from this lambda alone. The picker is then still open, and
        // RunModal reports that and closes it, so the test does not hang.
        ASSERT_TRUE(StoreShown(picker));
        ClickOn(Button(picker, "store"));
    });
    EXPECT_EQ("yes", mm.NumbersChosen);
    generator::ChosenNumberList expected = Chosen({3, 17, 41});
    expected[0] = 9;  // index 0 is never used
    EXPECT_EQ(expected, mm.ChosenNumbers);
}

TEST_F(NumberPicker, TheCountLineAndStoreFollowEveryTick) {
    Run(2, [&](QWidget* picker) {
        EXPECT_EQ("Your have 0 numbers selected.", CountLine(picker));
        EXPECT_FALSE(StoreShown(picker));
        ClickOn(Box(picker, 49));
        EXPECT_EQ("Your have 1 number selected.", CountLine(picker));
        EXPECT_FALSE(StoreShown(picker));
        ClickOn(Box(picker, 1));
        EXPECT_EQ("Your have 2 numbers selected.", CountLine(picker));
        EXPECT_TRUE(StoreShown(picker));
        ClickOn(Box(picker, 25));
        EXPECT_EQ("Your have 3 numbers selected.", CountLine(picker));
        EXPECT_FALSE(StoreShown(picker)) << "more than wanted may be ticked, but not stored";
        // Unticks 49, which leaves 1 and 25: back at the wanted two, so "store" returns.
        ClickOn(Box(picker, 49));
        EXPECT_TRUE(StoreShown(picker));
        ClickOn(Button(picker, "Selall"));
        EXPECT_EQ("Your have 49 numbers selected.", CountLine(picker));
        EXPECT_FALSE(StoreShown(picker));
        ClickOn(Button(picker, "clear"));
        EXPECT_EQ("Your have 0 numbers selected.", CountLine(picker));
        EXPECT_EQ(std::vector<int>{}, Ticked(picker));
        ClickOn(Button(picker, "nostore"));
    });
}

TEST_F(NumberPicker, ItOpensWithTheLastStoredSelectionWhateverItWasPickedFor) {
    std::vector<int> twenty;
    // Gives the odd numbers 5, 7, 9 up to 43, for i = 1 to 20.
    for (int i = 1; i <= 20; ++i) twenty.push_back(2 * i + 3);
    StoreSelection(twenty);
    Run(2, [&](QWidget* picker) {
        EXPECT_EQ(twenty, Ticked(picker));
        EXPECT_EQ("Your have 20 numbers selected.", CountLine(picker));
        EXPECT_FALSE(StoreShown(picker));
        // Unticks from the third number on, leaving 5 and 7, the two that this run asks for.
        for (size_t k = 2; k < twenty.size(); ++k) ClickOn(Box(picker, twenty[k]));
        EXPECT_TRUE(StoreShown(picker));
        ClickOn(Button(picker, "store"));
    });
    EXPECT_EQ(Chosen({5, 7}), mm.ChosenNumbers);
}

TEST_F(NumberPicker, GoingBackWithoutStoringKeepsTheFormerNumbers) {
    StoreSelection({8, 9});
    Run(2, [&](QWidget* picker) {
        ClickOn(Box(picker, 10));
        // 8 was ticked on opening, so this click unticks it. With 10 added, 9 and 10 are ticked: a
        // different selection that could be stored, which makes it meaningful that the old one
        // survives.
        ClickOn(Box(picker, 8));
        EXPECT_TRUE(StoreShown(picker));
        ClickOn(Button(picker, "nostore"));
    });
    // The earlier store had set this to "yes", so leaving through "nostore" must not let that
    // answer stand.
    EXPECT_EQ("no", mm.NumbersChosen);
    EXPECT_EQ(Chosen({8, 9}), mm.ChosenNumbers);
}

TEST_F(NumberPicker, ClosingItAnotherWayStoresNothing) {
    StoreSelection({8, 9});
    // Reset by hand because the store above left "yes"; the loop then shows that neither Escape
    // nor closing the window turns it back to "yes".
    mm.NumbersChosen = QStringLiteral("no");
    // The second pass can repeat the same clicks because the first stored nothing, so the picker
    // opens with 8 and 9 again.
    for (const bool escape : {true, false}) {
        Run(2, [&](QWidget* picker) {
            ClickOn(Box(picker, 10));
            ClickOn(Box(picker, 8));
            if (escape)
                QTest::keyClick(picker, Qt::Key_Escape);
            else
                picker->close();
        });
        EXPECT_EQ("no", mm.NumbersChosen);
        EXPECT_EQ(Chosen({8, 9}), mm.ChosenNumbers);
    }
}

TEST_F(NumberPicker, RandomSelectionReseedsAndTicksTheWantedCount) {
    // The selection the picker's rule gives after a reseed at this clock reading: the (k + 1)-th box not yet
    // ticked, k the whole part of r x (50 - i).
    auto expected = [](std::uint64_t reading, int wanted) {
        // A separate source with the same reading gives the same draws as the picker's own,
        // without using up any of them.
        RandomSource source([reading] { return reading; });
        source.ReseedFromClock();
        std::vector<int> open;
        for (int i = 1; i <= 49; ++i) open.push_back(i);
        std::vector<int> ticked;
        for (int i = 1; i <= wanted; ++i) {
            // There are 50 - i open boxes at step i, so a draw below 1 gives a valid index. With
            // draws of 0.5 and 0.5, step 1 has 0.5 x 49 = 24.5, k = 24 and takes 25; step 2 has
            // 0.5 x 48 = 24, k = 24 and takes 26, since 25 has left the list.
            const int k = int(source.Next() * (50 - i));
            ticked.push_back(open[size_t(k)]);
            open.erase(open.begin() + k);
        }
        // Ticked reads the boxes from 1 upwards, so the draws have to be sorted before the two can
        // be compared.
        std::sort(ticked.begin(), ticked.end());
        return ticked;
    };
    for (const int wanted : {2, 3, 4, 8, 10, 12, 14, 16, 18, 20}) {
        SCOPED_TRACE(wanted);
        Run(wanted, [&](QWidget* picker) {
            // Starts from 49 ticks, so the result is right only if "random" clears the old ticks
            // before it draws.
            ClickOn(Button(picker, "Selall"));
            clockReading = 1000 + wanted;
            ClickOn(Button(picker, "random"));
            const std::vector<int> first = Ticked(picker);
            EXPECT_EQ(expected(clockReading, wanted), first);
            EXPECT_EQ(QStringLiteral("Your have %1 numbers selected.").arg(wanted), CountLine(picker));
            EXPECT_TRUE(StoreShown(picker));
            // Again: cleared, and a new set from the new reading.
            clockReading = 5000 + wanted;
            ClickOn(Button(picker, "random"));
            EXPECT_EQ(expected(clockReading, wanted), Ticked(picker));
            EXPECT_NE(first, Ticked(picker));
            ClickOn(Button(picker, "store"));
        });
        // clockReading still holds the second reading here, so this is the second set, the one
        // that was stored.
        EXPECT_EQ(Chosen(expected(clockReading, wanted)), mm.ChosenNumbers);
    }
}

// Counts reseeds by counting the calls to the clock. Two ticks are wanted and made, so "store" is
// on show as well and an Enter that reached a button would change the ticks, the count or the
// dialog itself.
TEST_F(NumberPicker, EnterOnATickedBoxPressesNoButton) {
    int reseeds = 0;
    RandomSource counted([&] {
        ++reseeds;
        return clockReading;
    });
    mm.NumbersToChoose = 2;
    frmnumsel picker(mm, counted);
    RunModal(picker, [&](QWidget* p) {
        ClickOn(Box(p, 3));
        ClickOn(Box(p, 17));
        ASSERT_EQ(Box(p, 17), QApplication::focusWidget());
        Press(Qt::Key_Return);
        // The Enter of the number pad is a key code of its own in Qt, apart from Key_Return, so
        // both are tried.
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ((std::vector<int>{3, 17}), Ticked(p)) << "Enter on a box must not run a button";
        EXPECT_EQ(0, reseeds) << "\"Random Selection\" ran";
        EXPECT_EQ("Your have 2 numbers selected.", CountLine(p));
        EXPECT_EQ(Box(p, 17), QApplication::focusWidget());
        // Enter on the focused "Store" stores.
        Button(p, "store")->setFocus();
        Press(Qt::Key_Return);
    });
    EXPECT_EQ("yes", mm.NumbersChosen);
    EXPECT_EQ(Chosen({3, 17}), mm.ChosenNumbers);
}

TEST_F(NumberPicker, TheLayoutAndTabOrder) {
    Run(2, [&](QWidget* picker) {
        EXPECT_EQ("Kadrimo 3 --- Number Selection", picker->windowTitle());
        EXPECT_EQ(QSize(kit::Tw(5580), kit::Tw(4470)), picker->size());
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
        struct Place {
            int number, left, top;
        };
        // Samples of a layout in columns of ten: 1 and 10 are the ends of the first column, 11
        // starts the second, and 49 ends the last, which has nine boxes. Places are in twips. 45
        // stands at 2263 while 25, in the same row, stands at 2265, so tops are listed and not
        // computed.
        for (const Place& c :
             {Place{1, 240, 855}, Place{10, 240, 4035}, Place{11, 885, 855}, Place{25, 1575, 2265},
              Place{40, 2265, 4035}, Place{41, 2880, 855}, Place{45, 2880, 2263}, Place{49, 2880, 3675}}) {
            QCheckBox* box = Box(picker, c.number);
            EXPECT_EQ(QString::number(c.number), box->text());
            EXPECT_EQ(QRect(c.left, c.top, 600, 255),
                      QRect(kit::LeftTw(box), kit::TopTw(box), kit::WidthTw(box), kit::HeightTw(box)))
                << c.number;
        }
        const std::pair<const char*, const char*> buttons[] = {{"clear", "Clear All"},
                                                               {"Selall", "Select All"},
                                                               {"random", "Random Selection"},
                                                               {"nostore", "Go Back Without Storing"},
                                                               {"store", "Store"}};
        for (const auto& [name, caption] : buttons) EXPECT_EQ(caption, Button(picker, name)->text());

        // The tab order: the boxes 1 to 49, then the buttons.
        ClickOn(Box(picker, 1));  // "Store" shows only at two ticks
        ClickOn(Box(picker, 2));
        // The clicks moved the focus to box 2, so it is put back to start the walk at box 1.
        Box(picker, 1)->setFocus();
        // 49 boxes and 5 buttons make 54 stops; 54 presses give 55 names, the last being box 1
        // again, which shows that the order wraps round.
        const QStringList order = TabWalk(54);
        QStringList expected;
        for (int i = 1; i <= 49; ++i) expected << QStringLiteral("n(%1)").arg(i);
        expected << "random"
                 << "clear"
                 << "Selall"
                 << "nostore"
                 << "store"
                 << "n(1)";
        EXPECT_EQ(expected, order);
        ClickOn(Button(picker, "nostore"));
    });
}

}  // namespace
