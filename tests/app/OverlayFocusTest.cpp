// Where the focus goes while a screen lies over another (the detail and edit screens, the ball data screens, the
// links page) and when a control holding the focus hides: keys and clicks reach only what the user can see.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/frmmain.h"
#include "kit/Calendar.h"
#include "kit/Grid.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;
using app::frmmain;

namespace {

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit?");
const QStringList kNavigation{"Button1", "Button2", "Button3", "Button4", "Button5", "Exit"};

// The name of a control, or of the control a part belongs to (the inner parts of a list or a calendar).
QString NameOf(QWidget* w) {
    while (w && w->objectName().isEmpty()) w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

QStringList Repeated(const char* pattern, std::initializer_list<int> indices) {
    QStringList names;
    for (int i : indices) names << QString::fromLatin1(pattern).arg(i);
    return names;
}

// The real message boxes of the program answered as a hasty user answers them: Yes to every question but the
// exit question (No), OK to the rest; every text is recorded.
class HastyAnswers {
public:
    HastyAnswers() : mTimer(new QTimer(qApp)) {
        kit::SetMessageAnswerer({});
        mTimer->setInterval(0);
        QObject::connect(mTimer, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            mTexts << box->text();
            QAbstractButton* answer = box->button(QMessageBox::Yes);
            if (box->text().contains(QStringLiteral("exit"))) answer = box->button(QMessageBox::No);
            if (!answer) answer = box->button(QMessageBox::Ok);
            ClickOn(answer);
        });
        mTimer->start();
    }
    ~HastyAnswers() { delete mTimer; }
    // Every text shown, with the line breaks of the box.
    const QStringList& Texts() const { return mTexts; }

private:
    QTimer* mTimer;
    QStringList mTexts;
};

class OverlayFocusTest : public ::testing::Test {
public:
    void SetUp() override {
        MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
        // Two main draws on one date, so that the single-draw screen shows its step buttons.
        Exec(DrawDb(), "INSERT INTO ukmain VALUES (90001, '2015-10-08', 'Thu', 1, 2, 3, 4, 5, 6, 7, 'ARTHUR', 1),"
                       " (90002, '2015-10-08', 'Thu', 11, 12, 13, 14, 15, 16, 17, 'MERLIN', 2)");
        stored = StoredRows();
        ASSERT_TRUE(program.Start());
        w = program.Window();
    }
    void TearDown() override { CancelModalWaits(); }

    QString DrawDb() const { return dir.File("drawdata.kdm"); }
    QString UserDb() const { return dir.File("userdata.kdm"); }
    std::vector<std::vector<QStringList>> StoredRows() const {
        return {Query(DrawDb(), "SELECT * FROM ukmain ORDER BY DrawId"),
                Query(DrawDb(), "SELECT * FROM ukthunder ORDER BY DrawId"),
                Query(UserDb(), "SELECT * FROM entries ORDER BY EntryId")};
    }
    void ExpectFilesUnchanged() const {
        const auto now = StoredRows();
        const char* names[] = {"ukmain", "ukthunder", "entries"};
        for (size_t k = 0; k < now.size(); ++k)
            EXPECT_TRUE(stored[k] == now[k])
                << names[k] << " changed: " << stored[k].size() << " rows before, " << now[k].size() << " after";
    }

    template <typename T = QWidget>
    T* W(const QString& name) {
        return Find<T>(w, name);
    }
    QWidget* Frame(int n) const { return w->Frame(n); }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    bool InNavigation(QWidget* f) { return f && W("Leftframe")->isAncestorOf(f); }
    // A section button, then one of its sub-options.
    void Go(int section, int suboption) {
        ClickOn(W(QStringLiteral("Button%1").arg(section)));
        ClickOn(W(QStringLiteral("Suboption%1").arg(suboption)));
    }
    void OpenBallData(int menu) {
        Go(5, menu == 21 ? 1 : 2);
        QWidget* thumbnail = W(QStringLiteral("F%1screen(%2)").arg(menu).arg(menu == 21 ? 7 : 5));
        PointAt(thumbnail);
        ClickOn(thumbnail);
    }

