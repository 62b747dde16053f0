// The last resort for an error that escapes a handler: the program keeps running, logs it and tells the user.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "store/StoreError.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

QStringList gLog;

void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) gLog << text;
}

TEST(UnexpectedErrorTest, AnErrorThatEscapesAHandlerIsLoggedAndShownAndTheProgramGoesOn) {
    QPushButton button("Go");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1) throw store::StoreError("the file went away");
    });
    button.show();
    gLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    RecordingMessages messages;
    ClickOn(&button);
    qInstallMessageHandler(previous);

    EXPECT_EQ(QStringList{"The last action could not be completed.\r\nthe file went away"}, messages.Texts());
    EXPECT_EQ(std::vector<kit::MsgIcon>{kit::MsgIcon::Critical}, messages.Icons());
    EXPECT_EQ(1, gLog.filter("the file went away").size()) << gLog.join('|').toStdString();
    ClickOn(&button);
    EXPECT_EQ(2, clicks) << "the program goes on after the error";
}

}  // namespace
