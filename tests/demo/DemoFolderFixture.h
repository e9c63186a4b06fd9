#pragma once
// mkdata writes the demo folder once for a test suite, and the program's data files are opened
// on it, so that the program's own readers look at what the demo ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fixtures/DataFilesEnvironment.h"

class DemoFolder : public testing::Test {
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
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static inline std::unique_ptr<fixtures::DataFilesEnvironment> env_;
};
