/*
 * Drives the entry generator through the whole program window: pick a user, a build type, an
 * option or count and, where needed, numbers, then press "GO !" and look at the grid. The
 * fixture's program p holds three users, and Open starts it and brings up the screen. Much of the
 * checking compares Visible(), a fixed-order snapshot of the controls that come and go, after each
 * step. Message boxes and the number picker run inside the click that opens them, so their answers
 * are set up before that click. The later tests cover repeatable random builds, a fresh start on
 * return, and the grid's row highlighting.
 */
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionComboBox>

#include "GeneratorTestSupport.h"
#include "generator/RandomSource.h"
#include "kit/Twips.h"
#include "lottery/BallColours.h"
#include "support/GridGestures.h"

using namespace generator_testing;

namespace {

const QString kNoUser = QStringLiteral("You cannot store entries until you have created a user profile.");
// The position in this array is the row in the build-type list, and the tests use it as the type
// number 0 to 3.
const QString kBuildTypes[4] = {"Random", "Key Numbers", "Wheeled Pairs", "Full Selection"};

class GeneratorScreen : public ::testing::Test {
protected:
    // The users are added as 3, 1, 2, so a list reading Ann, Bob, Cy cannot have come from the
    // order of adding.
    void SetUp() override {
        p.AddUser(3, "Cy", 500);
        p.AddUser(1, "Ann", 500);
        p.AddUser(2, "Bob", 500);
    }
    void Open() {
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenGenerator();
        ASSERT_TRUE(p.Screen()->isVisible());
    }
    // isVisible() is also false when a parent is hidden, so these answers mean something only
    // while the generator screen itself is up.
    bool Shown(QWidget* w) { return w->isVisible(); }
    // The visibility of the controls that come and go, in this order: build-type list, "i", Label(8),
    // Label(9), option list, count box, Label(12), "Choose Numbers", "GO !", grid, "Store Entries".
    std::vector<bool> Visible() {
        // Tests compare this by position, for example index 7 for "Choose Numbers" and 8 for "GO
        // !". A control added or moved here changes every expected vector, including those written
        // as eleven times false.
        return {Shown(p.List(1)),           Shown(p.Button("F26info")),
                Shown(p.Label(8)),          Shown(p.Label(9)),
                Shown(p.List(2)),           Shown(p.CountBox()),
                Shown(p.Label(12)),         Shown(p.Button("F26choose")),
                Shown(p.Button("F26go")),   Shown(p.Grid()),
                Shown(p.Button("F26store"))};
    }
    QStringList Items(QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }
    QWidget* Focus() { return QApplication::focusWidget(); }

