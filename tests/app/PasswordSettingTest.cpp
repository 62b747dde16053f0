// The DrawDbPassword setting: the same password by either route, the default every installation shares, and
// the password kept out of core dumps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QThread>

#include "app/frmadvanced.h"
#include "app/frmmain.h"
#include "store/Database.h"
#include "store/Secrets.h"
#include "store/Settings.h"
#include "store/StoreError.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

// Sets (or, with nothing, removes) an environment variable while it lives.
class EnvironmentVariable {
public:
    // Whether the variable was set is kept apart from its value because qgetenv returns an empty
    // array both for an unset variable and for one set to nothing. Both are read in the
    // initializers, before the body changes the environment.
    EnvironmentVariable(const char* name, std::optional<QByteArray> value)
        : mName(name), mWasSet(qEnvironmentVariableIsSet(name)), mSaved(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Puts back an unset variable as unset, not as empty. Objects for the same variable must end
    // in reverse order of creation, as nested scopes do, or an inner value would be left behind.
    ~EnvironmentVariable() {
        if (mWasSet)
            qputenv(mName, mSaved);
        else
            qunsetenv(mName);
    }

private:
    // Only the pointer is kept, so the name must outlive the object.
    const char* mName;
    bool mWasSet;
    QByteArray mSaved;
};

struct ToolRun {
    int exitCode = -1;
    QByteArray errors;
};

// Runs kadrimo-makedb with these arguments, with only the password setting of the environment changed: the
// variable (or none), and the settings folder (XDG_CONFIG_HOME, or none, so that HOME decides).
ToolRun RunTool(const QStringList& args, const std::optional<QString>& variable, const std::optional<QString>& config,
                const QString& home = {}) {
    // The child inherits everything else from the test process. The two settings are removed first
    // so that std::nullopt means truly absent: without this, a value set for the test itself would
    // reach the tool and decide the result.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(store::DrawDbPasswordVariable);
    env.remove("XDG_CONFIG_HOME");
    if (variable) env.insert(store::DrawDbPasswordVariable, *variable);
    if (config) env.insert("XDG_CONFIG_HOME", *config);
    if (!home.isEmpty()) env.insert("HOME", home);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(KADRIMO_MAKEDB, args);
    // EXPECT and not ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), tool.readAllStandardError()};
}

// True when the program starts on folder (its main window shown), with the setting of the test's environment.
bool StartsIn(const QString& folder, const QString& expectMessage = {}) {
    // The program takes its data files from the current directory, which belongs to the whole
    // process, so the old one is put back before returning.
    const QString previous = QDir::currentPath();
    EXPECT_TRUE(QDir::setCurrent(folder));
    bool started = false;
    {
        // The block ends the program, and after it the scripted messages, before the directory
        // changes back. The messages are declared first so that they outlive the program that
        // shows them.
        ScriptedMessages messages;
        if (!expectMessage.isEmpty()) messages.Expect(expectMessage);
        RunningProgram program;
        started = program.Start();
    }
    QDir::setCurrent(previous);
    return started;
}

// Tool and program get the password by different routes on purpose. If both used the same one, a
// shared misreading would go unnoticed: a reader that cut "red,green" at the comma would make and
// open the file with "red" and pass.
TEST(PasswordSettingTest, EveryPasswordComesBackExactlyAsSetByEitherRoute) {
    // Each entry holds something that an INI reader might treat specially: list commas, comment
    // signs, escapes, a second equals sign, outer blanks, quotes, a section header, or characters
    // outside ASCII.
    const char* const passwords[] = {
        "red,green",   "semi;colon", "back\\slash", "key=value=more", "  blanks before, inside and after  ",
        "tab\tinside", "\"quoted\"", "#no comment", "[General]",      "caf\u00e9 \u20ac \U0001F3B1",
    };
    for (const char* password : passwords) {
        SCOPED_TRACE(password);
        TempCurrentDir dir;
        // The password goes in raw, with no quoting or escaping, as a person would type it.
        const QByteArray line = "DrawDbPassword=" + QByteArray(password) + "\n";

        // Made with the password in the environment, started with it in the settings file.
        ToolRun made = RunTool({dir.File("by-variable")}, QString::fromUtf8(password), dir.File("no-settings"));
        ASSERT_EQ(0, made.exitCode) << made.errors.toStdString();
        EXPECT_FALSE(QFile::exists(dir.File("no-settings"))) << "the tool writes no setting";
        {
            // With the variable gone, the settings file is the only source of the password. This
            // object has to live until the start below is over.
            EnvironmentVariable none(store::DrawDbPasswordVariable, std::nullopt);
            WriteSettingsFile("[General]\n" + line);
            EXPECT_TRUE(StartsIn(dir.File("by-variable")));
        }

        // Made with the password in the settings file, started with it in the environment.
        const QString config = dir.File("config");
        ASSERT_TRUE(QDir().mkpath(config + "/kadrimo"));
        {
            // This file has a comment and no [General] line, unlike the one above, so the key must
            // be found without a section header too. The block closes the file, which writes it
            // out before the tool reads it.
            QFile settings(config + "/kadrimo/kadrimo.ini");
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write("; written by hand\n" + line);
        }
        // Raw bytes are compared, so even a rewrite that kept the value but dropped the comment
        // would fail.
        const QByteArray settingsBefore = FileBytes(config + "/kadrimo/kadrimo.ini");
        made = RunTool({dir.File("by-file")}, std::nullopt, config);
        ASSERT_EQ(0, made.exitCode) << made.errors.toStdString();
        EXPECT_EQ(settingsBefore, FileBytes(config + "/kadrimo/kadrimo.ini")) << "the setting is left as it was";
        EXPECT_FALSE(made.errors.contains(password));
        {
            EnvironmentVariable set(store::DrawDbPasswordVariable, QByteArray(password));
            EXPECT_TRUE(StartsIn(dir.File("by-file")));
        }
        // The file holds the hash of exactly that password, and of no other spelling of it.
        EXPECT_NO_THROW(store::Database::Open(dir.File("by-file/drawdata.kdm"), ";pwd=" + QString::fromUtf8(password)));
        // One blank more must already be refused: "red,green " does not open a file made with
        // "red,green". A trim anywhere before the hash check would let it through.
        EXPECT_THROW(
            store::Database::Open(dir.File("by-file/drawdata.kdm"), ";pwd=" + QString::fromUtf8(password) + " "),
            store::StoreError);
    }
}

// Both folders are made under home-a and used under home-b. A default that was generated or stored
// per user would open them in the first home only.
TEST(PasswordSettingTest, ADrawFileMadeWithoutASettingStartsAndImportsUnderAnotherHome) {
    TempCurrentDir dir;
    for (const char* folder : {"made", "newer"}) {
        const ToolRun made = RunTool({dir.File(folder)}, std::nullopt, std::nullopt, dir.File("home-a"));
        ASSERT_EQ(0, made.exitCode) << made.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.File("home-a/.config/kadrimo/kadrimo.ini"))) << "the tool writes no setting";
    // This draw exists only in the newer file, so the count of 1 at the end can only come from the
    // import.
    Exec(dir.File("newer/drawdata.kdm"),
         "INSERT INTO ukmain VALUES (1, '2031-01-04', 'Sat', '1', '2', '3', '4', '5', '6', '7', 'MERLIN', '2')");