    TempCurrentDir dir;
    std::vector<std::vector<QStringList>> stored;
    RunningProgram program;
    frmmain* w = nullptr;
};

// A screen laid over another: how the user opens it, the screen it covers, its own Tab order and the button
// that opened it (none where a thumbnail, which takes no focus, opened it).
struct Overlay {
    int screen;
    int covered;
    std::function<void(OverlayFocusTest&)> open;
    QStringList tabOrder;
    const char* opener;
    const char* back;  // the button that closes it
};

std::vector<Overlay> Overlays() {
    auto list = [](const char* button) {
        return [button](OverlayFocusTest& t) {
            t.Go(2, 3);
            ClickOn(t.W(button));
        };
    };
    auto entries = [](const char* button) {
        return [button](OverlayFocusTest& t) {
            t.Go(3, 3);
            ClickGridRow(t.W<kit::Grid>("F13grid"), 2);
            ClickOn(t.W(button));
        };
    };
    return {
        {14, 10, list("F10mainviewbutton"), {"F14back"}, "F10mainviewbutton", "F14back"},
        {15, 10, list("F10thunderviewbutton"), {"F15back"}, "F10thunderviewbutton", "F15back"},
        {16, 10, list("F10maineditbutton"),
         Repeated("F16number(%1)", {1, 2, 3, 4, 5, 6, 0}) +
             QStringList{"F16machine", "F16ballset", "F16save", "F16reset", "F16back"},
         "F10maineditbutton", "F16back"},
        {17, 10, list("F10thundereditbutton"),
         Repeated("F17number(%1)", {1, 2, 3, 4, 5, 0}) + QStringList{"F17save", "F17reset", "F17back"},
         "F10thundereditbutton", "F17back"},
        {19, 13, entries("F13view"), {"F19back"}, "F13view", "F19back"},
        {20, 13, entries("F13edit"),
         Repeated("F20day(%1)", {6, 5, 4, 3, 2, 1, 0}) + QStringList{"F20back", "F20store"} +
             Repeated("F20num(%1)", {1, 2, 3, 4, 5, 6}),
         "F13edit", "F20back"},
        {23, 21, [](OverlayFocusTest& t) { t.OpenBallData(21); }, {"F23enter", "F23back"}, nullptr, "F23back"},
        {24, 22, [](OverlayFocusTest& t) { t.OpenBallData(22); }, {"F24enter", "F24back"}, nullptr, "F24back"},
        {25,
         0,
         [](OverlayFocusTest& t) { ClickOn(t.W("F0links")); },
         {"F25back", "F25prev", "F25next"},
         "F0links",
         "F25back"},
    };
}

// The controls that hold the focus, Tab after Tab (or Shift+Tab), once the overlay is open.
QStringList Walk(OverlayFocusTest& t, const Overlay& o, int presses, bool backwards, QStringList& strays) {
    QStringList walked;
    QWidget* overlay = t.Frame(o.screen);
    for (int k = 0; k < presses; ++k) {
        Press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* f = QApplication::focusWidget();
        const bool own = f && overlay->isAncestorOf(f);
        if (!own && !t.InNavigation(f)) strays << NameOf(f);
        walked << (own ? NameOf(f) : t.InNavigation(f) ? NameOf(f) : QStringLiteral("stray:") + NameOf(f));
    }
    return walked;
}

// Splits a walk into its runs of the overlay's own controls, each run ended by a visit to the navigation column,
// and the runs through the navigation column.
void Runs(const QStringList& walked, const QStringList& navigation, std::vector<QStringList>& own,
          std::vector<QStringList>& column) {
    QStringList current;
    bool inColumn = false;
    for (const QString& name : walked) {
        const bool nav = navigation.contains(name);
        if (nav != inColumn && !current.isEmpty()) {
            (inColumn ? column : own).push_back(current);
            current.clear();
        }
        inColumn = nav;
        current << name;
    }
    if (!current.isEmpty()) (inColumn ? column : own).push_back(current);
}

QStringList Reversed(QStringList names) {
    std::reverse(names.begin(), names.end());
    return names;
}

TEST_F(OverlayFocusTest, TabAndShiftTabGoRoundOnlyTheOverlaysOwnControlsAndTheNavigationColumn) {
    for (const Overlay& o : Overlays()) {
        SCOPED_TRACE(o.screen);
        ScriptedMessages none;
        o.open(*this);
        ASSERT_TRUE(Frame(o.screen)->isVisible());
        ASSERT_TRUE(Frame(o.covered)->isVisible()) << "the covered screen stays beneath";
        QWidget* start = Focus();
        EXPECT_TRUE(start == Frame(o.screen) || Frame(o.screen)->isAncestorOf(start))
            << NameOf(start).toStdString() << " has the focus as the overlay opens";

        const int presses = 3 * int(o.tabOrder.size() + kNavigation.size()) + 1;
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
            QStringList strays;
            const QStringList walked = Walk(*this, o, presses, backwards, strays);
            EXPECT_TRUE(strays.isEmpty())
                << strays.join(", ").toStdString() << " took the focus; walk " << walked.join(", ").toStdString();
            std::vector<QStringList> own, column;
            Runs(walked, kNavigation, own, column);
            // Every full round (between two visits to the column) is the overlay's Tab order; every full round
            // of the column is the whole column.
            ASSERT_GE(own.size(), 3u) << walked.join(", ").toStdString();
            ASSERT_GE(column.size(), 2u) << walked.join(", ").toStdString();
            for (size_t k = 1; k + 1 < own.size(); ++k)
                EXPECT_EQ(backwards ? Reversed(o.tabOrder) : o.tabOrder, own[k]) << walked.join(", ").toStdString();
            for (size_t k = 1; k + 1 < column.size(); ++k)
                EXPECT_EQ(backwards ? Reversed(kNavigation) : kNavigation, column[k]);
        }
        EXPECT_TRUE(none.Shown().empty()) << none.Texts().join(" | ").toStdString();
        EXPECT_TRUE(Frame(o.screen)->isVisible());
        ClickOn(W("Logo"));
        EXPECT_TRUE(Frame(o.covered)->isEnabled());
    }
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, ClosingAnOverlayGivesTheFocusBackToTheButtonThatOpenedIt) {
    // "BACK" pressed with Space where it holds the focus; the editors ask first and are answered Yes (leave).
    for (const Overlay& o : Overlays()) {
        SCOPED_TRACE(o.screen);
        ScriptedMessages messages;
        if (o.screen == 16 || o.screen == 17)
            messages.Expect(QStringLiteral("All changes will be lost, are you sure you want to continue?"),
                            kit::MsgAnswer::Yes);
        if (o.screen == 20)
            messages.Expect(QStringLiteral("Do you want to save the changes to this entry"), kit::MsgAnswer::No);
        o.open(*this);
        W(o.back)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(W(o.back), Focus());
        Press(Qt::Key_Space);
        EXPECT_TRUE(messages.AllShown());
        ASSERT_FALSE(Frame(o.screen)->isVisible());
        if (o.opener)
            EXPECT_EQ(o.opener, NameOf(Focus()).toStdString());
        else
            EXPECT_EQ(Frame(o.covered), Focus())
                << NameOf(Focus()).toStdString() << ": a menu of thumbnails keeps the focus itself";
        EXPECT_FALSE(InNavigation(Focus()));
        EXPECT_TRUE(Frame(o.covered)->isEnabled());
        ClickOn(W("Logo"));
    }
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, TheDetailViewCoversTheDeleteButtonOfTheDrawList) {
    // "View in Detail", Tab, Tab, Space, and Yes to any question.
    HastyAnswers answers;
    Go(2, 3);
    ClickOn(W("F10mainviewbutton"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QWidget* f = Focus();
    EXPECT_FALSE(Frame(10)->isAncestorOf(f)) << NameOf(f).toStdString();
    Press(Qt::Key_Space);
    QTest::qWait(50);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(" | ").toStdString();
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, TheDrawEditorCoversTheThunderballDeleteAndViewButtons) {
    HastyAnswers answers;
    Go(2, 3);
    ClickOn(W("F10maineditbutton"));
    ClickOn(W("F16number(1)"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(Frame(10)->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
    Press(Qt::Key_Space);
    QTest::qWait(50);
    Settle(w);
    // Shift+Tab from the first box reaches the navigation column's last button, the exit button.
    for (const QString& text : answers.Texts()) EXPECT_EQ(kExitQuestion, text);
    EXPECT_FALSE(program.Ended());
    // Tab round the editor never reaches the covered "View in Detail", which would open a screen over it.
    ClickOn(W("F16number(1)"));
    for (int k = 0; k < 40; ++k) {
        Press(Qt::Key_Tab);
        ASSERT_FALSE(Frame(10)->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
    }
    EXPECT_FALSE(Frame(15)->isVisible());
    EXPECT_TRUE(Frame(16)->isVisible());
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, TheEntryEditorCoversTheUserListAndTheDeleteButton) {
    HastyAnswers answers;
    Go(3, 3);
    const QString user = W<QComboBox>("F13user")->currentText();
    const qint64 userId = w->Vars().mUserId;
    ClickOn(W("F13edit"));
    bool reachedList = false;
    for (int k = 0; k < 22; ++k) {
        Press(Qt::Key_Tab);
        reachedList = reachedList || NameOf(Focus()) == QLatin1String("F13user");
        EXPECT_FALSE(Frame(13)->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
    }
    if (!InNavigation(Focus())) Press(Qt::Key_Down);
    EXPECT_FALSE(reachedList);
    EXPECT_EQ(user.toStdString(), W<QComboBox>("F13user")->currentText().toStdString());
    EXPECT_EQ(userId, w->Vars().mUserId);
    ClickOn(W("F20store"));
    QTest::qWait(50);
    Settle(w);
    EXPECT_EQ(QStringList{"The changes have been stored."}, answers.Texts());
    EXPECT_EQ("F13edit", NameOf(Focus()).toStdString());

    // Tab on towards the covered "Delete", then Enter on whatever has the focus, and Yes to any question.
    ClickOn(W("F13edit"));
    for (int k = 0; k < 40 && NameOf(Focus()) != QLatin1String("F13delete"); ++k) Press(Qt::Key_Tab);
    EXPECT_NE("F13delete", NameOf(Focus()).toStdString());
    Press(Qt::Key_Return);
    QTest::qWait(50);
    Settle(w);
    for (const QString& text : answers.Texts()) EXPECT_FALSE(text.contains("delete")) << text.toStdString();
    EXPECT_FALSE(program.Ended());
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, TheLinksPageCoversTheStartPageButtons) {
    HastyAnswers answers;
    QStringList modals;
    OnNextModal([&modals](QWidget* modal) {
        modals << modal->objectName();
        modal->close();
    });
    ClickOn(W("F0links"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Frame(0)->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
    Press(Qt::Key_Space);
    QTest::qWait(50);
    EXPECT_TRUE(modals.isEmpty()) << modals.join(", ").toStdString();
    EXPECT_TRUE(Frame(25)->isVisible());
    EXPECT_TRUE(answers.Texts().isEmpty());
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, AStepButtonThatHidesItselfHandsTheFocusOnWithinItsScreen) {
    ScriptedMessages none;
    Go(2, 2);
    PickCalendarDate(W<kit::Calendar>("F9Cal"), QDate(2015, 10, 8));
    QWidget* forward = W("F9Mforward");
    QWidget* back = W("F9Mback");
    ASSERT_TRUE(forward->isVisible());
    // ">" steps to the newer draw and hides itself; then "<" steps back and hides itself.
    for (QWidget* step : {forward, back}) {
        SCOPED_TRACE(NameOf(step).toStdString());
        step->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        ASSERT_FALSE(step->isVisible());
        EXPECT_TRUE(Frame(9)->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
        // The next control of the screen in Tab order: the calendar (the Thunderball steps are hidden).
        EXPECT_TRUE(W("F9Cal")->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
        EXPECT_TRUE(Frame(9)->isVisible()) << "a key left the screen";
        EXPECT_EQ(2, w->Vars().mSection);
    }
}

TEST_F(OverlayFocusTest, SavingAnEditedDrawReturnsTheFocusToEditOnTheRebuiltList) {
    ScriptedMessages messages;
    messages
        .Expect(QStringLiteral("Are you sure you want to replace the old data with this new data?"),
                kit::MsgAnswer::Yes)
        .Expect(QStringLiteral("The edited main draw data has been stored."));
    Go(2, 3);
    ClickOn(W("F10maineditbutton"));
    ClickOn(W("F16save"));
    EXPECT_TRUE(messages.AllShown());
    EXPECT_FALSE(Frame(16)->isVisible());
    EXPECT_TRUE(Frame(10)->isVisible());
    EXPECT_TRUE(Frame(10)->isEnabled());
    EXPECT_EQ("F10maineditbutton", NameOf(Focus()).toStdString());
}

TEST_F(OverlayFocusTest, UsingTheNavigationColumnWhileAnOverlayShowsUncoversTheScreenBeneath) {
    // The sub-option (or the logo) of the covered screen itself, a label that takes no focus: the screen shows
    // anew, and its controls take the focus again.
    for (const Overlay& o : Overlays()) {
        SCOPED_TRACE(o.screen);
        ScriptedMessages none;
        o.open(*this);
        W(o.tabOrder.first())->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(Frame(o.covered)->isEnabled());
        if (o.covered == 0)
            ClickOn(W("Logo"));
        else
            ClickOn(W(o.covered == 22 ? "Suboption2" : o.covered == 21 ? "Suboption1" : "Suboption3"));
        EXPECT_FALSE(Frame(o.screen)->isVisible());
        EXPECT_TRUE(Frame(o.covered)->isVisible());
        EXPECT_TRUE(Frame(o.covered)->isEnabled());
        EXPECT_FALSE(InNavigation(Focus())) << NameOf(Focus()).toStdString();
        if (o.opener) {
            EXPECT_EQ(o.opener, NameOf(Focus()).toStdString());
            Press(Qt::Key_Tab);
            EXPECT_TRUE(Frame(o.covered)->isAncestorOf(Focus())) << NameOf(Focus()).toStdString();
        }
        EXPECT_TRUE(none.Shown().empty()) << none.Texts().join(" | ").toStdString();
    }
    ExpectFilesUnchanged();
}

TEST_F(OverlayFocusTest, CoveringKeepsTheListsPickAndTheGridSelectionsAndRaisesNoEvents) {
    struct Case {
        int section;
        QStringList grids;
        std::vector<std::pair<const char*, const char*>> overlays;  // opened by, closed by
    };
    const Case cases[] = {
        {2,
         {"F10Grid1", "F10Grid2"},
         {{"F10mainviewbutton", "F14back"},
          {"F10thunderviewbutton", "F15back"},
          {"F10maineditbutton", "F16back"},
          {"F10thundereditbutton", "F17back"}}},
        {3, {"F13grid"}, {{"F13view", "F19back"}, {"F13edit", "F20back"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ScriptedMessages messages;
        Go(c.section, 3);
        QWidget* screen = Frame(c.section == 2 ? 10 : 13);
        int changes = 0;
        int row = 3;
        for (const QString& name : c.grids) {
            auto* grid = W<kit::Grid>(name);
            ClickGridRow(grid, row++);
            QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged,
                             [&changes]() { ++changes; });
        }
        QString userText;
        if (c.section == 3) {
            auto* user = W<QComboBox>("F13user");
            userText = user->currentText();
            QObject::connect(user, &QComboBox::currentIndexChanged, [&changes]() { ++changes; });
        }
        for (const auto& [opener, back] : c.overlays) {
            SCOPED_TRACE(opener);
            ClickOn(W(opener));
            EXPECT_FALSE(screen->isEnabled());
            EXPECT_TRUE(screen->isVisible());
            if (QLatin1String(back) == QLatin1String("F16back") || QLatin1String(back) == QLatin1String("F17back"))
                messages.Expect(QStringLiteral("All changes will be lost, are you sure you want to continue?"),
                                kit::MsgAnswer::Yes);
            if (QLatin1String(back) == QLatin1String("F20back"))
                messages.Expect(QStringLiteral("Do you want to save the changes to this entry"), kit::MsgAnswer::No);
            ClickOn(W(back));
            EXPECT_TRUE(messages.AllShown());
            EXPECT_TRUE(screen->isEnabled());
            EXPECT_TRUE(W(opener)->isEnabled());
        }
        EXPECT_EQ(0, changes);
        row = 3;
        for (const QString& name : c.grids) {
            auto* grid = W<kit::Grid>(name);
            EXPECT_EQ(row, grid->Row()) << name.toStdString();
            EXPECT_EQ(row, grid->RowSel()) << name.toStdString();
            ++row;
        }
        if (c.section == 3) {
            EXPECT_EQ(userText.toStdString(), W<QComboBox>("F13user")->currentText().toStdString());
        }
    }
    ExpectFilesUnchanged();
}

}  // namespace