    GeneratorProgram p;
};

TEST_F(GeneratorScreen, WithoutAUserTheGeneratorSendsTheUserToUserDetails) {
    // A second program is needed because SetUp has already given p its users.
    GeneratorProgram empty;
    ScriptedMessages messages;
    ASSERT_NO_FATAL_FAILURE(empty.Start());
    // The message comes up during OpenGenerator, so it has to be expected beforehand.
    messages.Expect(kNoUser);
    empty.OpenGenerator();
    EXPECT_FALSE(empty.Screen()->isVisible());
    EXPECT_TRUE(empty.Main().Frame(11)->isVisible());
    // The program's own record of where it is must follow the redirect, along with the frame that
    // is shown.
    EXPECT_EQ(3, empty.Main().Vars().mSection);
    EXPECT_EQ(11, empty.Main().Vars().mScreenToShow);
    // The marker sits 30 twips below the top of the entry it marks, which ties it to the first
    // suboption.
    EXPECT_EQ(kit::TopTw(empty.W<QWidget>("Suboption1")) + 30, kit::TopTw(empty.W<QWidget>("Optionmark")));
    EXPECT_EQ("User Details", empty.W<QLabel>("Suboption1")->text());
}

TEST_F(GeneratorScreen, TheSetUpListsTheUsersInTableOrderAndShowsTheFirstStepOnly) {
    ScriptedMessages messages;
    Open();
    EXPECT_EQ((QStringList{"Ann", "Bob", "Cy"}), Items(p.List(0)));
    EXPECT_EQ(-1, p.List(0)->currentIndex());
    // -1 stands for no user picked, in step with the list's empty selection.
    EXPECT_EQ(-1, p.Main().Vars().mUserId);
    EXPECT_EQ(std::vector<bool>(11, false), Visible());
    EXPECT_EQ((QStringList{"Random", "Key Numbers", "Wheeled Pairs", "Full Selection"}), Items(p.List(1)));
    EXPECT_EQ(-1, p.List(1)->currentIndex());

    // The fixed captions and where the controls stand, in twips of the panel.
    struct Place {
        const char* name;
        const char* caption;
        int left, top;
    };
    // Label(8) and Label(9) are not in this table because their texts change with the build type;
    // the step test checks them.
    for (const Place& c :
         {Place{"labeltitle(24)", "Main Draw Entry Generator", 1455, 90}, Place{"Label(0)", "Step 1:", 360, 660},
          Place{"Label(1)", "Select User", 1245, 660}, Place{"Label(2)", "Step 2:", 360, 1230},
          Place{"Label(3)", "Select Build Type", 1245, 1230}, Place{"Label(4)", "Step 3:", 375, 2070},
          Place{"Label(5)", "Select Options", 1260, 2070}, Place{"Label(6)", "Step 4:", 360, 3015},
          Place{"Label(7)", "Select Numbers", 1245, 3015}, Place{"Label(10)", "Step 5:", 360, 3570},
          Place{"Label(11)", "Start Build Process", 1245, 3570}, Place{"Label(12)", "No numbers needed", 3810, 3060}}) {
        SCOPED_TRACE(c.name);
        auto* label = p.S<QLabel>(c.name);
        EXPECT_EQ(c.caption, label->text());
        EXPECT_EQ(c.left, kit::LeftTw(label));
        EXPECT_EQ(c.top, kit::TopTw(label));
    }
    struct Box {
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    for (const Box& c :
         {Box{"F26combo(0)", "", 3120, 660, 3210, 360}, Box{"F26combo(1)", "", 3120, 1230, 3210, 360},
          Box{"F26combo(2)", "", 3120, 2385, 3210, 360}, Box{"F26info", "i", 6375, 1245, 240, 330},
          Box{"F26text", "", 4343, 2385, 765, 375}, Box{"F26choose", "Choose Numbers", 3810, 2970, 1935, 405},
          Box{"F26go", "GO !", 3937, 3540, 1680, 405}, Box{"F26grid", "", 240, 4110, 6180, 1575},
          Box{"F26store", "Store Entries", 2512, 5745, 1680, 405}}) {
        SCOPED_TRACE(c.name);
        auto* w = p.S<QWidget>(c.name);
        // The option list may be wider, as far as its longest item needs.
        const int width = c.name == std::string("F26combo(2)") ? std::max(c.width, kit::WidthTw(w)) : c.width;
        // Positions and sizes are compared as one rectangle in twips. For the option list the
        // expected width is the larger of 3210 and the actual one: 3600 passes, while 3000 is
        // compared with 3210 and fails. The other controls must match exactly.
        EXPECT_EQ(QRect(c.left, c.top, width, c.height),
                  QRect(kit::LeftTw(w), kit::TopTw(w), kit::WidthTw(w), kit::HeightTw(w)));
        // The cast gives null for anything but a push button, so the empty captions of the lists,
        // the count box and the grid are not compared.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(c.caption, b->text());
        }
    }
    // The controls without a caption of their own are named after the caption beside them.
    EXPECT_EQ("Select User", p.List(0)->accessibleName());
    EXPECT_EQ("Select Build Type", p.List(1)->accessibleName());
    EXPECT_EQ("Select Options", p.List(2)->accessibleName());
    EXPECT_EQ("How many entries?", p.CountBox()->accessibleName());
    EXPECT_FALSE(p.Grid()->accessibleName().isEmpty());
}

TEST_F(GeneratorScreen, TheStepsShowAsTheUserGoesOn) {
    ScriptedMessages messages;
    Open();
    PickFromList(p.List(0), "Bob");
    // Bob was added with the number 2 but stands in row 1, so the value shows that mUserId holds
    // the list row and not the user's number.
    EXPECT_EQ(1, p.Main().Vars().mUserId) << "the index of the pick";
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false, false, false, false, false, false, false}),
              Visible());
    EXPECT_EQ(p.List(1), Focus());

    PickFromList(p.List(1), "Key Numbers");
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false}), Visible());
    EXPECT_EQ("12 to 23 entries", p.Label(8)->text());
    EXPECT_EQ("How many key numbers?", p.Label(9)->text());
    EXPECT_EQ((QStringList{"2 Key Numbers (12 entries)", "3 Key Numbers (16 entries)", "4 Key Numbers (23 entries)"}),
              Items(p.List(2)));
    // The option list opens without a selection, so the user has to make a pick before the next
    // step appears.
    EXPECT_EQ(-1, p.List(2)->currentIndex());
    EXPECT_EQ(p.List(2), Focus());

    PickFromList(p.List(2), "3 Key Numbers (16 entries)");
    // An option brings up "Choose Numbers" but not "GO !", which waits until the picker has stored
    // numbers.
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, false, false, true, false, false, false}), Visible());
    EXPECT_EQ("no", p.Mm().NumbersChosen);

    PickFromList(p.List(1), "Wheeled Pairs");
    // A new build type takes "Choose Numbers" away again, since the option it belonged to is no
    // longer selected.
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false}), Visible());
    EXPECT_EQ("4 to 120 entries", p.Label(8)->text());
    EXPECT_EQ("Which wheel option?", p.Label(9)->text());
    EXPECT_EQ((QStringList{"8 Number Wheel (4 entries)", "10 Number Wheel (10 entries)", "12 Number Wheel (20 entries)",
                           "14 Number Wheel (35 entries)", "16 Number Wheel (56 entries)",
                           "18 Number Wheel (84 entries)", "20 Number Wheel (120 entries)"}),
              Items(p.List(2)));
    EXPECT_EQ(-1, p.List(2)->currentIndex());

    PickFromList(p.List(1), "Full Selection");
    // This type has neither options nor numbers to choose, so "No numbers needed" and "GO !"
    // appear at once and the option list goes.
    EXPECT_EQ((std::vector<bool>{true, true, true, true, false, false, true, false, true, false, false}), Visible());
    EXPECT_EQ("9 entries", p.Label(8)->text());
    EXPECT_EQ("No options available", p.Label(9)->text());
    EXPECT_EQ(p.Button("F26go"), Focus());

    // Random after Full Selection: "No numbers needed" goes with "GO !" until a count is confirmed.
    PickFromList(p.List(1), "Random");
    EXPECT_EQ((std::vector<bool>{true, true, true, true, false, true, false, false, false, false, false}), Visible());
    EXPECT_EQ("1 to 200 entries", p.Label(8)->text());
    EXPECT_EQ("How many entries?", p.Label(9)->text());
    EXPECT_EQ("", p.CountBox()->text());
    EXPECT_EQ(p.CountBox(), Focus());

    // Another user starts again from the build type.
    PickFromList(p.List(0), "Cy");
    // Changing from Bob to Cy clears the build type and everything after it. Picking the same user
    // again behaves differently and has its own test.
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false, false, false, false, false, false, false}),
              Visible());
    EXPECT_EQ(-1, p.List(1)->currentIndex());
}

