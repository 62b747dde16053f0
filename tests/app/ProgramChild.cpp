// kadrimo-program-child
// The program as a user starts it in the current directory, with one difference: every message box is written
// on standard output instead of waiting for a user ("message ICON BUTTONS TITLE TEXT", the numbers of the icon
// and the buttons, title and text percent-encoded) and answered with its first button. Once the main window is
// shown it says "ready" and takes commands from standard input, one a line: "draw" stores a new main draw
// through the program's own write and says "draw stored KEY" (or "draw not stored"); "exit", or the end of the input,
// closes the main window, which compacts both files and ends the program.

#include <unistd.h>

#include <QByteArray>
#include <QDate>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdlib>

#include "ChildOutput.h"
#include "app/KadrimoApplication.h"
#include "app/Startup.h"
#include "app/frmmain.h"
#include "draws/DrawStore.h"
#include "kit/MessageBox.h"
#include "store/ModMain.h"
#include "store/Recordset.h"
#include "store/Secrets.h"

namespace {

using child_output::Say;

kit::MsgAnswer WriteMessage(const kit::MessageRequest& r) {
    Say("message " + QByteArray::number(int(r.icon)) + ' ' + QByteArray::number(int(r.buttons)) + ' ' +
        r.title.toUtf8().toPercentEncoding() + ' ' + r.text.toUtf8().toPercentEncoding());
    return r.buttons == kit::MsgButtons::Ok ? kit::MsgAnswer::Ok : kit::MsgAnswer::Yes;
}

void StoreDraw(store::ModMain& mm) {
    const QStringList values{"3", "11", "19", "27", "35", "43", "49", "MERLIN", "4"};
    if (!draws::WriteDraw(*mm.UkMainRs, *mm.UkMainListRs, false, QDate(2031, 1, 4), values))
        return Say("draw not stored");
    mm.UkMainRs->MoveLast();
    Say("draw stored " + QByteArray::number(mm.UkMainRs->Fields(0).toLongLong()));
}

}  // namespace

int main(int argc, char** argv) {
    store::KeepSecretsOutOfCoreDumps();
    app::KadrimoApplication application(argc, argv);
    kit::SetMessageAnswerer(WriteMessage);
    store::ModMain mm;
    auto window = app::Main(mm);
    if (!window) return 1;
    Say("ready");

    QSocketNotifier commands(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&commands, &QSocketNotifier::activated, [&]() {
        char buffer[256];
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got <= 0) {
            commands.setEnabled(false);
            window->close();
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (command == "draw") StoreDraw(mm);
            if (command == "exit") {
                commands.setEnabled(false);
                window->close();
                return;
            }
        }
    });
    return application.exec();
}
