#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "EntriesTestSupport.h"
#include "kit/Twips.h"

using namespace entries_testing;

namespace {

const QString kStored = QStringLiteral("This entry has been stored.");
const QString kUpToLimit = QStringLiteral(
    "This user is up to the spend limit.\r\nGo to 'User Details' to change the spend limit, or choose another user.");
const QString kNotStored = QStringLiteral("This user is up to the spend limit, so this entry has NOT been stored.\r\n"
                                          "Go to 'User Details' to change the spend limit, or choose another user.");
const QString kError =
    QStringLiteral("Error detected in the data that you entered.\r\nPlease re-check and press 'Store' again.");
const QString kNoDay = QStringLiteral("You must specify at least ONE draw day. Please retry.");
const QString kMainRange = QStringLiteral("Ball values must be between 1 and 49");
const QString kThunderMainRange = QStringLiteral("Main ball values must be between 1 and 34");
const QString kThunderballRange = QStringLiteral("Thunderball value must be between 1 and 14");

const char* const kBalls = "SELECT Ball1, Ball2, Ball3, Ball4, Ball5, Ball6 FROM entries";
const char* const kDays =
    "SELECT DrawMonday, DrawTuesday, DrawWednesday, DrawThursday, DrawFriday, DrawSaturday, DrawSunday FROM entries";

class AddEntries : public ::testing::Test {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenYourEntries(2);
    }
    kit::NumberBox* Box(int i) { return p.W<kit::NumberBox>(QStringLiteral("F18ent(%1)").arg(i)); }
    kit::Shape* Disc(int i) { return p.W<kit::Shape>(QStringLiteral("F18ball(%1)").arg(i)); }
    QCheckBox* Day(int k) { return p.W<QCheckBox>(QStringLiteral("F18day(%1)").arg(k)); }
    QPushButton* Button(const char* name) { return p.W<QPushButton>(name); }
    QComboBox* Users() { return p.W<QComboBox>("F18user"); }
    QComboBox* DrawTypes() { return p.W<QComboBox>("F18type"); }
    QString Caption(const QString& name) { return p.W<QLabel>(name)->text(); }
    QColor BoxColour(int i) { return BackColour(Box(i)); }
    QColor BoxText(int i) { return TextColour(Box(i)); }
    QStringList Texts() {
        QStringList t;
        for (int i = 1; i <= 6; ++i) t << Box(i)->text();
        return t;
    }
    bool AnyDayTicked() {
        for (int k = 0; k < 7; ++k)
            if (Day(k)->isChecked()) return true;
        return false;
    }
    // Clicks into each box in turn and types its text; the click on the next box checks the one left.
    void TypeBalls(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) TypeInto(Box(i + 1), texts[i]);
    }
    std::vector<QStringList> Entries(const QString& columns = "*") {
        return p.Rows(QStringLiteral("SELECT %1 FROM entries ORDER BY EntryId").arg(columns));
    }
    // With one entry stored: types another, ticks Monday and presses "Store", which the store refuses for why;
    // nothing is added and the screen keeps the entry.
    void StoreRefused(ScriptedMessages& messages, const QString& why) {
        TypeBalls({"30", "7", "49", "12", "1", "3"});
        ClickOn(Day(0));
        messages.Expect(
            "This entry could not be stored, so nothing has been added. The numbers and days are kept.\r\n" + why);
        ClickOn(Button("F18store"));
        EXPECT_EQ(1u, Entries().size());
        EXPECT_EQ(1, p.program.Mm().EntriesRs->RecordCount());
        EXPECT_EQ((QStringList{"1", "3", "7", "12", "30", "49"}), Texts());
        EXPECT_TRUE(Day(0)->isChecked());
    }

    EntriesProgram p;
};

TEST_F(AddEntries, WithoutAUserTheScreenSendsTheUserToUserDetails) {
    ScriptedMessages messages;
    messages.Expect("You cannot store entries until you have created a user profile.");
    Open();
    EXPECT_FALSE(p.W<QWidget>("Frame(18)")->isVisible());
    EXPECT_TRUE(p.W<QWidget>("Frame(11)")->isVisible());
    EXPECT_EQ(11, p.Main().Vars().mScreenToShow);
    EXPECT_EQ("There are currently no users.", Caption("F11label1"));
    EXPECT_TRUE(Button("F11storenu")->isVisible());
    EXPECT_EQ(kit::TopTw(p.W<QWidget>("Suboption1")) + 30, kit::TopTw(p.W<QWidget>("Optionmark")));
}

