// The main of every test program: a Qt application on the offscreen platform, a settings folder of its own,
// the test draw-database password as the setting, a pinned locale, and a watch that fails a test at once when
// a modal window waits for an answer that the test does not give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include "app/KadrimoApplication.h"
#include "store/Settings.h"
#include "support/Harness.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv(store::DrawDbPasswordVariable, testing_support::TestPassword.toUtf8());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    app::KadrimoApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    const testing_support::UnansweredModalWatch watch;
    return RUN_ALL_TESTS();
}
