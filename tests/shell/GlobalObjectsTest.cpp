#include <string>

#include "ShellTest.h"
#include "fixtures/FontsFile.h"
#include "fixtures/TileDataFile.h"
#include "gump/CGumpManager.h"
#include "ingame/CHues.h"
#include "net/CProtocol.h"
#include "shell/CDataFiles.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMusic.h"
#include "shell/CRegionTable.h"
#include "shell/CSoundSystem.h"
#include "shell/GlobalObjects.h"
#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/TileData.h"

namespace {

using GlobalObjectsTest = ShellTest;

bool AnyExists() {
    return g_App.Exists() || g_DataFiles.Exists() || g_WorldView.Exists() || g_WorldGrid.Exists() ||
           g_World.Exists() || g_TileData.Exists() || g_Display.Exists() || g_Protocol.Exists() ||
           g_Hues.Exists() || g_DirectDrawScreen.Exists() || g_FontTable.Exists() ||
           g_GumpManager.Exists() || g_AnimData.Exists() || g_RegionTable.Exists() ||
           g_MainWindow.Exists() || g_WorldMap.Exists() || g_Music.Exists() ||
           g_SoundSystem.Exists();
}

// The application object comes first: the display, the world's tile data and the animation
// data, built after it, read their files from the program folder that the application found,
// whatever the case of their names; the music and the sound, built after it too, take their
// volumes from its settings file. No message: the fonts are there.
TEST_F(GlobalObjectsTest, AllComeToLifeTheApplicationFirstAndGoTogether) {
    folder.Write("palette.mul", std::string(767, '\0') + "\x2A");
    folder.Write("fonts.mul", FontsFile({}));
    FixtureLand land;
    land.flags = 0x40;
    FixtureItem item;
    item.height = 9;
    folder.Write("TileData.MUL", TileDataFile({{5, land}}, {{7, item}}));
    FixtureAnim anim;
    anim.frameCount = 4;
    anim.interval = 2;
    folder.Write("AnimData.mul", AnimDataFile({{3, anim}}));
    folder.Write("vn.cfg", "SoundVol=17\r\nMusicVol=23\r\n");
    ConstructGlobalObjects();
    EXPECT_TRUE(g_App.Exists());
    EXPECT_TRUE(g_DataFiles.Exists());
    EXPECT_TRUE(g_WorldView.Exists());
    EXPECT_TRUE(g_WorldGrid.Exists());
    ASSERT_TRUE(g_World.Exists());
    EXPECT_EQ(GetTileDataLand(5).flags, 0x40u);
    EXPECT_EQ(GetTileDataItem(7).height, 9);
    ASSERT_TRUE(g_AnimData.Exists());
    EXPECT_EQ(g_AnimData->Get(3).frameCount, 4);
    EXPECT_EQ(g_AnimData->Get(3).interval, 2);
    EXPECT_TRUE(g_RegionTable.Exists());
    EXPECT_TRUE(g_Display.Exists());
    EXPECT_TRUE(g_Protocol.Exists());
    EXPECT_TRUE(g_WorldMap.Exists());
    ASSERT_TRUE(g_Music.Exists());
    EXPECT_EQ(g_Music->volume, 23);
    ASSERT_TRUE(g_SoundSystem.Exists());
    EXPECT_EQ(g_SoundSystem->volume, 17);
    EXPECT_TRUE(g_Hues.Exists());
    EXPECT_TRUE(g_DirectDrawScreen.Exists());
    EXPECT_TRUE(g_FontTable.Exists());
    EXPECT_TRUE(g_GumpManager.Exists());
    EXPECT_TRUE(g_MainWindow.Exists());
    EXPECT_EQ(g_Display->paletteColours[767], 0x2A);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    DestroyGlobalObjects();
    EXPECT_FALSE(AnyExists());
}

}  // namespace