// Every option shows whole beside the list's arrow when picked: the list is wide enough for its longest item in
// the font in use, it keeps its Left, and it stays inside the screen.
TEST_F(GeneratorScreen, EveryOptionShowsWholeBesideTheArrow) {
    ScriptedMessages messages;
    Open();
    PickFromList(p.List(0), "Ann");
    QComboBox* options = p.List(2);
    // Counts the options measured. Three for key numbers and seven for wheels must give 10, so an
    // empty list cannot let the loops pass without checking anything.
    int shown = 0;
    for (const QString& type : {QStringLiteral("Key Numbers"), QStringLiteral("Wheeled Pairs")}) {
        PickFromList(p.List(1), type);
        for (const QString& option : Items(options)) {
            SCOPED_TRACE(option.toStdString());
            PickFromList(options, option);
            ASSERT_EQ(option, options->currentText());
            // initFrom copies the widget's rectangle, font and state into the style option, from
            // which the style can work out the part of the list left for text once the arrow has
            // taken its share.
            QStyleOptionComboBox style;
            style.initFrom(options);
            const QRect field =
                options->style()->subControlRect(QStyle::CC_ComboBox, &style, QStyle::SC_ComboBoxEditField, options);
            // The text is drawn a pixel inside each side of the field.
            EXPECT_LE(options->fontMetrics().horizontalAdvance(option), field.width() - 2);
            ++shown;
        }
    }
    EXPECT_EQ(10, shown);
    EXPECT_EQ(3120, kit::LeftTw(options));
    // QRect::right() is the last column inside the rectangle, left + width - 1, hence the - 1 on
    // the screen's width as well.
    EXPECT_LE(options->geometry().right(), p.Screen()->width() - 1);
    EXPECT_LE(kit::WidthTw(p.List(0)), kit::WidthTw(options));
}

