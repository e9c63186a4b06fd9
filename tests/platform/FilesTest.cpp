/*
 * The path helpers are checked for plain joining and for finding files whose case on disk differs
 * from the case asked for. Lookups run on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace {

TEST(JoinPath, AddsOneSeparator) {
    struct Case { const char* folder; const char* name; const char* joined; };
    // An empty folder adds no separator, so the name stays relative.
    const Case cases[] = {
        {"", "vn.cfg", "vn.cfg"},
        {"/opt/vn", "vn.cfg", "/opt/vn/vn.cfg"},
        {"/opt/vn/", "vn.cfg", "/opt/vn/vn.cfg"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::JoinPath(c.folder, c.name), c.joined);
}

TEST(FindFileNoCase, MatchesEachComponentWithoutRegardToCase) {
    TempFolder dir;
    dir.Write("ArtIdx.MUL", "x");
    dir.Write("Music/512K/Song.MID", "x");
    EXPECT_EQ(platform::FindFileNoCase(dir.Path(), "artidx.mul"), dir.File("ArtIdx.MUL"));
    // Folder names are matched too, and the result carries the case found on disk.
    EXPECT_EQ(platform::FindFileNoCase(dir.Path(), "music/512k/song.mid"),
              dir.File("Music/512K/Song.MID"));
}

TEST(FindFileNoCase, WholePathWithoutFolderIsSearchedFromTheRoot) {
    TempFolder dir;
    dir.Write("Verdata.MUL", "x");
    EXPECT_EQ(platform::FindFileNoCase("", dir.Path() + "/verdata.mul"), dir.File("Verdata.MUL"));
}

TEST(FindFileNoCase, MissingFileGivesThePlainJoin) {
    TempFolder dir;
    // The folder is empty, so the name comes back as it was asked for.
    EXPECT_EQ(platform::FindFileNoCase(dir.Path(), "map0.mul"), dir.File("map0.mul"));
}

}  // namespace