TEST_F(AddEntries, AUserAtHisLimitIsWarnedAndNothingIsStoredForHim) {
    struct Case {
        double limit;
        int entries;
        const char* count;
        const char* limitCaption;
    };
    for (const Case c : {Case{3, 3, "This user has 3 entries stored.", "Your limit is 3 entries."},
                         Case{0, 0, "This user has no entries stored.", "Your limit is 0 entries."},
                         Case{2.5, 2, "This user has 2 entries stored.", "Your limit is 2.5 entries."},
                         Case{2, 5, "This user has 5 entries stored.", "Your limit is 2 entries."}}) {
        SCOPED_TRACE(c.limitCaption);
        EntriesProgram q;
        AddUser(q.UserDb(), 1, "Ann", c.limit);
        for (int e = 1; e <= c.entries; ++e) AddEntry(q.UserDb(), e, 1, e == 3 ? 2 : 1, {1, 2, 3, 4, 5, 5 + e});
        ScriptedMessages messages;
        messages.Expect(kUpToLimit);
        ASSERT_NO_FATAL_FAILURE(q.Start());
        q.OpenYourEntries(2);
        EXPECT_TRUE(q.W<QWidget>("Frame(18)")->isVisible());
        EXPECT_EQ(c.count, q.W<QLabel>("F18userdata(0)")->text());
        EXPECT_EQ(c.limitCaption, q.W<QLabel>("F18userdata(1)")->text());
        EXPECT_EQ("To alter limit, goto \"User Details\"", q.W<QLabel>("F18userdata(2)")->text());

        // Refused at once, even with empty boxes and no day: no other message follows.
        messages.Expect(kNotStored);
        ClickOn(q.W<QPushButton>("F18store"));
        // Refused also with a complete entry.
        for (int i = 1; i <= 6; ++i)
            TypeInto(q.W<kit::NumberBox>(QStringLiteral("F18ent(%1)").arg(i)), QString::number(i));
        ClickOn(q.W<QCheckBox>("F18day(0)"));
        messages.Expect(kNotStored);
        ClickOn(q.W<QPushButton>("F18store"));
        EXPECT_EQ(c.entries, int(q.Rows("SELECT * FROM entries").size()));
        EXPECT_EQ("6", q.W<kit::NumberBox>("F18ent(6)")->text());
        EXPECT_TRUE(messages.AllShown());
    }
}

TEST_F(AddEntries, TheCountCaptionStaysPluralForOneEntryAndFollowsThePickedUser) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    AddEntry(p.UserDb(), 1, 1, 2, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 2, 2, 1, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 3, 2, 2, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    Open();
    EXPECT_EQ("Ann", Users()->currentText());
    EXPECT_EQ("This user has 1 entries stored.", Caption("F18userdata(0)"));
    EXPECT_EQ(1, p.Main().Vars().mUserId);

    // Picking another user keeps the typed numbers and days.
    TypeBalls({"4", "5"});
    ClickOn(Day(3));
    PickFromList(Users(), "Bob");
    EXPECT_EQ("This user has 2 entries stored.", Caption("F18userdata(0)"));
    EXPECT_EQ(2, p.Main().Vars().mUserId);
    EXPECT_EQ(2, p.Main().Vars().mUserEntryCount);
    EXPECT_EQ((QStringList{"4", "5", "", "", "", ""}), Texts());
    EXPECT_TRUE(Day(3)->isChecked());
}

TEST_F(AddEntries, AMainEntryIsStoredSortedWithItsDaysAndTheScreenIsCleared) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddUser(p.UserDb(), 2, "Bob", 10);
    AddEntry(p.UserDb(), 7, 1, 1, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    Open();
    PickFromList(Users(), "Bob");
    EXPECT_EQ("This user has no entries stored.", Caption("F18userdata(0)"));
    TypeBalls({"30", "7", "49", "12", "1", "3"});
    ClickOn(Day(0));
    messages.Expect(kStored);
    ClickOn(Button("F18store"));
    EXPECT_EQ(
        (std::vector<QStringList>{{"8", "2", "1", "1", "3", "7", "12", "30", "49", "1", "0", "0", "0", "0", "0", "0"}}),
        p.Rows("SELECT * FROM entries WHERE EntryId = 8"));
    EXPECT_EQ("This user has 1 entries stored.", Caption("F18userdata(0)"));
    EXPECT_EQ((QStringList{"", "", "", "", "", ""}), Texts());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Grey, BoxColour(i));
        EXPECT_EQ(Grey, Disc(i)->Fill());
    }
    EXPECT_FALSE(AnyDayTicked());
    EXPECT_EQ("Main", DrawTypes()->currentText());
    EXPECT_EQ("Bob", Users()->currentText());
}