TEST_F(GeneratorScreen, TheCountIsCheckedOnEnterAndWhenTheFocusLeavesTheBox) {
    ScriptedMessages messages;
    Open();
    p.PickUserAndType("Ann", "Random");
    struct Case {
        const char* text;
        bool accepted;
    };
    // The accepted texts start with a number from 1 to 200, and what follows it does not matter:
    // "12abc" passes as 12. The fraction counts for the limit, so "200.5" is refused although its
    // whole part is 200, while "2.5" is accepted.
    const Case cases[] = {{"0", false}, {"201", false}, {"200.5", false}, {"", false},   {"abc", false}, {"-3", false},
                          {"1", true},  {"200", true},  {"12abc", true},  {"2.5", true}, {" 7", true}};
    // The whole table runs twice because Enter and losing the focus, here by Tab, must judge a
    // text alike.
    for (const bool byEnter : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << (byEnter ? "Enter" : "focus loss"));
            // Picking the type again also wipes what the previous case left, so each case stands
            // alone.
            PickFromList(p.List(1), "Random");  // an empty box with the focus
            ASSERT_EQ(p.CountBox(), Focus());
            Type(c.text);
            Press(byEnter ? Qt::Key_Return : Qt::Key_Tab);
            EXPECT_EQ(c.accepted, p.Button("F26go")->isVisible());
            EXPECT_EQ(c.accepted, p.Label(12)->isVisible());
            EXPECT_FALSE(p.Button("F26choose")->isVisible());
            // A refused text is erased, while an accepted one stays as typed: "12abc" is not
            // rewritten to 12.
            EXPECT_EQ(c.accepted ? QString(c.text) : QString(), p.CountBox()->text());
            if (c.accepted) {
                EXPECT_EQ(p.Button("F26go"), Focus());
            }
            // This is checked for Enter only, as Tab moves the focus by its nature.
            if (!c.accepted && byEnter) {
                EXPECT_EQ(p.CountBox(), Focus()) << "the focus is not moved";
            }
        }
    }
}

TEST_F(GeneratorScreen, RandomBuildsTheWholePartOfTheCount) {
    ScriptedMessages messages;
    Open();
    p.PickUserAndType("Ann", "Random");
    // Each text is paired with the number of entries it must produce. The fraction is dropped, not
    // rounded, so "2.5" gives 2.
    for (const auto& [text, rows] :
         {std::pair{"2.5", 2}, std::pair{"12abc", 12}, std::pair{"1", 1}, std::pair{"200", 200}}) {
        SCOPED_TRACE(text);
        PickFromList(p.List(1), "Random");
        p.ConfirmCount(text);
        p.Go(messages, kRandomLines);
        // The extra row is the header, so a count of 200 gives 201 grid rows.
        EXPECT_EQ(rows + 1, p.Grid()->Rows());
        for (const generator::Entry& e : GridRows(p.Grid()))
            for (int j = 0; j < 6; ++j) {
                EXPECT_GE(e[size_t(j)], 1);
                EXPECT_LE(e[size_t(j)], 49);
                // Each number must be larger than the one before it, which proves both the
                // ascending order and that no number occurs twice in an entry.
                if (j > 0) {
                    EXPECT_LT(e[size_t(j - 1)], e[size_t(j)]);
                }
            }
    }
}

