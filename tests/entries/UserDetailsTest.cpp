/*
 * Drives the user details screen through simulated clicks and keys, then checks the widgets, the
 * program's variables and record sets, and the database file itself. A test fills the file with
 * AddUser, AddEntry or raw SQL first, sets up a ScriptedMessages for the message boxes, and then
 * calls Open, which starts the program and brings up the screen. The screen moves between show,
 * add and edit modes; the visible store button tells which one is active. A refused store or
 * delete has to leave the stored rows alone, and a refused store also keeps the mode and the typed
 * text.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

#include "EntriesTestSupport.h"
#include "lottery/Numbers.h"

using namespace entries_testing;

namespace {

// These texts are matched against the message boxes of the program, so a change of wording there,
// or of an embedded \r\n, has to be made here as well.
const QString kSelectUserFirst = QStringLiteral("Select a user first.");
const QString kDeleteQuestion =
    QStringLiteral("Are you sure you want to delete this user\r\nand all entries stored with it?");
const QString kNameUsed = QStringLiteral("This user name has already been used, please retry");
const QString kUserExists =
    QStringLiteral("There is already a user with this name.\r\nTry another name and try again.");
const QString kInvalidName = QStringLiteral("Invalid user name, please retry.");
const QString kTooManyEntries =
    QStringLiteral("This user already has more entries than you have specified as the maximum.\r\n"
                   "Change the maximum limit or delete some entries, then retry.");

// The user details screen on a data folder with these users (and entries added before start).
class UserDetails : public ::testing::Test {
protected:
    // Users and entries the screen should show at once must be in the file before this call,
    // because the program starts here. It returns void since the fatal ASSERT macros leave the
    // enclosing function with a plain return.
    void Open() {
        ASSERT_NO_FATAL_FAILURE(p.Start());
        p.OpenYourEntries(1);
        ASSERT_TRUE(Screen()->isVisible());
    }
    QWidget* Screen() { return p.W<QWidget>("Frame(11)"); }
    QListWidget* List() { return p.W<QListWidget>("F11list"); }
    QLineEdit* NameBox() { return p.W<QLineEdit>("F11seluser"); }
    QLineEdit* LimitBox() { return p.W<QLineEdit>("F11spend"); }
    QLineEdit* CountBox() { return p.W<QLineEdit>("F11entrycount"); }
    QPushButton* Button(const char* name) { return p.W<QPushButton>(name); }
    QString Caption(const char* name) { return p.W<QLabel>(name)->text(); }
    // Reads the file and not the screen, so a test sees what was really stored. Limits come back
    // in the database's real number form: a limit the box shows as "4" is "4.0" here. The order by
    // UserId lets tests compare the whole table with a literal.
    std::vector<QStringList> Users() {
        return p.Rows("SELECT UserId, UserName, EntryLimit FROM users ORDER BY UserId");
    }

    // Picks the user in row, then "Edit User", then types a new name and limit over the old ones.
    void EditUser(int row, const QString& name, const QString& limit) {
        // The order matters: without a pick "Edit User" answers with a message, and both boxes are
        // read-only until edit mode begins. Nothing is stored here; the caller still has to press
        // F11storech.
        ClickRow(List(), row);
        ClickOn(Button("F11edituser"));
        ReplaceText(NameBox(), name);
        ReplaceText(LimitBox(), limit);
    }

    // GoogleTest builds a new fixture for each test, so every test starts with its own program and
    // data.
    EntriesProgram p;
};

TEST_F(UserDetails, AnEmptyUserTableOpensInAddModeWithTheFocusInTheNameBox) {
    ScriptedMessages messages;
    Open();
    EXPECT_EQ("There are currently no users.", Caption("F11label1"));
    EXPECT_EQ("New users name", Caption("F11label2"));
    EXPECT_TRUE(Button("F11storenu")->isVisible());
    EXPECT_FALSE(Button("F11storech")->isVisible());
    EXPECT_FALSE(CountBox()->isVisible());
    EXPECT_FALSE(p.W<QLabel>("F11label4")->isVisible());
    EXPECT_FALSE(NameBox()->isReadOnly());
    EXPECT_EQ(NameBox(), QApplication::focusWidget());
}

TEST_F(UserDetails, TheCountCaptionAndTheListFollowTheTable) {
    struct Case {
        int users;
        // The captions are compared exactly: the plural form has two spaces before the count, the
        // singular form one.
        const char* caption;
    };
    for (const Case c : {Case{1, "There is currently 1 user."}, Case{2, "There are currently  2 users."},
                         Case{12, "There are currently  12 users."}}) {
        SCOPED_TRACE(c.users);
        // Each case needs a differently filled table before the start, so it runs a program of its
        // own and the fixture's p is never started here.
        EntriesProgram q;
        // Added with falling names, so that table order and name order differ.
        for (int i = 1; i <= c.users; ++i) AddUser(q.UserDb(), i, QStringLiteral("User %1").arg(100 - i), 10);
        ScriptedMessages messages;
        ASSERT_NO_FATAL_FAILURE(q.Start());
        q.OpenYourEntries(1);
        EXPECT_EQ(c.caption, q.W<QLabel>("F11label1")->text());
        auto* list = q.W<QListWidget>("F11list");
        ASSERT_EQ(c.users, list->count());
        // UserId 1 is "User 99", UserId 2 is "User 98" and so on; with 12 users the last row is
        // "User 88". A list sorted by name would begin with "User 88" and fail on its first row.
        for (int i = 0; i < c.users; ++i) EXPECT_EQ(QStringLiteral("User %1").arg(99 - i), list->item(i)->text());
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_FALSE(q.W<QPushButton>("F11storenu")->isVisible());
        EXPECT_FALSE(q.W<QPushButton>("F11storech")->isVisible());
    }
}

TEST_F(UserDetails, APickShowsTheUserWithAllHisEntriesCounted) {
    AddUser(p.UserDb(), 1, "Ann", 2.5);
    AddUser(p.UserDb(), 2, "Bob", 10);
    // The arguments after the file are the entry key, the owner and the game. Bob (2) owns entries
    // 1, 3 and 4, and Ann (1) owns entry 2, so the counts expected below are 3 and 1.
    AddEntry(p.UserDb(), 1, 2, 1, {1, 2, 3, 4, 5, 6});
    AddEntry(p.UserDb(), 2, 1, 2, {1, 2, 3, 4, 5, 9}, 0);  // a Thunderball entry that plays on no day counts too
    AddEntry(p.UserDb(), 3, 2, 2, {1, 2, 3, 4, 5, 9});
    AddEntry(p.UserDb(), 4, 2, 1, {7, 8, 9, 10, 11, 12}, 0x7f);
    ScriptedMessages messages;
    Open();
    ClickRow(List(), 1);
    EXPECT_EQ("Bob", NameBox()->text());
    EXPECT_EQ("10", LimitBox()->text());
    EXPECT_EQ("3", CountBox()->text());
    // The variable and the count box have to agree.
    EXPECT_EQ(3, p.Main().Vars().mUserEntryCount);
    EXPECT_TRUE(NameBox()->isReadOnly());
    EXPECT_TRUE(LimitBox()->isReadOnly());
    EXPECT_EQ("Currently selected user", Caption("F11label2"));
    // A second pick must replace the count, not add to it: going from Bob to Ann changes 3 to 1.
    ClickRow(List(), 0);
    EXPECT_EQ("Ann", NameBox()->text());
    EXPECT_EQ("2.5", LimitBox()->text());
    EXPECT_EQ("1", CountBox()->text());
}

TEST_F(UserDetails, TheThreeModesAndTheirEnterKeys) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    ScriptedMessages messages;
    Open();

    // Show mode after set-up: Enter in the name box moves to the limit box, Enter there does nothing.
    ClickOn(NameBox());
    QTest::keyClick(NameBox(), Qt::Key_Return);
    EXPECT_EQ(LimitBox(), QApplication::focusWidget());
    QTest::keyClick(LimitBox(), Qt::Key_Return);
    EXPECT_EQ(LimitBox(), QApplication::focusWidget());

    // "Edit User" with nothing picked.
    messages.Expect(kSelectUserFirst);
    ClickOn(Button("F11edituser"));
    // The refusal leaves the screen in show mode.
    EXPECT_FALSE(Button("F11storech")->isVisible());

    // Add mode: Enter in the limit box keeps the focus there.
    ClickOn(Button("F11adduser"));
    EXPECT_EQ("New users name", Caption("F11label2"));
    EXPECT_EQ(NameBox(), QApplication::focusWidget());
    QTest::keyClicks(NameBox(), "Zed");
    QTest::keyClick(NameBox(), Qt::Key_Return);
    EXPECT_EQ(LimitBox(), QApplication::focusWidget());
    QTest::keyClick(LimitBox(), Qt::Key_Return);
    EXPECT_EQ(LimitBox(), QApplication::focusWidget());

    // A pick drops what was typed and shows the user.
    ClickRow(List(), 0);
    EXPECT_EQ("Ann", NameBox()->text());
    EXPECT_FALSE(Button("F11storenu")->isVisible());
    EXPECT_TRUE(CountBox()->isVisible());

    // Edit mode: the contents stay, the count shows, Enter in the limit box goes to "Store Changes".
    ClickOn(Button("F11edituser"));
    EXPECT_EQ("Updated users name", Caption("F11label2"));
    EXPECT_TRUE(Button("F11storech")->isVisible());
    EXPECT_FALSE(Button("F11storenu")->isVisible());
    EXPECT_TRUE(CountBox()->isVisible());
    EXPECT_TRUE(CountBox()->isReadOnly());
    EXPECT_FALSE(NameBox()->isReadOnly());
    EXPECT_EQ("Ann", NameBox()->text());
    EXPECT_EQ("4", LimitBox()->text());
    EXPECT_EQ(NameBox(), QApplication::focusWidget());
    // Edit mode remembers the name as it was on entry, because a store needs it to find the user
    // once the box holds another name.
    EXPECT_EQ("Ann", p.Main().Vars().mOldUserName);
    QTest::keyClick(NameBox(), Qt::Key_Return);
    QTest::keyClick(LimitBox(), Qt::Key_Return);
    EXPECT_EQ(Button("F11storech"), QApplication::focusWidget());

    // "Edit User" again while editing does nothing: the typed name stays and stays the new name.
    ClickOn(NameBox());
    QTest::keyClick(NameBox(), Qt::Key_End);
    QTest::keyClicks(NameBox(), "ie");
    ClickOn(Button("F11edituser"));
    EXPECT_EQ("Annie", NameBox()->text());
    // Had the second press begun a new edit, the old name would now be "Annie", which no stored
    // user has, and a later store could not find its user.
    EXPECT_EQ("Ann", p.Main().Vars().mOldUserName);

    // A click on the user already picked returns to show mode with his stored values.
    ClickRow(List(), 0);
    EXPECT_EQ("Ann", NameBox()->text());
    EXPECT_FALSE(Button("F11storech")->isVisible());
    EXPECT_TRUE(NameBox()->isReadOnly());
    // Neither "Zed" nor "Annie" was stored, since both were dropped by a pick before any store
    // button was pressed.
    EXPECT_EQ(1u, Users().size());
}

TEST_F(UserDetails, RenamingToAnotherUsersNameIsRefusedButADifferenceOfCaseIsAnotherName) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    AddUser(p.UserDb(), 2, "Bob", 6);
    ScriptedMessages messages;
    Open();
    // The expectation is set before the click, as the message comes up while the click is being
    // handled.
    messages.Expect(kNameUsed);
    EditUser(0, "Bob", "4");
    ClickOn(Button("F11storech"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "Ann", "4.0"}, {"2", "Bob", "6.0"}}), Users());
    EXPECT_TRUE(Button("F11storech")->isVisible()) << "a refused store keeps the mode";
    EXPECT_EQ("Bob", NameBox()->text());

    // The refused store left edit mode open on user 1, so changing the name box is enough for a
    // second try. "BOB" and "Bob" differ in case and so count as two names.
    ReplaceText(NameBox(), "BOB");
    ClickOn(Button("F11storech"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "BOB", "4.0"}, {"2", "Bob", "6.0"}}), Users());
    EXPECT_FALSE(Button("F11storech")->isVisible());
    EXPECT_EQ("There are currently  2 users.", Caption("F11label1"));
    EXPECT_EQ("BOB", List()->item(0)->text());
    // A successful store refills the list, and no user is picked afterwards; the next edit or
    // delete needs a new pick.
    EXPECT_TRUE(List()->selectedItems().isEmpty());
}

TEST_F(UserDetails, AfterARefusedStoreDeleteStillDeletesThePickedUser) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    AddUser(p.UserDb(), 2, "Bob", 6);
    AddEntry(p.UserDb(), 1, 2, 1, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    Open();
    // Two messages in the order they appear: the refused store first, then the question of the
    // delete.
    messages.Expect(kNameUsed).Expect(kDeleteQuestion, kit::MsgAnswer::Yes);
    EditUser(0, "Bob", "4");
    ClickOn(Button("F11storech"));  // its search leaves the users on Bob
    ClickOn(Button("F11deleteuser"));
    // The delete must go back to the picked user. Acting on the record where the store's search
    // stopped would remove Bob and his entry instead of Ann.
    EXPECT_EQ((std::vector<QStringList>{{"2", "Bob", "6.0"}}), Users());
    EXPECT_EQ(1u, p.Rows("SELECT * FROM entries WHERE UserId = 2").size());
}

TEST_F(UserDetails, AddingAStoredNameIsRefusedEvenBeforeAnyPick) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    ScriptedMessages messages;
    messages.Expect(kUserExists);
    Open();
    ClickOn(Button("F11adduser"));
    TypeInto(NameBox(), "Ann");
    TypeInto(LimitBox(), "9");
    ClickOn(Button("F11storenu"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "Ann", "4.0"}}), Users());
    EXPECT_TRUE(Button("F11storenu")->isVisible());
    EXPECT_EQ("Ann", NameBox()->text());
    EXPECT_EQ("9", LimitBox()->text());
}

TEST_F(UserDetails, NewUsersTakeTheNextKeyAndTheLimitAsANumber) {
    // Starting at key 7 separates "largest key plus one", which is 8, from "number of users plus
    // one", which would be 2.
    AddUser(p.UserDb(), 7, "Ann", 4);
    struct Case {
        const char* name;
        const char* limit;
        const char* stored;
    };
    ScriptedMessages messages;
    Open();
    // A limit is read from its leading number: "12abc" gives 12 and an empty box gives 0. Negative
    // limits are accepted, and a name of one space is distinct from the empty name stored just
    // before it.
    const Case cases[] = {{"Bob", "12abc", "12.0"}, {"Cy", "2.5", "2.5"}, {"", "", "0.0"}, {" ", "-3", "-3.0"}};
    int key = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickOn(Button("F11adduser"));
        TypeInto(NameBox(), c.name);
        TypeInto(LimitBox(), c.limit);
        ClickOn(Button("F11storenu"));
        const auto rows =
            p.Rows(QStringLiteral("SELECT UserId, UserName, EntryLimit FROM users WHERE UserId = %1").arg(key));
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ((QStringList{QString::number(key), c.name, c.stored}), rows[0]);
        EXPECT_FALSE(Button("F11storenu")->isVisible()) << "back in show mode";
        EXPECT_TRUE(NameBox()->text().isEmpty());
        ++key;
    }
    // Ann and the four new users make five.
    EXPECT_EQ("There are currently  5 users.", Caption("F11label1"));
    // The empty name is a stored name now: a second one is refused.
    messages.Expect(kUserExists);
    ClickOn(Button("F11adduser"));
    ClickOn(Button("F11storenu"));
    EXPECT_EQ(5u, Users().size());
}

TEST_F(UserDetails, ALimitIsStoredOnlyAsTypedAndAnEditOfTheNameKeepsIt) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    // The literal is too large for a double, so SQLite stores infinity. As the second user, this
    // one stays in list row 1, which the end of the test relies on.
    Exec(p.UserDb(), "INSERT INTO users VALUES (2, 'Beyond', 1e999)");  // from a file made elsewhere
    const QString notExact =
        QStringLiteral("The maximum number of entries cannot be held exactly as typed, so nothing has been stored.\r\n"
                       "Type a number with fewer digits.");
    // Gives -1 unless exactly one user has the name. No limit in this test is negative, so a
    // missing or doubled user cannot pass for an expected value.
    auto storedLimit = [&](const QString& name) {
        const auto rows = p.Rows("SELECT EntryLimit FROM users WHERE UserName = '" + name + "'");
        return rows.size() == 1 ? rows[0][0].toDouble() : -1.0;
    };
    ScriptedMessages messages;
    Open();
    struct Case {
        QString typed;
        const char* shown;  // nothing when the store refuses it
    };
    // What counts is whether the stored double reads back as the number typed. 9999999999999999 is
    // odd and above 2^53, where doubles are at least 2 apart, so it would become
    // 10000000000000000; 400 nines overflow to infinity; the long decimal would come back as 0.1.
    // "0.1" passes although binary cannot hold it exactly, because it is shown as 0.1 again, and
    // the extra zeros of "007.50" do not change its value.
    const Case cases[] = {
        {"9999999999999999", nullptr},
        {QString(400, '9'), nullptr},
        {"0.10000000000000000001", nullptr},
        {"10000000000000000", "10000000000000000"},
        {"123456789012345", "123456789012345"},
        {"0.1", "0.1"},
        {"007.50", "7.5"},
    };
    // Counts the stored users, Ann and Beyond at first, and grows only on an accepted case. The
    // three refused cases therefore all try "User 3", and the first accepted one gets it. After
    // the increment, users - 1 is the list row of the newest user: 3 users, row 2.
    int users = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(30).toStdString());
        const QString name = QStringLiteral("User %1").arg(users + 1);
        ClickOn(Button("F11adduser"));
        TypeInto(NameBox(), name);
        TypeInto(LimitBox(), c.typed);
        if (!c.shown) {
            messages.Expect(notExact);
            ClickOn(Button("F11storenu"));
            EXPECT_EQ(size_t(users), Users().size());
            EXPECT_TRUE(Button("F11storenu")->isVisible());
            EXPECT_EQ(c.typed, LimitBox()->text());
            continue;
        }
        ClickOn(Button("F11storenu"));
        ++users;
        ASSERT_EQ(size_t(users), Users().size());
        const double stored = storedLimit(name);
        // An exact comparison of doubles on purpose: a difference in the last bit would mean the
        // limit was changed on its way to the file.
        EXPECT_EQ(lottery::TextToNumber(c.typed), stored);
        ClickRow(List(), users - 1);
        EXPECT_EQ(c.shown, LimitBox()->text());
        EXPECT_EQ(0, LimitBox()->cursorPosition()) << "a number too long for the box shows its first digits";
        // A new name, the limit box as shown: the limit stays what it was.
        ClickOn(Button("F11edituser"));
        ReplaceText(NameBox(), name + " renamed");
        ClickOn(Button("F11storech"));
        EXPECT_EQ(stored, storedLimit(name + " renamed"));
        ClickRow(List(), users - 1);
        EXPECT_EQ(c.shown, LimitBox()->text());
    }

    // A limit beyond every number, as another file may hold it, shows as a number that reads back as itself;
    // an edit that keeps it is refused, and one that changes it is stored.
    ClickRow(List(), 1);
    // This is 1e309, past the largest double of about 1.8e308, so reading the text gives infinity
    // again.
    EXPECT_EQ("1" + QString(309, '0'), LimitBox()->text());
    EXPECT_TRUE(std::isinf(lottery::TextToNumber(LimitBox()->text())));
    messages.Expect(notExact);
    ClickOn(Button("F11edituser"));
    ReplaceText(NameBox(), "Within");
    ClickOn(Button("F11storech"));
    // Finding the limit under the old name also shows that the refused store did not save the new
    // name by itself.
    EXPECT_TRUE(std::isinf(storedLimit("Beyond")));
    // The name box still holds "Within" after the refusal, so this one change lets name and limit
    // be stored together.
    ReplaceText(LimitBox(), "12");
    ClickOn(Button("F11storech"));
    EXPECT_EQ(12, storedLimit("Within"));

    // Store Changes refuses the same limits as Store New User.
    messages.Expect(notExact);
    EditUser(0, "Ann", "9999999999999999");
    ClickOn(Button("F11storech"));
    EXPECT_EQ(4, storedLimit("Ann"));
    EXPECT_TRUE(Button("F11storech")->isVisible());
}

TEST_F(UserDetails, AfterTheLargestUserIdNoUserIsAddedAndTheUserIsToldWhy) {
    // The key is the largest signed 64-bit integer, so there is no next key to give a new user.
    Exec(p.UserDb(), "INSERT INTO users VALUES (9223372036854775807, 'Last', 5)");
    ScriptedMessages messages;
    Open();
    ClickOn(Button("F11adduser"));
    TypeInto(NameBox(), "Bob");
    TypeInto(LimitBox(), "3");
    messages.Expect("The user could not be stored, so nothing has been changed.\r\n"
                    "No record can be added to users: its last record has the largest key there is.");
    ClickOn(Button("F11storenu"));
    EXPECT_EQ((std::vector<QStringList>{{"9223372036854775807", "Last", "5.0"}}), Users());
    // The record set in memory must not keep a half-added record after the failure; it has to
    // match the single row in the file.
    EXPECT_EQ(1, p.program.Mm().UsersRs->RecordCount());
    EXPECT_TRUE(Button("F11storenu")->isVisible());
    EXPECT_EQ("Bob", NameBox()->text());
}

TEST_F(UserDetails, EditingToAnEmptyNameIsRefused) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    ScriptedMessages messages;
    // Editing is stricter than adding here: "Store New User" accepts an empty name, "Store
    // Changes" does not.
    messages.Expect(kInvalidName);
    Open();
    EditUser(0, "", "8");
    ClickOn(Button("F11storech"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "Ann", "4.0"}}), Users());
    EXPECT_TRUE(Button("F11storech")->isVisible());
}

TEST_F(UserDetails, TheLimitOfAnEditIsHeldAgainstTheStoredEntries) {
    AddUser(p.UserDb(), 1, "Ann", 9);
    // Three entries get game 1 and two get game 2, and all five count together. If one game alone
    // were counted, the limit of 4 below would be accepted.
    for (int e = 1; e <= 5; ++e) AddEntry(p.UserDb(), e, 1, e % 2 ? 1 : 2, {1, 2, 3, 4, 5, e});
    struct Case {
        const char* limit;
        bool refused;
        const char* stored;
    };
    ScriptedMessages messages;
    Open();
    // The limit is compared as a number with the 5 entries: 4.9 is still too low, an empty box
    // counts as 0, and exactly 5 is allowed. "5abc" is read as 5 and passes.
    for (const Case c : {Case{"4", true, "9.0"}, Case{"4.9", true, "9.0"}, Case{"", true, "9.0"},
                         Case{"5", false, "5.0"}, Case{"5abc", false, "5.0"}, Case{"6.5", false, "6.5"}}) {
        SCOPED_TRACE(c.limit);
        if (c.refused) messages.Expect(kTooManyEntries);
        // After a refused case the screen is still in edit mode; the click on the row inside
        // EditUser returns it to show mode, so the next edit starts from the stored values.
        EditUser(0, "Ann", c.limit);
        ClickOn(Button("F11storech"));
        EXPECT_EQ(c.stored, Users()[0][2]);
        EXPECT_EQ(c.refused, Button("F11storech")->isVisible());
        if (!c.refused) {
            // Back to the stored value for the next case.
            EditUser(0, "Ann", "9");
            ClickOn(Button("F11storech"));
        }
    }
    EXPECT_EQ(5u, p.Rows("SELECT * FROM entries WHERE UserId = 1").size()) << "his entries stay his";
}

TEST_F(UserDetails, StoreChangesForAUserThatIsNotStoredStoresNothing) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    AddUser(p.UserDb(), 2, "Bob", 6);
    ScriptedMessages messages;
    Open();
    // "Edit User" pressed over a new user's name takes the typed name as the old name.
    ClickRow(List(), 0);
    // Add mode is entered over a picked user, so Ann is still the last pick while the name box
    // holds a name that is not stored.
    ClickOn(Button("F11adduser"));
    TypeInto(NameBox(), "Nobody");
    TypeInto(LimitBox(), "1");
    ClickOn(Button("F11edituser"));
    EXPECT_EQ("Nobody", p.Main().Vars().mOldUserName);
    // Comparing the bytes of the whole file catches any write at all, even one that would leave
    // the rows looking the same.
    const QByteArray before = FileBytes(p.UserDb());
    messages.Expect("The user to be changed was not found among the stored users, so nothing has been stored.");
    ClickOn(Button("F11storech"));
    EXPECT_EQ(before, FileBytes(p.UserDb()));
    EXPECT_TRUE(Button("F11storech")->isVisible());
    EXPECT_EQ("Nobody", NameBox()->text());
}

TEST_F(UserDetails, StoreChangesOverAnotherUsersNameHoldsTheLimitAgainstThatUsersEntries) {
    AddUser(p.UserDb(), 1, "Ann", 4);
    AddUser(p.UserDb(), 2, "Bob", 6);
    // Bob gets three entries and Ann none, so the limit of 2 typed below fits Ann but not Bob.
    for (int e = 1; e <= 3; ++e) AddEntry(p.UserDb(), e, 2, 1, {1, 2, 3, 4, 5, 5 + e});
    ScriptedMessages messages;
    Open();
    ClickRow(List(), 0);  // Ann, no entries
    ClickOn(Button("F11adduser"));
    TypeInto(NameBox(), "Bob");
    TypeInto(LimitBox(), "2");
    ClickOn(Button("F11edituser"));
    // Old and new name are both "Bob" here, so the store is not refused as a used name. It works
    // on Bob's record, and his 3 entries exceed the limit of 2.
    messages.Expect(kTooManyEntries);
    ClickOn(Button("F11storech"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "Ann", "4.0"}, {"2", "Bob", "6.0"}}), Users());
}

TEST_F(UserDetails, DeletingAUserDeletesAllHisEntriesAndNoOneElses) {
    AddUser(p.UserDb(), 1, "Ann", 9);
    AddUser(p.UserDb(), 2, "Bob", 9);
    AddUser(p.UserDb(), 3, "Cy", 9);
    // Bob owns entries 1, 3, 4 and 7: the first, the last and two in a row, with other owners
    // between them. A delete that skips a record after removing one, or stops at another owner,
    // would leave some of them behind.
    const int owners[] = {2, 1, 2, 2, 3, 1, 2};
    for (int e = 1; e <= 7; ++e) AddEntry(p.UserDb(), e, owners[e - 1], e % 2 ? 1 : 2, {1, 2, 3, 4, 5, 5 + e});
    ScriptedMessages messages;
    Open();

    messages.Expect(kSelectUserFirst);
    ClickOn(Button("F11deleteuser"));

    ClickRow(List(), 1);
    messages.Expect(kDeleteQuestion, kit::MsgAnswer::No);
    ClickOn(Button("F11deleteuser"));
    EXPECT_EQ(3u, Users().size());
    EXPECT_EQ(7u, p.Rows("SELECT * FROM entries").size());
    // The message shown last is the delete question, which must offer Yes and No.
    EXPECT_EQ(kit::MsgButtons::YesNo, messages.Shown().back().buttons);
    EXPECT_EQ("Kadrimo 3", messages.Shown().back().title);

    // Answering No keeps the pick, so the delete can be tried again without another click on the
    // list.
    messages.Expect(kDeleteQuestion, kit::MsgAnswer::Yes);
    ClickOn(Button("F11deleteuser"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "Ann", "9.0"}, {"3", "Cy", "9.0"}}), Users());
    EXPECT_EQ((std::vector<QStringList>{{"2", "1"}, {"5", "3"}, {"6", "1"}}),
              p.Rows("SELECT EntryId, UserId FROM entries ORDER BY EntryId"));
    EXPECT_EQ("There are currently  2 users.", Caption("F11label1"));
    EXPECT_EQ(2, List()->count());
}

TEST_F(UserDetails, DeletingTheLastUserFallsIntoAddMode) {
    AddUser(p.UserDb(), 1, "Ann", 9);
    AddEntry(p.UserDb(), 1, 1, 2, {1, 2, 3, 4, 5, 6});
    ScriptedMessages messages;
    messages.Expect(kDeleteQuestion, kit::MsgAnswer::Yes);
    Open();
    ClickRow(List(), 0);
    ClickOn(Button("F11deleteuser"));
    EXPECT_TRUE(Users().empty());
    EXPECT_TRUE(p.Rows("SELECT * FROM entries").empty());
    // From here on the screen is in the same state as when it opens on an empty user table.
    EXPECT_EQ("There are currently no users.", Caption("F11label1"));
    EXPECT_TRUE(Button("F11storenu")->isVisible());
    EXPECT_EQ(NameBox(), QApplication::focusWidget());
}

TEST_F(UserDetails, ADeleteTheDatabaseRefusesKeepsTheUserAndEveryEntry) {
    AddUser(p.UserDb(), 1, "Ann", 9);
    for (int e = 1; e <= 4; ++e) AddEntry(p.UserDb(), e, 1, 1, {1, 2, 3, 4, 5, 5 + e});
    // The user row refuses to go after his entries have gone in the same transaction.
    Exec(p.UserDb(), "CREATE TRIGGER keep_users BEFORE DELETE ON users BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ScriptedMessages messages;
    Open();
    ClickRow(List(), 0);
    // The text given to RAISE in the trigger comes back as the database's error and forms the
    // second line of the message.
    messages.Expect(kDeleteQuestion, kit::MsgAnswer::Yes)
        .Expect("The user could not be deleted, so the user and all his entries have been kept.\r\nrefused");
    ClickOn(Button("F11deleteuser"));
    EXPECT_EQ(1u, Users().size());
    // The entries were deleted before the user row was refused, so finding all four means the
    // transaction was rolled back as a whole.
    EXPECT_EQ(4u, p.Rows("SELECT * FROM entries").size());
    EXPECT_EQ(4, p.program.Mm().EntriesRs->RecordCount()) << "the record set matches the file";
    EXPECT_EQ("Ann", NameBox()->text());
    EXPECT_EQ(1, List()->count());

    // Once the database lets it go, the same pick deletes both.
    Exec(p.UserDb(), "DROP TRIGGER keep_users");
    messages.Expect(kDeleteQuestion, kit::MsgAnswer::Yes);
    ClickOn(Button("F11deleteuser"));
    EXPECT_TRUE(Users().empty());
    EXPECT_TRUE(p.Rows("SELECT * FROM entries").empty());
}

TEST_F(UserDetails, AStoreTheDatabaseRefusesChangesNothingAndKeepsTheTyping) {
    AddUser(p.UserDb(), 1, "Ann", 9);
    // One trigger stops the update made by "Store Changes", the other the insert made by "Store
    // New User", so both ways of storing meet a failing database.
    Exec(p.UserDb(), "CREATE TRIGGER no_writes_u BEFORE UPDATE ON users BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                     "CREATE TRIGGER no_writes_i BEFORE INSERT ON users BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ScriptedMessages messages;
    Open();
    const QString refused = "The user could not be stored, so nothing has been changed.\r\nrefused";
    // One message for each of the two stores, with the same text.
    messages.Expect(refused).Expect(refused);
    EditUser(0, "Annie", "12");
    ClickOn(Button("F11storech"));
    EXPECT_EQ("Annie", NameBox()->text());
    EXPECT_TRUE(Button("F11storech")->isVisible());
    // Going to add mode abandons the refused edit; "Annie" is dropped and the name box takes the
    // new name.
    ClickOn(Button("F11adduser"));
    TypeInto(NameBox(), "Bob");
    ClickOn(Button("F11storenu"));
    EXPECT_EQ((std::vector<QStringList>{{"1", "Ann", "9.0"}}), Users());
    // Neither failed store may leave a trace in the record set, which still counts Ann alone.
    EXPECT_EQ(1, p.program.Mm().UsersRs->RecordCount());
    EXPECT_EQ("Bob", NameBox()->text());
    EXPECT_TRUE(Button("F11storenu")->isVisible());
}

}  // namespace

namespace {

TEST_F(UserDetails, TheUserListKeepsItsPickUntilAnotherUserIsPicked) {
    AddUser(p.UserDb(), 1, "Ann", 5);
    AddUser(p.UserDb(), 2, "Bob", 10);
    ScriptedMessages messages;  // no message may show: "Select a user first." would fail the test
    Open();
    ClickRow(List(), 1);
    // In a plain Qt list with single selection, Ctrl with a click or with Space can take the
    // selection off the picked row. These gestures check that this list does not lose its pick
    // that way. The lambdas look the list up when they run, after the screen is open.
    const struct {
        const char* what;
        std::function<void()> gesture;
    } gestures[] = {
        {"a click below the last name", [&] { ClickBelowRows(List()); }},
        {"Ctrl and a click on the picked name", [&] { ClickRow(List(), 1, Qt::ControlModifier); }},
        {"Ctrl and Space on the picked name", [&] { QTest::keyClick(List(), Qt::Key_Space, Qt::ControlModifier); }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.what);
        g.gesture();
        // Has to be fatal: the next line takes the first selected item, which does not exist in an
        // empty selection.
        ASSERT_EQ(1, List()->selectedItems().size());
        EXPECT_EQ("Bob", List()->selectedItems().first()->text());
        EXPECT_EQ("Bob", NameBox()->text());
    }
    ClickOn(Button("F11edituser"));
    EXPECT_TRUE(Button("F11storech")->isVisible()) << "Edit User works on the kept pick";
    ClickRow(List(), 0);
    EXPECT_EQ("Ann", NameBox()->text()) << "another pick still picks";
}

}  // namespace
