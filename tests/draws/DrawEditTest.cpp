/*
 * Drives the main and Thunderball draw editors through simulated clicks and typing, then compares
 * the widgets, the message boxes and the rows in the database file with what is expected. The
 * Editor fixture starts a program over a prepared database, opens the draw list, and reaches
 * either editor through the same calls, so many tests run one body for both. A test usually opens
 * a grid row, types into the number boxes, scripts or records the message answers, and presses a
 * button. The answers have to be in place before the click that raises the message. Most tests
 * read the table's rows before and after, which shows whether a save wrote anything.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/frmmain.h"
#include "draws/DrawRecordsDriver.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "store/ModMain.h"
#include "store/Rows.h"
#include "store/Walks.h"

using namespace testing_support;
using namespace draws_testing;

namespace {

using kit::MsgAnswer;

// Colours are compared as "#rrggbb" text, so a failed expectation prints readable values.
// QColor::name() leaves out alpha, so two colours that differ in opacity alone compare as equal.
std::string Name(const QColor& c) { return c.name().toStdString(); }

// These texts are matched against what the program shows, so a change of wording there, down to a
// full stop or the "\r\n", has to be made here too.
const QString kReplace = QStringLiteral("Are you sure you want to replace the old data with this new data?");
const QString kNotStored = QStringLiteral("New data has NOT been stored");
const QString kLeave = QStringLiteral("All changes will be lost, are you sure you want to continue?");
// Both editors give this one text for a repeated number, an empty box and a stored value out of
// range, so a test tells these causes apart by its input and not by the message.
const QString kCheckFailed =
    QStringLiteral("Error detected in the data that you entered.\r\nPlease re-check and press 'Save Changes' again.");
const QString kMainStored = QStringLiteral("The edited main draw data has been stored.");
const QString kThunderballStored = QStringLiteral("The edited thunderball draw data has been stored.");
const QString kMainRange = QStringLiteral("Ball values must be between 1 and 49");

// Listed newest first: main keys 2, 1, 3; Thunderball keys 2, 1.
std::vector<StoredDraw> MainDraws() {
    // Keys are deliberately out of step with the dates: grid row 1 is key 2 and row 2 is key 1, so
    // code that mixed up row and key would pick the wrong draw. Draw 2 has leading zeros and
    // covers all the colour bands, which the opening test relies on. Draw 3 has no machine or set.
    return {{1, {2015, 10, 7}, {"1", "2", "3", "4", "5", "6", "7", "ARTHUR", "1"}},
            {2, {2015, 10, 10}, {"04", "15", "23", "31", "42", "49", "09", "MERLIN", "6"}},
            {3, {2015, 10, 3}, {"10", "11", "12", "13", "14", "15", "16", "", ""}}};
}
std::vector<StoredDraw> ThunderballDraws() {
    // Again grid row 1 is key 2 and row 2 is key 1. The "07" and "014" of key 2 have to appear as
    // 7 and 14 in the editor.
    return {{1, {2015, 10, 2}, {"1", "2", "3", "4", "5", "6"}},
            {2, {2015, 10, 9}, {"07", "12", "20", "33", "34", "014"}}};
}

// One of the two editors over the draw list of a running program.
struct Editor {
    // The default data fills both tables, so either editor can be opened. A test that passes its
    // own SQL gets just those rows, and with a single draw that draw is grid row 1.
    Editor(bool main,
           const QString& prepare = InsertMainDraws(MainDraws()) + InsertThunderballDraws(ThunderballDraws()))
        : main(main), screen(main ? 16 : 17), balls(main ? 6 : 5), d(prepare) {
        d.OpenList();
    }
    // Builds a widget's object name in steps. For Box(3) of the main editor, "F%1%2" takes 16 and
    // "number(%1)" to give "F16number(%1)", and the caller's arg(3) then makes "F16number(3)". The
    // role's own %1 survives because it is inserted by the last arg call made here.
    QString Named(const char* role) const { return QStringLiteral("F%1%2").arg(screen).arg(QLatin1String(role)); }
    kit::NumberBox* Box(int i) const { return d.Get<kit::NumberBox>(screen, Named("number(%1)").arg(i)); }
    kit::Shape* Disc(int i) const { return d.Get<kit::Shape>(screen, Named("ball(%1)").arg(i)); }
    QPushButton* Button(const char* role) const { return d.Get<QPushButton>(screen, Named(role)); }
    // Looks on screen 16 whatever the editor, since the machine and ball set lists belong to the
    // main one. Tests therefore call it only when main is true. The overload without an argument
    // is unrelated: it names the database's list table.
    QComboBox* List(const char* name) const { return d.Get<QComboBox>(16, name); }
    kit::Grid* Grid() const { return main ? d.MainGrid() : d.ThunderballGrid(); }
    QPushButton* EditButton() const {
        return d.Get<QPushButton>(10, main ? "F10maineditbutton" : "F10thundereditbutton");
    }
    QString Table() const { return main ? "ukmain" : "ukthunder"; }
    QString List() const { return main ? "ukmainlist" : "ukthunderlist"; }
    bool Shown() const { return d.Panel(screen)->isVisible(); }

    // Grid rows count from 1 here, as row 0 is the heading. The edit button works on the selected
    // row, so the click on the row has to come first. A failed ASSERT_TRUE leaves this method but
    // not the calling test, which then runs on with a closed editor.
    void Open(int row) {
        ClickGridRow(Grid(), row);
        ClickOn(EditButton());
        ASSERT_TRUE(Shown());
    }
    // Box 0 holds the bonus or the thunderball and is put last, matching the column order of the
    // stored rows. BoxColours, DiscColours and TextColours use the same order, so position k means
    // the same box in all four lists.
    QStringList Texts() const {
        QStringList texts;
        for (int i = 1; i <= balls; ++i) texts << Box(i)->text();
        texts << Box(0)->text();
        return texts;
    }
    // Each box in turn (balls, then box 0) replaced with its text; then the focus goes to the first box again,
    // so that the last one is checked too.
    void TypeAll(const QStringList& texts) {
        // With six balls, k = 0 to 5 goes to boxes 1 to 6 and k = 6 to box 0. Moving on to the
        // next box makes the former one lose the focus and be checked, so a text out of range
        // would raise a message halfway through. Lists passed here hold numbers in range or empty
        // texts.
        for (int k = 0; k < texts.size(); ++k) ReplaceText(Box(k < balls ? k + 1 : 0), texts[k]);
        ClickOn(Box(1));
    }
    std::vector<std::string> BoxColours() const {
        std::vector<std::string> c;
        for (int i = 1; i <= balls; ++i) c.push_back(Name(BackColour(Box(i))));
        c.push_back(Name(BackColour(Box(0))));
        return c;
    }
    std::vector<std::string> DiscColours() const {
        std::vector<std::string> c;
        for (int i = 1; i <= balls; ++i) c.push_back(Name(Disc(i)->Fill()));
        c.push_back(Name(Disc(0)->Fill()));
        return c;
    }
    std::vector<std::string> TextColours() const {
        std::vector<std::string> c;
        for (int i = 1; i <= balls; ++i) c.push_back(Name(TextColour(Box(i))));
        c.push_back(Name(TextColour(Box(0))));
        return c;
    }
    std::string FocusName() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }

    bool main;
    int screen;
    // Counts the balls without box 0, so the main editor has 7 boxes and Thunderball has 6.
    int balls;
    DrawRecords d;
};

std::vector<std::string> Repeat(const QColor& c, int n) { return std::vector<std::string>(size_t(n), Name(c)); }

// Five navy balls and the red thunderball in the order of BoxColours. The Thunderball editor keeps
// this look whatever is typed, so the tests compare with it after opening, typing and saving
// alike.
const std::vector<std::string> kThunderballLook{Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Navy), Name(Red)};

// Row 1 is key 2, stored as 04 15 23 31 42 49 and bonus 09. The colour follows the tens: 4 and 9
// are white, 15 light blue, 23 pink, 31 light green, 42 and 49 light yellow. Box and disc have to
// agree.
TEST(DrawEditTest, TheMainEditorOpensOnTheSelectedDrawWithoutLeadingZerosInItsBandColours) {
    Editor e(true);
    ScriptedMessages none;
    e.Open(1);
    EXPECT_EQ("Saturday, 10 October 2015", e.d.Get<QLabel>(16, "F16date")->text().toStdString());
    EXPECT_EQ((QStringList{"4", "15", "23", "31", "42", "49", "9"}), e.Texts());
    const std::vector<std::string> bands{Name(White),       Name(LightBlue),   Name(Pink), Name(LightGreen),
                                         Name(LightYellow), Name(LightYellow), Name(White)};
    EXPECT_EQ(bands, e.BoxColours());
    EXPECT_EQ(bands, e.DiscColours());
    EXPECT_EQ(Repeat(Black, 7), e.TextColours());
    EXPECT_EQ("MERLIN", e.List("F16machine")->currentText().toStdString());
    EXPECT_EQ("6", e.List("F16ballset")->currentText().toStdString());
    for (const auto& [name, items] : {std::pair{"F16machine", QStringList{"ARTHUR", "GUINEVERE", "LANCELOT", "MERLIN"}},
                                      std::pair{"F16ballset", QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}}}) {
        QStringList offered;
        for (int k = 0; k < e.List(name)->count(); ++k) offered << e.List(name)->itemText(k);
        EXPECT_EQ(items, offered) << name;
        EXPECT_FALSE(e.List(name)->isEditable()) << name;
    }
    // The cast also gives null when no widget at all has the focus, so this holds in both cases. A
    // focused number box would have its text selected and could be overtyped by accident.
    EXPECT_FALSE(qobject_cast<kit::NumberBox*>(QApplication::focusWidget())) << "no box has the focus";
    EXPECT_TRUE(e.d.Panel(10)->isVisible());
    // Qt paints later children of a parent over earlier ones, so a higher index means that the
    // editor lies on top of the list, which stays visible underneath.
    EXPECT_GT(e.d.Window()->children().indexOf(e.d.Panel(16)), e.d.Window()->children().indexOf(e.d.Panel(10)));
    // The list's record set has to stand on the opened draw, key 2 in row 1. Other tests read the
    // key of the open draw from this same place.
    EXPECT_EQ(2, store::KeyValue(e.d.Mm().UkMainListRs->Fields(0)));
    EXPECT_EQ("Ball 1", e.Box(1)->accessibleName().toStdString());
    EXPECT_EQ("Bonus", e.Box(0)->accessibleName().toStdString());
    EXPECT_EQ("Machine", e.List("F16machine")->accessibleName().toStdString());
    EXPECT_EQ("Set of Balls", e.List("F16ballset")->accessibleName().toStdString());
}

// Row 1 is key 2, stored as 07 12 20 33 34 and 014. Numbers lose their zeros as in the main
// editor, but the boxes stay navy and red with white text instead of taking a band colour.
TEST(DrawEditTest, TheThunderballEditorOpensWithPlainNumbersAndChangesNoColour) {
    Editor e(false);
    ScriptedMessages none;
    e.Open(1);
    EXPECT_EQ("Friday, 9 October 2015", e.d.Get<QLabel>(17, "F17date")->text().toStdString());
    EXPECT_EQ((QStringList{"7", "12", "20", "33", "34", "14"}), e.Texts());
    EXPECT_EQ(kThunderballLook, e.BoxColours());
    EXPECT_EQ(kThunderballLook, e.DiscColours());
    EXPECT_EQ(Repeat(White, 6), e.TextColours());
    EXPECT_EQ("Thunderball", e.Box(0)->accessibleName().toStdString());
}

// The null QStrings stand for nulls in the second ball, the machine and the set. An empty ball has
// no band, so its box is navy with white text. With no stored machine the list has neither a
// picked item nor a placeholder.
TEST(DrawEditTest, ANullBallOpensEmptyInTheMainEditorsEmptyLook) {
    Editor e(true,
             InsertMainDraws({{1, {2015, 10, 7}, {"1", QString(), "3", "4", "5", "6", "7", QString(), QString()}}}));
    ScriptedMessages none;
    e.Open(1);
    EXPECT_EQ((QStringList{"1", "", "3", "4", "5", "6", "7"}), e.Texts());
    EXPECT_EQ(Name(Navy), Name(BackColour(e.Box(2))));
    EXPECT_EQ(Name(White), Name(TextColour(e.Box(2))));
    EXPECT_EQ(-1, e.List("F16machine")->currentIndex());
    EXPECT_EQ("", e.List("F16machine")->placeholderText().toStdString());
}

// Every row of a record set, column by column as text, as the file's own query gives it.
std::vector<QStringList> HeldRows(store::Recordset& rs) {
    // Walks the record set from its first record and leaves it past the last one, so call this
    // after all checks that depend on the current record. The 12 main columns are key, date,
    // weekday, seven numbers, machine and set; the 9 of Thunderball are key, date, weekday and six
    // numbers.
    std::vector<QStringList> rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int c = 0; c < (rs.Name() == "ukmain" || rs.Name() == "ukmainlist" ? 12 : 9); ++c)
            row << rs.Fields(c).toString();
        rows.push_back(row);
    }
    return rows;
}

// A box takes at most two typed characters, but shows a longer stored value whole; so a save without a change
// writes back what was stored, or refuses a value out of range.
TEST(DrawEditTest, AStoredValueLongerThanTheTypingLimitIsShownWholeAndSavedUnchanged) {
    struct Case {
        const char* what;
        bool main;
        QStringList stored;  // the balls, then the bonus, machine and set, or the thunderball
        bool saved;
    };
    // The balls in the saved cases are already in ascending order. Saving sorts them, so a draw
    // stored out of order would come back changed and the comparison with the earlier rows would
    // fail for the wrong reason.
    const Case cases[] = {
        {"main", true, {"7.5", "12", "23", "31", "42", "49", "10.5", "MERLIN", "6"}, true},
        {"Thunderball", false, {"1.5", "12", "20", "33", "34", "7.5"}, true},
        {"a bonus out of range", true, {"7.5", "12", "23", "31", "42", "49", "100", "ARTHUR", "1"}, false},
        {"a ball out of range", false, {"1", "2", "3", "4", "100", "5"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StoredDraw draw{1, {2015, 10, 7}, c.stored};
        Editor e(c.main, c.main ? InsertMainDraws({draw}) : InsertThunderballDraws({draw}));
        ScriptedMessages messages;
        e.Open(1);
        // Takes the 7 numbers of a main draw, or the 6 of a Thunderball draw, and drops the
        // machine and set, which have no number box. Opening does not refuse the 100; the range is
        // checked at the save.
        EXPECT_EQ(c.stored.mid(0, e.balls + 1), e.Texts());
        const auto before = e.d.Rows(e.Table());
        if (c.saved)
            messages.Expect(kReplace, MsgAnswer::Yes).Expect(c.main ? kMainStored : kThunderballStored);
        else
            messages.Expect(kCheckFailed);
        ClickOn(e.Button("save"));
        EXPECT_TRUE(messages.AllShown());
        EXPECT_EQ(before, e.d.Rows(e.Table())) << "the file holds the draw as it was stored";
        store::ModMain& mm = e.d.Mm();
        // The record sets the program holds have to agree with the file after the save and after
        // the refusal, for the list as well as for the draw table.
        EXPECT_EQ(e.d.Rows(e.List()), HeldRows(c.main ? *mm.UkMainListRs : *mm.UkThunderListRs));
        EXPECT_EQ(e.d.Rows(e.Table()), HeldRows(c.main ? *mm.UkMainRs : *mm.UkThunderRs));
    }
}

// Enter makes the box lose the focus, which runs its check. A refused text (0, 50, a or -1) is
// cleared and the focus comes back to the box; an accepted one stays as typed, so 07 is not
// shortened to 7 but still gets the white of 7. An empty box is allowed at this stage and is
// refused later by the save.
TEST(DrawEditTest, LeavingAMainBoxColoursItOrRefusesItInNavy) {
    struct Case {
        int box;
        const char* text;
        bool refused;
        QColor look;
        QColor text_colour;
    };
    const Case cases[] = {
        {2, "", false, Navy, White},          {0, "", false, Navy, White},   {3, "0", true, Navy, White},
        {4, "50", true, Navy, White},         {5, "a", true, Navy, White},   {0, "-1", true, Navy, White},
        {1, "7", false, White, Black},        {2, "25", false, Pink, Black}, {6, "07", false, White, Black},
        {0, "44", false, LightYellow, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " '" + c.text + "'");
        Editor e(true);
        e.Open(1);
        QColor during;
        // The callback runs while the message is up, which is the one moment to see that the box
        // turned navy before the user was told. After the message the colour alone could not prove
        // that order.
        RecordingMessages messages([&]() { during = BackColour(e.Box(c.box)); });
        ReplaceText(e.Box(c.box), c.text);
        Press(Qt::Key_Return);
        EXPECT_EQ(c.refused ? QStringList{kMainRange} : QStringList{}, messages.Texts());
        if (c.refused) {
            EXPECT_EQ(Name(Navy), Name(during)) << "navy before the message";
            EXPECT_EQ("", e.Box(c.box)->text().toStdString());
            EXPECT_EQ(e.Box(c.box), QApplication::focusWidget());
        } else {
            EXPECT_EQ(c.text, e.Box(c.box)->text().toStdString());
        }
        EXPECT_EQ(Name(c.look), Name(BackColour(e.Box(c.box))));
        EXPECT_EQ(Name(c.look), Name(e.Disc(c.box)->Fill()));
        EXPECT_EQ(Name(c.text_colour), Name(TextColour(e.Box(c.box))));
    }
}

// The limits are tried from both sides: 14 passes and 15 fails for the thunderball, 34 passes and
// 35 fails for a ball, and .5 fails for being below 1. Typing 34 into box 1 passes although ball 5
// of this draw is 34 too, because repeats are looked for at the save and not on leaving a box.
TEST(DrawEditTest, LeavingAThunderballBoxUsesItsOwnMessagesAndNeverChangesAColour) {
    struct Case {
        int box;
        const char* text;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {0, "1", ""},
        {0, "14", ""},
        {0, "15", "Thunderball must be between 1 and 14"},
        {0, "0", "Thunderball must be between 1 and 14"},
        {0, "", ""},
        {1, "34", ""},
        {2, "1", ""},
        {3, "35", "Balls must be between 1 and 34"},
        {4, ".5", "Balls must be between 1 and 34"},
        {5, "x", "Balls must be between 1 and 34"},
        {5, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " '" + c.text + "'");
        Editor e(false);
        e.Open(1);
        RecordingMessages messages;
        ReplaceText(e.Box(c.box), c.text);
        Press(Qt::Key_Return);
        // An empty message text starts with the terminating zero, which reads as false, so the row
        // counts as accepted.
        const bool refused = *c.message;
        EXPECT_EQ(refused ? QStringList{c.message} : QStringList{}, messages.Texts());
        EXPECT_EQ(refused ? "" : c.text, e.Box(c.box)->text().toStdString());
        if (refused) {
            EXPECT_EQ(e.Box(c.box), QApplication::focusWidget());
        }
        EXPECT_EQ(kThunderballLook, e.BoxColours());
        EXPECT_EQ(kThunderballLook, e.DiscColours());
        EXPECT_EQ(Repeat(White, 6), e.TextColours());
    }
}

// Selecting the whole text lets the user replace a number without deleting it first. The 9 typed
// into box 2 is in range, so Enter can move on to box 3; a refused number would hold the focus in
// box 2.
TEST(DrawEditTest, ABoxSelectsItsWholeTextWhenItGetsTheFocusByClickEnterOrTab) {
    for (const bool main : {true, false}) {
        SCOPED_TRACE(main ? "main" : "Thunderball");
        Editor e(main);
        ScriptedMessages none;
        e.Open(1);
        ClickOn(e.Box(2));
        EXPECT_EQ(e.Box(2)->text(), e.Box(2)->selectedText()) << "by a click";
        Type("9");
        EXPECT_EQ("9", e.Box(2)->text().toStdString()) << "typing replaces it";
        Press(Qt::Key_Return);
        EXPECT_EQ(e.Box(3), QApplication::focusWidget());
        // Without this the next comparison would also pass for an empty box, where text and
        // selection are both empty.
        EXPECT_FALSE(e.Box(3)->text().isEmpty());
        EXPECT_EQ(e.Box(3)->text(), e.Box(3)->selectedText()) << "by Enter";
        Press(Qt::Key_Tab);
        EXPECT_EQ(e.Box(4)->text(), e.Box(4)->selectedText()) << "by Tab";
        // A second click in the box that has the focus puts the caret where it lands, as in any box.
        ClickOn(e.Box(4));
        EXPECT_EQ("", e.Box(4)->selectedText().toStdString());
    }
}

// Enter runs through the numbers and then to the machine list or the save button, while Tab goes
// on through the remaining controls up to the back button. Enter is not pressed on the last name
// listed, so the save button gets the focus here but is not triggered.
TEST(DrawEditTest, EnterAndTabMoveTheFocusInEachEditorsOrder) {
    struct Case {
        bool main;
        std::vector<std::string> enter;
        std::vector<std::string> tab;
    };
    const Case cases[] = {
        {true,
         {"F16number(1)", "F16number(2)", "F16number(3)", "F16number(4)", "F16number(5)", "F16number(6)",
          "F16number(0)", "F16machine"},
         {"F16number(1)", "F16number(2)", "F16number(3)", "F16number(4)", "F16number(5)", "F16number(6)",
          "F16number(0)", "F16machine", "F16ballset", "F16save", "F16reset", "F16back"}},
        {false,
         {"F17number(1)", "F17number(2)", "F17number(3)", "F17number(4)", "F17number(5)", "F17number(0)", "F17save"},
         {"F17number(1)", "F17number(2)", "F17number(3)", "F17number(4)", "F17number(5)", "F17number(0)", "F17save",
          "F17reset", "F17back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main ? "main" : "Thunderball");
        Editor e(c.main);
        ScriptedMessages none;
        e.Open(1);
        ClickOn(e.Box(1));
        std::vector<std::string> enter{e.FocusName()};
        // The loop ends at the expected length and not at a certain name, so a focus that gets
        // stuck gives a wrong list instead of an endless loop.
        while (enter.size() < c.enter.size()) {
            Press(Qt::Key_Return);
            enter.push_back(e.FocusName());
        }
        EXPECT_EQ(c.enter, enter);
        // Starts the Tab round from box 1 again, since the Enter round has left the focus at its
        // last stop.
        e.Box(1)->setFocus(Qt::TabFocusReason);
        std::vector<std::string> tab{e.FocusName()};
        while (tab.size() < c.tab.size()) {
            Press(Qt::Key_Tab);
            tab.push_back(e.FocusName());
        }
        EXPECT_EQ(c.tab, tab);
    }
}

// Each number passes the check of its own box, so the refusal can come only from comparing the
// boxes or from an empty one. Repeats are compared by value, which makes 7 and 07 alike. The main
// bonus has to differ from the balls, whereas the thunderball 4 equal to the second ball is
// allowed and is not what stops the Thunderball rows.
TEST(DrawEditTest, TheSaveCheckRefusesRepeatsAndEmptiesAndWritesNothing) {
    struct Case {
        bool main;
        const char* what;
        QStringList typed;
    };
    const Case cases[] = {
        {true, "the bonus equal to a ball", {"1", "2", "3", "4", "5", "6", "6"}},
        {true, "two balls alike", {"10", "20", "10", "4", "5", "6", "7"}},
        {true, "7 and 07", {"7", "07", "3", "4", "5", "6", "8"}},
        {true, "an empty ball", {"1", "2", "", "4", "5", "6", "8"}},
        {true, "an empty bonus", {"1", "2", "3", "4", "5", "6", ""}},
        {false, "two balls alike", {"30", "4", "30", "17", "9", "4"}},
        {false, "an empty ball", {"30", "4", "", "17", "9", "4"}},
        {false, "an empty thunderball", {"30", "4", "20", "17", "9", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.main ? "main: " : "Thunderball: ") + c.what);
        Editor e(c.main);
        e.Open(1);
        const auto table = e.d.Rows(e.Table());
        e.TypeAll(c.typed);
        {
            ScriptedMessages answers;
            answers.Expect(kCheckFailed);
            ClickOn(e.Button("save"));
        }
        // The refusal comes before the sort, so the user finds the numbers where they were typed.
        EXPECT_EQ(c.typed, e.Texts()) << "as typed, unsorted";
        EXPECT_TRUE(e.Shown());
        EXPECT_EQ(table, e.d.Rows(e.Table()));
    }
}

// Row 2 is key 1 in both tables. The balls are sorted and the last number keeps its place: 42 7 19
// 3 33 25 with bonus 11 becomes 3 7 19 25 33 42 with 11 still at the end. The set was not touched
// and stays 1, while the machine changes from ARTHUR to LANCELOT.
TEST(DrawEditTest, SavingSortsWritesByDrawIdAndReturnsToTheRebuiltList) {
    struct Case {
        bool main;
        QStringList typed;
        QStringList shownSorted;
        QStringList stored;  // the row as the file then holds it
    };
    const Case cases[] = {
        {true,
         {"42", "7", "19", "3", "33", "25", "11"},
         {"3", "7", "19", "25", "33", "42", "11"},
         {"1", "2015-10-07", "Wed", "3", "7", "19", "25", "33", "42", "11", "LANCELOT", "1"}},
        // The thunderball may equal a ball.
        {false,
         {"30", "2", "17", "9", "21", "9"},
         {"2", "9", "17", "21", "30", "9"},
         {"1", "2015-10-02", "Fri", "2", "9", "17", "21", "30", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main ? "main" : "Thunderball");
        Editor e(c.main);
        e.Open(2);
        e.TypeAll(c.typed);
        if (c.main) PickFromList(e.List("F16machine"), "LANCELOT");
        const auto before = e.d.Rows(e.Table());
        QStringList shownAtTheEnd;
        std::vector<std::string> coloursAtTheEnd;
        bool stillOpen = false;
        const QString confirmation = c.main ? kMainStored : kThunderballStored;
        QStringList texts;
        // A hand-written answerer is used because the editor has to be read while the confirmation
        // is still up; once that is answered, the editor closes. The question gets Yes and the
        // confirmation gets Ok.
        kit::SetMessageAnswerer([&](const kit::MessageRequest& r) {
            texts << r.text;
            if (r.text != confirmation) return MsgAnswer::Yes;
            shownAtTheEnd = e.Texts();
            coloursAtTheEnd = e.BoxColours();
            stillOpen = e.Shown();
            return MsgAnswer::Ok;
        });
        ClickOn(e.Button("save"));
        // The answerer holds references to locals of this loop pass, so it has to be removed
        // before they go out of scope.
        kit::SetMessageAnswerer({});
        EXPECT_EQ((QStringList{kReplace, confirmation}), texts);
        EXPECT_EQ(c.shownSorted, shownAtTheEnd);
        EXPECT_TRUE(stillOpen) << "the message comes before the editor closes";
        if (c.main)
            EXPECT_EQ((std::vector<std::string>{Name(White), Name(White), Name(LightBlue), Name(Pink), Name(LightGreen),
                                                Name(LightYellow), Name(LightBlue)}),
                      coloursAtTheEnd);
        else
            EXPECT_EQ(kThunderballLook, coloursAtTheEnd);

        const auto after = e.d.Rows(e.Table());
        ASSERT_EQ(before.size(), after.size());
        // Only the row with key 1 may differ. The other rows have to be exactly as before, which
        // catches an update that hits the wrong draw or more than one.
        for (size_t k = 0; k < after.size(); ++k)
            EXPECT_EQ(after[k][0] == "1" ? c.stored : before[k], after[k]) << "row " << k;
        const auto list = e.d.Rows(e.List());
        // Index 1 is the second newest draw, key 1, since the edit leaves the date and so the
        // order alone.
        EXPECT_EQ(c.stored, list[1]) << "the list read back from the file";

        EXPECT_FALSE(e.Shown());
        EXPECT_TRUE(e.d.Panel(10)->isVisible());
        // Row 2 was opened, but the rebuilt list selects row 1. Leaving by the back button does
        // not rebuild it and keeps row 2.
        EXPECT_EQ(1, e.Grid()->Row());
        EXPECT_EQ(1, e.Grid()->RowSel());
        // Skips key and date on the stored side and the date on the grid side, leaving the weekday
        // and the numbers: 8 values for main and 7 for Thunderball.
        EXPECT_EQ(c.stored.mid(2, c.main ? 8 : 7), DrawRecords::GridRows(e.Grid(), c.main ? 8 : 7)[1].mid(1))
            << "the list shows the edited numbers";
    }
}

// The typed numbers are valid but out of order, so the question is reached and an early sort would
// show. Both the table and the boxes have to be untouched after No.
TEST(DrawEditTest, NoToTheConfirmationWritesNothingAndKeepsTheEditorAsItWas) {
    for (const bool main : {true, false}) {
        SCOPED_TRACE(main ? "main" : "Thunderball");
        Editor e(main);
        e.Open(1);
        const QStringList typed =
            main ? QStringList{"42", "7", "19", "3", "33", "25", "11"} : QStringList{"30", "2", "17", "9", "21", "5"};
        e.TypeAll(typed);
        const auto table = e.d.Rows(e.Table());
        {
            ScriptedMessages answers;
            answers.Expect(kReplace, MsgAnswer::No).Expect(kNotStored);
            ClickOn(e.Button("save"));
        }
        EXPECT_TRUE(e.Shown());
        EXPECT_EQ(typed, e.Texts()) << "unsorted";
        EXPECT_EQ(table, e.d.Rows(e.Table()));
    }
}

// The fourth box is emptied on purpose: in the main editor that turns it navy, so Reset has to
// restore colours as well as numbers. The ball set goes back from 2 to the stored 6.
TEST(DrawEditTest, ResetBringsBackTheStoredDrawWithoutAQuestion) {
    for (const bool main : {true, false}) {
        SCOPED_TRACE(main ? "main" : "Thunderball");
        Editor e(main);
        ScriptedMessages none;
        e.Open(1);
        const QStringList stored = e.Texts();
        const auto colours = e.BoxColours();
        e.TypeAll(main ? QStringList{"1", "2", "3", "", "5", "6", "7"} : QStringList{"1", "2", "3", "", "5", "6"});
        if (main) PickFromList(e.List("F16ballset"), "2");
        ClickOn(e.Button("reset"));
        EXPECT_EQ(stored, e.Texts());
        EXPECT_EQ(colours, e.BoxColours());
        if (main) {
            EXPECT_EQ("6", e.List("F16ballset")->currentText().toStdString());
        }
        EXPECT_TRUE(e.Shown());
    }
}

// No has to leave the editor open, so the same button can be pressed a second time and answered
// with Yes. The grid contents, the selected row 2 and the table are then compared with their state
// before the typing.
TEST(DrawEditTest, TheBackButtonAsksFirstAndThenLeavesTheListAsItWas) {
    for (const bool main : {true, false}) {
        SCOPED_TRACE(main ? "main" : "Thunderball");
        Editor e(main);
        e.Open(2);
        const auto grid = DrawRecords::GridRows(e.Grid());
        const auto table = e.d.Rows(e.Table());
        e.TypeAll(main ? QStringList{"11", "12", "13", "14", "15", "16", "17"}
                       : QStringList{"11", "12", "13", "14", "15", "1"});
        {
            ScriptedMessages answers;
            answers.Expect(kLeave, MsgAnswer::No);
            ClickOn(e.Button("back"));
        }
        EXPECT_TRUE(e.Shown());
        {
            ScriptedMessages answers;
            answers.Expect(kLeave, MsgAnswer::Yes);
            ClickOn(e.Button("back"));
        }
        EXPECT_FALSE(e.Shown());
        EXPECT_TRUE(e.d.Panel(10)->isVisible());
        EXPECT_EQ(2, e.Grid()->Row());
        EXPECT_EQ(2, e.Grid()->RowSel());
        EXPECT_EQ(grid, DrawRecords::GridRows(e.Grid()));
        EXPECT_EQ(table, e.d.Rows(e.Table()));
    }
    // The captions differ between the editors. The buttons can be read without opening an editor,
    // as the widgets exist while their screen is hidden.
    Editor e(false);
    EXPECT_EQ("Back", e.Button("back")->text().toStdString());
    Editor f(true);
    EXPECT_EQ("Go Back", f.Button("back")->text().toStdString());
}

// The drag selects rows 2 and 1 together. An editor holds one draw, so the button answers with a
// message instead of choosing one of them.
TEST(DrawEditTest, SeveralSelectedRowsOpenNoEditor) {
    for (const bool main : {true, false}) {
        SCOPED_TRACE(main ? "main" : "Thunderball");
        Editor e(main);
        DragGridRows(e.Grid(), 2, 1);
        {
            ScriptedMessages answers;
            answers.Expect("Select only ONE draw.");
            ClickOn(e.EditButton());
        }
        EXPECT_FALSE(e.Shown());
    }
}

// The real draws contain machine names and sets that the lists do not offer, such as "Guinevere"
// beside the offered GUINEVERE, or set 11. These appear as placeholder text, and a save without a
// pick has to write that stored spelling back instead of an empty text.
TEST(DrawEditTest, ARealHistoryDrawKeepsItsOwnMachineAndSetUnlessTheUserPicksAnother) {
    const std::vector<StoredDraw> history = RealMainHistory();
    ASSERT_EQ(2065u, history.size());
    Editor e(true, InsertMainDraws(history));
    struct Case {
        const char* date;
        const char* machine;
        const char* set;
    };
    for (const Case c : {Case{"07/10/2015", "Guinevere", "4"}, Case{"23/05/2001", "Arthur", "11"},
                         Case{"19/11/1994", "Guinevere", "A"}}) {
        SCOPED_TRACE(c.date);
        int row = 0;
        // The search stops at the first grid row with the date, starting after the heading. Row 0
        // serves as the mark for not found, which the assertion below rules out.
        for (int r = 1; r < e.Grid()->Rows() && !row; ++r)
            if (e.Grid()->CellText(r, 0) == QLatin1String(c.date)) row = r;
        ASSERT_GT(row, 0);
        e.Open(row);
        // The key has to be read after Open, which puts the list's record set on this draw. It
        // then identifies the row in the file whatever happens to the list later.
        const qint64 id = store::KeyValue(e.d.Mm().UkMainListRs->Fields(0));
        const auto stored = Query(e.d.DrawPath(), QStringLiteral("SELECT * FROM ukmain WHERE DrawId = %1").arg(id));
        EXPECT_EQ(c.machine, e.List("F16machine")->currentText().isEmpty()
                                 ? e.List("F16machine")->placeholderText().toStdString()
                                 : e.List("F16machine")->currentText().toStdString());
        EXPECT_EQ(-1, e.List("F16machine")->currentIndex()) << "no item is picked for a spelling not offered";
        EXPECT_EQ(4, e.List("F16machine")->count());
        // Set 4 is in the list and becomes the current item. 11 and A are not, so the current text
        // is empty and the placeholder carries them.
        const bool setOffered = QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}.contains(c.set);
        EXPECT_EQ(setOffered ? c.set : "", e.List("F16ballset")->currentText().toStdString());
        if (!setOffered) {
            EXPECT_EQ(c.set, e.List("F16ballset")->placeholderText().toStdString());
        }
        // Rendering the list makes its painting run with a placeholder and no current item.
        EXPECT_TRUE(e.List("F16machine")->grab().toImage().width() > 0);
        {
            ScriptedMessages answers;
            answers.Expect(kReplace, MsgAnswer::Yes).Expect(kMainStored);
            ClickOn(e.Button("save"));
        }
        EXPECT_EQ(stored, Query(e.d.DrawPath(), QStringLiteral("SELECT * FROM ukmain WHERE DrawId = %1").arg(id)))
            << "saved unchanged";

        // A pick writes the item picked.
        e.Open(row);
        PickFromList(e.List("F16machine"), "MERLIN");
        PickFromList(e.List("F16ballset"), "8");
        {
            ScriptedMessages answers;
            answers.Expect(kReplace, MsgAnswer::Yes).Expect(kMainStored);
            ClickOn(e.Button("save"));
        }
        EXPECT_EQ(
            (std::vector<QStringList>{{"MERLIN", "8"}}),
            Query(e.d.DrawPath(), QStringLiteral("SELECT Machine, BallSet FROM ukmain WHERE DrawId = %1").arg(id)));
    }
}

// The list still shows key 2 after its row has gone from the table, so the save has to search for
// the key and cope with not finding it. The search comes after the question, so the user answers
// Yes first. The open editor keeps the typed numbers.
TEST(DrawEditTest, ASaveOfADrawNoLongerInItsTableSaysSoAndWritesNothing) {
    for (const bool otherProgram : {false, true}) {
        SCOPED_TRACE(otherProgram ? "deleted by another program" : "deleted through the table");
        Editor e(true);
        e.Open(1);
        // The table no longer holds the draw the list shows (key 2).
        if (otherProgram) {
            Exec(e.d.DrawPath(), "DELETE FROM ukmain WHERE DrawId = 2");
        } else {
            store::Recordset& table = *e.d.Mm().UkMainRs;
            // Delete works on the current record, so the search has to succeed first; otherwise
            // another draw would be removed.
            ASSERT_TRUE(store::FindDrawByIdFromLast(table, 2));
            table.Delete();
        }
        // Read after the deletion, so the comparison shows that the save neither changed another
        // draw nor put the missing one back.
        const auto rows = e.d.Rows("ukmain");
        e.TypeAll({"42", "7", "19", "3", "33", "25", "11"});
        {
            ScriptedMessages answers;
            answers.Expect(kReplace, MsgAnswer::Yes)
                .Expect("This draw is no longer in the draw records, so the changes have NOT been stored.");
            ClickOn(e.Button("save"));
        }
        EXPECT_EQ(rows, e.d.Rows("ukmain"));
        EXPECT_TRUE(e.Shown());
    }
}

// SQLite triggers make the write fail in two ways. ABORT ends the update with an error whose text
// reaches the message. IGNORE skips the row without an error, so the update seems to succeed with
// no row changed, and the save has to notice this from the count.
TEST(DrawEditTest, ASaveTheDatabaseRefusesIsSaidAndLeavesTheDrawAndTheEditorAsTheyWere) {
    struct Case {
        const char* what;
        bool main;
        QString prepare;
        QString reason;
    };
    const QString draws = InsertMainDraws(MainDraws()) + InsertThunderballDraws(ThunderballDraws());
    const Case cases[] = {
        {"a refusing file", false,
         draws + "CREATE TRIGGER keep BEFORE UPDATE ON ukthunder BEGIN SELECT RAISE(ABORT, 'kept as it is'); END;",
         "kept as it is"},
        // The file takes the change of no row, as when the row went between the search and the write.
        {"a row the file no longer changes", true,
         draws + "CREATE TRIGGER vanish BEFORE UPDATE ON ukmain BEGIN SELECT RAISE(IGNORE); END;",
         "The record to change is no longer in ukmain."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor e(c.main, c.prepare);
        e.Open(1);
        if (!c.main) e.TypeAll({"30", "2", "17", "9", "21", "5"});
        const auto rows = e.d.Rows(e.Table());
        {
            ScriptedMessages answers;
            answers.Expect(kReplace, MsgAnswer::Yes)
                .Expect("The draw could not be stored, so nothing has been changed.\r\n" + c.reason);
            ClickOn(e.Button("save"));
            // The second message is read by index, so the count has to be certain first.
            // Shown()[0] is the question and Shown()[1] the failure.
            ASSERT_EQ(2u, answers.Shown().size());
            EXPECT_EQ(kit::MsgIcon::Critical, answers.Shown()[1].icon);
        }
        EXPECT_EQ(rows, e.d.Rows(e.Table()));
        EXPECT_TRUE(e.Shown());
    }
}

// Unlike the back button, choosing another screen drops the typed numbers without asking. No
// message is scripted for the click, and the table has to stay as it was.
TEST(DrawEditTest, AnotherScreenHidesTheEditorWithoutAQuestionOrAWrite) {
    Editor e(true);
    e.Open(1);
    const auto table = e.d.Rows("ukmain");
    e.TypeAll({"42", "7", "19", "3", "33", "25", "11"});
    ScriptedMessages none;
    ClickOn(Find<QLabel>(e.d.Window(), "Suboption2"));
    EXPECT_FALSE(e.Shown());
    EXPECT_TRUE(e.d.Panel(9)->isVisible());
    EXPECT_EQ(table, e.d.Rows("ukmain"));
}

}  // namespace