TEST_F(AddEntries, WithNoDayTheEntryIsRefusedAfterTheSortAndRecolour) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    TypeBalls({"30", "7", "49", "12abc", "1", "3"});
    messages.Expect(kNoDay);
    ClickOn(Button("F18store"));
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ((QStringList{"1", "3", "7", "12abc", "30", "49"}), Texts()) << "the texts move as typed";
    const QColor bands[6] = {White, White, White, LightBlue, LightGreen, LightYellow};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(bands[i - 1], BoxColour(i)) << i;
        EXPECT_EQ(bands[i - 1], Disc(i)->Fill()) << i;
        EXPECT_EQ(QColor(Qt::black), BoxText(i)) << i;
    }
    // Mended, the same entry stores with 12abc as 12.
    ClickOn(Day(6));
    messages.Expect(kStored);
    ClickOn(Button("F18store"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "3", "7", "12", "30", "49"}}),
              Entries("Ball1, Ball2, Ball3, Ball4, Ball5, Ball6"));
    EXPECT_EQ((std::vector<QStringList>{{"0", "0", "0", "0", "0", "0", "1"}}),
              Entries("DrawMonday, DrawTuesday, DrawWednesday, DrawThursday, DrawFriday, DrawSaturday, DrawSunday"));
    EXPECT_EQ("1", Entries("EntryId")[0][0]) << "the first entry of an empty table";
}

TEST_F(AddEntries, TheLostFocusCheckOfAMainBox) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    struct Case {
        const char* text;
        QColor colour;  // of box and disc after the check
        bool refused;
    };
    const Case cases[] = {{"", Grey, false},   {"12abc", LightBlue, false}, {"9.5", LightBlue, false},
                          {"25", Pink, false}, {"1", White, false},         {"49", LightYellow, false},
                          {"50", Grey, true},  {"0", Grey, true},           {"0.5", Grey, true},
                          {"-7", Grey, true},  {"abc", Grey, true},         {"49.01", Grey, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TypeInto(Box(2), c.text);
        if (c.refused) messages.Expect(kMainRange);
        ClickOn(Box(5));  // box 2 loses the focus
        EXPECT_EQ(c.colour, BoxColour(2));
        EXPECT_EQ(c.colour, Disc(2)->Fill());
        if (c.refused) {
            EXPECT_EQ("", Box(2)->text());
            EXPECT_EQ(Box(2), QApplication::focusWidget());
            EXPECT_EQ(QColor(Qt::white), BoxText(2));
        } else {
            EXPECT_EQ(c.text, Box(2)->text());
            EXPECT_EQ(QColor(QString(c.text).isEmpty() ? Qt::white : Qt::black), BoxText(2));
            EXPECT_EQ(Box(5), QApplication::focusWidget());
        }
        ReplaceText(Box(2), "");
    }
    ClickOn(Box(5));
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(AddEntries, RepeatedAndMissingMainNumbersAreRefusedUnsorted) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    ClickOn(Day(2));
    for (const QStringList& texts :
         {QStringList{"30", "7", "49", "12", "07", "3"}, QStringList{"30", "7", "49", "12", "7abc", "3"},
          QStringList{"30", "7", "49", "12", "7.0", "3"}, QStringList{"30", "7", "", "12", "1", "3"}}) {
        SCOPED_TRACE(texts.join(' ').toStdString());
        ClickOn(Button("F18reset"));
        TypeBalls(texts);
        messages.Expect(kError);
        ClickOn(Button("F18store"));
        EXPECT_EQ(texts, Texts()) << "nothing is sorted";
        EXPECT_TRUE(Entries().empty());
        EXPECT_TRUE(Day(2)->isChecked());
    }
}

