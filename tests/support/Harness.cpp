/*
 * Puts a test in the place of the user and the desktop: scripted objects install handlers in the
 * program's hooks for messages, file dialogs, addresses and program end, and their destructors
 * take them out again. Fixture helpers build data folders and reach the database files directly
 * through SQLite. Modal windows are handled from timers, because the code that opened one is
 * blocked in its event loop. OnNextModal marks the window it acts on in a list shared through
 * AnsweringModal, and UnansweredModalWatch polls the active modal window and fails the test over
 * one that stays unmarked too long.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "app/frmadvanced.h"
#include "app/frmmain.h"
#include "kit/DesktopOpen.h"
#include "store/DatabaseMaker.h"
#include "store/Settings.h"

namespace testing_support {

namespace {
const char* AnswerName(kit::MsgAnswer a) {
    switch (a) {
        case kit::MsgAnswer::Ok: return "Ok";
        case kit::MsgAnswer::Yes: return "Yes";
        case kit::MsgAnswer::No: return "No";
        case kit::MsgAnswer::Cancel: return "Cancel";
    }
    return "?";
}
}  // namespace

// The handler keeps a pointer to this object, so the object must stay where it is until its
// destructor clears the hook.
ScriptedMessages::ScriptedMessages() {
    kit::SetMessageAnswerer([this](const kit::MessageRequest& r) {
        mShown.push_back(r);
        if (mExpected.empty()) {
            ADD_FAILURE() << "unexpected message: " << r.text.toStdString();
            // The program is blocked until it gets some answer, so the test goes on after the
            // failure: a box with just OK gets Ok, and other sets of buttons get No.
            return r.buttons == kit::MsgButtons::Ok ? kit::MsgAnswer::Ok : kit::MsgAnswer::No;
        }
        // Copied before the pop, which destroys the front entry. A message with the wrong text
        // still uses up its entry and gets that entry's answer, so one mismatch does not shift the
        // entries after it.
        Expected next = mExpected.front();
        mExpected.pop_front();
        EXPECT_EQ(next.text.toStdString(), r.text.toStdString()) << "answered " << AnswerName(next.answer);
        return next.answer;
    });
}

// Each message left in the script is a failure of its own, which catches a program that stayed
// silent where the test expected it to speak.
ScriptedMessages::~ScriptedMessages() {
    kit::SetMessageAnswerer({});
    for (const Expected& e : mExpected) ADD_FAILURE() << "expected message not shown: " << e.text.toStdString();
}

ScriptedMessages& ScriptedMessages::Expect(const QString& text, kit::MsgAnswer answer) {
    mExpected.push_back({text, answer});
    return *this;
}

RecordedAddresses::RecordedAddresses() {
    // Fully encoded means that a space in a path is recorded as %20, so tests compare against the
    // encoded form.
    kit::SetAddressOpener([this](const QUrl& address) { mOpened << address.toString(QUrl::FullyEncoded); });
}

RecordedAddresses::~RecordedAddresses() { kit::SetAddressOpener({}); }

QStringList ScriptedMessages::Texts() const {
    QStringList texts;
    for (const auto& r : mShown) texts << r.text;
    return texts;
}

ScriptedFiles::ScriptedFiles() {
    kit::SetFileDialogAnswerer([this](const kit::FileDialogRequest& r) -> std::optional<QString> {
        mRequests.push_back(r);
        if (mChoices.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            // No value stands for a cancelled dialog, the same as what Cancel() puts in the queue.
            return std::nullopt;
        }
        auto next = mChoices.front();
        mChoices.pop_front();
        return next;
    });
}

ScriptedFiles::~ScriptedFiles() {
    kit::SetFileDialogAnswerer({});
    EXPECT_TRUE(mChoices.empty()) << "a scripted file choice was not used";
}

ScriptedFiles& ScriptedFiles::Choose(const QString& path) {
    mChoices.push_back(path);
    return *this;
}

ScriptedFiles& ScriptedFiles::Cancel() {
    mChoices.push_back(std::nullopt);
    return *this;
}

TempCurrentDir::TempCurrentDir() : mPrevious(QDir::currentPath()) {
    if (!mDir.isValid() || !QDir::setCurrent(mDir.path())) throw std::runtime_error("no temporary directory");
}

// This body runs before the members are destroyed, so the process has left the folder by the time
// QTemporaryDir removes it.
TempCurrentDir::~TempCurrentDir() { QDir::setCurrent(mPrevious); }

// The databases must exist before history or users are added to them. The draw database needs
// TestPassword both times, while the user database is made without one.
void MakeDataFolder(const QString& folder, const DataOptions& options) {
    QDir().mkpath(folder);
    const QString draw = QDir(folder).filePath(QLatin1String(store::DrawFileName));
    const QString user = QDir(folder).filePath(QLatin1String(store::UserFileName));
    store::CreateDrawDatabase(draw, TestPassword);
    store::CreateUserDatabase(user);
    if (options.history) store::AddDrawHistory(draw, TestPassword, options.historyEnd);
    if (options.demoUsers) store::AddUsersWithEntries(user, store::DemoUsers());
}

std::vector<QStringList> Query(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    std::vector<QStringList> rows;
    // Read-only without the create flag, so a wrong path throws instead of leaving a new empty
    // database behind.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed all
        // the same.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close.
        const std::string why = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error("bad query: " + why);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // SQLite converts the value to text, so the integer 42 reads as "42". The pointer
            // lasts only until the next step, hence the copy into the row.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            row << (text ? QString::fromUtf8(text) : QString());
        }
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Unlike Query, this accepts several statements separated by semicolons. The error text is copied
// and everything released before the throw, so a failed statement leaves no connection open.
void Exec(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("exec failed: " + why);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString TestPasswordHash(unsigned long long passes, size_t memoryBytes) {
    char out[crypto_pwhash_STRBYTES];
    const QByteArray pw = TestPassword.toUtf8();
    // The library picks a random salt, so two calls at the same cost give different strings. The
    // result carries its salt and cost and ends in a zero byte, which fromLatin1 relies on.
    EXPECT_EQ(0, crypto_pwhash_str_alg(out, pw.constData(), static_cast<unsigned long long>(pw.size()), passes,
                                       memoryBytes, crypto_pwhash_ALG_ARGON2ID13));
    return QString::fromLatin1(out);
}

Ownership OwnershipOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(0, ::stat(QFile::encodeName(path).constData(), &st)) << path.toStdString();
    // The mask drops the file type bits: a regular file with st_mode 0100644 gives 0644.
    return {st.st_uid, st.st_gid, int(st.st_mode & 07777)};
}

Ownership GiveAway(const QString& path, uid_t owner, gid_t group, int mode) {
    if (::geteuid() == 0) {
        EXPECT_EQ(0, ::chown(QFile::encodeName(path).constData(), owner, group));
    }
    // The mode comes after the owner because chown may clear the set-user-ID and set-group-ID
    // bits.
    EXPECT_EQ(0, ::chmod(QFile::encodeName(path).constData(), mode_t(mode)));
    return OwnershipOf(path);
}

void WriteSettingsFile(const QByteArray& text) {
    const QString path = store::SettingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    // Narrowed to the owner before any byte is written.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.write(text);
}

RunningProgram::RunningProgram() {
    app::SetProgramEndHandler([this](int code) { mExitCode = code; });
}

RunningProgram::~RunningProgram() {
    // The window goes first, while the handler is still in place, so an end of the program
    // reported during its destruction is still recorded here.
    mWindow.reset();
    app::SetProgramEndHandler({});
}

// A window that does not become active is reported as a failure, yet the result is still true,
// since the program did start.
bool RunningProgram::Start() {
    mWindow = app::Main(mMm);
    if (!mWindow) return false;
    mWindow->activateWindow();
    QApplication::setActiveWindow(mWindow.get());
    if (!QTest::qWaitForWindowActive(mWindow.get())) ADD_FAILURE() << "the main window did not become active";
    return true;
}

void ClickOn(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

bool RunningProgram::Ended() const { return app::ProgramHasEnded(); }

// With interval 0 the timer fires on each pass of whichever event loop is running, including the
// dialog's own. It must be set up before the step that opens the dialog, as that step does not
// return until the dialog closes.
void OnNextModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("next-modal-wait"));
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, because an action that processes events, such as a
            // wait or a nested dialog, would otherwise let the timer fire again and run it twice.
            // The deletion is deferred since the timer is still emitting its signal.
            timer->stop();
            timer->deleteLater();
            // The mark ends with the action, so a window that the action leaves open comes under
            // the watch again.
            AnsweringModal answering(modal);
            action(modal);
        }
    });
    timer->start();
}

namespace {

// The modal windows an answerer is acting on, innermost last.
std::vector<QPointer<QWidget>>& Answering() {
    static std::vector<QPointer<QWidget>> answering;
    return answering;
}

bool BeingAnswered(QWidget* modal) {
    for (const QPointer<QWidget>& w : Answering())
        if (w == modal) return true;
    return false;
}

}  // namespace

AnsweringModal::AnsweringModal(QWidget* modal) : mModal(modal) { Answering().push_back(mModal); }

AnsweringModal::~AnsweringModal() {
    auto& answering = Answering();
    // Searched from the back so that a window marked twice loses just its latest mark: with A, B,
    // A, the end of the inner A leaves A, B.
    for (auto it = answering.end(); it != answering.begin();) {
        --it;
        if (*it == mModal) {
            answering.erase(it);
            break;
        }
    }
    // Windows destroyed while they were answered leave no mark behind.
    std::erase_if(answering, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

std::string DescribeWindow(QWidget* window) {
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        text = box->text();
    } else {
        QList<QLabel*> labels;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window) && !label->text().isEmpty()) labels << label;
        // Labels may sit in nested containers, so their positions are compared in the window's
        // coordinates. Labels at (200,10), (10,40) and (10,10) come out as (10,10), (200,10),
        // (10,40).
        auto place = [window](QLabel* l) { return l->mapTo(window, QPoint(0, 0)); };
        std::stable_sort(labels.begin(), labels.end(), [&](QLabel* a, QLabel* b) {
            const QPoint pa = place(a), pb = place(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList lines;
        for (QLabel* label : labels) lines << label->text();
        text = lines.join(QLatin1String(" / "));
    }
    const QString name =
        window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
    // The three values go in with a single arg call, so a title or text that itself contains "%3"
    // is left as it is.
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(name, window->windowTitle(), text).toStdString();
}

struct UnansweredModalWatch::State {
    QTimer timer;
    // A QPointer turns null when its window is destroyed, so a later window at the same address is
    // not taken for this one.
    QPointer<QWidget> waiting;  // the active modal window that nobody answers, since when
    QElapsedTimer since;

    void Look() {
        // A modal window waits for an answer in its own event loop (exec); one that a test shows itself and works
        // on from the test body, outside any event loop, waits for nothing.
        QWidget* modal = QThread::currentThread()->loopLevel() > 0 ? QApplication::activeModalWidget() : nullptr;
        // Forgetting the window here restarts its time: once an answerer lets go of it, it gets
        // the full grace period again.
        if (!modal || !modal->isVisible() || BeingAnswered(modal)) {
            waiting = nullptr;
            return;
        }
        // Also taken when a nested window closes and its parent becomes the active one again, so
        // the parent's time starts from zero.
        if (modal != waiting) {
            waiting = modal;
            since.start();
            return;
        }
        if (since.elapsed() < UnansweredGraceMs) return;
        waiting = nullptr;
        ADD_FAILURE() << "a modal window waited " << since.elapsed() << " ms for an answer that the test does not "
                      << "give, and is closed now: " << DescribeWindow(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Calls done directly because a dialog may override reject to do nothing. Hiding is
            // the fallback when done leaves it visible, and it also ends the loop of exec.
            dialog->done(QDialog::Rejected);
            if (dialog->isVisible()) dialog->hide();
        } else {
            modal->close();
        }
    }
};

UnansweredModalWatch::UnansweredModalWatch() : mState(std::make_unique<State>()) {
    // At 100 ms a look, a window is failed at the first look at which 2000 ms have passed since it
    // was first noticed.
    mState->timer.setInterval(100);
    QObject::connect(&mState->timer, &QTimer::timeout, [state = mState.get()] { state->Look(); });
    mState->timer.start();
}

// Defined here because destroying the unique_ptr needs the complete State. The timer is a member
// of State, so no look can come after it is gone.
UnansweredModalWatch::~UnansweredModalWatch() = default;

void CancelModalWaits() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(QStringLiteral("next-modal-wait"), Qt::FindDirectChildrenOnly))
        if (timer->isActive()) {
            timer->stop();
            timer->deleteLater();
        }
}

void InAdvancedOptions(RunningProgram& program, const std::function<void(app::frmadvanced&)>& work) {
    bool ran = false;
    // Set up before the click below, which blocks while the dialog is open; the locals captured by
    // reference are therefore still alive when this runs.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<app::frmadvanced*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "another dialog opened: " << modal->objectName().toStdString();
            // The wrong dialog is closed so that the click can return; ran stays false, which adds
            // a second failure at the end.
            modal->close();
            return;
        }
        work(*dialog);
        ran = true;
        // The work may have closed the dialog itself, in which case there is nothing left to
        // click.
        if (dialog->isVisible()) ClickOn(dialog->back);
    });
    ClickOn(Find<QPushButton>(program.Window(), "advanced"));
    EXPECT_TRUE(ran);
}

}  // namespace testing_support
