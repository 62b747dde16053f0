#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/frmmain.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;
using app::frmmain;

namespace {

const QString kNotSpecified = QStringLiteral("Not Specified.");
const QString kPlaceholder = QStringLiteral("Your web site HERE.");
const QColor kBlue{0, 0, 255};

// One row of links; a null text is stored as NULL.
struct LinkRow {
    QString site, web, mail, description1, description2;
};

QString SqlValue(const QString& text) {
    if (text.isNull()) return QStringLiteral("NULL");
    return "'" + QString(text).replace("'", "''") + "'";
}

// The SQL that replaces the stored links by these rows, in this order.
QString LinksSql(const std::vector<LinkRow>& rows) {
    QString sql = QStringLiteral("DELETE FROM links;");
    for (const LinkRow& r : rows)
        sql += QStringLiteral("INSERT INTO links (SiteName, WebAddress, EmailAddress, Description1, Description2) "
                              "VALUES (%1, %2, %3, %4, %5);")
                   .arg(SqlValue(r.site), SqlValue(r.web), SqlValue(r.mail), SqlValue(r.description1),
                        SqlValue(r.description2));
    return sql;
}

// A row with a site name and both addresses, and its descriptions.
LinkRow Site(const QString& name, const QString& web = QStringLiteral("https://www.example.org/"),
             const QString& mail = QStringLiteral("info@example.org")) {
    return {name, web, mail, name + " first description", name + " second description"};
}

// How a value label looks: underlined blue under a pointing hand, or plain.
enum class Look { Link, Plain };

// The running program on a data folder whose links are the rows given, with the desktop replaced by a recorder
// and every message box failing the test: the page shows no error.
class LinksScreenTest : public ::testing::Test {
protected:
    void Start(const std::vector<LinkRow>& rows) {
        MakeDataFolder(dir.Path());
        Exec(dir.File("drawdata.kdm"), LinksSql(rows));
        ASSERT_TRUE(program.Start());
        w = program.Window();
    }
    // Starts on the rows of a table of cases, each case holding its row, and opens the page.
    template <typename Case>
    void StartOnRowsOf(const std::vector<Case>& cases) {
        std::vector<LinkRow> rows;
        for (const Case& c : cases) rows.push_back(c.row);
        Start(rows);
        OpenPage();
    }
    QWidget* Page() { return w->Frame(25); }
    QLabel* Link(int i) { return Find<QLabel>(w, QString("F25link(%1)").arg(i)); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(w, name); }
    void OpenPage() { ClickOn(Button("F0links")); }
    void Next() { ClickOn(Button("F25next")); }
    void Previous() { ClickOn(Button("F25prev")); }
    QStringList Captions() {
        QStringList texts;
        for (int i = 0; i < 5; ++i) texts << Link(i)->text();
        return texts;
    }
    QString Heading() { return Link(0)->text(); }
    static Look LookOf(const QLabel* label) {
        const bool underlined = label->font().underline();
        const QColor colour = label->palette().color(QPalette::WindowText);
        const bool hand = label->testAttribute(Qt::WA_SetCursor) && label->cursor().shape() == Qt::PointingHandCursor;
        if (underlined && colour == kBlue && hand) return Look::Link;
        EXPECT_FALSE(underlined) << label->objectName().toStdString();
        EXPECT_EQ(QColor(Qt::black), colour) << label->objectName().toStdString();
        EXPECT_FALSE(hand) << label->objectName().toStdString();
        return Look::Plain;
    }

