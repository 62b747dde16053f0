// The watch on modal windows that nobody answers: such a window fails the test within seconds, named by its title
// and text, and is closed so that the test goes on; a window that an answerer acts on is left alone.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "kit/MessageBox.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

// A dialog that Escape and the close box do not close, as some of the program's dialogs are.
class StubbornDialog : public QDialog {
public:
    void reject() override {}
};

// A modal dialog titled "A question" that says "Nobody answers this." and has an "Answer" button.
void Fill(QDialog& dialog) {
    dialog.setObjectName(QStringLiteral("question"));
    dialog.setWindowTitle(QStringLiteral("A question"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Nobody answers this."), &dialog));
    auto* answer = new QPushButton(QStringLiteral("Answer"), &dialog);
    answer->setObjectName(QStringLiteral("answer"));
    QObject::connect(answer, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(answer);
}

constexpr qint64 WithinSeconds = 10000;

TEST(ModalWatchTest, ADialogThatNobodyAnswersFailsWithinSecondsByItsTitleAndTextAndIsClosed) {
    struct Case {
        const char* what;
        bool stubborn;
        std::function<void()> answer;  // set up before the dialog opens
    };
    const Case cases[] = {
        {"no answerer", false, {}},
        {"no answerer, a dialog that Escape does not close", true, {}},
        {"an answer that leaves it open", false, [] { OnNextModal([](QWidget*) {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog plain;
        StubbornDialog stubborn;
        QDialog& dialog = c.stubborn ? stubborn : plain;
        Fill(dialog);
        if (c.answer) c.answer();
        QElapsedTimer took;
        took.start();
        int result = -1;
        EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "question \"A question\": \"Nobody answers this.\"");
        EXPECT_LT(took.elapsed(), WithinSeconds);
        EXPECT_GE(took.elapsed(), UnansweredGraceMs);
        EXPECT_EQ(QDialog::Rejected, result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(ModalWatchTest, AMessageBoxThatNobodyAnswersFailsByItsTextAndGivesItsGentlestAnswer) {
    kit::SetMessageAnswerer({});  // the real box
    QElapsedTimer took;
    took.start();
    kit::MsgAnswer answer = kit::MsgAnswer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = kit::ShowMessage(QStringLiteral("Are you sure?"), kit::MsgButtons::YesNo),
                            "\"Kadrimo 3\": \"Are you sure?\"");
    EXPECT_LT(took.elapsed(), WithinSeconds);
    EXPECT_EQ(kit::MsgAnswer::No, answer);
}

TEST(ModalWatchTest, AModalThatAnAnswererActsOnIsLeftAloneHoweverLongItTakes) {
    QDialog dialog;
    Fill(dialog);
    ClickInNextModal(QStringLiteral("answer"), [](QWidget*) { QTest::qWait(UnansweredGraceMs + 1000); });
    EXPECT_EQ(QDialog::Accepted, dialog.exec());

    // A nested one, answered while its parent waits for its own answerer.
    QDialog inner;
    Fill(inner);
    ClickInNextModal(QStringLiteral("answer"), [&inner](QWidget*) {
        ClickInNextModal(QStringLiteral("answer"), [](QWidget*) { QTest::qWait(UnansweredGraceMs + 1000); });
        EXPECT_EQ(QDialog::Accepted, inner.exec());
    });
    EXPECT_EQ(QDialog::Accepted, dialog.exec());

    // One that the test shows itself and works on from the test body.
    QDialog shown;
    Fill(shown);
    shown.setModal(true);
    shown.show();
    QTest::qWait(UnansweredGraceMs + 1000);
    EXPECT_TRUE(shown.isVisible());
    ClickOn(Find<QPushButton>(&shown, QStringLiteral("answer")));
    EXPECT_FALSE(shown.isVisible());

    // The real message boxes that RealMessageBoxes answers.
    RealMessageBoxes boxes;
    EXPECT_EQ(kit::MsgAnswer::Ok, kit::ShowMessage(QStringLiteral("Stored.")));
    EXPECT_EQ(QStringList{QStringLiteral("Stored.")}, boxes.Texts());
}

}  // namespace