TEST_F(GeneratorScreen, EnterConfirmsTheCountThenPressesGo) {
    ScriptedMessages messages;
    Open();
    p.PickUserAndType("Ann", "Random");
    Type("4");
    // The first Return confirms the count and moves the focus to "GO !". It must not build as
    // well, which is why the description is expected only after it.
    Press(Qt::Key_Return);
    ASSERT_EQ(p.Button("F26go"), Focus());
    messages.Expect(kRandomLines);
    Press(Qt::Key_Return);
    // Four entries and the header row.
    EXPECT_EQ(5, p.Grid()->Rows());
    EXPECT_TRUE(p.Button("F26store")->isVisible());
}

TEST_F(GeneratorScreen, TheCountIsCheckedBeforeAClickOnGoCanBuild) {
    ScriptedMessages messages;
    Open();
    p.PickUserAndType("Ann", "Random");
    // A valid count comes first, because "GO !" has to be visible before it can be clicked with a
    // bad one.
    p.ConfirmCount("5");
    // The count is changed to one out of range and "GO !" clicked: the box loses the focus first.
    ReplaceText(p.CountBox(), "300");
    ClickOn(p.Button("F26go"));
    // Leaving the box refuses 300 and hides the button before the click can act. No description is
    // expected here, since nothing is built.
    EXPECT_FALSE(p.Grid()->isVisible());
    EXPECT_FALSE(p.Button("F26go")->isVisible());
    EXPECT_EQ("", p.CountBox()->text());
}