TEST_F(AddEntries, AThunderballEntryIsStoredWithTheThunderballLast) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    PickFromList(DrawTypes(), "Thunderball");
    TypeBalls({"5", "12", "20", "33", "1", "12"});
    ClickOn(Day(4));
    ClickOn(Day(5));
    messages.Expect(kStored);
    ClickOn(Button("F18store"));
    EXPECT_EQ((std::vector<QStringList>{
                  {"1", "1", "2", "1", "5", "12", "20", "33", "12", "0", "0", "0", "0", "1", "1", "0"}}),
              Entries());
    EXPECT_EQ("Thunderball", DrawTypes()->currentText()) << "the draw type stays";
    EXPECT_EQ("Thunderball", Caption("F18blab(6)"));
    EXPECT_EQ((QStringList{"", "", "", "", "", ""}), Texts());
    EXPECT_FALSE(AnyDayTicked());
}

TEST_F(AddEntries, TheLostFocusCheckOfTheThunderballBoxes) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    PickFromList(DrawTypes(), "Thunderball");
    struct Case {
        int box;
        const char* text;
        QColor colour, text_colour;
        const char* message;  // empty when accepted
    };
    const Case cases[] = {
        {1, "34", Navy, Qt::white, ""},
        {1, "0.5", Navy, Qt::white, ""},
        {1, "34.5", Navy, Qt::white, ""},
        {1, "35", Grey, Qt::white, "Main ball values must be between 1 and 34"},
        {1, "0", Grey, Qt::white, "Main ball values must be between 1 and 34"},
        {6, "14", Red, Qt::black, ""},
        {6, "14.9", Red, Qt::black, ""},
        {6, "15", Grey, Qt::white, "Thunderball value must be between 1 and 14"},
        {6, "-1", Grey, Qt::white, "Thunderball value must be between 1 and 14"},
        {6, "", Grey, Qt::white, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TypeInto(Box(c.box), c.text);
        if (*c.message) messages.Expect(c.message);
        ClickOn(Box(3));
        EXPECT_EQ(c.colour, BoxColour(c.box));
        EXPECT_EQ(c.colour, Disc(c.box)->Fill());
        EXPECT_EQ(c.text_colour, BoxText(c.box));
        EXPECT_EQ(*c.message ? Box(c.box) : Box(3), QApplication::focusWidget());
        if (*c.message) {
            EXPECT_EQ("", Box(c.box)->text());
        }
        ReplaceText(Box(c.box), "");
    }
    ClickOn(Box(3));
    EXPECT_TRUE(messages.AllShown());
}

TEST_F(AddEntries, ThunderballNumbersTheBoxesAcceptAreStillCheckedByTheStore) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    PickFromList(DrawTypes(), "Thunderball");
    ClickOn(Day(0));
    for (const QStringList& texts :
         {QStringList{"0.5", "12", "20", "33", "1", "12"}, QStringList{"5", "12", "20", "34.5", "1", "12"},
          QStringList{"5", "12", "20", "33", "1", "14.5"}, QStringList{"5", "12", "20", "12", "1", "3"},
          QStringList{"5", "12", "20", "33", "1", ""}}) {
        SCOPED_TRACE(texts.join(' ').toStdString());
        ClickOn(Button("F18reset"));
        TypeBalls(texts);
        messages.Expect(kError);
        ClickOn(Button("F18store"));
        EXPECT_EQ(texts, Texts());
        EXPECT_TRUE(Entries().empty());
    }
    // The thunderball may equal a main ball; the main balls sort, the thunderball stays where it is.
    ClickOn(Button("F18reset"));
    TypeBalls({"34", "1", "14", "2", "3", "1"});
    messages.Expect(kStored);
    ClickOn(Button("F18store"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "2", "3", "14", "34", "1"}}),
              Entries("Ball1, Ball2, Ball3, Ball4, Ball5, Ball6"));
}

