/*
 * Shows a message and returns the user's answer, either from a real QMessageBox or from an
 * installed answerer that takes its place. ShowMessage builds one request for both ways, and an
 * empty answerer means the real box.
 */
#include "kit/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "kit/Texts.h"
#include "store/ModMain.h"

namespace kit {
namespace {

// The static inside the function is built on first use, so an answerer can be set at any time.
MessageAnswerer& Answerer() {
    static MessageAnswerer answerer;
    return answerer;
}

MsgAnswer ShowRealBox(const MessageRequest& r) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (r.icon == MsgIcon::Information) icon = QMessageBox::Information;
    if (r.icon == MsgIcon::Critical) icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (r.buttons == MsgButtons::YesNo) buttons = QMessageBox::Yes | QMessageBox::No;
    if (r.buttons == MsgButtons::YesNoCancel) buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(icon, r.title, DisplayText(r.text), buttons, QApplication::activeWindow());
    // Plain text keeps Qt from reading characters such as < in a message as markup.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default: break;
    }
    // A box closed without a button (Escape, close box) answers as its gentlest button.
    if (r.buttons == MsgButtons::YesNo) return MsgAnswer::No;
    if (r.buttons == MsgButtons::YesNoCancel) return MsgAnswer::Cancel;
    return MsgAnswer::Ok;
}

}  // namespace

QString DisplayText(const QString& text) {
    QString t = text;
    // Pairs go before single carriage returns, or each pair would end as two line breaks.
    t.replace(store::CrLfText, QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

MsgAnswer ShowMessage(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    const MessageRequest request{text, buttons, icon, title.isEmpty() ? AppTitle : title};
    // The answerer receives the text as given; only the real box converts its line ends.
    if (Answerer()) return Answerer()(request);
    return ShowRealBox(request);
}

void SetMessageAnswerer(MessageAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace kit