    TempCurrentDir dir;
    ScriptedMessages messages;
    RecordedAddresses desktop;
    RunningProgram program;
    frmmain* w = nullptr;
};

TEST_F(LinksScreenTest, InternetLinksLaysThePageOverTheStartPageOnTheFirstLinkAndBackHidesIt) {
    Start({Site("Alpha"), Site("Beta"), Site("Gamma")});
    EXPECT_FALSE(Page()->isVisible());
    OpenPage();
    EXPECT_TRUE(Page()->isVisible());
    EXPECT_TRUE(w->Frame(0)->isVisible()) << "the start page stays visible beneath the page";
    const QPoint middle = Page()->geometry().center();
    QWidget* top = w->childAt(middle);
    EXPECT_TRUE(top == Page() || Page()->isAncestorOf(top)) << "the page lies over the start page";
    EXPECT_EQ((QStringList{"Alpha", "https://www.example.org/", "info@example.org", "Alpha first description",
                           "Alpha second description"}),
              Captions());

    Next();
    EXPECT_EQ("Beta", Heading());
    ClickOn(Button("F25back"));
    EXPECT_FALSE(Page()->isVisible());
    EXPECT_TRUE(w->Frame(0)->isVisible());

    // Each opening starts again at the first link.
    OpenPage();
    EXPECT_EQ("Alpha", Heading());

    // Going to a section hides the page with every other screen; so does the logo.
    Next();
    ClickOn(Find<QWidget>(w, "Button2"));
    EXPECT_FALSE(Page()->isVisible());
    EXPECT_TRUE(w->Frame(2)->isVisible());
    ClickOn(Find<QWidget>(w, "Logo"));
    EXPECT_TRUE(w->Frame(0)->isVisible());
    EXPECT_FALSE(Page()->isVisible());
    OpenPage();
    EXPECT_EQ("Alpha", Heading());
    ClickOn(Find<QWidget>(w, "Logo"));
    EXPECT_FALSE(Page()->isVisible());
    EXPECT_TRUE(w->Frame(0)->isVisible());
    EXPECT_TRUE(desktop.Opened().isEmpty());
}

TEST_F(LinksScreenTest, TheStepButtonsWrapRoundInBothDirections) {
    Start({Site("Alpha"), Site("Beta"), Site("Gamma")});
    OpenPage();
    QStringList seen;
    for (int k = 0; k < 4; ++k) {
        Next();
        seen << Heading();
    }
    EXPECT_EQ((QStringList{"Beta", "Gamma", "Alpha", "Beta"}), seen);
    seen.clear();
    for (int k = 0; k < 4; ++k) {
        Previous();
        seen << Heading();
    }
    EXPECT_EQ((QStringList{"Alpha", "Gamma", "Beta", "Alpha"}), seen);
}

TEST_F(LinksScreenTest, WithOneLinkBothStepsShowItAgain) {
    Start({Site("Only")});
    OpenPage();
    const QStringList shown = Captions();
    Next();
    EXPECT_EQ(shown, Captions());
    Previous();
    EXPECT_EQ(shown, Captions());
    Previous();
    EXPECT_EQ(shown, Captions());
}

TEST_F(LinksScreenTest, AddressesShowInTheLinkLookUnlessNotSpecifiedOrAPlaceholder) {
    struct Case {
        LinkRow row;
        QString web;
        Look webLook;
        QString mail;
        Look mailLook;
    };
    const QString null;
    const std::vector<Case> cases{
        {Site("Full"), "https://www.example.org/", Look::Link, "info@example.org", Look::Link},
        {{"Empty", "", "", "d", "e"}, kNotSpecified, Look::Plain, kNotSpecified, Look::Plain},
        {{"Null", null, null, "d", "e"}, kNotSpecified, Look::Plain, kNotSpecified, Look::Plain},
        // A record after one without addresses shows the link look again.
        {Site("Again", "www.example.org", "a.b@example.org"), "www.example.org", Look::Link, "a.b@example.org",
         Look::Link},
        {{"Free", kPlaceholder, "x@example.org", "d", "e"}, kPlaceholder, Look::Plain, "x@example.org", Look::Link},
        {{"Mail only", null, "x@example.org", "d", "e"}, kNotSpecified, Look::Plain, "x@example.org", Look::Link},
        {{"Web only", "http://example.org", "", "d", "e"},
         "http://example.org",
         Look::Link,
         kNotSpecified,
         Look::Plain},
        // What will not be opened does not look like a link.
        {{"Unsafe", "file:///etc/passwd", "a@example.org,b@example.org", "d", "e"},
         "file:///etc/passwd",
         Look::Plain,
         "a@example.org,b@example.org",
         Look::Plain},
        {Site("Last"), "https://www.example.org/", Look::Link, "info@example.org", Look::Link},
    };
    StartOnRowsOf(cases);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.site.toStdString());
        ASSERT_EQ(c.row.site, Heading());
        EXPECT_EQ(c.web, Link(1)->text());
        EXPECT_EQ(c.webLook, LookOf(Link(1)));
        EXPECT_EQ(c.mail, Link(2)->text());
        EXPECT_EQ(c.mailLook, LookOf(Link(2)));
        Next();
    }
}

