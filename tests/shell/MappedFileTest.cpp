/*
 * Opens mapped files in a temporary folder and checks the view, the size and the message box shown
 * when opening fails. CMappedFile only reads a file as it is, while CMappedFileRW also grows it to
 * the size asked for and writes changes back when destroyed. Failures give a null view instead of
 * an exception, and an empty path does so without a box.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless/Headless.h"
#include "shell/CMappedFile.h"
#include "support/TempFolder.h"

namespace {

struct MappedFileTest : ::testing::Test {
    // Clears message boxes left by earlier tests, since the tests count them from zero.
    void SetUp() override { headless::Reset(); }
    TempFolder dir;
};

TEST_F(MappedFileTest, MapsTheWholeFileAndReadsInsideIt) {
    std::string path = dir.Write("light.mul", "0123456789");
    CMappedFile file(path);
    const uint8_t* view = file.Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(file.Size(), 10u);
    EXPECT_EQ(std::memcmp(view, "0123456789", 10), 0);

    char out[4] = {};
    EXPECT_TRUE(file.Read(6, 4, out));
    EXPECT_EQ(std::string(out, 4), "6789");
    // Reads that pass the end copy nothing.
    char untouched[4] = {'x', 'x', 'x', 'x'};
    // Four bytes from offset 7 would end at 11, one past the ten in the file.
    EXPECT_FALSE(file.Read(7, 4, untouched));
    // Offset plus length wraps round to 1 here, so a bounds check that simply added them would let
    // this through.
    EXPECT_FALSE(file.Read(UINT64_MAX, 2, untouched));
    EXPECT_EQ(std::string(untouched, 4), "xxxx");
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(MappedFileTest, EmptyFileGivesAnEmptyView) {
    CMappedFile file(dir.Write("statics0.mul", ""));
    // An empty file still counts as opened: the view is not null, so callers can tell it from a
    // failure by the pointer alone.
    EXPECT_NE(file.Open(), nullptr);
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(MappedFileTest, EmptyPathGivesNullWithoutABox) {
    CMappedFile file("");
    EXPECT_EQ(file.Open(), nullptr);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(MappedFileTest, MissingFileShowsTheOpenErrorWithTheSystemCode) {
    std::string path = dir.File("missing.mul");
    CMappedFile file(path);
    EXPECT_EQ(file.Open(), nullptr);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    // Error 2 is the system code for a file that was not found.
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Failed to open mmf " + path + ": Error 2.");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "MMF Error");
}

TEST_F(MappedFileTest, PathsLongerThan127CharactersWork) {
    // A long folder name and a long file name are used together, since file systems commonly limit
    // a single name to 255 characters.
    std::string name = std::string(150, 'a') + "/" + std::string(100, 'b') + ".mul";
    std::string path = dir.Write(name, "xyz");
    ASSERT_GT(path.size(), 127u);
    CMappedFile file(path);
    ASSERT_NE(file.Open(), nullptr);
    EXPECT_EQ(file.Path(), path);
    EXPECT_EQ(file.Size(), 3u);
}

TEST_F(MappedFileTest, WritableFileIsGrownToItsSizeAndFlushedWhenDestroyed) {
    std::string path = dir.Write("cache.vn", "ab");
    {
        // Lives in a block of its own, because the file is read back only after the destructor has
        // written it.
        CMappedFileRW file(path, 8192);
        uint8_t* view = file.Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view[0], 'a');
        // Index 2 is the first byte past the old content "ab".
        EXPECT_EQ(view[2], 0);  // grown with zeros
        view[8191] = 'z';
    }
    std::string bytes = dir.Read("cache.vn");
    ASSERT_EQ(bytes.size(), 8192u);
    EXPECT_EQ(bytes.substr(0, 2), "ab");
    EXPECT_EQ(bytes[8191], 'z');
}

TEST_F(MappedFileTest, WritableFileInAMissingFolderShowsTheWritableOpenError) {
    std::string path = dir.File("no/such/folder/cache.vn");
    CMappedFileRW file(path, 100);
    EXPECT_EQ(file.Open(), nullptr);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    // The writable class names itself mmf_wr in the text, and a missing folder gives the same code
    // as a missing file.
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Failed to open mmf_wr " + path + ": Error 2.");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "MMF Error");
}

}  // namespace