    // Another user on another machine: another home, no setting anywhere.
    EnvironmentVariable noVariable(store::DrawDbPasswordVariable, std::nullopt);
    EnvironmentVariable noConfig("XDG_CONFIG_HOME", std::nullopt);
    EnvironmentVariable home("HOME", dir.File("home-b").toUtf8());
    // Guards the premise: if the path led elsewhere, a real user's settings could supply the
    // password and the test would prove nothing.
    ASSERT_EQ(dir.File("home-b/.config/kadrimo/kadrimo.ini"), store::SettingsFilePath());
    ASSERT_TRUE(QDir::setCurrent(dir.File("made")));
    ScriptedMessages messages;
    // The answer to the message and the file choice are set up before the click, because both are
    // needed while the click is being handled.
    messages.Expect("The draw record database has been replaced.");
    ScriptedFiles files;
    files.Choose(dir.File("newer/drawdata.kdm"));
    RunningProgram program;
    ASSERT_TRUE(program.Start());
    InAdvancedOptions(program, [](app::frmadvanced& d) { ClickOn(d.importdraw); });
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ(1, program.Mm().UkMainRs->RecordCount());
    // Equal bytes show that the imported file arrived whole and unaltered.
    EXPECT_EQ(FileBytes(dir.File("newer/drawdata.kdm")), FileBytes(dir.File("made/drawdata.kdm")));
}

