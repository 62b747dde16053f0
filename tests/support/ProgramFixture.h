#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "support/Harness.h"

namespace testing_support {

// A test of the running program on a data folder with the demo users and no draw history, started afresh for
// each test; W finds a widget of the main window by its name.
class ProgramWithDemoUsers : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDataFolder(dir.Path(), DataOptions{.demoUsers = true});
        ASSERT_TRUE(program.Start());
        win = program.Window();
    }
    template <typename T>
    T* W(const QString& name) {
        return Find<T>(win, name);
    }

    TempCurrentDir dir;
    RunningProgram program;
    app::frmmain* win = nullptr;
};

}  // namespace testing_support
