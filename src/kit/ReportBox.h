#pragma once

#include <QTextCursor>
#include <QTextEdit>
#include <vector>

namespace kit {

// The report box: a text of lines that grows at its end, pieces written in bold or not. The user can read,
// select and copy the text but not change it. CrLf in what is written becomes one line break, so the text
// read back has one line per report line, lines joined by "\n".
class ReportBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    QString Text() const;
    // The length of Text, without building it.
    int TextLength() const;
    // Replaces the whole text, written in bold when SelBold is on; the caret is then at the end.
    void SetText(const QString& text);
    // Puts the caret at that position of Text.
    void SetSelStart(int position);
    // Inserts a piece at the caret, in bold when SelBold is on; the caret stands after it.
    void SetSelText(const QString& piece);
    // Bold on or off for what is written next.
    void SetSelBold(bool bold);

    // A long report written piece by piece: between BeginBatch and EndBatch the pieces written at the end are
    // gathered and go into the box in one step at EndBatch, so that the box lays its text out once instead of
    // after every piece. Text and TextLength include what is gathered.
    void BeginBatch();
    void EndBatch();

private:
    QTextCharFormat Format(bool bold) const;
    void Flush();

    QTextCursor mCaret;
    bool mBold = false;

    struct Run {
        QString text;
        bool bold;
    };
    bool mBatching = false;
    bool mCaretAtEnd = true;  // in a batch: the caret stands at the end of the gathered text
    bool mReplace = false;    // in a batch: the gathered text replaces the whole text
    std::vector<Run> mPending;
    int mPendingLength = 0;
};

}  // namespace kit
