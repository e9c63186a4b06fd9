// Makes the fixed-length check of the builders fail the running test in every test build, where
// the assert behind it is compiled out.
#include <gtest/gtest.h>

#include "net/BuildCheck.h"

namespace {

void FailTheTest(uint8_t id, uint16_t written, uint16_t expected) {
    ADD_FAILURE() << "message 0x" << std::hex << int(id) << std::dec << " built with " << written
                  << " bytes, its table length is " << expected;
}

class BuildCheckEnvironment : public ::testing::Environment {
public:
    void SetUp() override { g_BuildCheckFailure = FailTheTest; }
    void TearDown() override { ResetBuildCheckFailure(); }
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new BuildCheckEnvironment);

}  // namespace
