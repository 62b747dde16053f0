/*
 * Runs the whole program on a temporary data folder, ends it, and then checks what the end did to
 * the two database files. The fixture first deletes rows so that both files hold free pages; a
 * free-page count of zero afterwards shows that a file was rewritten, and row counts taken
 * beforehand show that nothing was lost. Messages are scripted before the program starts, and one
 * that was not expected is a failure. Tests that finish with ExpectCompactedWithEveryRow keep the
 * program in an inner block, so that it is gone before the files are opened again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/frmmain.h"
#include "store/Database.h"
#include "store/StoreError.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit?");
// The working copies a compaction makes beside the databases: tp1 is the plain copy, tp2 the
// compacted one. Journals are not in the list, so a test that plants one must look for it itself.
const QStringList kCopies{"drawdata.tp1", "drawdata.tp2", "userdata.tp1", "userdata.tp2"};

// Masks off the file type and keeps the permission bits: a regular file with st_mode 0100640 gives
// 0640. When stat fails the result is -1, which equals no real mode, so a missing file fails the
// comparison.
int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// SQLite keeps pages emptied by deletes inside the file and counts them as free until they are
// reused or the file is rebuilt.
int FreePages(const QString& path) { return Query(path, "PRAGMA freelist_count")[0][0].toInt(); }
int Count(const QString& path, const QString& table) {
    return Query(path, "SELECT count(*) FROM " + table)[0][0].toInt();
}

// A data folder whose files both have free pages to compact away.
class ExitTest : public ::testing::Test {
public:
    void SetUp() override {
        MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
        Exec(Draw(), "DELETE FROM ukmain WHERE DrawId % 3 = 0; DELETE FROM ukthunder WHERE DrawId % 2 = 0");
        // Adds keys 1001 to 4000 and deletes those above 2000 again: 1000 of the new rows stay,
        // and the pages of the other 2000 become free.
        Exec(User(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO entries SELECT 1000 + i, 1, 1, 1, 2, 3, 4, 5, 6, 1, 0, 1, 0, 1, 0, 1 FROM n;"
                     "DELETE FROM entries WHERE EntryId > 2000");
        // Without free pages at the start, a count of zero at the end would prove nothing. The row
        // counts are taken after the deletes, because those are the rows a compaction has to keep.
        ASSERT_GT(FreePages(Draw()), 0);
        ASSERT_GT(FreePages(User()), 0);
        draws = Count(Draw(), "ukmain");
        thunder = Count(Draw(), "ukthunder");
        entries = Count(User(), "entries");
    }
    QString Draw() const { return dir.File("drawdata.kdm"); }
    QString User() const { return dir.File("userdata.kdm"); }
    // Compares with the counts from SetUp, so it does not suit a test that adds or removes rows in
    // these tables. It is public because ExpectOwnersAndLinkKeptAtTheEnd, a free function, calls
    // it too.
    void ExpectCompactedWithEveryRow() {
        EXPECT_EQ(0, FreePages(Draw()));
        EXPECT_EQ(0, FreePages(User()));
        EXPECT_EQ(draws, Count(Draw(), "ukmain"));
        EXPECT_EQ(thunder, Count(Draw(), "ukthunder"));
        EXPECT_EQ(entries, Count(User(), "entries"));
        for (const QString& copy : kCopies) EXPECT_FALSE(QFile::exists(dir.File(copy))) << copy.toStdString();
        // The compacted draw database keeps its password.
        EXPECT_NO_THROW(store::Database::Open(Draw(), ";pwd=" + TestPassword));
        // A wrong password and a missing one must both be refused; otherwise the rebuilt file
        // would have lost its protection although the right password still opens it.
        EXPECT_THROW(store::Database::Open(Draw(), ";pwd=another"), store::StoreError);
        EXPECT_THROW(store::Database::Open(Draw(), QString()), store::StoreError);
    }
    TempCurrentDir dir;
    int draws = 0, thunder = 0, entries = 0;
};

TEST_F(ExitTest, NoToTheExitQuestionLeavesEverythingAsItWas) {
    // Read before the program starts, so the byte comparison at the end covers the start as well
    // as the answer No.
    const QByteArray draw = FileBytes(Draw()), user = FileBytes(User());
    ScriptedMessages messages;
    messages.Expect(kExitQuestion, kit::MsgAnswer::No);
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    // Kept only to compare addresses later; it is never dereferenced, so a recordset that had been
    // closed would still give an ordinary test failure.
    auto* mainRs = program.Mm().UkMainRs.get();
    ClickOn(Find<QPushButton>(program.Window(), "Exit"));
    // An assertion rather than an expectation, because the lines below index the first message.
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(kit::MsgButtons::YesNo, messages.Shown()[0].buttons);
    EXPECT_EQ(kit::MsgIcon::None, messages.Shown()[0].icon);
    EXPECT_EQ("Kadrimo 3", messages.Shown()[0].title);
    EXPECT_FALSE(program.Ended());
    EXPECT_TRUE(program.Window()->isVisible());
    EXPECT_EQ(mainRs, program.Mm().UkMainRs.get()) << "nothing was closed";
    EXPECT_TRUE(program.Mm().DrawDb && program.Mm().DrawDb->IsOpen());
    EXPECT_TRUE(program.Mm().UserDb && program.Mm().UserDb->IsOpen());
    EXPECT_EQ(draw, FileBytes(Draw()));
    EXPECT_EQ(user, FileBytes(User()));
}

TEST_F(ExitTest, YesToTheExitQuestionCompactsBothFilesAndEnds) {
    {
        ScriptedMessages messages;
        messages.Expect(kExitQuestion, kit::MsgAnswer::Yes);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        ClickOn(Find<QPushButton>(program.Window(), "Exit"));
        EXPECT_TRUE(program.Ended());
        EXPECT_EQ(0, program.ExitCode());
        EXPECT_FALSE(program.Mm().DrawDb);
        EXPECT_FALSE(program.Mm().UserDb);
        EXPECT_FALSE(program.Mm().UkMainRs);
    }
    ExpectCompactedWithEveryRow();
}

TEST_F(ExitTest, TheCloseBoxCompactsAndEndsWithoutAQuestion) {
    {
        ScriptedMessages messages;  // no message at all
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        // QWidget::close returns false when the window refuses to close, so this also shows that
        // the close was accepted.
        EXPECT_TRUE(program.Window()->close());
        EXPECT_TRUE(program.Ended());
        EXPECT_EQ(0, program.ExitCode());
        EXPECT_TRUE(messages.Shown().empty());
    }
    ExpectCompactedWithEveryRow();
}

TEST_F(ExitTest, CopiesLeftByAnInterruptedCompactionAreClearedAway) {
    // What a compaction killed half-way may leave: a plain copy, a half-written compacted copy, a journal.
    for (const char* name : {"drawdata.tp1", "drawdata.tp2", "userdata.tp2", "userdata.tp2-journal"}) {
        // Each file gets the first 5000 bytes of the draw database, whatever its name, so none is
        // a whole database. The QFile closes at the end of each round, which puts the bytes on
        // disk before the program starts.
        QFile f(dir.File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FileBytes(Draw()).left(5000));
    }
    {
        ScriptedMessages messages;
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        program.Window()->close();
        EXPECT_TRUE(program.Ended());
    }
    ExpectCompactedWithEveryRow();
    EXPECT_FALSE(QFile::exists(dir.File("userdata.tp2-journal")));
}

TEST_F(ExitTest, ACompactionThatFailsStillEndsTheProgramAndLeavesItsFileAlone) {
    // A folder where the compacted copy of the draw database would go: not a copy the program may remove.
    ASSERT_TRUE(QDir(dir.Path()).mkpath("drawdata.tp2"));
    // The file inside keeps the folder from being empty, so a plain removal of an empty folder
    // cannot clear it out of the way either.
    QFile inside(dir.File("drawdata.tp2/keep.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("someone else's file");
    inside.close();
    const QByteArray draw = FileBytes(Draw());
    {
        ScriptedMessages messages;
        messages.Expect(kExitQuestion, kit::MsgAnswer::Yes);
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        ClickOn(Find<QPushButton>(program.Window(), "Exit"));
        EXPECT_TRUE(program.Ended());
        EXPECT_FALSE(program.Mm().DrawDb);
        EXPECT_FALSE(program.Mm().UserDb);
    }
    EXPECT_EQ(draw, FileBytes(Draw())) << "the draw database is as it was";
    // A failure on one database must not keep the other from being compacted. The copies are
    // checked by name here because drawdata.tp2, the planted folder, has to be there still.
    EXPECT_EQ(0, FreePages(User())) << "the user database was compacted all the same";
    EXPECT_EQ(entries, Count(User(), "entries"));
    EXPECT_EQ("someone else's file", FileBytes(dir.File("drawdata.tp2/keep.txt")));
    EXPECT_FALSE(QFile::exists(dir.File("drawdata.tp1")));
    EXPECT_FALSE(QFile::exists(dir.File("userdata.tp1")));
    EXPECT_FALSE(QFile::exists(dir.File("userdata.tp2")));
}

TEST_F(ExitTest, AFileThatStoppedBeingADatabaseIsNotTouchedAtTheEnd) {
    ScriptedMessages messages;
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    // Another program spoils the user database while Kadrimo 3 runs.
    {
        // Truncating writes into the same file the program has open, rather than putting a new one
        // in its place. The block closes it before the window is closed, so the end of the program
        // meets all 20000 bytes.
        QFile f(User());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(20000, 'z'));
    }
    program.Window()->close();
    EXPECT_TRUE(program.Ended());
    EXPECT_EQ(QByteArray(20000, 'z'), FileBytes(User()));
    EXPECT_EQ(0, FreePages(Draw()));
    for (const QString& copy : kCopies) EXPECT_FALSE(QFile::exists(dir.File(copy))) << copy.toStdString();
}

TEST_F(ExitTest, TheFilesKeepTheirPermissions) {
    // Two different modes, neither of them the 0644 a new file commonly gets under a umask of 022,
    // so a replacement that did not copy the mode would show.
    ASSERT_EQ(0, ::chmod(QFile::encodeName(User()).constData(), 0600));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(Draw()).constData(), 0640));
    {
        ScriptedMessages messages;
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        program.Window()->close();
    }
    // Shows that the user file really was rewritten; an untouched file would keep its mode without
    // proving anything.
    EXPECT_EQ(0, FreePages(User()));
    EXPECT_EQ(0600, Mode(User()));
    EXPECT_EQ(0640, Mode(Draw()));
}

// The end of the program with the draw database given to another user and the user database a symbolic link to
// a file of a third user in folder: both keep owner, group and mode, and the link stays a link to that file.
void ExpectOwnersAndLinkKeptAtTheEnd(ExitTest& t, const QString& folder) {
    const QString real = folder + "/real-userdata.kdm";
    // The order matters: the contents are copied out first, then the original name is freed, since
    // QFile::link does not replace an existing file. A failed assertion leaves only this helper,
    // so it is the last call in the tests that use it.
    ASSERT_TRUE(QFile::copy(t.User(), real));
    ASSERT_TRUE(QFile::remove(t.User()));
    ASSERT_TRUE(QFile::link(real, t.User()));
    const Ownership draw = GiveAway(t.Draw(), 1234, 2345, 0640);
    const Ownership user = GiveAway(real, 3456, 4567, 0604);
    {
        ScriptedMessages messages;
        RunningProgram program;
        ASSERT_TRUE(program.Start());
        program.Window()->close();
        EXPECT_TRUE(program.Ended());
    }
    t.ExpectCompactedWithEveryRow();
    EXPECT_EQ(0, FreePages(real)) << "the file the link points to is the one compacted";
    EXPECT_TRUE(QFileInfo(t.User()).isSymLink());
    EXPECT_EQ(real, QFileInfo(t.User()).symLinkTarget());
    EXPECT_EQ(draw, OwnershipOf(t.Draw()));
    EXPECT_EQ(user, OwnershipOf(real));
    // Hidden files are listed too, so a leftover copy with a leading dot also breaks the match
    // with the single expected name.
    EXPECT_EQ(QStringList{"real-userdata.kdm"}, QDir(folder).entryList(QDir::Files | QDir::Hidden))
        << "nothing is left beside the file";
}

TEST_F(ExitTest, TheFilesKeepTheirOwnersAndALinkStaysALinkToItsFile) {
    ASSERT_TRUE(QDir(dir.Path()).mkpath("elsewhere"));
    ExpectOwnersAndLinkKeptAtTheEnd(*this, dir.File("elsewhere"));
}

TEST_F(ExitTest, ALinkToAFileOnAnotherFileSystemStaysALinkToItsFile) {
    QTemporaryDir other(QStringLiteral("/dev/shm/kadrimo-XXXXXX"));
    // A rename cannot cross file systems, so a compacted copy made in the data folder could not
    // simply be renamed onto the real file here.
    struct stat here {
    }, there{};
    // Equal device numbers mean both folders lie on one file system, which the test before this
    // one already covers, so the test is skipped. The validity check comes first, so stat is not
    // asked about a folder that was never made.
    if (!other.isValid() || ::stat(QFile::encodeName(other.path()).constData(), &there) != 0 ||
        ::stat(QFile::encodeName(dir.Path()).constData(), &here) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no other file system to link to";
    ExpectOwnersAndLinkKeptAtTheEnd(*this, other.path());
}

}  // namespace
