/*
 * Checks how the application object joins a folder and a file name into a path, for the install
 * folder and the CD folder, and how long the returned string stays valid. A separate test covers
 * the smallest range of Random.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/CApp.h"

namespace {

struct GetDataPathTest : ::testing::Test {
    void SetUp() override { g_App.Construct(); }
    void TearDown() override { g_App.Destroy(); }
};

TEST_F(GetDataPathTest, JoinsFolderAndName) {
    struct Case { const char* folder; const char* name; const char* path; };
    // A separator is added only when a non-empty folder lacks one; an empty folder gives the bare
    // name, not a path from the root.
    const Case cases[] = {
        {"/opt/vn/", "vn.cfg", "/opt/vn/vn.cfg"},
        {"/opt/vn", "vn.cfg", "/opt/vn/vn.cfg"},
        {"", "vn.cfg", "vn.cfg"},
    };
    for (const Case& c : cases) {
        std::strcpy(g_App->installFolder, c.folder);
        EXPECT_STREQ(g_App->GetDataPath(c.name), c.path);
        std::strcpy(g_App->cdFolder, c.folder);
        EXPECT_STREQ(g_App->GetCDDataPath(c.name), c.path);
    }
}

// A returned path lasts only until the next GetDataPath call, so a caller that needs two at once
// must copy the first.
TEST_F(GetDataPathTest, NextCallOverwritesTheSameBuffer) {
    std::strcpy(g_App->installFolder, "/opt/vn/");
    char* first = g_App->GetDataPath("a.mul");
    char* second = g_App->GetDataPath("b.mul");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "/opt/vn/b.mul");
    EXPECT_NE(g_App->GetCDDataPath("c.mul"), first);
}

TEST(Random, OfOneIsAlwaysZero) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random(1), 0);
}

}  // namespace
