/*
 * Checks ReadFileBytes on files in a temporary folder: the bytes delivered, the result returned
 * and the effect of a cap. Vectors that start as 1, 2, 3 show that old content is replaced, even
 * when the read fails.
 */
#include "world/FileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(FileBytes, ReadsTheWholeFileWithEveryByteValue) {
    TempFolder folder;
    std::string content;
    // 775 bytes: each value three times, 0 to 6 once more, so zero and line-end bytes must come
    // through unchanged.
    for (int i = 0; i < 3 * 256 + 7; ++i) content += static_cast<char>(i % 256);
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(ReadFileBytes(folder.Write("table.mul", content), bytes));
    EXPECT_EQ(bytes, Bytes(content));
}

TEST(FileBytes, AnEmptyFileIsReadAsNoBytes) {
    TempFolder folder;
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(ReadFileBytes(folder.Write("empty.mul", ""), bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(FileBytes, AMissingFileFailsWithNoBytes) {
    TempFolder folder;
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(ReadFileBytes(folder.File("missing.mul"), bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(FileBytes, AFileLargerThanTheCapIsReadAsFarAsTheCap) {
    TempFolder folder;
    const std::string path = folder.Write("large.mul", "0123456789");
    struct Case {
        size_t cap;
        std::string expected;
    };
    // A cut file still returns true: cap 4 gives "0123". Caps 9, 10 and 11 surround the exact
    // size.
    for (const Case& c : {Case{4, "0123"}, Case{9, "012345678"}, Case{10, "0123456789"},
                          Case{11, "0123456789"}, Case{0, ""}}) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadFileBytes(path, bytes, c.cap)) << c.cap;
        EXPECT_EQ(bytes, Bytes(c.expected)) << c.cap;
    }
}

TEST(FileBytes, AFolderIsReadAsNoBytes) {
    TempFolder folder;
    std::vector<uint8_t> bytes{1, 2, 3};
    // The result is left open here; only the emptied vector is required.
    ReadFileBytes(folder.Path(), bytes);
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
