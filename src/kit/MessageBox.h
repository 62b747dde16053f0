#pragma once

#include <QString>
#include <functional>

// Every message box of the program goes through ShowMessage. The tests put a scripted answerer in place of the
// real box; the program shows a real modal box.
namespace kit {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text;  // as the program composed it, lines joined by CrLf
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
};

// Shows a modal message box titled title (the application title unless given) and returns the button
// pressed. Lines joined by CrLf show as lines.
MsgAnswer ShowMessage(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      const QString& title = QString());

using MessageAnswerer = std::function<MsgAnswer(const MessageRequest&)>;
// Replaces the real box; an empty answerer brings the real box back.
void SetMessageAnswerer(MessageAnswerer answerer);

// A text for a widget: CrLf (and a lone CR) become one line break.
QString DisplayText(const QString& text);

}  // namespace kit
