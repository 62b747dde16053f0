/*
 * Tests the work on whole database files: telling whether two paths mean one file, which files
 * belong to the program, and replacing a live file by compaction or import. The path tests build
 * real links in a temporary folder. The replacement tests follow a file by its device and inode
 * through the step names that the work reports to an observer. The last tests start from harder
 * states, a source in write-ahead log mode and a journal left by a killed process, and check that
 * the finished file holds the right rows with nothing left beside it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "store/DatabaseFiles.h"
#include "store/ModMain.h"
#include "store/NativePath.h"
#include "support/Harness.h"

using namespace store;
using namespace testing_support;

namespace {

// Device and inode together name one file on the system. A rename keeps both, while a copy gets a
// new inode, so equal contents cannot pass for the same file.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Identity&) const = default;
};

// Follows links to the file they name. If the call fails, the test is marked as failed and the
// zeroed structure gives 0/0, but the caller goes on.
Identity IdentityOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(0, ::stat(QFile::encodeName(path).constData(), &st)) << path.toStdString();
    return {st.st_dev, st.st_ino};
}

// The file is closed when the function returns, so the byte is in place before the next step.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(DatabaseFilesTest, PathsNameTheSameFileWhateverTheirSpelling) {
    TempCurrentDir dir;
    Touch(dir.File("live.kdm"));
    Touch(dir.File("twin.kdm"));  // the same bytes, another file
    ASSERT_TRUE(QDir(dir.Path()).mkpath("sub/deeper"));
    ASSERT_TRUE(QFile::link(dir.File("live.kdm"), dir.File("sub/link.kdm")));
    ASSERT_TRUE(QFile::link(dir.File("sub/link.kdm"), dir.File("sub/link-to-link.kdm")));
    ASSERT_TRUE(QFile::link(dir.File("sub"), dir.File("folder-link")));
    // The link is made although its target does not exist, so the comparison must also work where
    // there is no inode to compare.
    ASSERT_TRUE(QFile::link(dir.File("not-yet.kdm"), dir.File("dangling.kdm")));
    // A hard link has a path of its own that no link resolution leads back to "live.kdm"; only the
    // identity of the file shows that they are the same.
    ASSERT_EQ(0, ::link(QFile::encodeName(dir.File("live.kdm")).constData(),
                        QFile::encodeName(dir.File("sub/hard.kdm")).constData()));
    const QString live = dir.File("live.kdm");
    // The relative spellings count from the current folder, which is the temporary one. "LIVE.kdm"
    // is expected to be another file, so the test needs a file system that tells upper from lower
    // case.
    const struct {
        QString other;
        QString with;
        bool same;
    } cases[] = {
        {live, live, true},
        {"./live.kdm", live, true},
        {"live.kdm", live, true},
        {dir.File("sub/deeper/../../live.kdm"), live, true},
        {dir.Path() + "//live.kdm", live, true},
        {dir.File("sub/link.kdm"), live, true},
        {dir.File("sub/link-to-link.kdm"), live, true},
        {dir.File("folder-link/../live.kdm"), live, true},  // .. of the folder the link names
        {dir.File("sub/hard.kdm"), live, true},
        {dir.File("twin.kdm"), live, false},
        {dir.File("LIVE.kdm"), live, false},
        {dir.File("missing.kdm"), live, false},
        {"./not-yet.kdm", dir.File("not-yet.kdm"), true},
        {dir.File("sub/../not-yet.kdm"), dir.File("not-yet.kdm"), true},
        {dir.File("dangling.kdm"), dir.File("not-yet.kdm"), true},
        {dir.File("not-yet.kdm"), dir.File("other-not-yet.kdm"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other.toStdString() + " / " + c.with.toStdString());
        EXPECT_EQ(c.same, NamesSameFile(c.other, c.with));
        // The answer must not depend on the order of the two paths, also when only one of them
        // exists.
        EXPECT_EQ(c.same, NamesSameFile(c.with, c.other));
    }
}

TEST(DatabaseFilesTest, TheProgramsFilesAreTheLiveFilesAndTheirCompactionCopies) {
    TempCurrentDir dir;
    ModMain mm;
    // Fills in the paths that DrawFile and UserFile take from the object, so it has to come before
    // they are used.
    mm.SetStartupData();
    for (const char* name : {"drawdata.kdm", "userdata.kdm", "drawdata.tp1", "drawdata.tp2", "userdata.tp1",
                             "userdata.tp2", "./drawdata.tp2"})
        EXPECT_TRUE(IsProgramFile(mm, QString::fromLatin1(name))) << name;
    // Near misses: an unknown ending, the right name in another folder, and journal names that are
    // not exactly a program file's name plus SQLite's suffix.
    for (const char* name : {"drawdata.tp3", "drawdata.bak", "sub/drawdata.kdm", "backup.kdm", "drawdata.kdm-log",
                             "drawdata-journal", "userdata.kdm-journal.kdm"})
        EXPECT_FALSE(IsProgramFile(mm, QString::fromLatin1(name))) << name;
    // What SQLite keeps beside a live file: beside the file itself when the live path is a link to it.
    for (const char* name : {"drawdata.kdm-journal", "drawdata.kdm-wal", "userdata.kdm-shm", "./userdata.tp2-journal"})
        EXPECT_TRUE(IsProgramFile(mm, QString::fromLatin1(name))) << name;
    ASSERT_TRUE(QDir(dir.Path()).mkpath("sub"));
    Touch(dir.File("sub/real.kdm"));
    // The live path is now a link, so both places count: a log beside "sub/real.kdm" and one
    // beside the link itself. A log of another file in the same folder does not.
    ASSERT_TRUE(QFile::link(dir.File("sub/real.kdm"), dir.File("userdata.kdm")));
    EXPECT_TRUE(IsProgramFile(mm, dir.File("sub/real.kdm-wal")));
    EXPECT_TRUE(IsProgramFile(mm, dir.File("userdata.kdm-wal")));
    EXPECT_FALSE(IsProgramFile(mm, dir.File("sub/other.kdm-wal")));
    EXPECT_EQ(dir.File("drawdata.tp1"), DrawFile(mm).tp1);
    EXPECT_EQ(dir.File("userdata.tp2"), UserFile(mm).tp2);
    EXPECT_EQ(mm.DrawConnect, DrawFile(mm).connect);
    EXPECT_TRUE(UserFile(mm).connect.isEmpty());
}

// The live file after the work is the very file that was checked, renamed into its place: no other file with
// its contents (a copy made after a delete) can pass, however the moments fall.
TEST(DatabaseFilesTest, TheLiveFileAfterCompactionOrImportIsTheCheckedFileRenamedOverIt) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
    ModMain mm;
    mm.SetStartupData();
    ASSERT_TRUE(QDir(dir.Path()).mkpath("elsewhere"));
    struct Case {
        const char* name;
        DatabaseFile file;
        // Must match the reported step name letter for letter, or the observer never takes the
        // identity.
        const char* renameStep;
        QString renamed;  // the file renamed over the live file
        // Gets the file and an observer, and must hand the observer on to the work, which calls it
        // with the name of each step.
        std::function<void(const DatabaseFile&, const StepObserver&)> work;
    };
    const Case cases[] = {
        {"compacting the draw database", DrawFile(mm), "rename tp2 over the live file", DrawFile(mm).tp2,
         [](const DatabaseFile& f, const StepObserver& o) { CompactFile(f, o); }},
        {"compacting the user database", UserFile(mm), "rename tp2 over the live file", UserFile(mm).tp2,
         [](const DatabaseFile& f, const StepObserver& o) { CompactFile(f, o); }},
        {"importing a draw database", DrawFile(mm), "rename tp1 over the live file", DrawFile(mm).tp1,
         [&](const DatabaseFile& f, const StepObserver& o) {
             // The source is a copy outside the live folder, so importing it cannot be mistaken
             // for renaming the source into place.
             ASSERT_TRUE(QFile::copy(f.path, dir.File("elsewhere/draws.kdm")));
             ImportFile(f, dir.File("elsewhere/draws.kdm"), o);
         }},
        {"importing a user database", UserFile(mm), "rename tp1 over the live file", UserFile(mm).tp1,
         [&](const DatabaseFile& f, const StepObserver& o) {
             ASSERT_TRUE(QFile::copy(f.path, dir.File("elsewhere/users.kdm")));
             ImportFile(f, dir.File("elsewhere/users.kdm"), o);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case, because the cases share one folder and the earlier ones have
        // already replaced the live files.
        const Identity before = IdentityOf(c.file.path);
        Identity checked;
        bool renamed = false;
        c.work(c.file, [&](const char* step) {
            if (QString(step) != c.renameStep) return;
            // The step is reported before the rename happens, so the file still has its temporary
            // name here. Its identity is noted now and looked for later under the live name.
            checked = IdentityOf(c.renamed);
            renamed = true;
        });
        // Without the report, the noted identity would still be 0/0 and the comparison below would
        // say nothing useful.
        ASSERT_TRUE(renamed);
        EXPECT_EQ(checked, IdentityOf(c.file.path));
        EXPECT_FALSE(before == IdentityOf(c.file.path)) << "a new file stands in place of the old one";
        // A rename moves the name, so the temporary file must be gone; a copy would have left it
        // behind.
        EXPECT_FALSE(QFile::exists(c.renamed));
    }
}

// File names on the system are plain bytes and need not be UTF-8. Turning one into a QString and
// back must give the same bytes, or the program would open or create another file.
TEST(DatabaseFilesTest, APathKeepsTheBytesOfItsFileNameWhateverTheyAre) {
    const QByteArray names[] = {
        "/tmp/plain/drawdata.kdm",
        "/tmp/\xff\xfe/drawdata.kdm",                      // no UTF-8 at all
        "/tmp/caf\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x8e\xb1",  // UTF-8 of two, three and four bytes
        "/tmp/\xc0\xaf/x",                                 // an overlong slash
        "/tmp/\xed\xa0\x80/x",                             // a surrogate written in UTF-8
        "/tmp/\xe2\x82/x\xf4\x90\x80\x80",                 // a sequence cut short, and beyond U+10FFFF
        "\x80\xbf\xc2",                                    // a continuation byte first, a lead byte last
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const QString path = PathFromNative(name);
        EXPECT_EQ(name, NativePath(path));
        // Only valid UTF-8 survives Qt's own conversion both ways, because bad bytes become a
        // replacement character. So this picks out the names whose path must also read as ordinary
        // text.
        if (QString::fromUtf8(name).toUtf8() == name) {
            EXPECT_EQ(QString::fromUtf8(name), path) << "UTF-8 as it reads";
        }
    }
    // A plain UTF-8 conversion would turn both bad bytes into the same replacement character and
    // make two files look like one.
    EXPECT_NE(PathFromNative("/tmp/\xff"), PathFromNative("/tmp/\xfe")) << "no two names share a path";
}

TEST(DatabaseFilesTest, ADatabaseInWriteAheadLogModeIsImportedAndCompactedWhole) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.demoUsers = true});
    ModMain mm;
    mm.SetStartupData();
    const QString source = dir.File("wal-users.kdm");
    ASSERT_TRUE(QFile::copy(mm.UserDataPath, source));
    // In this mode new rows can stand in a separate log beside the file, so copying the main
    // file's bytes alone could lose the added user.
    Exec(source, "PRAGMA journal_mode = WAL; INSERT INTO users VALUES (50, 'Logged', 5)");
    // Makes sure the source really is in the mode under test, since SQLite can keep the old mode
    // without an error.
    ASSERT_EQ("wal", Query(source, "PRAGMA journal_mode")[0][0]);

    ImportFile(UserFile(mm), source);
    ASSERT_TRUE(mm.TryOpenDatabases());
    // Two demo users and the one added under key 50.
    EXPECT_EQ(3, mm.UsersRs->RecordCount());
    mm.UsersRs->MoveLast();
    EXPECT_EQ("Logged", mm.UsersRs->Fields(1).toString());
    // Compaction puts a new file in place of the live one, so the connection to the old file is
    // closed first.
    mm.CloseDatabases();
    CompactFile(UserFile(mm));
    EXPECT_EQ("3", Query(mm.UserDataPath, "SELECT count(*) FROM users")[0][0]);
    // Nothing is left beside the live files (the chosen file keeps what SQLite keeps beside it).
    const QStringList left = QDir(dir.Path()).entryList({"drawdata*", "userdata*"}, QDir::Files);
    // The exact list also rules out temporary copies, logs and journals. The source begins with
    // "wal-", so the patterns leave it and its companions out.
    EXPECT_EQ((QStringList{"drawdata.kdm", "userdata.kdm"}), left);
}

TEST(DatabaseFilesTest, AWriteLeftHalfDoneByAStoppedProgramIsRolledBackBeforeTheCopy) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.demoUsers = true});
    ModMain mm;
    mm.SetStartupData();
    // The row count and the bytes are taken before the broken write, so the recovered file can be
    // compared with its true earlier state.
    const QString rows = Query(mm.UserDataPath, "SELECT count(*) FROM entries")[0][0];
    const QByteArray before = FileBytes(mm.UserDataPath);
    // Another program stops in the middle of a large write: its journal stays beside the file, and pages
    // it could not keep in memory were already written into the file.
    const QByteArray path = QFile::encodeName(mm.UserDataPath);
    // A child process does the writing because it must end without closing the database. An
    // ordinary close in this process would roll the transaction back and take the journal away.
    const pid_t pid = ::fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // With a cache of two pages and twenty thousand new rows, SQLite has to write changed
        // pages into the file before any commit. There is no COMMIT, so the journal is the only
        // way back to the old contents.
        sqlite3_exec(db,
                     "PRAGMA cache_size = 2; BEGIN;"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                     "INSERT INTO entries SELECT 5000 + i, 1, 1, 1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, 1 FROM n;"
                     "UPDATE entries SET Ball1 = 99;",
                     nullptr, nullptr, nullptr);
        ::_exit(0);
    }
    // Ends the test when the fork failed; only the parent gets here, since the child leaves
    // through _exit.
    ASSERT_GT(pid, 0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child reports no errors, so these two checks prove that it left what the test needs: a
    // journal, and a file that already differs.
    ASSERT_TRUE(QFile::exists(mm.UserDataPath + "-journal"));
    ASSERT_NE(before, FileBytes(mm.UserDataPath)) << "the stopped write reached the file";

    // The leftover journal must be applied before the contents are copied. Copying first would
    // carry unfinished pages into the new live file.
    CompactFile(UserFile(mm));
    EXPECT_FALSE(QFile::exists(mm.UserDataPath + "-journal"));
    // SQLite answers with the single word "ok" when it finds no damage in the file.
    EXPECT_EQ("ok", Query(mm.UserDataPath, "PRAGMA integrity_check")[0][0]);
    EXPECT_EQ(rows, Query(mm.UserDataPath, "SELECT count(*) FROM entries")[0][0]);
    // The stopped write set Ball1 to 99 in the rows it reached, so a single 99 would mean that
    // part of it survived.
    EXPECT_EQ("0", Query(mm.UserDataPath, "SELECT count(*) FROM entries WHERE Ball1 = 99")[0][0]);
}

}  // namespace