TEST_F(AddEntries, ADrawTypeSwitchClearsTheEntryAndLaysTheBallsOutAgain) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    TypeBalls({"30", "7", "49"});
    ClickOn(Day(1));
    ClickOn(Day(6));
    PickFromList(DrawTypes(), "Main");  // the type already shown: nothing changes
    EXPECT_EQ((QStringList{"30", "7", "49", "", "", ""}), Texts());
    EXPECT_TRUE(Day(1)->isChecked());

    PickFromList(DrawTypes(), "Thunderball");
    EXPECT_EQ((QStringList{"", "", "", "", "", ""}), Texts());
    EXPECT_FALSE(AnyDayTicked());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Grey, Disc(i)->Fill());
    EXPECT_EQ("Thunderball", Caption("F18blab(6)"));
    EXPECT_EQ(1020, kit::WidthTw(p.W<QLabel>("F18blab(6)")));
    EXPECT_EQ(5370, kit::LeftTw(Box(6)));
    EXPECT_EQ(5295, kit::LeftTw(Disc(6)));
    EXPECT_EQ("Thunderball", Box(6)->accessibleName());

    PickFromList(DrawTypes(), "Main");
    EXPECT_EQ("Ball 6", Caption("F18blab(6)"));
    EXPECT_EQ(480, kit::WidthTw(p.W<QLabel>("F18blab(6)")));
    EXPECT_EQ(5190, kit::LeftTw(Box(6)));
    EXPECT_EQ("Ball 6", Box(6)->accessibleName());
}

