#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace {

using TileDataFileNameTest = WorldTest;

// The program folder's tile data is found whatever the case of its name, and a server's patch
// goes into that file rather than into a new one.
TEST_F(TileDataFileNameTest, APatchGoesIntoTheFileOfAnotherCase) {
    folder.Write("TileData.MUL", TileDataFile({}, {}));
    FixtureLand grass;
    grass.texture = 77;
    const std::string land = LandGroup(0, {{3, grass}});
    g_World->PatchTileDataLand(2, reinterpret_cast<const uint8_t*>(land.data()),
                               static_cast<uint32_t>(land.size()));
    EXPECT_EQ(GetTileDataLand(2 * 32 + 3).textureId, 77);
    // Land group 2 starts after two groups of a 4-byte header and 32 records of 26 bytes.
    EXPECT_EQ(folder.Read("TileData.MUL").substr(2 * 836, land.size()), land);
    EXPECT_FALSE(folder.Exists("tiledata.mul"));
}

}  // namespace
