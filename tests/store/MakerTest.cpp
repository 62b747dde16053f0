/*
 * Checks how the draw and user databases are made, first through the harness and the create
 * functions, then by running the KADRIMO_MAKEDB program as a separate process. Each test works in
 * its own temporary folder and reads results back with SQL queries or as raw file bytes, so it
 * judges what reached the disk. The tool's exit code is part of what is checked: 0 after making
 * the files, 1 when existing files or a held folder lock stop it, 2 for wrong arguments.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "store/Database.h"
#include "store/DatabaseMaker.h"
#include "store/FolderLock.h"
#include "store/Settings.h"
#include "store/StoreError.h"
#include "support/Harness.h"

using namespace store;
using namespace testing_support;

namespace {

TEST(MakerTest, ANewDrawDatabaseHoldsTheLinksRowsWithAPlaceholder) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    const auto links = Query(dir.File("drawdata.kdm"), "SELECT WebAddress, EmailAddress FROM links ORDER BY rowid");
    ASSERT_GE(links.size(), 2u);
    // Each flag stays true once some row has set it, so the two kinds of row may come in any order
    // and among others.
    bool placeholder = false, webAndMail = false;
    for (const QStringList& row : links) {
        placeholder = placeholder || row[0] == "Your web site HERE.";
        webAndMail = webAndMail || (row[0].contains(".example") && row[1].endsWith(".example"));
    }
    EXPECT_TRUE(placeholder);
    EXPECT_TRUE(webAndMail);
}

TEST(MakerTest, ExistingFilesAreNeverOverwritten) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    // Both create functions are aimed at this one path, so the draw maker too must refuse a file
    // that it did not make. Comparing the bytes afterwards also catches a call that throws only
    // after writing.
    const QByteArray before = FileBytes(dir.File("userdata.kdm"));
    EXPECT_THROW(CreateUserDatabase(dir.File("userdata.kdm")), StoreError);
    EXPECT_THROW(CreateDrawDatabase(dir.File("userdata.kdm"), TestPassword), StoreError);
    EXPECT_EQ(before, FileBytes(dir.File("userdata.kdm")));
}

// The rules are checked by counting the rows that break them and expecting 0. The ball checks
// write 0+Ball1 to compare numbers: as text, '10' would sort before '9'.
TEST(MakerTest, TheHistoryHasMainDrawsTwiceAWeekFromTheFirstDrawAndThunderballFrom1999) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path(), {.history = true, .historyEnd = QDate(2015, 10, 7)});
    const QString draw = dir.File("drawdata.kdm");
    EXPECT_EQ((std::vector<QStringList>{{"1", "1994-11-19", "Sat"}}),
              Query(draw, "SELECT DrawId, Date, Day FROM ukmain ORDER BY DrawId LIMIT 1"));
    // Dates are stored year first, so comparing them as text follows the calendar. A draw on the
    // end date itself, 2015-10-07, is allowed.
    EXPECT_EQ((std::vector<QStringList>{{"0"}}),
              Query(draw, "SELECT count(*) FROM ukmain WHERE Day NOT IN ('Wed', 'Sat') OR Date > '2015-10-07'"));
    EXPECT_EQ((std::vector<QStringList>{{"1999-06-12"}}), Query(draw, "SELECT min(Date) FROM ukthunder"));
    EXPECT_EQ((std::vector<QStringList>{{"0"}}),
              Query(draw, "SELECT count(*) FROM ukmain WHERE Machine NOT IN ('ARTHUR','GUINEVERE','LANCELOT','MERLIN')"
                          " OR BallSet NOT IN ('1','2','3','4','5','6','7','8')"));
    // Every draw holds distinct balls in range, the main balls ascending.
    EXPECT_EQ((std::vector<QStringList>{{"0"}}),
              Query(draw, "SELECT count(*) FROM ukmain WHERE NOT (0+Ball1 < 0+Ball2 AND 0+Ball2 < 0+Ball3 AND "
                          "0+Ball3 < 0+Ball4 AND 0+Ball4 < 0+Ball5 AND 0+Ball5 < 0+Ball6 AND 0+Ball1 >= 1 AND "
                          "0+Ball6 <= 49 AND 0+Bonus NOT IN (0+Ball1,0+Ball2,0+Ball3,0+Ball4,0+Ball5,0+Ball6))"));
}

TEST(MakerTest, TheToolMakesADemoFolderAndRefusesToOverwriteIt) {
    TempCurrentDir dir;
    const QString folder = dir.File("data");
    QProcess tool;
    tool.start(KADRIMO_MAKEDB, {"--demo", folder});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(0, tool.exitCode()) << tool.readAllStandardError().toStdString();
    EXPECT_EQ((std::vector<QStringList>{{"2"}}), Query(folder + "/userdata.kdm", "SELECT count(*) FROM users"));
    // Query gives text, hence the comparison with "0". A count always yields one row, so [0][0]
    // exists even for an empty table.
    EXPECT_FALSE(Query(folder + "/userdata.kdm", "SELECT count(*) FROM entries")[0][0] == "0");
    EXPECT_FALSE(Query(folder + "/drawdata.kdm", "SELECT count(*) FROM ukthunder")[0][0] == "0");

    const QByteArray before = FileBytes(folder + "/drawdata.kdm");
    tool.start(KADRIMO_MAKEDB, {folder});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(1, tool.exitCode());
    EXPECT_FALSE(tool.readAllStandardError().isEmpty());
    EXPECT_EQ(before, FileBytes(folder + "/drawdata.kdm"));

    // In turn: no arguments, an option without its folder, an unknown option, and one folder too
    // many.
    for (const QStringList& wrong :
         {QStringList{}, QStringList{"--demo"}, QStringList{"--bad", folder}, QStringList{folder, folder}}) {
        tool.start(KADRIMO_MAKEDB, wrong);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(2, tool.exitCode()) << wrong.join(' ').toStdString();
    }
}

TEST(MakerTest, WithoutASettingTheToolMakesFilesForTheirOwnerOnlyWithTheDefaultPassword) {
    TempCurrentDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KADRIMO_DRAW_DB_PASSWORD");
    env.remove("XDG_CONFIG_HOME");
    // This folder is never created here, so its absence at the end shows that the tool wrote
    // nothing under its home.
    env.insert("HOME", dir.File("home"));
    QProcess tool;
    tool.setProcessEnvironment(env);
    // The child process inherits the umask, so 0 leaves the file modes entirely to the tool. The
    // old value is put back before the first assertion, because a failing ASSERT leaves the test
    // at once and would pass the 0 on to later tests.
    const mode_t umask = ::umask(0);  // whatever the umask lets through
    tool.start(KADRIMO_MAKEDB, {"--demo", dir.File("data")});
    const bool finished = tool.waitForFinished(60000);
    ::umask(umask);
    ASSERT_TRUE(finished);
    ASSERT_EQ(0, tool.exitCode()) << tool.readAllStandardError().toStdString();
    for (const char* name : {"drawdata.kdm", "userdata.kdm"}) {
        struct stat st {};
        ASSERT_EQ(0, ::stat(QFile::encodeName(dir.File(QString("data/") + name)).constData(), &st));
        // The mask 07777 keeps the set-id and sticky bits as well, so none of those may be set
        // either.
        EXPECT_EQ(0600u, st.st_mode & 07777) << name;
    }
    EXPECT_NO_THROW(Database::Open(dir.File("data/drawdata.kdm"), QStringLiteral(";pwd=") + DefaultDrawDbPassword));
    EXPECT_FALSE(QFile::exists(dir.File("home"))) << "no settings file is written";
}

TEST(MakerTest, TheToolMakesNothingInAFolderThatTheProgramHolds) {
    TempCurrentDir dir;
    const QString folder = dir.File("data");
    // The folder must exist first, since taking the lock fails in a missing one.
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess tool;
    {
        // The lock the program holds while it is open on the folder.
        FolderLock program;
        ASSERT_EQ(FolderLockResult::Taken, program.Take(folder));
        tool.start(KADRIMO_MAKEDB, {"--demo", folder});
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(1, tool.exitCode());
        EXPECT_TRUE(tool.readAllStandardError().contains("Kadrimo 3 is working on"));
        // The lock file alone is left, so the refused run neither made a database nor removed the
        // holder's lock.
        EXPECT_EQ(QStringList{"kadrimo.lock"}, QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
        EXPECT_TRUE(program.IsTaken());
    }
    // Once the program has ended, the tool makes the files, and leaves no lock behind.
    tool.start(KADRIMO_MAKEDB, {folder});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(0, tool.exitCode()) << tool.readAllStandardError().toStdString();
    // Sorting by name fixes the order for the comparison, and the exact list also proves that
    // kadrimo.lock is gone.
    EXPECT_EQ((QStringList{"drawdata.kdm", "userdata.kdm"}),
              QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name));
}

}  // namespace