TEST_F(GeneratorScreen, EachBuildFillsTheGridThenShowsItsDescriptionThenStoreEntries) {
    Open();
    struct Case {
        int type;
        const QString* lines;
        int rows;
    };
    // The row counts come from the choices made below: 3 is the count typed, 16 and 10 are the
    // numbers in the option texts, and 9 is fixed for a full selection.
    for (const Case& c : {Case{0, &kRandomLines, 3}, Case{1, &kKeyNumberLines, 16}, Case{2, &kWheelLines, 10},
                          Case{3, &kFullSelectionLines, 9}}) {
        const QString type = kBuildTypes[c.type];
        SCOPED_TRACE(type.toStdString());
        PickFromList(p.List(0), "Ann");
        PickFromList(p.List(1), type);
        // Each type needs its own preparation before "GO !" appears, and a full selection needs
        // none. The quantity of numbers chosen must match the option: three for "3 Key Numbers",
        // ten for the 10 number wheel.
        if (c.type == 0) p.ConfirmCount("3");
        if (c.type == 1) {
            PickFromList(p.List(2), "3 Key Numbers (16 entries)");
            p.ChooseNumbers({5, 10, 15});
        }
        if (c.type == 2) {
            PickFromList(p.List(2), "10 Number Wheel (10 entries)");
            p.ChooseNumbers({1, 5, 9, 13, 17, 21, 25, 29, 33, 37});
        }
        std::vector<kit::MessageRequest> shown;
        bool gridShownStoreHidden = false;
        // This test answers the message itself because it has to look at the screen while the
        // message is up. At that moment the grid must be visible and "Store Entries" still hidden,
        // an order that could not be seen once the click has returned.
        kit::SetMessageAnswerer([&](const kit::MessageRequest& r) {
            shown.push_back(r);
            gridShownStoreHidden = p.Grid()->isVisible() && !p.Button("F26store")->isVisible();
            return kit::MsgAnswer::Ok;
        });
        ClickOn(p.Button("F26go"));
        // The answerer refers to locals of this loop round, so it is removed before they go out of
        // scope.
        kit::SetMessageAnswerer({});
        // Fatal on purpose, since the lines below read shown[0].
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(*c.lines, shown[0].text);
        EXPECT_EQ(type, shown[0].title);
        EXPECT_EQ(kit::MsgIcon::Information, shown[0].icon);
        EXPECT_EQ(kit::MsgButtons::Ok, shown[0].buttons);
        EXPECT_TRUE(gridShownStoreHidden);
        EXPECT_TRUE(p.Button("F26store")->isVisible());

        kit::Grid* grid = p.Grid();
        ASSERT_EQ(c.rows + 1, grid->Rows());
        // Column 0 is hidden, so the entry number and the six balls occupy columns 1 to 7 and
        // header[col - 1] matches column col.
        EXPECT_EQ(8, grid->Cols());
        const QStringList header{"Entry", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6"};
        for (int col = 1; col <= 7; ++col) EXPECT_EQ(header[col - 1], grid->CellText(0, col));
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_EQ(0, grid->rowAt(0)) << "the grid shows its first rows";
        // The seven visible columns share the grid's 6180 twips less the scroll bar. With a scroll
        // bar of 240 that is 5940 / 7 = 848.57, rounded to 849. Writing 6180.0 keeps the division
        // from being cut to a whole number before rounding.
        const int width = int(std::lround((6180.0 - p.Main().Vars().mScrollBarWidth) / 7));
        for (int col = 1; col <= 7; ++col) {
            EXPECT_FALSE(grid->isColumnHidden(col));
            EXPECT_EQ(kit::Tw(width), grid->columnWidth(col));
        }
        for (int r = 1; r <= c.rows; ++r) {
            EXPECT_EQ(QString::number(r), grid->CellText(r, 1));
            EXPECT_EQ(lottery::EntryNumberCellColour, grid->CellBackColour(r, 1));
            for (int col = 1; col <= 7; ++col)
                EXPECT_EQ(Qt::AlignHCenter | Qt::AlignVCenter, grid->CellAlignment(r, col));
        }

        // Any pick in a list hides the grid and "Store Entries" again.
        PickFromList(p.List(0), "Ann");
        EXPECT_FALSE(grid->isVisible());
        EXPECT_FALSE(p.Button("F26store")->isVisible());
        EXPECT_FALSE(p.Button("F26go")->isVisible());
    }
}

TEST_F(GeneratorScreen, TheInfoButtonShowsTheDescriptionOfTheBuildType) {
    ScriptedMessages messages;
    Open();
    PickFromList(p.List(0), "Ann");
    // Runs parallel to kBuildTypes, so index t picks both the type and its description.
    const QString* lines[4] = {&kRandomLines, &kKeyNumberLines, &kWheelLines, &kFullSelectionLines};
    for (int t = 0; t < 4; ++t) {
        PickFromList(p.List(1), kBuildTypes[t]);
        // No option or count has been given at this point: the description is available as soon as
        // a type is picked.
        messages.Expect(*lines[t]);
        ClickOn(p.Button("F26info"));
        ASSERT_FALSE(messages.Shown().empty());
        EXPECT_EQ(kBuildTypes[t], messages.Shown().back().title);
        EXPECT_EQ(kit::MsgIcon::Information, messages.Shown().back().icon);
    }
    // Message 1 is the key number description. Its pound sign must arrive as the single character
    // U+00A3, which a wrong text encoding would break.
    EXPECT_TRUE(messages.Shown()[1].text.contains(QChar(0x00A3)));
}

TEST_F(GeneratorScreen, PickingTheSameUserAgainHidesTheBuildButKeepsTheSteps) {
    ScriptedMessages messages;
    Open();
    p.PickUserAndType("Bob", "Random");
    p.ConfirmCount("5");
    p.Go(messages, kRandomLines);
    PickFromList(p.List(0), "Bob");
    // "No numbers needed" stays because the count is still confirmed, but "GO !" goes along with
    // the grid and "Store Entries".
    EXPECT_EQ((std::vector<bool>{true, true, true, true, false, true, true, false, false, false, false}), Visible());
    EXPECT_EQ("Random", p.List(1)->currentText());
    EXPECT_EQ("5", p.CountBox()->text());

    // With options: the option stays, "Choose Numbers" goes until it is picked again.
    PickFromList(p.List(1), "Key Numbers");
    PickFromList(p.List(2), "2 Key Numbers (12 entries)");
    p.ChooseNumbers({4, 44});
    p.Go(messages, kKeyNumberLines);
    PickFromList(p.List(0), "Bob");
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false}), Visible());
    EXPECT_EQ("2 Key Numbers (12 entries)", p.List(2)->currentText());
}

