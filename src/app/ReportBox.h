#pragma once

#include <QTextEdit>

namespace app {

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

private:
    QTextCharFormat Format(bool bold) const;

    QTextCursor mCaret;
    bool mBold = false;
};

}  // namespace app
