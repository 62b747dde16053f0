/*
 * Starts the program inside the test process on temporary data folders and checks what it opens,
 * shows and leaves on disk. A sound folder must give open record sets and a main window; a spoiled
 * one must give a single critical message, a non-zero exit code and unchanged files. Each test
 * enters its temporary directory first, since the program looks for its data there, and then fills
 * it. The scripted messages are set up before the start because startup itself can show one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "app/frmmain.h"
#include "store/DatabaseMaker.h"
#include "store/Settings.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

TEST(StartupTest, AGoodDataFolderOpensEveryRecordSetAndShowsTheMainWindow) {
    TempCurrentDir dir;
    // History and demo users are asked for so that every record set checked below has rows; an
    // empty table could not be told from one that was read wrongly.
    MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
    ScriptedMessages messages;
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ("Kadrimo 3", program.Window()->windowTitle());
    auto& mm = program.Mm();
    EXPECT_EQ("\r\n", mm.CrLf);
    EXPECT_EQ(QDir::currentPath(), mm.AppDir);
    EXPECT_EQ(dir.File("drawdata.kdm"), mm.DrawDataPath);
    EXPECT_EQ(dir.File("userdata.kdm"), mm.UserDataPath);
    for (auto* rs : {mm.UkMainRs.get(), mm.UkThunderRs.get(), mm.UkMainListRs.get(), mm.UkThunderListRs.get(),
                     mm.LinksRs.get(), mm.UsersRs.get(), mm.EntriesRs.get()}) {
        // ASSERT stops the test here, as the next lines would use a null pointer.
        ASSERT_NE(nullptr, rs);
        EXPECT_TRUE(rs->IsOpen());
        EXPECT_GT(rs->RecordCount(), 0) << rs->Name().toStdString();
    }
    // The splash object may still exist; it only has to be out of sight.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "frmsplash" && w->isVisible()) << "the splash window is unloaded";
    EXPECT_TRUE(messages.Shown().empty());
}

// A data folder spoiled in one way, the files it leaves, and a way to break it.
struct BadStart {
    const char* name;
    // The folder is passed in and not captured, because the table of cases is built once while
    // every case gets a folder of its own.
    std::function<void(const TempCurrentDir&)> spoil;
};

TEST(StartupTest, EveryFaultOfTheDataFolderEndsWithTheDatabaseMessageAndWritesNothing) {
    const BadStart cases[] = {
        {"files in another directory than the current one",
         [](const TempCurrentDir& d) {
             // Both files stay intact but one level down, so this start fails only if the program
             // does not search beyond the current directory.
             QDir(d.Path()).mkdir("elsewhere");
             for (const char* f : {"drawdata.kdm", "userdata.kdm"})
                 QFile::rename(d.File(f), d.File(QString("elsewhere/") + f));
         }},
        {"missing user database", [](const TempCurrentDir& d) { QFile::remove(d.File("userdata.kdm")); }},
        {"missing draw database", [](const TempCurrentDir& d) { QFile::remove(d.File("drawdata.kdm")); }},
        {"missing table", [](const TempCurrentDir& d) { Exec(d.File("userdata.kdm"), "DROP TABLE entries"); }},
        {"missing view", [](const TempCurrentDir& d) { Exec(d.File("drawdata.kdm"), "DROP VIEW ukmainlist"); }},
        {"columns in another order",
         [](const TempCurrentDir& d) {
             // The table is there again under its own name, so looking for missing tables would
             // not catch this; the columns themselves have to be checked.
             Exec(d.File("userdata.kdm"),
                  "DROP TABLE users; CREATE TABLE users (UserName TEXT, UserId INTEGER, EntryLimit REAL)");
         }},
        {"a user file that is not a database",
         [](const TempCurrentDir& d) {
             QFile f(d.File("userdata.kdm"));
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("this is not a database file, just some text\n");
         }},
        {"a draw database made with another password",
         [](const TempCurrentDir& d) {
             // The old file goes first so that the new one is made from nothing. Only its password
             // differs from what the program will use.
             QFile::remove(d.File("drawdata.kdm"));
             store::CreateDrawDatabase(d.File("drawdata.kdm"), "another password");
         }},
        {"a draw database whose password hash costs more than the program's",
         [](const TempCurrentDir& d) {
             // Only the stored hash changes. The tables and views stay whole, so the refusal can
             // only come from the hash.
             Exec(d.File("drawdata.kdm"),
                  "UPDATE access SET PasswordHash = '" + TestPasswordHash(2, 17 * 1024 * 1024) + "'");
         }},
        {"a draw database without a password",
         [](const TempCurrentDir& d) { Exec(d.File("drawdata.kdm"), "DROP TABLE access"); }},
        {"a folder in the place of the lock file",
         [](const TempCurrentDir& d) { QDir(d.Path()).mkdir("kadrimo.lock"); }},
        {"the user database in place of the draw database",
         [](const TempCurrentDir& d) {
             // QFile::copy does not overwrite, so without the removal the good draw database would
             // stay and the case would test nothing.
             QFile::remove(d.File("drawdata.kdm"));
             QFile::copy(d.File("userdata.kdm"), d.File("drawdata.kdm"));
         }},
    };
    for (const BadStart& c : cases) {
        SCOPED_TRACE(c.name);
        TempCurrentDir dir;
        MakeDataFolder(dir.Path(), {.history = true, .demoUsers = true});
        c.spoil(dir);
        // Taken after the spoiling and before the start, so the comparison covers the program's
        // writes alone. A missing file reads as empty.
        const QByteArray draw = FileBytes(dir.File("drawdata.kdm")), user = FileBytes(dir.File("userdata.kdm"));
        {
            // The block ends the program before the files are compared, so anything written while
            // closing is caught too.
            ScriptedMessages messages;
            messages.Expect(DatabaseMessage);
            RunningProgram program;
            EXPECT_FALSE(program.Start());
            EXPECT_TRUE(program.Ended());
            EXPECT_NE(0, program.ExitCode());
            // ASSERT protects the indexing below when no message was shown.
            ASSERT_EQ(1u, messages.Shown().size());
            EXPECT_EQ(kit::MsgIcon::Critical, messages.Shown()[0].icon);
            EXPECT_EQ(kit::MsgButtons::Ok, messages.Shown()[0].buttons);
            EXPECT_EQ("Kadrimo 3", messages.Shown()[0].title);
        }
        EXPECT_EQ(draw, FileBytes(dir.File("drawdata.kdm")));
        EXPECT_EQ(user, FileBytes(dir.File("userdata.kdm")));
        // Each file that had content counts one: a missing user database gives 1 + 0 = 1, both
        // files moved away give 0. Folders are not counted, so the lock folder case still expects
        // 2, while a lock file left behind would be one too many.
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files).size(), int(!draw.isEmpty()) + int(!user.isEmpty()))
            << "no file was made";
    }
}

// The same folder is refused with a wrong variable and opened with the right settings file. The
// second start also shows that the failed one left nothing in its way.
TEST(StartupTest, ThePasswordComesFromTheSetting) {
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    // Kept and put back at the end, because later tests in this process rely on the same
    // environment.
    const QByteArray saved = qgetenv(store::DrawDbPasswordVariable);
    qputenv(store::DrawDbPasswordVariable, "not the password");
    {
        ScriptedMessages messages;
        messages.Expect(DatabaseMessage);
        RunningProgram program;
        EXPECT_FALSE(program.Start());
    }
    // Without the variable, the settings file holds it.
    qunsetenv(store::DrawDbPasswordVariable);
    WriteSettingsFile("[General]\nDrawDbPassword=" + TestPassword.toUtf8() + "\n");
    {
        ScriptedMessages messages;
        RunningProgram program;
        EXPECT_TRUE(program.Start());
    }
    qputenv(store::DrawDbPasswordVariable, saved);
}

}  // namespace