TEST_F(LinksScreenTest, AnEmptyOrNullSiteNameOrDescriptionShowsAsAnEmptyLabel) {
    const QString null;
    Start({{"", "www.example.org", "a@example.org", null, ""}, {null, "www.example.org", "a@example.org", "", null}});
    OpenPage();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ((QStringList{"", "www.example.org", "a@example.org", "", ""}), Captions());
        Next();
    }
}

TEST_F(LinksScreenTest, AClickOnAnAddressHandsItToTheDesktopAndOnAnythingElseNothing) {
    struct Case {
        LinkRow row;
        QStringList webOpens;   // what a click on the web address hands to the desktop
        QStringList mailOpens;  // and a click on the e-mail address
    };
    const QString null;
    const std::vector<Case> cases{
        {Site("Full", "https://www.example.org/page?x=1#top", "info@example.org"),
         {"https://www.example.org/page?x=1#top"},
         {"mailto:info@example.org"}},
        // A bare host name becomes an https address.
        {Site("Bare", "www.example.org", "first.last+lotto@mail.example.co.uk"),
         {"https://www.example.org"},
         {"mailto:first.last+lotto@mail.example.co.uk"}},
        {Site("Path", "www.example.org/results/2015", "o'neil@example.org"),
         {"https://www.example.org/results/2015"},
         {"mailto:o'neil@example.org"}},
        {Site("Port", "www.example.org:8080/x", "a_b-c@example.org"),
         {"https://www.example.org:8080/x"},
         {"mailto:a_b-c@example.org"}},
        {Site("Plain http", "HTTP://WWW.Example.ORG/", "A@Example.org"),
         {"http://www.example.org/"},
         {"mailto:A@Example.org"}},
        {Site("Address", "http://192.0.2.7/", "x@example.org"), {"http://192.0.2.7/"}, {"mailto:x@example.org"}},
        {Site("Host names abroad", "https://bücher.example/", "x@example.org"),
         {"https://xn--bcher-kva.example/"},
         {"mailto:x@example.org"}},
        {{"Nothing", "", null, "d", "e"}, {}, {}},
        {{"Free", kPlaceholder, "", "d", "e"}, {}, {}},
        {{"Not Specified stored", kNotSpecified, kNotSpecified, "d", "e"}, {}, {}},
    };
    StartOnRowsOf(cases);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.site.toStdString());
        ASSERT_EQ(c.row.site, Heading());
        const QStringList before = Captions();
        for (int i : {0, 3, 4}) ClickOn(Link(i));
        EXPECT_TRUE(desktop.Opened().isEmpty()) << "the heading and the descriptions open nothing";
        ClickOn(Link(1));
        EXPECT_EQ(c.webOpens, desktop.Opened());
        desktop.Clear();
        ClickOn(Link(2));
        EXPECT_EQ(c.mailOpens, desktop.Opened());
        desktop.Clear();
        EXPECT_EQ(before, Captions()) << "opening an address leaves the page as it is";
        EXPECT_TRUE(Page()->isVisible());
        Next();
    }
}

