#include "app/ReportBox.h"

#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>

#include "app/MessageBox.h"

namespace app {

ReportBox::ReportBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);  // the user cannot edit, and the program only ever appends
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mCaret = QTextCursor(document());
}

QTextCharFormat ReportBox::Format(bool bold) const {
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

QString ReportBox::Text() const { return toPlainText(); }

int ReportBox::TextLength() const { return document()->characterCount() - 1; }

void ReportBox::SetText(const QString& text) {
    document()->clear();
    mCaret = QTextCursor(document());
    mCaret.insertText(DisplayText(text), Format(mBold));
}

void ReportBox::SetSelStart(int position) {
    mCaret.setPosition(std::clamp(position, 0, TextLength()));
}

void ReportBox::SetSelText(const QString& piece) { mCaret.insertText(DisplayText(piece), Format(mBold)); }

void ReportBox::SetSelBold(bool bold) { mBold = bold; }

}  // namespace app
