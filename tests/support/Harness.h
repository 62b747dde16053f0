#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/FileDialog.h"
#include "kit/MessageBox.h"
#include "store/ModMain.h"

class QWidget;
namespace app {
class frmadvanced;
class frmmain;
}  // namespace app

namespace testing_support {

// The password every test database is made with; the test program sets it as the DrawDbPassword setting.
inline const QString TestPassword = QStringLiteral("test-draw-password");

// The database message of start-up, as the program shows it.
inline const QString DatabaseMessage =
    QStringLiteral("There is a problem with the database files.\r\n"
                   "If the problem persists, download with database files\r\n"
                   "from www.halvane.example and put them in the Kadrimo 3 directory\r\n"
                   "or contact us at support@halvane.example");

// Answers the program's message boxes as scripted, in order, and records every text shown. A message that
// nobody expected fails the test (and is answered Ok, or No for a question).
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    // The next message must be exactly this text; it is answered so.
    ScriptedMessages& Expect(const QString& text, kit::MsgAnswer answer = kit::MsgAnswer::Ok);
    // Every message shown so far, in order.
    const std::vector<kit::MessageRequest>& Shown() const { return mShown; }
    QStringList Texts() const;
    // True when every expected message has been shown.
    bool AllShown() const { return mExpected.empty(); }
    void Clear() { mShown.clear(); }

private:
    struct Expected {
        QString text;
        kit::MsgAnswer answer;
    };
    std::deque<Expected> mExpected;
    std::vector<kit::MessageRequest> mShown;
};

// Chooses the next file in the program's file dialogs (or cancels), recording each request.
class ScriptedFiles {
public:
    ScriptedFiles();
    ~ScriptedFiles();
    ScriptedFiles& Choose(const QString& path);
    ScriptedFiles& Cancel();
    const std::vector<kit::FileDialogRequest>& Requests() const { return mRequests; }

private:
    std::deque<std::optional<QString>> mChoices;
    std::vector<kit::FileDialogRequest> mRequests;
};

// Records every address the program hands to the desktop to open, in place of the desktop.
class RecordedAddresses {
public:
    RecordedAddresses();
    ~RecordedAddresses();
    // The addresses handed on so far, fully encoded, in order.
    const QStringList& Opened() const { return mOpened; }
    void Clear() { mOpened.clear(); }

private:
    QStringList mOpened;
};

// A temporary folder that is the current directory while this object lives.
class TempCurrentDir {
public:
    TempCurrentDir();
    ~TempCurrentDir();
    QString Path() const { return mDir.path(); }
    QString File(const QString& name) const { return mDir.filePath(name); }

private:
    QTemporaryDir mDir;
    QString mPrevious;
};

// What a data folder is made with.
struct DataOptions {
    bool history = false;  // a generated draw history up to historyEnd
    QDate historyEnd{2015, 10, 7};
    bool demoUsers = false;  // the two demo users and their entries
};

// Makes "drawdata.kdm" and "userdata.kdm" in folder with the database tool's own code.
void MakeDataFolder(const QString& folder, const DataOptions& options = {});

// Runs SQL on a database file, outside the program, and gives each row's values as text (NULL as an empty
// string); for reading back what the program wrote, and for preparing a fixture.
std::vector<QStringList> Query(const QString& path, const QString& sql);
void Exec(const QString& path, const QString& sql);

QByteArray FileBytes(const QString& path);

// Owner, group and permission bits of a file (a symbolic link followed).
struct Ownership {
    uid_t owner;
    gid_t group;
    int mode;
    bool operator==(const Ownership&) const = default;
};
Ownership OwnershipOf(const QString& path);
// Gives the file another owner and group where the test may (as root), and the mode; returns what it has then.
Ownership GiveAway(const QString& path, uid_t owner, gid_t group, int mode);

// A hash of TestPassword made by the cryptographic library at that cost (passes over memory bytes).
QString TestPasswordHash(unsigned long long passes, size_t memoryBytes);

// Writes the user's settings file (store::SettingsFilePath) with exactly these bytes, as a user does by hand.
void WriteSettingsFile(const QByteArray& text);

// The program started as a user starts it: Main in the current directory. Records the end of the program
// instead of ending the test.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();
    // Runs Main; false when the program ended with the database message.
    bool Start();
    store::ModMain& Mm() { return mMm; }
    app::frmmain* Window() { return mWindow.get(); }
    bool Ended() const;
    int ExitCode() const { return mExitCode; }

private:
    store::ModMain mMm;
    std::unique_ptr<app::frmmain> mWindow;
    int mExitCode = -1;
};

// A click of the left mouse button in the middle of a widget (a button, a clickable label, a box).
void ClickOn(QWidget* widget);

// Runs action on the next modal window that opens (the program's own dialogs), from a zero-delay timer, while
// the code that opened it waits in the dialog.
void OnNextModal(std::function<void(QWidget* modal)> action);
// Drops the waits of OnNextModal that no modal window has answered yet.
void CancelModalWaits();

// Marks a modal window as being answered while this object lives, so that the watch below leaves it alone. The
// answerers of the test support (OnNextModal, RealMessageBoxes) mark the window they act on; a test's own
// answerer marks its window the same way.
class AnsweringModal {
public:
    explicit AnsweringModal(QWidget* modal);
    ~AnsweringModal();
    AnsweringModal(const AnsweringModal&) = delete;
    AnsweringModal& operator=(const AnsweringModal&) = delete;

private:
    QPointer<QWidget> mModal;
};

// While it lives, a modal window that waits for an answer nobody gives fails the running test at once instead of
// letting it wait out its time: when the same window has been the active modal window for UnansweredGraceMs with
// no answerer acting on it, the test fails with the window's name, title and text, and the window is closed (a
// dialog rejected, whatever its own Escape does), so that the test goes on to its end. The main of every test
// program keeps one.
inline constexpr int UnansweredGraceMs = 2000;
class UnansweredModalWatch {
public:
    UnansweredModalWatch();
    ~UnansweredModalWatch();
    UnansweredModalWatch(const UnansweredModalWatch&) = delete;
    UnansweredModalWatch& operator=(const UnansweredModalWatch&) = delete;

private:
    struct State;
    std::unique_ptr<State> mState;
};

// The name, title and text of a window, as a failure names it: frmday "title": "text", the text being a
// message box's text or the labels of a dialog from top to bottom.
std::string DescribeWindow(QWidget* window);

// Opens "Advanced Options" from the start page, lets work act on it, then closes it with "BACK".
void InAdvancedOptions(RunningProgram& program, const std::function<void(app::frmadvanced&)>& work);

// The widget of that object name below root, failing the test when there is none.
template <typename T>
T* Find(QWidget* root, const QString& name);

}  // namespace testing_support

#include "support/Harness.inl"