TEST(PasswordSettingTest, AnInstallationWithTheRandomPasswordOfAnEarlierToolKeepsWorking) {
    TempCurrentDir dir;
    const QString random = QStringLiteral("3f9c2a7be01d4c6a8e5b7d9f1a2c4e6b");
    ASSERT_EQ(0, RunTool({dir.File("data")}, random, dir.File("unused")).exitCode);
    // The settings file as the earlier tool wrote it.
    EnvironmentVariable none(store::DrawDbPasswordVariable, std::nullopt);
    {
        // QSettings may hold a value back until it is destroyed, so the block must end before the
        // bytes are checked. Its own choice of path is compared with the program's, since the two
        // have to agree for an old installation to be found.
        QSettings earlier(QSettings::IniFormat, QSettings::UserScope, "kadrimo", "kadrimo");
        ASSERT_EQ(store::SettingsFilePath(), earlier.fileName());
        earlier.setValue("DrawDbPassword", random);
    }
    EXPECT_TRUE(FileBytes(store::SettingsFilePath()).contains("[General]\nDrawDbPassword=" + random.toLatin1()));
    EXPECT_TRUE(StartsIn(dir.File("data")));
    // Without it, the default does not open that file.
    QFile::remove(store::SettingsFilePath());
    // The same folder now fails, which proves that the start above used the settings file and not
    // the default.
    EXPECT_FALSE(StartsIn(dir.File("data"), DatabaseMessage));
}

TEST(PasswordSettingTest, ASettingThatCannotBeReadIsNeverReplaced) {
    TempCurrentDir dir;
    const QString config = dir.File("config");
    ASSERT_TRUE(QDir().mkpath(config + "/kadrimo"));
    const QString settings = config + "/kadrimo/kadrimo.ini";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // The order matters, as both cases use the same path: the first leaves a file there, which the
    // second removes to make a folder. The other way round, the file could not be opened.
    const Case cases[] = {
        {"a password that is not UTF-8",
         [&] {
             // The byte E9 opens a three-byte sequence in UTF-8, but a line end follows it, so the
             // value cannot be decoded.
             QFile f(settings);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[General]\nDrawDbPassword=caf\xe9\n");
         }},
        {"a folder in place of the settings file",
         [&] {
             QFile::remove(settings);
             ASSERT_TRUE(QDir().mkpath(settings));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const QByteArray before = FileBytes(settings);
        const ToolRun made = RunTool({dir.File("data")}, std::nullopt, config);
        // The refusal has to come before either database is made, so no half-made data folder is
        // left behind.
        EXPECT_EQ(1, made.exitCode);
        EXPECT_TRUE(made.errors.contains("cannot be read")) << made.errors.toStdString();
        EXPECT_FALSE(QFile::exists(dir.File("data/drawdata.kdm")));
        EXPECT_FALSE(QFile::exists(dir.File("data/userdata.kdm")));
        EXPECT_EQ(before, FileBytes(settings));
        // The program does not fall back on the default either.
        EnvironmentVariable none(store::DrawDbPasswordVariable, std::nullopt);
        EnvironmentVariable here("XDG_CONFIG_HOME", config.toUtf8());
        // No value means an unreadable setting. That differs from a missing one, for which the
        // default stands in.
        EXPECT_FALSE(store::DrawDbPassword().has_value());
    }
}

TEST(PasswordSettingTest, TheProgramAndTheToolWriteNoCoreDump) {
    // The guard itself, in a process of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        // The guard changes limits of the whole process, and a lowered hard limit cannot be raised
        // again without privilege, so a child takes it. The child ends with _exit, which skips the
        // exit handlers copied from the test process; status 0 means that both limits and the
        // dumpable flag are 0.
        store::KeepSecretsOutOfCoreDumps();
        struct rlimit core {};
        ::getrlimit(RLIMIT_CORE, &core);
        ::_exit(core.rlim_cur == 0 && core.rlim_max == 0 && ::prctl(PR_GET_DUMPABLE) == 0 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // WIFEXITED comes first because a child killed by a signal has no exit status to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The program turns core dumps off as it starts.
    TempCurrentDir dir;
    MakeDataFolder(dir.Path());
    QProcess program;
    program.setWorkingDirectory(dir.Path());
    program.start(KADRIMO_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The dumpable flag can only be asked for by the process itself, so the running program is
    // judged by the limits the kernel lists for it.
    const QString limits = QStringLiteral("/proc/%1/limits").arg(program.processId());
    QByteArray coreLine;
    // A started process may not have reached the guard yet, so the limits are polled: 400 turns of
    // 25 ms, about 10 seconds.
    for (int i = 0; i < 400 && program.state() == QProcess::Running; ++i) {
        // simplified() shrinks the padded columns to single blanks, leaving the soft limit, the
        // hard limit and the unit: "0 0 bytes".
        for (const QByteArray& line : FileBytes(limits).split('\n'))
            if (line.startsWith("Max core file size")) coreLine = line.simplified();
        if (coreLine == "Max core file size 0 0 bytes") break;
        QThread::msleep(25);
    }
    EXPECT_EQ("Max core file size 0 0 bytes", coreLine.toStdString());
    ::kill(pid_t(program.processId()), SIGKILL);
    // Waits for the killed process to be gone before the temporary folder is cleared away.
    program.waitForFinished(10000);
}

}  // namespace