TEST_F(AddEntries, EnterMovesThroughTheBoxesAndFromTheLastToStoreWithoutStoring) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    ClickOn(Day(0));
    ClickOn(Box(1));
    for (int i = 1; i <= 6; ++i) {
        QTest::keyClicks(QApplication::focusWidget(), QString::number(7 * i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(i < 6 ? static_cast<QWidget*>(Box(i + 1)) : Button("F18store"), QApplication::focusWidget());
        EXPECT_NE(Grey, BoxColour(i)) << "checked when left";
    }
    EXPECT_TRUE(Entries().empty());
    messages.Expect(kStored);
    QTest::keyClick(Button("F18store"), Qt::Key_Space);
    EXPECT_EQ(1u, Entries().size());
}

TEST_F(AddEntries, ClearBallValuesKeepsTheDaysAndTheDayButtonsTickAndUntick) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    ScriptedMessages messages;
    Open();
    TypeBalls({"30", "7", "49", "12"});
    ClickOn(Day(3));
    ClickOn(Button("F18reset"));
    EXPECT_EQ((QStringList{"", "", "", "", "", ""}), Texts());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Grey, BoxColour(i));
    EXPECT_EQ(Box(1), QApplication::focusWidget());
    EXPECT_TRUE(Day(3)->isChecked());

    ClickOn(Button("F18selallday"));
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(Day(k)->isChecked());
    ClickOn(Button("F18clearday"));
    EXPECT_FALSE(AnyDayTicked());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AddEntries, TheKeyFollowsTheLastEntryAndAStoreThatReachesTheLimitWarns) {
    AddUser(p.UserDb(), 1, "Ann", 3);
    AddUser(p.UserDb(), 2, "Bob", 9);
    AddEntry(p.UserDb(), 3, 1, 1, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 7, 2, 1, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    Open();
    ClickOn(Button("F18selallday"));
    TypeBalls({"1", "2", "3", "4", "5", "6"});
    messages.Expect(kStored);
    ClickOn(Button("F18store"));
    TypeBalls({"11", "12", "13", "14", "15", "16"});
    ClickOn(Day(0));
    messages.Expect(kStored).Expect(kUpToLimit);
    ClickOn(Button("F18store"));
    EXPECT_EQ((std::vector<QStringList>{{"3", "1"}, {"7", "2"}, {"8", "1"}, {"9", "1"}}), Entries("EntryId, UserId"));
    EXPECT_EQ("1111111", Entries("DrawMonday || DrawTuesday || DrawWednesday || DrawThursday || DrawFriday || "
                                 "DrawSaturday || DrawSunday")[2][0]);
    EXPECT_EQ("This user has 3 entries stored.", Caption("F18userdata(0)"));
    TypeBalls({"21", "22", "23", "24", "25", "26"});
    ClickOn(Day(0));
    messages.Expect(kNotStored);
    ClickOn(Button("F18store"));
    EXPECT_EQ(4u, Entries().size());
}

TEST_F(AddEntries, AStoreTheDatabaseRefusesAddsNothingAndKeepsTheEntry) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    AddEntry(p.UserDb(), 1, 1, 1, {1, 2, 3, 4, 5, 6});
    Exec(p.UserDb(), "CREATE TRIGGER no_entries BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ScriptedMessages messages;
    Open();
    StoreRefused(messages, "refused");
    EXPECT_EQ(1, p.Main().Vars().mUserEntryCount);

    // Once the database takes it, the same entry stores with the next key.
    Exec(p.UserDb(), "DROP TRIGGER no_entries");
    messages.Expect(kStored);
    ClickOn(Button("F18store"));
    EXPECT_EQ((std::vector<QStringList>{{"2", "1", "3", "7", "12", "30", "49"}}),
              p.Rows("SELECT EntryId, Ball1, Ball2, Ball3, Ball4, Ball5, Ball6 FROM entries WHERE EntryId = 2"));
}

TEST_F(AddEntries, AfterTheLargestEntryIdNoEntryIsAddedAndTheUserIsToldWhy) {
    AddUser(p.UserDb(), 1, "Ann", 10);
    Exec(p.UserDb(), "INSERT INTO entries VALUES (9223372036854775807, 1, 1, 1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0, 0)");
    ScriptedMessages messages;
    Open();
    StoreRefused(messages, "No record can be added to entries: its last record has the largest key there is.");
}

// Whatever is typed, every stored entry holds its balls in range and no repeated main ball.
TEST_F(AddEntries, NoBadTextEverReachesTheTable) {
    AddUser(p.UserDb(), 1, "Ann", 1000);
    Open();
    // Every message is answered OK: what counts here is what reaches the file.
    kit::SetMessageAnswerer([](const kit::MessageRequest&) { return kit::MsgAnswer::Ok; });
    const QString huge = QString(400, QLatin1Char('9'));
    const QStringList bad{"",   " ",   "0",    "-1",   "50", "49.5", "0.99",  "abc",  "+",     ".",
                          "-0", "1e3", "7",    "07",   " 7", "+7",   "7.0",   "7abc", "1,5",   "\u0663",
                          "３", huge,  "34.5", "14.5", "15", "0x10", "12 13", "-49",  "1e-400"};
    int attempts = 0;
    for (const char* type : {"Main", "Thunderball"}) {
        PickFromList(DrawTypes(), type);
        const bool mainDraw = QString(type) == "Main";
        for (int box = 1; box <= 6; ++box) {
            for (const QString& text : bad) {
                // The other boxes hold a valid entry with a 7 in it, so that texts reading as 7 repeat it.
                QStringList texts = mainDraw ? QStringList{"3", "7", "19", "28", "36", "44"}
                                             : QStringList{"3", "7", "19", "28", "33", "7"};
                if (box == 2) texts[0] = "7", texts[1] = "3";
                texts[box - 1] = text;
                // Two ways in: each box checked as it is left, and typed into boxes that never had the focus,
                // so that only the store's own check stands between the text and the table.
                for (bool checked : {true, false}) {
                    SCOPED_TRACE((QString(type) + " box " + QString::number(box) + " '" + text + "' " +
                                  (checked ? "checked when left" : "store's check only"))
                                     .toStdString());
                    ClickOn(Button("F18reset"));
                    ClickOn(Button("F18selallday"));
                    if (checked) {
                        TypeBalls(texts);
                        ClickOn(Button("F18selallday"));
                    } else {
                        for (int i = 1; i <= 6; ++i) Type(texts[i - 1], Box(i));
                    }
                    ClickOn(Button("F18store"));
                    ++attempts;
                }
            }
        }
    }
    kit::SetMessageAnswerer({});
    const auto rows = p.Rows("SELECT DrawType, Ball1, Ball2, Ball3, Ball4, Ball5, Ball6 FROM entries");
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(int(rows.size()), attempts);
    for (const QStringList& r : rows) {
        SCOPED_TRACE(r.join(' ').toStdString());
        const bool mainDraw = r[0] == "1";
        const int mainBalls = mainDraw ? 6 : 5;
        const double max = mainDraw ? 49 : 34;
        for (int i = 1; i <= mainBalls; ++i) {
            bool ok = false;
            const double v = r[i].toDouble(&ok);
            EXPECT_TRUE(ok && v >= 1 && v <= max) << r[i].toStdString();
            if (i > 1) {
                EXPECT_LT(r[i - 1].toDouble(), v) << "ascending, so none repeated";
            }
        }
        if (!mainDraw) {
            bool ok = false;
            const double t = r[6].toDouble(&ok);
            EXPECT_TRUE(ok && t >= 1 && t <= 14) << r[6].toStdString();
        }
    }
}

}  // namespace
