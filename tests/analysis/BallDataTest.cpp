/*
 * Runs the two screens that tell when and how often one ball was drawn: 23 for the main draw, laid
 * over menu 21, and 24 for the Thunderball draw, laid over menu 22. BallDataScreen starts the
 * program on a few known draws and opens the screen through its menu; the tests then type a number
 * and compare the ball shown and the four text lines. Further tests cover reopening, going back,
 * an empty database, the room for the longest lines and the layout. The expected "draws ago" are
 * places in the list of draws, with the newest at 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "analysis/AnalysisTestSupport.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "store/Recordset.h"
#include "store/Schema.h"

using namespace analysis_testing;

namespace {

// Main draws, the newest last: 3 is a main ball of the newest, 1 its bonus, 10 never drawn.
const std::vector<MainDraw> kMainDraws{
    {1, "2015-09-30", {"1", "2", "3", "4", "5", "6", "7"}},
    {2, "2015-10-03", {"1", "9", "12", "20", "30", "40", "5"}},
    {3, "2015-10-07", {"3", "8", "14", "25", "36", "49", "1"}},
};
// Thunderball draws, the newest last: 13 twice the thunderball and never a main ball.
const std::vector<ThunderballDraw> kThunderballDraws{
    {1, "2015-10-02", {"1", "2", "3", "4", "5", "13"}},
    {2, "2015-10-07", {"6", "7", "8", "9", "10", "13"}},
    {3, "2015-10-09", {"7", "11", "12", "20", "34", "7"}},
};

// The screen over its menu, reached as the user reaches it.
class BallDataScreen {
public:
    // Any screen but 23 is taken as the Thunderball one. The program is started by the first
    // member, p, so it is already running when the body opens the menu and then the overlay.
    explicit BallDataScreen(int screen, const std::vector<MainDraw>& main = kMainDraws,
                            const std::vector<ThunderballDraw>& thunderball = kThunderballDraws)
        : p(main, thunderball), screen(screen), menu(screen == 23 ? 21 : 22) {
        p.OpenMenu(menu);
        Open();
    }
    // Needs the menu to be showing. A test can call it again after "back" to reopen the screen in
    // the same running program, with the box as it was left.
    void Open() {
        QWidget* thumbnail = p.Thumbnail(menu, screen == 23 ? 7 : 5);
        PointAt(thumbnail);
        ClickOn(thumbnail);
    }
    // Builds a widget name from the screen number and a role. A role may hold its own place
    // marker: on screen 23, "data(%1)" becomes "F23data(%1)", and a further arg(2) makes it
    // "F23data(2)".
    QString F(const char* role) const { return QStringLiteral("F%1%2").arg(screen).arg(role); }
    QLineEdit* Box() { return p.On<QLineEdit>(screen, F("enter")); }
    // Gives all four lines in label order, with empty ones kept as "", so that a comparison also
    // checks which line a text stands in.
    QStringList Lines() {
        QStringList lines;
        for (int i = 1; i <= 4; ++i) lines << p.On<QLabel>(screen, F("data(%1)").arg(i))->text();
        return lines;
    }
    QString Number(const char* which = "number") { return p.On<QLabel>(screen, F(which))->text(); }
    // Types into the box, which has the focus.
    void Type(const QString& text) { testing_support::Type(text, Box()); }

    AnalysisProgram p;
    // The overlay's number, 23 or 24, and that of the menu beneath it, 21 or 22.
    int screen, menu;
};

TEST(BallDataTest, OpeningShowsBallOneWithAnEmptyBoxHoldingTheFocusOverTheMenu) {
    for (int screen : {23, 24}) {
        BallDataScreen s(screen);
        EXPECT_TRUE(s.p.Screen(screen)->isVisible());
        EXPECT_TRUE(s.p.Screen(s.menu)->isVisible());
        EXPECT_EQ(s.p.Screen(s.menu)->geometry(), s.p.Screen(screen)->geometry());
        // The overlay lies in front of its menu.
        QWidget* front = s.p.Window()->childAt(s.p.Screen(s.menu)->geometry().topLeft() + QPoint(5, 5));
        // childAt gives the deepest widget at the point, which may be a child of the overlay and
        // not the overlay itself.
        EXPECT_TRUE(front == s.p.Screen(screen) || s.p.Screen(screen)->isAncestorOf(front));
        EXPECT_EQ("", s.Box()->text().toStdString());
        EXPECT_EQ(s.Box(), QApplication::focusWidget());
        EXPECT_EQ("01", s.Number().toStdString());
        EXPECT_EQ("Ball Number", s.Box()->accessibleName().toStdString());
        // Fatal on purpose: the next line uses the result of the same cast, which would be null
        // for another kind of box.
        ASSERT_TRUE(qobject_cast<kit::NumberBox*>(s.Box()));
        EXPECT_EQ(3, qobject_cast<kit::NumberBox*>(s.Box())->TypingLimit());
    }
}

// The places follow from kMainDraws. Ball 5 is a main ball only in draw 1, two places behind the
// newest, and the bonus in draw 2, one place behind; hence "2 draws ago" and "1 draws ago". The
// texts are compared exactly, with the double space before the bonus count.
TEST(BallDataTest, TheMainScreenTellsWhenAndHowOftenABallWasDrawn) {
    struct Case {
        const char* typed;
        const char* number;
        QColor ball;
        QStringList lines;
    };
    // Each colour group has at least one ball here. For 36 and 49 the lines are left empty, which
    // means that only the number and the colour are checked.
    const Case cases[] = {
        {"3",
         "03",
         White,
         {"This ball was last drawn as a main ball 0 draws ago, on Wed 7 October 2015.",
          "This ball has been drawn 2 times as a main ball.", "This ball has never been drawn as the bonus ball.", ""}},
        {"1",
         "01",
         White,
         {"This ball was last drawn as a main ball 1 draws ago, on Sat 3 October 2015.",
          "This ball has been drawn 2 times as a main ball.",
          "This ball was last drawn as the bonus ball  0 draws ago, on Wed 7 October 2015.",
          "This ball has been drawn 1 times as the bonus ball."}},
        {"5",
         "05",
         White,
         {"This ball was last drawn as a main ball 2 draws ago, on Wed 30 September 2015.",
          "This ball has been drawn 1 times as a main ball.",
          "This ball was last drawn as the bonus ball  1 draws ago, on Sat 3 October 2015.",
          "This ball has been drawn 1 times as the bonus ball."}},
        {"10",
         "10",
         LightBlue,
         {"This ball has never been drawn as a main ball.", "", "This ball has never been drawn as the bonus ball.",
          ""}},
        {"25",
         "25",
         Pink,
         {"This ball was last drawn as a main ball 0 draws ago, on Wed 7 October 2015.",
          "This ball has been drawn 1 times as a main ball.", "This ball has never been drawn as the bonus ball.", ""}},
        {"36", "36", LightGreen, {}},
        {"49", "49", LightYellow, {}},
    };
    BallDataScreen s(23);
    for (const Case& c : cases) {
        s.Type(c.typed);
        Press(Qt::Key_Return);
        // Return empties the box but leaves the ball and its lines showing. The next case relies
        // on this, since its digits would otherwise be added to the old ones.
        EXPECT_EQ("", s.Box()->text().toStdString());
        EXPECT_EQ(c.number, s.Number().toStdString());
        EXPECT_EQ(c.ball, Find<kit::Shape>(s.p.Screen(23), "F23ball")->Fill()) << c.typed;
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(c.lines, s.Lines()) << c.typed;
        }
    }
}

TEST(BallDataTest, TheThunderballScreenTellsOfMainBallsAndTheThunderball) {
    struct Case {
        const char* typed;
        bool thunderballShown;
        QStringList lines;
    };
    // Ball 13 is the thunderball of draws 1 and 2 while the newest draw has 7, so it was last
    // drawn 1 draw ago and 2 times in all. Ball 7 is a main ball in draws 2 and 3 and also the
    // thunderball of draw 3, so both its counts of draws ago are 0.
    const Case cases[] = {
        {"13",
         true,
         {"This ball has never been drawn as a main ball.", "",
          "This ball was last drawn as the thunderball  1 draws ago, on Wed 7 October 2015.",
          "This ball has been drawn 2 times as the thunderball."}},
        {"7",
         true,
         {"This ball was last drawn as a main ball 0 draws ago, on Fri 9 October 2015.",
          "This ball has been drawn 2 times as a main ball.",
          "This ball was last drawn as the thunderball  0 draws ago, on Fri 9 October 2015.",
          "This ball has been drawn 1 times as the thunderball."}},
        {"14",
         true,
         {"This ball has never been drawn as a main ball.", "", "This ball has never been drawn as the thunderball.",
          ""}},
        {"20",
         false,
         {"This ball was last drawn as a main ball 0 draws ago, on Fri 9 October 2015.",
          "This ball has been drawn 1 times as a main ball.", "", ""}},
        {"34",
         false,
         {"This ball was last drawn as a main ball 0 draws ago, on Fri 9 October 2015.",
          "This ball has been drawn 1 times as a main ball.", "", ""}},
    };
    BallDataScreen s(24);
    for (const Case& c : cases) {
        s.Type(c.typed);
        // Key_Enter is the keypad's key; the test of the main screen presses Key_Return, so both
        // are covered.
        Press(Qt::Key_Enter);
        EXPECT_EQ(c.lines, s.Lines()) << c.typed;
        const QString two = QString::fromLatin1(c.typed).rightJustified(2, '0');
        EXPECT_EQ(two, s.Number());
        // The second number is filled even when its ball is hidden, so this holds for 20 and 34 as
        // well.
        EXPECT_EQ(two, s.Number("number2"));
        EXPECT_EQ(c.thunderballShown, Find<QWidget>(s.p.Screen(24), "F24ball2")->isVisible()) << c.typed;
        EXPECT_EQ(c.thunderballShown, Find<QWidget>(s.p.Screen(24), "F24number2")->isVisible()) << c.typed;
        // The two balls keep their colours whatever the number.
        EXPECT_EQ(Navy, Find<kit::Shape>(s.p.Screen(24), "F24ball")->Fill());
        EXPECT_EQ(Red, Find<kit::Shape>(s.p.Screen(24), "F24ball2")->Fill());
        EXPECT_EQ(White, TextColour(Find<QWidget>(s.p.Screen(24), "F24number")));
        EXPECT_EQ(Black, TextColour(Find<QWidget>(s.p.Screen(24), "F24number2")));
    }
}

// No Return is pressed here: the screen follows the text after each key. With "50", the 5 shows
// ball 5, and the full text lies above 49, so "05" stays. With "9.5", neither "9." nor "9.5" moves
// the screen away from 9.
TEST(BallDataTest, EveryKeystrokeFillsTheScreenForTheNumberTypedAndOtherTextsChangeNothing) {
    struct Case {
        const char* keys;
        // Must have one entry for each character of keys, as the loop reads it by the key's index.
        std::vector<const char*> numbersShown;  // after each key
    };
    const Case cases[] = {
        {"25", {"02", "25"}},        {"50", {"05", "05"}},
        {"9.5", {"09", "09", "09"}}, {"0", {"01"}},  // from the opening: ball 1 stays
        {"abc", {"01", "01", "01"}}, {"-3", {"01", "01"}},
        {"7a", {"07", "07"}},
    };
    for (const Case& c : cases) {
        // A new screen for each case, because texts such as "abc" are expected to leave the
        // opening ball 1 in place, not the ball of the case before.
        BallDataScreen s(23);
        const QString keys = QString::fromLatin1(c.keys);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            s.Type(keys.mid(k, 1));
            EXPECT_EQ(c.numbersShown[size_t(k)], s.Number().toStdString()) << c.keys << " after " << k + 1 << " keys";
        }
        // Text that changes nothing on the screen still stays in the box as typed.
        EXPECT_EQ(keys, s.Box()->text());
    }
}

// The ball is 1 before and after reopening, so the number alone could not show a stale screen. The
// added draw makes the difference: "1 draws ago" becomes 0, and 2 times becomes 3.
TEST(BallDataTest, ReopeningWithTheBoxLeftHoldingOneFillsBallOneAfresh) {
    BallDataScreen s(23);
    s.Type("1");
    ClickOn(s.p.On<QPushButton>(23, "F23back"));
    EXPECT_FALSE(s.p.Screen(23)->isVisible());
    EXPECT_TRUE(s.p.Screen(21)->isVisible());
    // Going back does not empty the box; it is the next opening that does.
    EXPECT_EQ("1", s.Box()->text().toStdString());

    // A newer draw with 1 as a main ball comes in, as the add screen stores it.
    store::Recordset& main = *s.p.Mm().UkMainRs;
    main.AddNew();
    main.SetField(store::MainCol::DrawId, 4);
    main.SetField(store::MainCol::Date, QDate(2015, 10, 10));
    main.SetField(store::MainCol::Day, QStringLiteral("Sat"));
    const char* balls[] = {"1", "2", "10", "11", "12", "13", "14"};
    // Seven values go into consecutive columns from Ball1 on, so the last one, 14, lands six
    // columns after it, in the place of the bonus.
    for (int i = 0; i < 7; ++i) main.SetField(store::MainCol::Ball1 + i, QString::fromLatin1(balls[i]));
    main.Update();
    // The list is a recordset of its own and is queried again here, after Update has stored the
    // row, so that it takes in the new draw.
    s.p.Mm().UkMainListRs->Requery();

    s.Open();
    EXPECT_EQ("", s.Box()->text().toStdString());
    EXPECT_EQ("This ball was last drawn as a main ball 0 draws ago, on Sat 10 October 2015.",
              s.Lines()[0].toStdString());
    EXPECT_EQ("This ball has been drawn 3 times as a main ball.", s.Lines()[1].toStdString());
}

TEST(BallDataTest, BackLeavesTheMenuAsItWasLeft) {
    BallDataScreen s(24);
    // The 5 is the index of the thumbnail that Open pointed at. The menu is expected to come back
    // still showing that thumbnail's title.
    EXPECT_EQ(5, s.p.Window()->Vars().mHoveredScreenshot);
    ClickOn(s.p.On<QPushButton>(24, "F24back"));
    EXPECT_FALSE(s.p.Screen(24)->isVisible());
    EXPECT_TRUE(s.p.Screen(22)->isVisible());
    EXPECT_EQ("Individual Ball Data", s.p.On<QLabel>(22, "F22title")->text().toStdString());
    EXPECT_TRUE(s.p.On<QWidget>(22, "F22shape")->isVisible());
    EXPECT_FALSE(s.p.On<QWidget>(22, "F22loading")->isVisible());
}

// The empty lists are passed outright because the defaults would bring in the sample draws. Ball 7
// suits both screens: it is low enough for the thunderball line to show on screen 24.
TEST(BallDataTest, WithoutDrawsEveryBallIsNeverDrawnAndTheCountLinesAreEmpty) {
    for (int screen : {23, 24}) {
        BallDataScreen s(screen, {}, {});
        const QString extra = screen == 23 ? QStringLiteral("bonus ball") : QStringLiteral("thunderball");
        s.Type("7");
        EXPECT_EQ(QStringList({"This ball has never been drawn as a main ball.", "",
                               "This ball has never been drawn as the " + extra + ".", ""}),
                  s.Lines());
    }
}

TEST(BallDataTest, TheLongestLinesShowWholeInTheirLabelsInTheCAndBritishLocales) {
    // 2500 weekly draws, each with the same balls but the oldest, which holds the balls asked for, drawn on
    // the longest month of the year: four-digit counts of draws ago.
    const auto prepare = [](const QString& drawDb) {
        // Row i is dated 7 * (i - 1) days after 29 September 2004, a Wednesday, so the fixed 'Wed'
        // is right for each row. Row 1 is the oldest, with 2499 newer draws before it. The text
        // stops after the day column; each INSERT adds its own balls and the closing FROM n.
        const QString weeks =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) "
                           "SELECT i, date('2004-09-29', '+' || ((i - 1) * 7) || ' days'), 'Wed', ");
        Exec(drawDb, QStringLiteral("INSERT INTO ukmain ") + weeks +
                         QStringLiteral("CASE i WHEN 1 THEN '44' ELSE '1' END, '2', '3', '4', '5', "
                                        "CASE i WHEN 1 THEN '49' ELSE '6' END, CASE i WHEN 1 THEN '43' ELSE '7' END, "
                                        "'ARTHUR', '1' FROM n"));
        Exec(drawDb, QStringLiteral("INSERT INTO ukthunder ") + weeks +
                         QStringLiteral("'1', '2', '3', '4', CASE i WHEN 1 THEN '34' ELSE '5' END, "
                                        "CASE i WHEN 1 THEN '14' ELSE '1' END FROM n"));
    };
    struct Case {
        int screen;
        const char* ball;
        int line;  // the line that names the date
    };
    const Case cases[] = {{23, "49", 1}, {23, "43", 3}, {24, "34", 1}, {24, "14", 3}};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before the program starts, so that the whole run, from start to the formatted dates,
        // has this default locale.
        QLocale::setDefault(locale);
        AnalysisProgram p(prepare);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.ball);
            const int menu = c.screen == 23 ? 21 : 22;
            p.OpenMenu(menu);
            QWidget* thumbnail = p.Thumbnail(menu, c.screen == 23 ? 7 : 5);
            PointAt(thumbnail);
            ClickOn(thumbnail);
            // No target is given, so the keys depend on the opening having put the focus in the
            // box.
            testing_support::Type(QString::fromLatin1(c.ball));
            auto* dated = p.On<QLabel>(c.screen, QStringLiteral("F%1data(%2)").arg(c.screen).arg(c.line));
            EXPECT_TRUE(dated->text().endsWith(QStringLiteral(" 2499 draws ago, on Wed 29 September 2004.")))
                << dated->text().toStdString();
            for (int i = 1; i <= 4; ++i) {
                auto* line = p.On<QLabel>(c.screen, QStringLiteral("F%1data(%2)").arg(c.screen).arg(i));
                // heightForWidth is the height the text needs when wrapped to the label's width;
                // if it were more than the label's own height, part of the text would be cut off.
                EXPECT_LE(line->heightForWidth(line->width()), line->height()) << line->text().toStdString();
            }
            // Closes the overlay, so that the next case can go through the main window's buttons
            // again.
            ClickOn(p.On<QPushButton>(c.screen, QStringLiteral("F%1back").arg(c.screen)));
        }
    }
    // The default locale belongs to the whole process and outlives this test, so the British one
    // is set for whatever runs next.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// Places and sizes are in twips, 1440 to the inch. The numbers are multiples of 15, which makes
// whole pixels at 96 dpi: a width of 2685 is 179 pixels. The screens are not opened first, so the
// layout must be in place once the program has started.
TEST(BallDataTest, TheScreensAreLaidOutAsTheirTables) {
    struct Place {
        int screen;
        const char* name;
        int left, top, width, height;
    };
    const Place places[] = {
        {23, "labeltitle(21)", 1980, 345, 2685, 330}, {23, "F23titlelabel2", 2730, 810, 1215, 285},
        {23, "F23enter", 420, 2010, 780, 435},        {23, "F23ball", 2625, 1545, 1425, 1425},
        {23, "F23number", 2775, 1905, 1110, 720},     {23, "F23box", 450, 3120, 5730, 2340},
        {23, "F23data(1)", 705, 3255, 5235, 510},     {23, "F23data(4)", 705, 4890, 5235, 510},
        {23, "F23back", 2520, 5610, 1680, 405},       {24, "F24titlelabel2", 2310, 795, 2055, 285},
        {24, "F24enter", 420, 1995, 780, 435},        {24, "F24ball", 1890, 1575, 1425, 1425},
        {24, "F24number", 2025, 1920, 1110, 720},     {24, "F24ball2", 3630, 1560, 1425, 1425},
        {24, "F24number2", 3765, 1920, 1110, 720},    {24, "F24box", 465, 3105, 5730, 2340},
        {24, "F24data(2)", 705, 3780, 5235, 510},     {24, "F24back", 2520, 5625, 1680, 405},
    };
    AnalysisProgram p(kMainDraws, kThunderballDraws);
    for (const Place& c : places) {
        QWidget* w = Find<QWidget>(p.Screen(c.screen), c.name);
        EXPECT_EQ(QRect(c.left, c.top, c.width, c.height),
                  QRect(kit::LeftTw(w), kit::TopTw(w), kit::WidthTw(w), kit::HeightTw(w)))
            << c.name;
    }
    EXPECT_EQ("Thunderball Draw", Find<QLabel>(p.Screen(24), "F24titlelabel2")->text().toStdString());
    EXPECT_EQ("BACK", Find<QPushButton>(p.Screen(23), "F23back")->text().toStdString());
}

}  // namespace