TEST_F(GeneratorScreen, ChangingTheOptionAsksForTheNumbersAgain) {
    ScriptedMessages messages;
    Open();
    p.PickUserAndType("Ann", "Key Numbers");
    PickFromList(p.List(2), "2 Key Numbers (12 entries)");
    p.ChooseNumbers({4, 44});
    EXPECT_EQ("yes", p.Mm().NumbersChosen);
    // The option's own number is passed on to the picker: 2 here, and 4 after the change further
    // down.
    EXPECT_EQ(2, p.Mm().NumbersToChoose);
    EXPECT_TRUE(p.Button("F26go")->isVisible());
    PickFromList(p.List(2), "4 Key Numbers (23 entries)");
    EXPECT_FALSE(p.Button("F26go")->isVisible());
    EXPECT_TRUE(p.Button("F26choose")->isVisible());
    EXPECT_EQ("no", p.Mm().NumbersChosen);
    // The picker asks for four and opens with the two stored before.
    std::vector<int> ticked;
    QString prompt;
    // The handler is registered before the click because the picker's modal loop runs inside it.
    // Its findings go into locals and are compared once the picker has closed.
    OnNextModal([&](QWidget* picker) {
        ticked = Ticked(picker);
        prompt = Find<QLabel>(picker, "Label(0)")->text();
        ClickOn(Find<QPushButton>(picker, "nostore"));
    });
    ClickOn(p.Button("F26choose"));
    // A new option withdraws the confirmation in NumbersChosen but not the numbers themselves, so
    // the picker can offer them again.
    EXPECT_EQ((std::vector<int>{4, 44}), ticked);
    EXPECT_EQ("Select 4 numbers.", prompt);
    EXPECT_EQ(4, p.Mm().NumbersToChoose);
}

