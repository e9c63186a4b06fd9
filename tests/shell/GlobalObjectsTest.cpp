#include <string>

#include "ShellTest.h"
#include "fixtures/FontsFile.h"
#include "gump/CGumpManager.h"
#include "ingame/CHues.h"
#include "net/CProtocol.h"
#include "shell/CDataFiles.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/GlobalObjects.h"
#include "world/CFontTable.h"

namespace {

using GlobalObjectsTest = ShellTest;

bool AnyExists() {
    return g_App.Exists() || g_DataFiles.Exists() || g_Display.Exists() || g_Protocol.Exists() ||
           g_Hues.Exists() || g_DirectDrawScreen.Exists() || g_FontTable.Exists() ||
           g_GumpManager.Exists() || g_MainWindow.Exists();
}

// The application object comes first: the display, built after it, reads its palette from the
// program folder that the application found. No message: the fonts are there.
TEST_F(GlobalObjectsTest, AllComeToLifeTheApplicationFirstAndGoTogether) {
    folder.Write("palette.mul", std::string(767, '\0') + "\x2A");
    folder.Write("fonts.mul", FontsFile({}));
    ConstructGlobalObjects();
    EXPECT_TRUE(g_App.Exists());
    EXPECT_TRUE(g_DataFiles.Exists());
    EXPECT_TRUE(g_Display.Exists());
    EXPECT_TRUE(g_Protocol.Exists());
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
