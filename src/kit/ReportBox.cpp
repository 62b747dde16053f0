/*
 * Writes a read-only report through a text cursor of its own, mCaret, with mBold deciding the
 * weight of new pieces. Outside a batch a piece goes straight into the document. Inside one,
 * pieces written at the end pile up in mPending until Flush inserts them in one edit, so text and
 * length are read as document plus mPending, or mPending alone once mReplace is set.
 */
#include "kit/ReportBox.h"

#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>

#include "kit/MessageBox.h"

namespace kit {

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

QString ReportBox::Text() const {
    QString text = mReplace ? QString() : toPlainText();
    for (const Run& r : mPending) text += r.text;
    return text;
}

// characterCount includes the closing paragraph mark, hence the minus one: two lines of two
// letters count 6 and give 5.
int ReportBox::TextLength() const { return (mReplace ? 0 : document()->characterCount() - 1) + mPendingLength; }

void ReportBox::SetText(const QString& text) {
    if (mBatching) {
        mPending.clear();
        mPendingLength = 0;
        mReplace = true;
        mCaretAtEnd = true;
        SetSelText(text);
        return;
    }
    document()->clear();
    mCaret = QTextCursor(document());
    mCaret.insertText(DisplayText(text), Format(mBold));
}

void ReportBox::SetSelStart(int position) {
    position = std::clamp(position, 0, TextLength());
    if (mBatching) {
        mCaretAtEnd = position == TextLength();
        if (mCaretAtEnd) return;
        // The gathered text must be in the document before the caret leaves the end, or the
        // position could lie past what the document holds.
        Flush();
    }
    mCaret.setPosition(position);
}

void ReportBox::SetSelText(const QString& piece) {
    if (!mBatching || !mCaretAtEnd) {
        mCaret.insertText(DisplayText(piece), Format(mBold));
        return;
    }
    const QString text = DisplayText(piece);
    if (text.isEmpty()) return;
    // Neighbouring pieces of one weight share a Run, so Flush makes one insertion for them.
    if (!mPending.empty() && mPending.back().bold == mBold)
        mPending.back().text += text;
    else
        mPending.push_back({text, mBold});
    mPendingLength += int(text.size());
}

void ReportBox::SetSelBold(bool bold) { mBold = bold; }

void ReportBox::BeginBatch() {
    mBatching = true;
    mCaretAtEnd = mCaret.atEnd();
}

void ReportBox::EndBatch() {
    Flush();
    mBatching = false;
}

void ReportBox::Flush() {
    if (!mReplace && mPending.empty()) return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    if (mReplace) {
        // Emptied and written in one edit, the box lays out the start of the text at once and the rest as
        // it goes, as for a text set whole.
        document()->clear();
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    for (const Run& r : mPending) cursor.insertText(r.text, Format(r.bold));
    cursor.endEditBlock();
    // The caret must follow the text just written, as later pieces outside a batch continue from
    // it.
    mCaret = cursor;
    mPending.clear();
    mPendingLength = 0;
    mReplace = false;
}

}  // namespace kit
