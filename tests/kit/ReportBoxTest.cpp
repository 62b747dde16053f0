/*
 * Runs the same writes on a report box twice, once directly and once between BeginBatch and
 * EndBatch, and expects the same text and boldness both ways. A case is a function that writes to
 * the box, plus the plain text and the marked-up lines it must leave. Lines turns the document
 * into strings that show where bold starts and stops, so formatting can be compared like text. A
 * last test checks that the box can be selected from but not edited.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <functional>

#include "kit/ReportBox.h"

namespace {

// The lines of the box, bold parts written between stars.
QStringList Lines(const kit::ReportBox& box) {
    QStringList lines;
    // A text block is one line, so text that ends with a line end gives an empty last string:
    // "x\n" reads as "x" and "".
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        QString line;
        bool bold = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const bool fragmentBold = it.fragment().charFormat().fontWeight() >= QFont::Bold;
            // A star is written only where boldness changes, so neighbouring bold fragments share
            // one pair: "aXb" followed by bold "c" gives "aXb*c*".
            if (fragmentBold != bold) line += QLatin1Char('*');
            bold = fragmentBold;
            line += it.fragment().text();
        }
        // Bold that runs to the end of the block has no later fragment to close it.
        if (bold) line += QLatin1Char('*');
        lines << line;
    }
    return lines;
}

// The caret goes to the end before the boldness is set, and the boldness before the text it is
// for. Bold is switched off afterwards so that it does not run into the next piece.
void AppendAtEnd(kit::ReportBox& box, const QString& piece, bool bold) {
    box.SetSelStart(box.TextLength());
    box.SetSelBold(bold);
    box.SetSelText(piece);
    box.SetSelBold(false);
}

struct Writing {
    const char* name;
    std::function<void(kit::ReportBox&)> write;
    // Line ends are written as "\r\n" but expected back as a single "\n".
    QString text;
    QStringList lines;
};

TEST(ReportBoxTest, WritesTheSameTextAndBoldnessPieceByPieceAndInOneBatch) {
    const Writing cases[] = {
        {"a bold header replacing the text, then pieces at the end",
         [](kit::ReportBox& b) {
             b.SetText("old");
             b.SetSelBold(true);
             b.SetText("Head\r\n\r\n");
             b.SetSelBold(false);
             AppendAtEnd(b, "User: A\r\n", true);
             AppendAtEnd(b, "  line one\r\n", false);
             AppendAtEnd(b, "  line two\r\n", false);
             AppendAtEnd(b, "\r\n", false);
         },
         "Head\n\nUser: A\n  line one\n  line two\n\n",
         {"*Head*", "", "*User: A*", "  line one", "  line two", "", ""}},
        {"the last line without a line end",
         [](kit::ReportBox& b) {
             b.SetText("");
             AppendAtEnd(b, "x\r\n", false);
             AppendAtEnd(b, "no end", false);
         },
         "x\nno end",
         {"x", "no end"}},
        {"a piece inserted before the end",
         [](kit::ReportBox& b) {
             // "X" goes in at position 1 of "ab", giving "aXb"; the append must then find the new
             // length, 3, not the old 2.
             b.SetText("ab");
             b.SetSelStart(1);
             b.SetSelText("X");
             AppendAtEnd(b, "c", true);
         },
         "aXbc",
         {"aXb*c*"}},
    };
    for (const Writing& c : cases) {
        for (bool batch : {false, true}) {
            kit::ReportBox box;
            // The cases begin with SetText, so this text must be gone in the result, in a batch
            // too.
            box.SetText("before");
            if (batch) box.BeginBatch();
            c.write(box);
            if (batch) {
                // Reading inside the batch must already show the gathered pieces, because
                // AppendAtEnd takes its position from TextLength.
                EXPECT_EQ(c.text, box.Text()) << c.name << " (gathered)";
                EXPECT_EQ(c.text.size(), box.TextLength()) << c.name;
                box.EndBatch();
            }
            EXPECT_EQ(c.text, box.Text()) << c.name << (batch ? " in a batch" : "");
            EXPECT_EQ(c.lines, Lines(box)) << c.name << (batch ? " in a batch" : "");
        }
    }
}

TEST(ReportBoxTest, TheUserCanSelectButNotEdit) {
    kit::ReportBox box;
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_TRUE(box.textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(box.textInteractionFlags() & Qt::TextEditable);
}

}  // namespace
