#pragma once
// A demo folder that mkdata writes once for a test suite, opened through the program's
// data-file layer, for the tests that the program's own readers accept what mkdata wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "fixtures/DataFilesEnvironment.h"

class DemoFolderFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        env_ = std::make_unique<fixtures::DataFilesEnvironment>(true);
        const std::string command =
            std::string("\"") + VN_MKDATA_EXE + "\" \"" + env_->ProgramFolder() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0);
        env_->Open();
    }
    static void TearDownTestSuite() { env_.reset(); }

    static std::string File(const std::string& name) { return env_->ProgramFile(name); }

    static inline std::unique_ptr<fixtures::DataFilesEnvironment> env_;
};