TEST_F(LinksScreenTest, HostileAddressesAreNeverHandedToTheDesktop) {
    const QStringList webs{
        // Local files and other schemes.
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "file://localhost/etc/shadow",
        "javascript:alert(1)",
        "JavaScript:alert(document.cookie)",
        "data:text/html,<script>alert(1)</script>",
        "vbscript:msgbox(1)",
        "mailto:a@example.org",
        "ftp://ftp.example.org/",
        "smb://server/share/evil.exe",
        "ssh://host.example.org",
        "ms-settings:",
        "tel:+441234567890",
        "x-terminal-emulator:",
        "about:blank",
        "chrome://settings",
        // Paths to programs and plain commands.
        "/usr/bin/xterm",
        "/bin/sh",
        "./run.sh",
        "../../bin/sh",
        "~/evil.sh",
        "C:\\Windows\\System32\\calc.exe",
        "C:/Windows/System32/calc.exe",
        "\\\\server\\share\\evil.exe",
        "xterm",
        "calc",
        "rm -rf ~",
        "sh -c reboot",
        "$(reboot)",
        "`reboot`",
        "|reboot",
        ";reboot",
        "&reboot",
        // Blanks, line breaks and control characters.
        " https://www.example.org/",
        "https://www.example.org/ ",
        "https://www.example.org/a b",
        "https://www.example.org/\n",
        "https://www.example.org/\r\nfile:///etc/passwd",
        "https://www.example.org/\t",
        "https://www.exa\x07mple.org/",
        "https://www.example.org/\u202Egpj.exe",
        "https://www.example.org/\u00A0",
        // Malformed web addresses, and ones that hide their host.
        "https://",
        "http:",
        "http:www.example.org",
        "https:///etc/passwd",
        "//evil.example/x",
        "http://www.example.org@evil.example/",
        "https://user:secret@www.example.org/",
        "https://exa mple.org/",
        "https://-bad.example/",
        "https://a..example/",
        "http://[::1",
        "https://www.example.org:99999/",
        "https://www.example.org/%zz",
        "https://$(reboot).example/",
        "https://www.example.org\\@evil.example/",
    };
    const QStringList mails{
        // Two addresses, or more than an address.
        "a@example.org,b@example.org",
        "a@example.org;b@example.org",
        "a@example.org b@example.org",
        "a@example.org, b@example.org",
        "mailto:a@example.org",
        "a@example.org?cc=b@example.org",
        "a@example.org?attach=/etc/passwd",
        "a@example.org&body=x",
        "a@example.org#x",
        "a@example.org%0ABcc:b@example.org",
        "a%2Cb@example.org",
        // Line breaks and blanks.
        "a@example.org\nBcc: b@example.org",
        "a@example.org\r\n",
        " a@example.org",
        "a@example.org\t",
        // No valid address.
        "a@@example.org",
        "@example.org",
        "a@",
        "a",
        "a@localhost",
        "a..b@example.org",
        ".a@example.org",
        "a.@example.org",
        "\"a b\"@example.org",
        "<a@example.org>",
        "Name <a@example.org>",
        "a@-x.example.org",
        "a@example..org",
        "a@[127.0.0.1]",
        "a@exa_mple.org",
        // Not an e-mail address at all.
        "file:///etc/passwd",
        "/usr/bin/xterm",
        "javascript:alert(1)",
        "https://www.example.org/",
        "$(reboot)",
    };
    std::vector<LinkRow> rows;
    for (qsizetype k = 0; k < std::max(webs.size(), mails.size()); ++k)
        rows.push_back({QString("Hostile %1").arg(k), k < webs.size() ? webs[k] : QString(),
                        k < mails.size() ? mails[k] : QString(), "d", "e"});
    // Markup in a stored text is shown as the text it is.
    const QString markup = QStringLiteral("<b>Bold</b><img src=\"file:///etc/passwd\">");
    rows.push_back({markup, "<a href=\"file:///etc/passwd\">x</a>", "<b>a@example.org</b>", markup, markup});
    // The last row proves that the clicks reach the desktop when the address is sound.
    rows.push_back(Site("Sound", "https://www.example.org/", "info@example.org"));
    Start(rows);
    OpenPage();
    for (qsizetype k = 0; k + 1 < qsizetype(rows.size()); ++k) {
        const LinkRow& row = rows[size_t(k)];
        SCOPED_TRACE(row.site.toStdString() + " web [" + row.web.toStdString() + "] mail [" + row.mail.toStdString() +
                     "]");
        ASSERT_EQ(row.site, Heading());
        ClickOn(Link(1));
        ClickOn(Link(2));
        EXPECT_EQ(QStringList(), desktop.Opened());
        desktop.Clear();
        if (!row.web.isNull()) {
            EXPECT_EQ(row.web, Link(1)->text()) << "the stored text is shown as it is";
            EXPECT_EQ(Look::Plain, LookOf(Link(1)));
        }
        if (!row.mail.isNull()) {
            EXPECT_EQ(row.mail, Link(2)->text());
            EXPECT_EQ(Look::Plain, LookOf(Link(2)));
        }
        EXPECT_GE(Link(0)->sizeHint().width(), QFontMetrics(Link(0)->font()).horizontalAdvance(row.site));
        Next();
    }
    ASSERT_EQ("Sound", Heading());
    ClickOn(Link(1));
    ClickOn(Link(2));
    EXPECT_EQ((QStringList{"https://www.example.org/", "mailto:info@example.org"}), desktop.Opened());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(LinksScreenTest, AnEmptyTableShowsEmptyLabelsAndTheStepsDoNothing) {
    Start({});
    OpenPage();
    EXPECT_TRUE(Page()->isVisible());
    const QStringList empty{"", kNotSpecified, kNotSpecified, "", ""};
    EXPECT_EQ(empty, Captions());
    EXPECT_EQ(Look::Plain, LookOf(Link(1)));
    EXPECT_EQ(Look::Plain, LookOf(Link(2)));
    Next();
    EXPECT_EQ(empty, Captions());
    Previous();
    Previous();
    EXPECT_EQ(empty, Captions());
    for (int i = 0; i < 5; ++i) ClickOn(Link(i));
    EXPECT_TRUE(desktop.Opened().isEmpty());
    ClickOn(Button("F25back"));
    EXPECT_FALSE(Page()->isVisible());
    OpenPage();
    EXPECT_EQ(empty, Captions());
}

TEST_F(LinksScreenTest, ThePageIsLaidOutAsDesignedWithItsTabOrderAndNames) {
    Start({Site("Alpha")});
    OpenPage();
    struct Placed {
        const char* name;
        int left, top, width, height;
        const char* caption;
    };
    const Placed placed[] = {
        {"labeltitle(23)", 2355, 240, 1935, 330, "Internet Links"},
        {"Shape3", 180, 780, 6300, 4710, nullptr},
        {"F25link(0)", 435, 855, 5760, 375, nullptr},
        {"F25label(0)", 495, 1575, 930, 240, "Web Site:"},
        {"F25link(1)", 1635, 1575, 2445, 240, nullptr},
        {"F25label(1)", 750, 1920, 660, 240, "E-Mail:"},
        {"F25link(2)", 1620, 1920, 1965, 240, nullptr},
        {"F25label(2)", 270, 2265, 1140, 240, "Description:"},
        {"F25link(3)", 1635, 2280, 4680, 1305, nullptr},
        {"F25link(4)", 1620, 3570, 4680, 1290, nullptr},
        {"F25prev", 705, 5010, 2070, 405, "< Previous Link"},
        {"F25next", 3870, 5010, 2070, 405, "Next Link >"},
        {"F25back", 2475, 5670, 1680, 405, "BACK"},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        QWidget* widget = Find<QWidget>(Page(), p.name);
        EXPECT_EQ(QRect(p.left, p.top, p.width, p.height),
                  QRect(kit::LeftTw(widget), kit::TopTw(widget), kit::WidthTw(widget), kit::HeightTw(widget)));
        EXPECT_EQ(kit::TwRect(p.left, p.top, p.width, p.height), widget->geometry());
        if (!p.caption) continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(QString(p.caption), label->text());
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(QString(p.caption), button->text());
        }
    }
    const QStringList names{"Site name", "Web Site", "E-Mail", "Description", "Description, continued"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(names[i], Link(i)->accessibleName());
    EXPECT_EQ("https://www.example.org/", Link(1)->accessibleDescription());

    // Tab order: "BACK", "< Previous Link", "Next Link >".
    QApplication::setActiveWindow(w);
    Button("F25back")->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Button("F25back"), QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Button("F25prev"), QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Button("F25next"), QApplication::focusWidget());
}

}  // namespace
