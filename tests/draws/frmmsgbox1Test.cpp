#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "draws/frmmsgbox1.h"
#include "kit/Twips.h"
#include "store/ModMain.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

TEST(frmmsgbox1Test, LoadingAsksAboutTheDrawKindAndClearsTheValue) {
    struct Case {
        int kind;
        const char* question;
    };
    const Case cases[] = {
        {1, "A main draw with this date already exists,\nwhat do you want to do?"},
        {2, "A thunderball draw with this date already exists,\nwhat do you want to do?"},
    };
    for (const Case& c : cases) {
        store::ModMain mm;
        mm.CrLf = QStringLiteral("\r\n");
        mm.DuplicateDateAction = c.kind;
        frmmsgbox1 dialog(mm);
        EXPECT_EQ(c.question, Find<QLabel>(&dialog, "Label1")->text().toStdString());
        EXPECT_EQ(0, mm.DuplicateDateAction);
    }
}

TEST(frmmsgbox1Test, EachButtonGivesItsAnswerAndClosesTheDialog) {
    struct Case {
        const char* button;
        const char* caption;
        int answer;
    };
    const Case cases[] = {
        {"Command1", "Add New Draw", 1}, {"Command2", "Overwrite Existing Draw", 2}, {"Command3", "Cancel", 3}};
    for (const Case& c : cases) {
        store::ModMain mm;
        mm.CrLf = QStringLiteral("\r\n");
        mm.DuplicateDateAction = 1;
        frmmsgbox1 dialog(mm);
        std::string caption;
        OnNextModal([&](QWidget* modal) {
            auto* b = Find<QPushButton>(modal, c.button);
            caption = b->text().toStdString();
            ClickOn(b);
        });
        dialog.exec();
        EXPECT_EQ(c.caption, caption);
        EXPECT_EQ(c.answer, mm.DuplicateDateAction) << c.button;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(frmmsgbox1Test, NeitherEscapeNorClosingTheWindowClosesIt) {
    store::ModMain mm;
    mm.CrLf = QStringLiteral("\r\n");
    mm.DuplicateDateAction = 2;
    frmmsgbox1 dialog(mm);
    bool stayedOpen = false;
    OnNextModal([&](QWidget* modal) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::keyClick(modal, Qt::Key_Escape);
        QTest::keyClick(Find<QPushButton>(modal, "Command1"), Qt::Key_Escape);
        modal->close();
        QApplication::processEvents();
        stayedOpen = modal->isVisible() && QApplication::activeModalWidget() == modal;
        EXPECT_EQ(0, mm.DuplicateDateAction);
        ClickOn(Find<QPushButton>(modal, "Command3"));
    });
    dialog.exec();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(3, mm.DuplicateDateAction);
}

TEST(frmmsgbox1Test, AFixedModalWindowWithoutCloseBoxAndWithTheButtonsInTabOrder) {
    store::ModMain mm;
    mm.CrLf = QStringLiteral("\r\n");
    mm.DuplicateDateAction = 1;
    frmmsgbox1 dialog(mm);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_EQ("Kadrimo 3", dialog.windowTitle().toStdString());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(QSize(kit::Tw(4440), kit::Tw(1860)), dialog.minimumSize());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    std::vector<std::string> order;
    OnNextModal([&](QWidget* modal) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        for (int k = 0; k < 4; ++k) {
            if (!QApplication::focusWidget()) break;
            order.push_back(QApplication::focusWidget()->objectName().toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ClickOn(Find<QPushButton>(modal, "Command3"));
    });
    dialog.exec();
    EXPECT_EQ((std::vector<std::string>{"Command1", "Command2", "Command3", "Command1"}), order);
}

}  // namespace