TEST_F(GeneratorScreen, ChooseNumbersAfterABuildHidesItUntilThePickerStores) {
    ScriptedMessages messages;
    Open();
    p.BuildWheel(messages, "Ann", "8 Number Wheel (4 entries)", {1, 2, 3, 4, 5, 6, 7, 8});
    // A copy taken before the picker opens, to compare with after it is left without storing.
    const auto chosen = p.Mm().ChosenNumbers;
    std::vector<bool> whileOpen;
    OnNextModal([&](QWidget* picker) {
        whileOpen = {p.Grid()->isVisible(), p.Button("F26store")->isVisible(), p.Button("F26go")->isVisible()};
        // Changes the picker before leaving it, so the later comparison proves that "nostore"
        // discards changes and not merely that none were made.
        ClickOn(Find<QCheckBox>(picker, "n(9)"));
        ClickOn(Find<QPushButton>(picker, "nostore"));
    });
    ClickOn(p.Button("F26choose"));
    Settle(&p.Main());
    EXPECT_EQ((std::vector<bool>{false, false, false}), whileOpen);
    EXPECT_FALSE(p.Button("F26go")->isVisible()) << "going back without storing leaves GO ! hidden";
    EXPECT_EQ("no", p.Mm().NumbersChosen);
    EXPECT_EQ(chosen, p.Mm().ChosenNumbers);

    p.ChooseNumbers({11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_TRUE(p.Button("F26go")->isVisible());
    p.Go(messages, kWheelLines);
    // With 11 to 18 chosen, each of the four entries leaves out one pair, working inwards from
    // both ends: 11 and 18, 12 and 17, 13 and 16, then 14 and 15. A wheel is fixed by the numbers
    // chosen, so the exact table can be written down.
    EXPECT_EQ(
        (generator::EntryTable{
            {12, 13, 14, 15, 16, 17}, {11, 13, 14, 15, 16, 18}, {11, 12, 14, 15, 17, 18}, {11, 12, 13, 16, 17, 18}}),
        GridRows(p.Grid()));
}

TEST_F(GeneratorScreen, TheFirstKeyNumberBuildIsTheSameInEveryRun) {
    // Runs two identical builds in the given program and returns both tables, so that one helper
    // serves the comparison inside a run and the one between runs.
    auto firstBuild = [](GeneratorProgram& run) {
        ScriptedMessages messages;
        run.AddUser(1, "Ann", 500);
        // The EXPECT form is used because the ASSERT form returns without a value, which does not
        // compile in a lambda that returns a pair.
        EXPECT_NO_FATAL_FAILURE(run.Start());
        run.OpenGenerator();
        run.PickUserAndType("Ann", "Key Numbers");
        PickFromList(run.List(2), "2 Key Numbers (12 entries)");
        run.ChooseNumbers({7, 30});
        run.Go(messages, kKeyNumberLines);
        // The rows are copied out before the second build replaces them in the grid.
        const generator::EntryTable first = GridRows(run.Grid());
        run.Go(messages, kKeyNumberLines);
        return std::pair{first, GridRows(run.Grid())};
    };
    generator::EntryTable first, second;
    {
        // Each run has its own block, so the first program is destroyed before the second one
        // starts.
        GeneratorProgram run;
        const auto builds = firstBuild(run);
        first = builds.first;
        EXPECT_NE(builds.first, builds.second) << "the source carries over from build to build";
    }
    {
        GeneratorProgram run;
        second = firstBuild(run).first;
    }
    EXPECT_EQ(first, second);
    // A new source given the same numbers must reproduce the program's first build. This also
    // shows that nothing between the start and "GO !" draws from the program's source. The 0 is
    // the row of "2 Key Numbers" in the option list.
    generator::RandomSource fresh;
    EXPECT_EQ(generator::BuildKeyNumberEntries(0, Chosen({7, 30}), fresh), first);
}

TEST_F(GeneratorScreen, LeavingTheScreenAndComingBackStartsAfresh) {
    ScriptedMessages messages;
    Open();
    // A finished build leaves a user, an option, numbers and a filled grid behind, so there is
    // plenty that could wrongly survive the return.
    p.BuildWheel(messages, "Cy", "8 Number Wheel (4 entries)", {1, 2, 3, 4, 5, 6, 7, 8});
    ClickOn(p.W<QPushButton>("Button2"));
    p.OpenGenerator();
    EXPECT_TRUE(p.Screen()->isVisible());
    EXPECT_EQ(std::vector<bool>(11, false), Visible());
    EXPECT_EQ(-1, p.List(0)->currentIndex());
    EXPECT_EQ(-1, p.Main().Vars().mUserId);
}

// The generator's grid, as every grid of the program, shows one block of rows: the block from Row to RowSel,
// after the build's fill and after every gesture; none of them changes what "Store Entries" stores.
TEST_F(GeneratorScreen, TheGridShowsOneBlockAfterTheBuildAndAfterEveryGesture) {
    Open();
    ScriptedMessages messages;
    p.PickUserAndType("Ann", "Full Selection");
    p.Go(messages, kFullSelectionLines);
    kit::Grid* grid = p.Grid();
    ASSERT_EQ(10, grid->Rows());
    // Taken before the gestures, to show at the end that none of them altered the entries.
    const generator::EntryTable built = GridRows(grid);
    EXPECT_EQ(BlockOf(grid), HighlightedRows(grid));
    // The gestures run one after another on the same grid without a reset, so each starts from the
    // selection the previous one left. Reordering them can change the rows to expect.
    for (const GridGesture& g : GridGestures()) {
        SCOPED_TRACE(g.name);
        g.act(grid);
        EXPECT_EQ(g.row, grid->Row());
        EXPECT_EQ(g.rowSel, grid->RowSel());
        EXPECT_EQ(BlockOf(grid), HighlightedRows(grid));
    }
    EXPECT_EQ(built, GridRows(grid));
    // Confirms that the expected description did come up, so the grid examined here was filled by
    // a real build.
    EXPECT_TRUE(messages.AllShown());
}

}  // namespace
