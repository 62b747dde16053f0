// The last resort for an error that escapes a handler: the program keeps running, logs it and tells the user.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "store/StoreError.h"
#include "support/Gestures.h"
#include "support/Harness.h"

using namespace testing_support;

namespace {

QStringList gLog;

// An exception that unwinds through Qt's delivery of an event leaves that event's own data behind: the price of
// the last resort, which the leak checker of the sanitizer build is told to pass over.
struct LeaksPassedOver {
#if defined(__SANITIZE_ADDRESS__)
    LeaksPassedOver() { __lsan_disable(); }
    ~LeaksPassedOver() { __lsan_enable(); }
#endif
};

void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) gLog << text;
}

TEST(UnexpectedErrorTest, AnErrorThatEscapesAHandlerIsLoggedAndShownAndTheProgramGoesOn) {
    [[maybe_unused]] const LeaksPassedOver unwinding;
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
