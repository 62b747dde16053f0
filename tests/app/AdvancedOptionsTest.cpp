/*
 * Drives the "Advanced Options" dialog through its four buttons, which back up and import the draw
 * and the user database, against real files in a temporary folder. Most tests follow one path:
 * prepare files, queue the expected messages and the file names the user would choose, start the
 * program, click inside the dialog, then look at the files and the open record sets. The queued
 * answers are used in click order. The checks afterwards ask for one of two outcomes: the files
 * were exchanged and both databases opened again, or the live files are as they were. Two groups
 * at the end leave this path, one using Qt's real file dialog and one a folder whose name is not
 * UTF-8.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <dirent.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <optional>

#include "app/frmadvanced.h"
#include "app/frmmain.h"
#include "kit/Twips.h"
#include "kit/Widgets.h"
#include "store/DatabaseMaker.h"
#include "store/NativePath.h"
#include "store/Recordset.h"
#include "store/Schema.h"
#include "support/Harness.h"

using namespace testing_support;
using app::frmadvanced;

namespace {

const QString kCantOverwrite =
    QStringLiteral("You can't overwrite the current database files,\r\nThe draw database has not been stored.");
const QString kCantUse =
    QStringLiteral("You can't use the current database files,\r\nThe draw database has not been altered.");
const QString kDrawStored = QStringLiteral("A copy of the draw record database has been stored.");
const QString kUserStored = QStringLiteral("A copy of the user entry database has been stored.");
const QString kDrawReplaced = QStringLiteral("The draw record database has been replaced.");
const QString kUserReplaced = QStringLiteral("The user entry database has been replaced.");
// The ending shared by the failure messages. It must stay above the constants that append it,
// because objects in one source file are initialised in the order they are defined.
const QString kAsTheyWere = QStringLiteral("\r\nThe database files are as they were.");
const QString kBackupFailed = "The backup did not happen: the copy could not be made." + kAsTheyWere;
const QString kUnreadable = "The import did not happen: the chosen file could not be read." + kAsTheyWere;
const QString kNotDraw =
    "The import did not happen: the chosen file is not a draw record database that Kadrimo 3 can use." + kAsTheyWere;
const QString kNotUser =
    "The import did not happen: the chosen file is not a user entry database that Kadrimo 3 can use." + kAsTheyWere;
// The names used beside the live files while one is compacted or replaced. The order matters: the
// test of bad imports leaves out the first entry by position.
const QStringList kCopies{"drawdata.tp1", "drawdata.tp2", "userdata.tp1", "userdata.tp2"};

// SQLite keeps the pages emptied by deletes in a free list, and compacting the file removes them.
// A count of 0 therefore shows that a file was compacted, and a count above 0 that it was not.
int FreePages(const QString& path) { return Query(path, "PRAGMA freelist_count")[0][0].toInt(); }
// The table name is put into the SQL text as it stands, so it has to be a plain identifier.
int Count(const QString& path, const QString& table) {
    return Query(path, "SELECT count(*) FROM " + table)[0][0].toInt();
}

// Replaces whatever the file held. A failed open leaves only this helper and not the test that
// called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The two databases are checked first and fatally, since nothing can be said of the record sets
// without them. Then each of the seven record sets must exist and be open, which fails if a
// reopening left one out.
void ExpectBothDatabasesOpen(store::ModMain& mm) {
    ASSERT_TRUE(mm.DrawDb && mm.DrawDb->IsOpen());
    ASSERT_TRUE(mm.UserDb && mm.UserDb->IsOpen());
    for (auto* rs : {mm.UkMainRs.get(), mm.UkThunderRs.get(), mm.UkMainListRs.get(), mm.UkThunderListRs.get(),
                     mm.LinksRs.get(), mm.UsersRs.get(), mm.EntriesRs.get()}) {
        ASSERT_NE(nullptr, rs);
        EXPECT_TRUE(rs->IsOpen()) << rs->Name().toStdString();
    }
}

// While it lives, this thread's permission checks hold even for root, so a file without read permission
// cannot be read.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        // Process id 0 in the header means the calling thread, and this header version uses two
        // 32-bit words for each set of capabilities, hence the arrays of two.
        syscall(SYS_capget, &mHeader, mSaved);
        __user_cap_data_struct lowered[2] = {mSaved[0], mSaved[1]};
        // Both capabilities have numbers below 32, so they sit in the first word. Only the
        // effective set is lowered; the permitted set keeps them, which is what lets the
        // destructor raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &mHeader, lowered);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &mHeader, mSaved); }

private:
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mSaved[2]{};
};

// Gives each test a folder with both databases and a subfolder "elsewhere" for the files the user
// chooses. The program is not part of the fixture, because most tests have files to prepare before
// it starts. The members are public because the functions in BadImport reach them through a
// reference to the fixture.
class AdvancedOptionsTest : public ::testing::Test {
public:
    void SetUp() override {
        MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
        // Free pages in both files, so that a compaction shows.
        Exec(Draw(), "DELETE FROM ukmain WHERE DrawId BETWEEN 200 AND 900");
        // Adds entries 1001 to 4000 and deletes those above 2000 again, so about two thirds of the
        // space they took becomes free pages.
        Exec(User(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO entries SELECT 1000 + i, 1, 1, 1, 2, 3, 4, 5, 6, 1, 0, 1, 0, 1, 0, 1 FROM n;"
                     "DELETE FROM entries WHERE EntryId > 2000");
        ASSERT_TRUE(QDir(dir.Path()).mkpath("elsewhere"));
    }
    QString Draw() const { return dir.File("drawdata.kdm"); }
    QString User() const { return dir.File("userdata.kdm"); }
    QString Elsewhere(const QString& name) const { return dir.File("elsewhere/" + name); }
    void ExpectNoCopies() {
        for (const QString& copy : kCopies) EXPECT_FALSE(QFile::exists(dir.File(copy))) << copy.toStdString();
    }
    TempCurrentDir dir;
};

// Compares the dialog with a table of places and captions in twips and points, then checks what
// the table cannot say: that the frames enclose the import buttons, and the order of the Tab key.
TEST_F(AdvancedOptionsTest, TheDialogIsLaidOutAsDesigned) {
    ScriptedMessages messages;
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    InAdvancedOptions(program, [&](frmadvanced& d) {
        EXPECT_EQ("Kadrimo 3 --- Advanced Options", d.windowTitle());
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(QSize(kit::Tw(5160), kit::Tw(4005)), d.size());
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed size";
        EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(QColor(156, 173, 231), d.palette().color(QPalette::Window));

        struct Placed {
            const char* name;
            int left, top, width, height;  // twips; 0 x 0 for a label sized to its caption
            const char* caption;
            double points;
            bool underline;
        };
        const Placed table[] = {
            {"Label(0)", 1395, 165, 0, 0, "Database Utilities", 14.25, true},
            {"Label(1)", 615, 720, 0, 0, "Draw Records", 9.75, false},
            {"Label(2)", 3345, 720, 0, 0, "User Entries", 9.75, false},
            {"Shape(0)", 195, 1080, 2160, 2070, nullptr, 0, false},
            {"Shape(1)", 2820, 1080, 2160, 2070, nullptr, 0, false},
            {"importdraw", 420, 1260, 1710, 675, "Import Updated Draw Database", 9.75, false},
            {"exportdraw", 420, 2235, 1710, 675, "Backup Draw Database", 9.75, false},
            {"importuser", 3060, 1260, 1710, 675, "Import User Entry Database", 9.75, false},
            {"exportuser", 3030, 2235, 1710, 675, "Backup User Entry Database", 9.75, false},
            {"back", 1935, 3390, 1290, 465, "BACK", 14.25, false},
        };
        for (const Placed& p : table) {
            SCOPED_TRACE(p.name);
            QWidget* w = Find<QWidget>(&d, p.name);
            EXPECT_EQ(p.left, kit::LeftTw(w));
            EXPECT_EQ(p.top, kit::TopTw(w));
            // A width of 0 marks a label that sizes itself to its caption. Its size depends on the
            // font, so only its position is compared.
            if (p.width) {
                EXPECT_EQ(p.width, kit::WidthTw(w));
                EXPECT_EQ(p.height, kit::HeightTw(w));
            }
            // The two frames have no caption, and the text and font checks below do not apply to
            // them.
            if (!p.caption) continue;
            // A captioned control here is either a label or a button, and the two classes have no
            // common text function, so the label is tried first.
            const QString text =
                qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QPushButton*>(w)->text();
            EXPECT_EQ(p.caption, text);
            EXPECT_EQ("Arial", w->font().family());
            EXPECT_DOUBLE_EQ(p.points, w->font().pointSizeF());
            EXPECT_TRUE(w->font().bold());
            EXPECT_EQ(p.underline, w->font().underline());
        }
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(
                d.Shape[size_t(i)]->geometry().contains(i == 0 ? d.importdraw->geometry() : d.importuser->geometry()));
        // Tab order 3 to 7.
        EXPECT_EQ(d.exportdraw, d.importdraw->nextInFocusChain());
        EXPECT_EQ(d.importuser, d.exportdraw->nextInFocusChain());
        EXPECT_EQ(d.exportuser, d.importuser->nextInFocusChain());
        EXPECT_EQ(d.back, d.exportuser->nextInFocusChain());
    });
    EXPECT_TRUE(messages.Shown().empty());
}

// Closes the dialog once with its button and once with its close box. Either way the program must
// go on running with its databases open.
TEST_F(AdvancedOptionsTest, BackAndTheCloseBoxCloseTheDialog) {
    ScriptedMessages messages;
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    for (bool closeBox : {false, true}) {
        bool open = false;
        // Set up before the click, which is held up for as long as the dialog is open. Whether the
        // dialog was seen is kept in open and checked after the click.
        OnNextModal([&](QWidget* modal) {
            open = modal->isVisible();
            if (closeBox)
                modal->close();
            else
                ClickOn(Find<QPushButton>(modal, "back"));
        });
        ClickOn(Find<QPushButton>(program.Window(), "advanced"));  // returns once the dialog has closed
        EXPECT_TRUE(open);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    }
    EXPECT_FALSE(program.Ended());
    ExpectBothDatabasesOpen(program.Mm());
}

// Clicks the four buttons and cancels each file dialog. That nothing happened is shown in three
// ways: no message, the same record set objects, and the same bytes in both files.
TEST_F(AdvancedOptionsTest, CancelInAnyFileDialogChangesNothing) {
    const QByteArray draw = FileBytes(Draw()), user = FileBytes(User());
    ScriptedMessages messages;
    ScriptedFiles files;
    files.Cancel().Cancel().Cancel().Cancel();
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    // The addresses are kept for comparison afterwards. Opening the databases again would put new
    // record sets in their place.
    auto* mainRs = program.Mm().UkMainRs.get();
    auto* usersRs = program.Mm().UsersRs.get();
    InAdvancedOptions(program, [&](frmadvanced& d) {
        for (QPushButton* b : {d.importdraw, d.exportdraw, d.importuser, d.exportuser}) ClickOn(b);
    });
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(mainRs, program.Mm().UkMainRs.get()) << "nothing was closed";
    EXPECT_EQ(usersRs, program.Mm().UsersRs.get());
    ExpectBothDatabasesOpen(program.Mm());
    EXPECT_EQ(draw, FileBytes(Draw()));
    EXPECT_EQ(user, FileBytes(User()));

    // The dialogs were set as each button needs.
    ASSERT_EQ(4u, files.Requests().size());
    // In the order of the clicks above: import, then backup, first for the draws and then for the
    // users. The proposed name is the live file's own name, for saving as well.
    const struct {
        kit::FileDialogKind kind;
        const char* proposed;
    } expected[] = {{kit::FileDialogKind::Open, "drawdata.kdm"},
                    {kit::FileDialogKind::Save, "drawdata.kdm"},
                    {kit::FileDialogKind::Open, "userdata.kdm"},
                    {kit::FileDialogKind::Save, "userdata.kdm"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].kind, files.Requests()[i].kind);
        EXPECT_EQ(expected[i].proposed, files.Requests()[i].proposedName);
        EXPECT_EQ("Kadrimo 3 Files (*.kdm)|*.kdm", files.Requests()[i].filter);
    }
}

// Backs up each database in turn and checks both effects: the live file has been compacted with
// its rows kept, and the backup matches it byte for byte. The free pages made by the fixture are
// what makes the compaction visible.
TEST_F(AdvancedOptionsTest, ABackupLeavesTheLiveFileCompactedAndTheBackupEqualToIt) {
    struct Case {
        const char* button;
        const char* live;
        const char* message;
        const char* table;
    };
    for (const Case& c :
         {Case{"exportdraw", "drawdata.kdm", "A copy of the draw record database has been stored.", "ukmain"},
          Case{"exportuser", "userdata.kdm", "A copy of the user entry database has been stored.", "entries"}}) {
        SCOPED_TRACE(c.button);
        const QString live = dir.File(c.live);
        // Without free pages at the start, finding none at the end would prove nothing.
        ASSERT_GT(FreePages(live), 0);
        const int rows = Count(live, c.table);
        const QString target = Elsewhere(QString("backup-%1.kdm").arg(c.button));
        ScriptedMessages messages;
        messages.Expect(c.message);
        ScriptedFiles files;
        files.Choose(target);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        // A record set opened again stands on its first row; one left open would still stand on its last.
        store::Recordset& draws = *program.Mm().UkMainRs;
        // With a single row the first and the last would be the same, and the position could not
        // show whether the record set was opened again.
        ASSERT_GT(draws.RecordCount(), 1);
        draws.MoveFirst();
        const QVariant firstDraw = draws.Fields(store::MainCol::DrawId);
        draws.MoveLast();
        InAdvancedOptions(program, [&](frmadvanced& d) { ClickOn(Find<QPushButton>(&d, c.button)); });
        EXPECT_FALSE(program.Ended());
        ExpectBothDatabasesOpen(program.Mm());
        // Read through program.Mm() again and not through draws, because reopening may have put
        // another record set there. The draw table is looked at after the user backup too, since
        // either backup opens both databases again.
        EXPECT_EQ(firstDraw, program.Mm().UkMainRs->Fields(store::MainCol::DrawId))
            << "both databases were opened again";
        EXPECT_EQ(0, FreePages(live));
        EXPECT_EQ(rows, Count(live, c.table));
        // Equal bytes mean that the backup was taken from the compacted file, not from the state
        // before.
        EXPECT_EQ(FileBytes(live), FileBytes(target));
        ExpectNoCopies();
        // Names that begin with a dot are not in a plain listing, so they are asked for with the
        // pattern and the Hidden filter.
        EXPECT_EQ(QStringList{}, QDir(dir.File("elsewhere")).entryList({".*"}, QDir::Files | QDir::Hidden))
            << "no temporary file is left";
    }
}

// Shows what becomes of a target that is already there. A plain file gets new contents; for a link
// the contents go to the file behind it and the link itself stays.
TEST_F(AdvancedOptionsTest, ABackupReplacesAnExistingFileAndFollowsASymbolicLink) {
    WriteFile(Elsewhere("old.kdm"), "an old backup");
    WriteFile(Elsewhere("real.kdm"), "the file the link points to");
    ASSERT_TRUE(QFile::link(Elsewhere("real.kdm"), Elsewhere("link.kdm")));
    ScriptedMessages messages;
    messages.Expect(kDrawStored).Expect(kUserStored);
    ScriptedFiles files;
    files.Choose(Elsewhere("old.kdm")).Choose(Elsewhere("link.kdm"));
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    InAdvancedOptions(program, [&](frmadvanced& d) {
        ClickOn(d.exportdraw);
        ClickOn(d.exportuser);
    });
    EXPECT_EQ(FileBytes(Draw()), FileBytes(Elsewhere("old.kdm")));
    EXPECT_TRUE(QFileInfo(Elsewhere("link.kdm")).isSymLink());
    EXPECT_EQ(FileBytes(User()), FileBytes(Elsewhere("real.kdm")));
    ExpectBothDatabasesOpen(program.Mm());
}

// Tries to save a backup over a file the program lives on, reached by many different paths. Each
// try must end in the same message before anything is closed, compacted or written.
TEST_F(AdvancedOptionsTest, ABackupOntoAnyLiveFileIsRefusedAndChangesNothing) {
    ASSERT_TRUE(QFile::link(Draw(), Elsewhere("link-to-draw.kdm")));
    // A hard link is a second name for the same file. No amount of resolving paths shows that, so
    // this row can only be refused by comparing the files themselves.
    ASSERT_EQ(0, ::link(QFile::encodeName(User()).constData(), QFile::encodeName(Elsewhere("hard.kdm")).constData()));
    struct Case {
        const char* name;
        const char* button;
        QString target;
    };
    // Some rows are other spellings of a live path, some are links to it, and some are names
    // beside it: the compaction copies and the journal, write-ahead log and shared memory files
    // that SQLite keeps next to a database. Several targets do not exist yet and must be refused
    // by name alone. Either button must refuse the files of both databases.
    const Case cases[] = {
        {"the draw database itself", "exportdraw", Draw()},
        {"the user database itself", "exportuser", User()},
        {"the draw database onto the user database", "exportdraw", User()},
        {"the user database onto the draw database", "exportuser", Draw()},
        {"a relative spelling", "exportdraw", "./drawdata.kdm"},
        {"a spelling through another folder", "exportuser", dir.File("elsewhere/../userdata.kdm")},
        {"a doubled slash", "exportdraw", dir.Path() + "//drawdata.kdm"},
        {"a symbolic link to a live file", "exportuser", Elsewhere("link-to-draw.kdm")},
        {"a hard link to a live file", "exportdraw", Elsewhere("hard.kdm")},
        {"the compaction copy of the draw database", "exportdraw", dir.File("drawdata.tp2")},
        {"the compaction copy of the user database", "exportuser", "userdata.tp1"},
        {"the journal of the draw database", "exportdraw", "drawdata.kdm-journal"},
        {"the write-ahead log of the draw database", "exportuser", dir.File("drawdata.kdm-wal")},
        {"the shared memory of the draw database", "exportdraw", "./drawdata.kdm-shm"},
        {"the journal of the user database", "exportuser", dir.File("elsewhere/../userdata.kdm-journal")},
        {"the write-ahead log of the user database", "exportdraw", "userdata.kdm-wal"},
        {"the shared memory of the user database", "exportuser", dir.Path() + "//userdata.kdm-shm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case and before the program starts, so a change made by one case is
        // not carried over into the expectation of the next.
        const QByteArray draw = FileBytes(Draw()), user = FileBytes(User());
        ScriptedMessages messages;
        messages.Expect(kCantOverwrite);
        ScriptedFiles files;
        files.Choose(c.target);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        auto* mainRs = program.Mm().UkMainRs.get();
        InAdvancedOptions(program, [&](frmadvanced& d) { ClickOn(Find<QPushButton>(&d, c.button)); });
        EXPECT_FALSE(program.Ended());
        EXPECT_EQ(mainRs, program.Mm().UkMainRs.get()) << "nothing was closed";
        ExpectBothDatabasesOpen(program.Mm());
        EXPECT_EQ(draw, FileBytes(Draw()));
        EXPECT_EQ(user, FileBytes(User()));
        // A backup that goes ahead compacts the live file, so free pages still there show that the
        // refusal came before that step.
        EXPECT_GT(FreePages(Draw()), 0) << "not even compacted";
        ExpectNoCopies();
    }
}

// Two targets that cannot be written, one in a folder that does not exist and one that is itself a
// folder. Rows are compared here and not bytes, so the test leaves open whether the live file was
// compacted before the copy failed.
TEST_F(AdvancedOptionsTest, ABackupThatCannotBeWrittenSaysSoAndKeepsEveryRow) {
    ASSERT_TRUE(QDir(dir.Path()).mkpath("elsewhere/a-folder.kdm"));
    for (const QString& target : {dir.File("no-such-folder/backup.kdm"), Elsewhere("a-folder.kdm")}) {
        SCOPED_TRACE(target.toStdString());
        const int rows = Count(Draw(), "ukmain");
        ScriptedMessages messages;
        messages.Expect(kBackupFailed);
        ScriptedFiles files;
        files.Choose(target);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        InAdvancedOptions(program, [&](frmadvanced& d) { ClickOn(d.exportdraw); });
        EXPECT_FALSE(program.Ended());
        ExpectBothDatabasesOpen(program.Mm());
        EXPECT_EQ(rows, program.Mm().UkMainRs->RecordCount());
        EXPECT_EQ(rows, Count(Draw(), "ukmain"));
        ExpectNoCopies();
        // The program must not make the folder that the target lacks.
        EXPECT_FALSE(QFile::exists(dir.File("no-such-folder")));
        EXPECT_TRUE(QDir(Elsewhere("a-folder.kdm")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << "no temporary file is left";
        // The two databases, and the lock of the folder while the program runs.
        EXPECT_EQ(QStringList({"drawdata.kdm", "kadrimo.lock", "userdata.kdm"}),
                  QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name));
    }
}

// Imports a newer file of each kind in one visit to the dialog. The live files must become equal
// to the chosen ones, and the open record sets must show the added row.
TEST_F(AdvancedOptionsTest, AGoodFileReplacesItsDatabase) {
    // Newer files of each kind: copies of the live files with one more row.
    ASSERT_TRUE(QFile::copy(Draw(), Elsewhere("newer-draws.kdm")));
    // One more row than the live file, under an id apart from the others, so the import shows up
    // as exactly one more record.
    Exec(Elsewhere("newer-draws.kdm"),
         "INSERT INTO ukmain VALUES (9001, '2031-01-04', 'Sat', '1', '2', '3', '4', '5', '6', '7', 'MERLIN', '2')");
    ASSERT_TRUE(QFile::copy(User(), Elsewhere("newer-entries.kdm")));
    Exec(Elsewhere("newer-entries.kdm"), "INSERT INTO users VALUES (77, 'Imported', 10)");
    const QByteArray newerDraws = FileBytes(Elsewhere("newer-draws.kdm"));
    const QByteArray newerEntries = FileBytes(Elsewhere("newer-entries.kdm"));

    ScriptedMessages messages;
    messages.Expect(kDrawReplaced).Expect(kUserReplaced);
    ScriptedFiles files;
    files.Choose(Elsewhere("newer-draws.kdm")).Choose(Elsewhere("newer-entries.kdm"));
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    // Counted before the dialog opens, as the record sets stand on other files after the import.
    const int draws = program.Mm().UkMainRs->RecordCount();
    const int users = program.Mm().UsersRs->RecordCount();
    InAdvancedOptions(program, [&](frmadvanced& d) {
        ClickOn(d.importdraw);
        ClickOn(d.importuser);
    });
    EXPECT_FALSE(program.Ended());
    ExpectBothDatabasesOpen(program.Mm());
    EXPECT_EQ(newerDraws, FileBytes(Draw()));
    EXPECT_EQ(newerEntries, FileBytes(User()));
    EXPECT_EQ(draws + 1, program.Mm().UkMainRs->RecordCount());
    // The list query is checked beside the table because it has a record set of its own, which
    // must follow the new file too.
    EXPECT_EQ(draws + 1, program.Mm().UkMainListRs->RecordCount());
    EXPECT_EQ(users + 1, program.Mm().UsersRs->RecordCount());
    EXPECT_EQ(newerDraws, FileBytes(Elsewhere("newer-draws.kdm"))) << "the chosen file is left as it was";
    ExpectNoCopies();
}

// A file chosen for import that must be refused, and the message that says so.
struct BadImport {
    const char* name;
    const char* button;
    // A function and not a path, because the file must be made from the databases of the running
    // test, which do not exist when the type is defined.
    std::function<QString(AdvancedOptionsTest&)> make;  // returns the path to choose
    QString message;
};

// Makes each bad file, chooses it with the right button and expects its message. There are three
// kinds of refusal: the contents are not a database the program can use, the file cannot be read
// at all, or the choice is one of the program's own files. After each of them both live files must
// hold the same bytes and be open.
TEST_F(AdvancedOptionsTest, EveryBadImportFileIsRefusedAndBothDatabasesStayAsTheyWere) {
    // Any file at the destination is removed first, because QFile::copy does not overwrite. The
    // copy is then spoiled by the caller in one respect, so that the refusal can only come from
    // that one.
    auto copyOf = [](const QString& from, const QString& to) {
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(from, to));
        return to;
    };
    const BadImport cases[] = {
        {"an empty file", "importdraw",
         [](AdvancedOptionsTest& t) {
             WriteFile(t.Elsewhere("empty.kdm"), {});
             return t.Elsewhere("empty.kdm");
         },
         kNotDraw},
        {"random bytes", "importdraw",
         [](AdvancedOptionsTest& t) {
             QByteArray bytes(65536, 0);
             // The fixed seed gives the same bytes on each run, so a failure can be repeated.
             QRandomGenerator gen(7);
             for (char& b : bytes) b = char(gen.bounded(256));
             WriteFile(t.Elsewhere("random.kdm"), bytes);
             return t.Elsewhere("random.kdm");
         },
         kNotDraw},
        {"a text file", "importuser",
         [](AdvancedOptionsTest& t) {
             WriteFile(t.Elsewhere("notes.kdm"), "Numbers for Saturday: 3 9 17 22 38 41\n");
             return t.Elsewhere("notes.kdm");
         },
         kNotUser},
        {"a truncated draw database", "importdraw",
         [&](AdvancedOptionsTest& t) {
             // The first half keeps SQLite's file header, so the file looks like a database at its
             // start while later pages are gone.
             WriteFile(t.Elsewhere("half.kdm"), FileBytes(t.Draw()).left(FileBytes(t.Draw()).size() / 2));
             return t.Elsewhere("half.kdm");
         },
         kNotDraw},
        {"a user database with a damaged page", "importuser",
         [&](AdvancedOptionsTest& t) {
             // The root page of the entries table, all but its page type overwritten.
             const int page =
                 Query(t.User(), "SELECT rootpage FROM sqlite_master WHERE name = 'entries'")[0][0].toInt();
             const int size = Query(t.User(), "PRAGMA page_size")[0][0].toInt();
             QByteArray bytes = FileBytes(t.User());
             // Pages count from 1, so page p starts at byte (p - 1) * size. With page 3 and a size
             // of 4096, for example, bytes 8193 to 12287 are overwritten and byte 8192, the page
             // type, is kept. The header and the schema stay readable; the damage shows only when
             // the table's page is read.
             for (qsizetype i = qsizetype(page - 1) * size + 1; i < qsizetype(page) * size; ++i) bytes[i] = char(0x5a);
             WriteFile(t.Elsewhere("damaged.kdm"), bytes);
             return t.Elsewhere("damaged.kdm");
         },
         kNotUser},
        {"the user database as the draw database", "importdraw",
         [&](AdvancedOptionsTest& t) { return copyOf(t.User(), t.Elsewhere("users.kdm")); }, kNotDraw},
        {"the draw database as the user database", "importuser",
         [&](AdvancedOptionsTest& t) { return copyOf(t.Draw(), t.Elsewhere("draws.kdm")); }, kNotUser},
        {"a draw database with another password", "importdraw",
         [](AdvancedOptionsTest& t) {
             // A well-formed draw database whose only difference in kind is the password it was
             // made with.
             store::CreateDrawDatabase(t.Elsewhere("other.kdm"), "another password");
             return t.Elsewhere("other.kdm");
         },
         kNotDraw},
        {"a draw database without a password", "importdraw",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.Draw(), t.Elsewhere("open.kdm"));
             Exec(p, "DROP TABLE access");
             return p;
         },
         kNotDraw},
        {"a draw database without its links table", "importdraw",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.Draw(), t.Elsewhere("nolinks.kdm"));
             Exec(p, "DROP TABLE links");
             return p;
         },
         kNotDraw},
        {"a draw database without a list query", "importdraw",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.Draw(), t.Elsewhere("noview.kdm"));
             Exec(p, "DROP VIEW ukthunderlist");
             return p;
         },
         kNotDraw},
        {"a user database with its columns in another order", "importuser",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.User(), t.Elsewhere("order.kdm"));
             // The same three column names in another order. A check that only looked whether the
             // columns exist would let this through.
             Exec(p, "DROP TABLE users; CREATE TABLE users (UserName TEXT, UserId INTEGER, EntryLimit REAL)");
             return p;
         },
         kNotUser},
        {"a user database with a column missing", "importuser",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.User(), t.Elsewhere("nosunday.kdm"));
             Exec(p, "ALTER TABLE entries DROP COLUMN DrawSunday");
             return p;
         },
         kNotUser},
        {"a user database with a query in place of a table", "importuser",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.User(), t.Elsewhere("view.kdm"));
             // The view gives the same names and rows as the table it stands for, so only the kind
             // of object tells them apart.
             Exec(p, "ALTER TABLE users RENAME TO people; CREATE VIEW users AS SELECT * FROM people");
             return p;
         },
         kNotUser},
        {"a user database with a trigger that drops every new entry", "importuser",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.User(), t.Elsewhere("trigger.kdm"));
             // RAISE(IGNORE) in a BEFORE trigger drops the new row without an error. An insert
             // into this file would seem to work while the entry was lost.
             Exec(p, "CREATE TRIGGER keep_out BEFORE INSERT ON entries BEGIN SELECT RAISE(IGNORE); END");
             return p;
         },
         kNotUser},
        {"a draw database whose list query puts the oldest draw first", "importdraw",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.Draw(), t.Elsewhere("oldest-first.kdm"));
             // Same name, columns and rows as the program's own query. Only the direction of the
             // sorting differs, which a comparison of columns would not notice.
             Exec(p, "DROP VIEW ukmainlist; CREATE VIEW ukmainlist AS SELECT DrawId, Date, Day, Ball1, Ball2, Ball3, "
                     "Ball4, Ball5, Ball6, Bonus, Machine, BallSet FROM ukmain ORDER BY Date ASC, DrawId ASC");
             return p;
         },
         kNotDraw},
        {"a user database with an index of its own", "importuser",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.User(), t.Elsewhere("index.kdm"));
             // An index changes neither rows nor columns, so the refusal must come from looking at
             // what else the file defines.
             Exec(p, "CREATE INDEX by_user ON entries (UserId)");
             return p;
         },
         kNotUser},
        {"a draw database whose password hash costs more than the program's", "importdraw",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.Draw(), t.Elsewhere("costly.kdm"));
             Exec(p, "UPDATE access SET PasswordHash = '" + TestPasswordHash(5, 8 * 1024 * 1024) + "'");
             return p;
         },
         kNotDraw},
        {"a folder", "importdraw",
         [](AdvancedOptionsTest& t) {
             QDir().mkpath(t.Elsewhere("folder.kdm"));
             return t.Elsewhere("folder.kdm");
         },
         kUnreadable},
        {"a named pipe", "importuser",
         [](AdvancedOptionsTest& t) {
             // Opening a pipe for reading normally waits until someone writes to it, and nobody
             // does here. The import has to recognise the pipe without such an open, or the test
             // would hang.
             EXPECT_EQ(0, ::mkfifo(QFile::encodeName(t.Elsewhere("pipe.kdm")).constData(), 0600));
             return t.Elsewhere("pipe.kdm");
         },
         kUnreadable},
        {"a file that is gone", "importdraw", [](AdvancedOptionsTest& t) { return t.Elsewhere("gone.kdm"); },
         kUnreadable},
        {"an unreadable file", "importdraw",
         [&](AdvancedOptionsTest& t) {
             const QString p = copyOf(t.Draw(), t.Elsewhere("locked.kdm"));
             // Without any permission bits an ordinary user cannot read the file, but root still
             // can; the loop below takes that privilege away for this row.
             EXPECT_EQ(0, ::chmod(QFile::encodeName(p).constData(), 0));
             return p;
         },
         kUnreadable},
        {"the live draw database under a relative spelling", "importdraw",
         [](AdvancedOptionsTest&) { return QStringLiteral("./drawdata.kdm"); }, kCantUse},
        {"the live user database through another folder", "importuser",
         [](AdvancedOptionsTest& t) { return t.dir.File("elsewhere/../userdata.kdm"); }, kCantUse},
        {"a symbolic link to the live draw database", "importdraw",
         [](AdvancedOptionsTest& t) {
             EXPECT_TRUE(QFile::link(t.Draw(), t.Elsewhere("symlink.kdm")));
             return t.Elsewhere("symlink.kdm");
         },
         kCantUse},
        {"a hard link to the live user database", "importuser",
         [](AdvancedOptionsTest& t) {
             EXPECT_EQ(0, ::link(QFile::encodeName(t.User()).constData(),
                                 QFile::encodeName(t.Elsewhere("hardlink.kdm")).constData()));
             return t.Elsewhere("hardlink.kdm");
         },
         kCantUse},
        {"the other live database", "importdraw", [](AdvancedOptionsTest& t) { return t.User(); }, kCantUse},
        {"a compaction copy left beside the live file", "importdraw",
         [&](AdvancedOptionsTest& t) { return copyOf(t.Draw(), t.dir.File("drawdata.tp1")); }, kCantUse},
    };
    ASSERT_GE(std::size(cases), 15u);
    for (const BadImport& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is made before the program starts and before the live files are read, so
        // whatever a row does in the data folder is part of the state that is compared afterwards.
        const QString chosen = c.make(*this);
        const QByteArray draw = FileBytes(Draw()), user = FileBytes(User());
        // One row puts a file under this name. Its bytes are kept so that a refused import can be
        // shown to leave it alone.
        const QByteArray leftover = FileBytes(dir.File("drawdata.tp1"));
        ScriptedMessages messages;
        messages.Expect(c.message);
        ScriptedFiles files;
        files.Choose(chosen);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        {
            // Filled for the unreadable file only. The inner block ends the lowered permissions
            // right after the dialog, so that the checks below run with the usual ones; the
            // program starts before it for the same reason.
            std::optional<WithoutPermissionOverride> plainChecks;
            if (QString(c.name) == "an unreadable file") {
                plainChecks.emplace();
                QFile probe(chosen);
                // Makes sure of the premise: if the file could still be opened, the refusal below
                // would say nothing about permissions.
                EXPECT_FALSE(probe.open(QIODevice::ReadOnly)) << "the file can be read";
            }
            InAdvancedOptions(program, [&](frmadvanced& d) { ClickOn(Find<QPushButton>(&d, c.button)); });
        }
        EXPECT_FALSE(program.Ended());
        ExpectBothDatabasesOpen(program.Mm());
        EXPECT_EQ(draw, FileBytes(Draw()));
        EXPECT_EQ(user, FileBytes(User()));
        EXPECT_EQ(Count(Draw(), "ukmain"), program.Mm().UkMainRs->RecordCount());
        EXPECT_EQ(Count(User(), "entries"), program.Mm().EntriesRs->RecordCount());
        EXPECT_EQ(leftover, FileBytes(dir.File("drawdata.tp1")));
        // The first name is left out because it may be the row's own file, which was compared just
        // above.
        for (const QString& copy : kCopies.mid(1)) EXPECT_FALSE(QFile::exists(dir.File(copy))) << copy.toStdString();
        QFile::remove(dir.File("drawdata.tp1"));
    }
}

// The chosen file is good, but the place it must pass through is taken by a folder. The import has
// to give up, say so and leave the live file with the same bytes, which the program then has open
// again.
TEST_F(AdvancedOptionsTest, AnImportThatCannotBePutInPlaceSaysSo) {
    ASSERT_TRUE(QFile::copy(Draw(), Elsewhere("newer.kdm")));
    // Something that is no copy of the program's stands where the import is put beside the live file.
    ASSERT_TRUE(QDir(dir.Path()).mkpath("drawdata.tp1"));
    const QByteArray draw = FileBytes(Draw());
    ScriptedMessages messages;
    messages.Expect("The import did not happen: the chosen file could not be put in place of the database." +
                    kAsTheyWere);
    ScriptedFiles files;
    files.Choose(Elsewhere("newer.kdm"));
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    InAdvancedOptions(program, [&](frmadvanced& d) { ClickOn(d.importdraw); });
    EXPECT_FALSE(program.Ended());
    ExpectBothDatabasesOpen(program.Mm());
    EXPECT_EQ(draw, FileBytes(Draw()));
    // The folder in the way must not be cleared to make room.
    EXPECT_TRUE(QFileInfo(dir.File("drawdata.tp1")).isDir());
}

// Backing up one database closes and opens both, so a draw database that has gone ends the program
// even though the user database was the one backed up. The backup is complete all the same, as its
// bytes show.
TEST_F(AdvancedOptionsTest, AReopenThatFailsEndsTheProgramWithTheDatabaseMessage) {
    ScriptedMessages messages;
    messages.Expect(DatabaseMessage);
    ScriptedFiles files;
    files.Choose(Elsewhere("users-backup.kdm"));
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    // The draw database goes while the program runs; the backup of the user database cannot open it again.
    ASSERT_TRUE(QFile::rename(Draw(), Elsewhere("moved.kdm")));
    InAdvancedOptions(program, [&](frmadvanced& d) { ClickOn(d.exportuser); });
    EXPECT_TRUE(program.Ended());
    EXPECT_NE(0, program.ExitCode());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(kit::MsgIcon::Critical, messages.Shown()[0].icon);
    EXPECT_EQ(FileBytes(User()), FileBytes(Elsewhere("users-backup.kdm")));
}

// Runs action on the real file dialog once it is the active modal window (above "Advanced Options").
void OnNextFileDialog(std::function<void(QFileDialog*)> action) {
    // An interval of 0 fires each time the event loop comes round. While "Advanced Options" is the
    // active modal window the cast gives null and the timer goes on; it acts once the file dialog
    // is on top.
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    // Both captures are by value, because this function has returned long before the timer fires.
    // What the caller's action itself captures by reference must live until the file dialog has
    // closed.
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the action runs, since the action may turn the event loop and would
            // otherwise be started a second time. The timer is inside its own signal here, so it
            // is deleted later and not at once.
            timer->stop();
            timer->deleteLater();
            AnsweringModal answering(dialog);
            action(dialog);
        }
    });
    timer->start();
}

// Scripts no file choice, so the real save dialog opens. Choosing an existing file there must lead
// straight to the refusal, without a question about replacing it first.
TEST_F(AdvancedOptionsTest, TheRealSaveDialogRefusesALiveFileWithoutFirstAskingToReplaceIt) {
    ASSERT_TRUE(QFile::link(User(), Elsewhere("link-to-users.kdm")));
    struct Case {
        const char* name;
        const char* button;
        QString typed;  // over the proposed name; empty to take it as proposed
    };
    // The first two rows accept the proposed name, which is the live file itself, so simply
    // pressing Return is already a case to refuse.
    const Case cases[] = {
        {"the proposed name of the draw database", "exportdraw", {}},
        {"the proposed name of the user database", "exportuser", {}},
        {"the other live file", "exportdraw", "userdata.kdm"},
        {"a symbolic link to a live file", "exportuser", Elsewhere("link-to-users.kdm")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray draw = FileBytes(Draw()), user = FileBytes(User());
        ScriptedMessages messages;
        messages.Expect(kCantOverwrite);  // and no question before it
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        bool shown = false;
        InAdvancedOptions(program, [&](frmadvanced& d) {
            // Must come before the click on the button, which does not return until the file
            // dialog has closed.
            OnNextFileDialog([&](QFileDialog* dialog) {
                shown = true;
                auto* name = Find<QLineEdit>(dialog, "fileNameEdit");
                EXPECT_EQ(QString(c.button) == "exportdraw" ? "drawdata.kdm" : "userdata.kdm", name->text());
                if (!c.typed.isEmpty()) name->setText(c.typed);
                QTest::keyClick(name, Qt::Key_Return);
                // Return should have closed the dialog. If it is still there, it is reported and
                // closed here, or the click that opened it would not come back and the test would
                // hang.
                if (dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    dialog->reject();
                }
            });
            ClickOn(Find<QPushButton>(&d, c.button));
            EXPECT_FALSE(QApplication::activeModalWidget() &&
                         qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                << "the file dialog has closed";
        });
        EXPECT_TRUE(shown);
        EXPECT_FALSE(program.Ended());
        ExpectBothDatabasesOpen(program.Mm());
        EXPECT_EQ(draw, FileBytes(Draw()));
        EXPECT_EQ(user, FileBytes(User()));
    }
}

// Replaces three files that have owners and permissions of their own and checks that these stay
// with the path while the contents change. The user database is reached through a link, so the
// file behind the link must change and the link must remain.
TEST_F(AdvancedOptionsTest, AnImportOrABackupKeepsTheOwnersAndTheLinksOfTheFilesItReplaces) {
    // The user database is a link to a file of another user elsewhere; the draw database belongs to a third.
    const QString real = Elsewhere("real-userdata.kdm");
    // The file is moved away first, so that its old path is free for the link.
    ASSERT_TRUE(QFile::rename(User(), real));
    ASSERT_TRUE(QFile::link(real, User()));
    ASSERT_TRUE(QFile::copy(Draw(), Elsewhere("newer-draws.kdm")));
    Exec(Elsewhere("newer-draws.kdm"),
         "INSERT INTO ukmain VALUES (9001, '2031-01-04', 'Sat', '1', '2', '3', '4', '5', '6', '7', 'MERLIN', '2')");
    ASSERT_TRUE(QFile::copy(real, Elsewhere("newer-entries.kdm")));
    Exec(Elsewhere("newer-entries.kdm"), "INSERT INTO users VALUES (77, 'Imported', 10)");
    WriteFile(Elsewhere("old-backup.kdm"), "an old backup");
    // Three different owners, groups and modes, so that values mixed up between the files, or
    // taken over from an imported file, would show. What is returned is compared with the state at
    // the end.
    const Ownership draw = GiveAway(Draw(), 1234, 2345, 0640);
    const Ownership user = GiveAway(real, 3456, 4567, 0604);
    const Ownership backup = GiveAway(Elsewhere("old-backup.kdm"), 5678, 6789, 0660);

    ScriptedMessages messages;
    messages.Expect(kDrawReplaced).Expect(kUserReplaced).Expect(kUserStored);
    ScriptedFiles files;
    files.Choose(Elsewhere("newer-draws.kdm"))
        .Choose(Elsewhere("newer-entries.kdm"))
        .Choose(Elsewhere("old-backup.kdm"));
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    const int users = program.Mm().UsersRs->RecordCount();
    InAdvancedOptions(program, [&](frmadvanced& d) {
        // The backup comes after the import of the same database, so it must hold the imported
        // user as well. The queued messages and file names follow this order.
        ClickOn(d.importdraw);
        ClickOn(d.importuser);
        ClickOn(d.exportuser);
    });
    EXPECT_EQ(users + 1, program.Mm().UsersRs->RecordCount());
    EXPECT_TRUE(QFileInfo(User()).isSymLink());
    EXPECT_EQ(real, QFileInfo(User()).symLinkTarget());
    EXPECT_EQ(users + 1, Count(real, "users")) << "the import reached the file the link points to";
    EXPECT_EQ(FileBytes(real), FileBytes(Elsewhere("old-backup.kdm")));
    EXPECT_EQ(draw, OwnershipOf(Draw()));
    EXPECT_EQ(user, OwnershipOf(real));
    EXPECT_EQ(backup, OwnershipOf(Elsewhere("old-backup.kdm")));
    // Just the files put there by the test: no temporary file is left where the link's target and
    // the backup were written.
    EXPECT_EQ((QStringList{"newer-draws.kdm", "newer-entries.kdm", "old-backup.kdm", "real-userdata.kdm"}),
              QDir(dir.File("elsewhere")).entryList(QDir::Files | QDir::Hidden, QDir::Name));
    ExpectNoCopies();
}

// The names in a folder given as bytes.
QList<QByteArray> NamesIn(const QByteArray& folder) {
    QList<QByteArray> names;
    // A folder that cannot be opened gives an empty list. Hidden files are included, as only the
    // two entries for the folder itself and its parent are left out.
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0) names << QByteArray(e->d_name);
        ::closedir(d);
    }
    // readdir gives no particular order, so the names are sorted to be compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Works outside the fixture because the data folder itself is the subject. Start, backup, import
// and compaction at the end all have to work by a path that cannot be written as UTF-8 text.
TEST(AdvancedOptionsFolderTest, AFolderWhoseNameIsNotUtf8WorksFromStartToEnd) {
    TempCurrentDir dir;
    ASSERT_TRUE(QDir(dir.Path()).mkpath("elsewhere"));
    // The bytes ff and fe do not occur in UTF-8. The path is therefore kept as bytes and handed to
    // system calls, as turning it into text could lose them.
    const QByteArray folder = QFile::encodeName(dir.Path()) + "/data-\xff\xfe";
    ASSERT_EQ(0, ::mkdir(folder.constData(), 0700));
    // From here on relative names such as "userdata.kdm" mean the files in this folder, and the
    // awkward path need not be spelled out. The files in "elsewhere" are still named from the
    // temporary folder.
    ASSERT_EQ(0, ::chdir(folder.constData()));
    // The files made in the current directory with the tool's own code, with free pages to compact away.
    MakeDataFolder(".", {.history = true, .demoUsers = true});
    Exec("userdata.kdm", "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO entries SELECT 1000 + i, 1, 1, 1, 2, 3, 4, 5, 6, 1, 0, 1, 0, 1, 0, 1 FROM n;"
                         "DELETE FROM entries WHERE EntryId > 2000");
    const QString newer = dir.File("elsewhere/newer-entries.kdm");
    ASSERT_TRUE(QFile::copy("userdata.kdm", newer));
    Exec(newer, "INSERT INTO users VALUES (77, 'Imported', 10)");
    const int draws = Count("drawdata.kdm", "ukmain");
    {
        ScriptedMessages messages;
        messages.Expect(kDrawStored).Expect(kUserReplaced);
        ScriptedFiles files;
        files.Choose(dir.File("elsewhere/backup.kdm")).Choose(newer);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        // The program's own notion of its folder must lead back to the very same bytes, or the
        // files below it would not be found.
        EXPECT_EQ(folder, store::NativePath(program.Mm().AppDir));
        EXPECT_EQ(folder + "/drawdata.kdm", store::NativePath(program.Mm().DrawDataPath));
        InAdvancedOptions(program, [&](frmadvanced& d) {
            ClickOn(d.exportdraw);
            ClickOn(d.importuser);
        });
        EXPECT_EQ(3, program.Mm().UsersRs->RecordCount());
        // Closing the main window ends the program while it is still in scope. The files are
        // looked at only after the block, when the program object is gone as well.
        program.Window()->close();
        EXPECT_TRUE(program.Ended());
    }
    EXPECT_EQ(draws, Count(dir.File("elsewhere/backup.kdm"), "ukmain"));
    EXPECT_EQ(3, Count("userdata.kdm", "users"));
    EXPECT_EQ(0, FreePages("userdata.kdm")) << "compacted at the end";
    // With the program ended just the two databases remain: no compaction copy, no journal and no
    // lock file.
    EXPECT_EQ((QList<QByteArray>{"drawdata.kdm", "userdata.kdm"}), NamesIn("."));

    // Leaves the folder before it is removed. The files are deleted by their byte names, and rmdir
    // succeeds only if none of them is left.
    ASSERT_EQ(0, ::chdir(QFile::encodeName(dir.Path()).constData()));
    for (const QByteArray& name : NamesIn(folder)) ::unlink((folder + '/' + name).constData());
    EXPECT_EQ(0, ::rmdir(folder.constData()));
}

}  // namespace
