#include <string>

#include "ShellTest.h"
#include "gump/CGumpManager.h"
#include "net/CProtocol.h"
#include "shell/CDataFiles.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/GlobalObjects.h"

namespace {

using GlobalObjectsTest = ShellTest;

bool AnyExists() {
    return g_App.Exists() || g_DataFiles.Exists() || g_Display.Exists() || g_Protocol.Exists() ||
           g_DirectDrawScreen.Exists() || g_GumpManager.Exists() || g_MainWindow.Exists();
}

// The application object comes first: the display, built after it, reads its palette from the
// program folder that the application found.
TEST_F(GlobalObjectsTest, AllComeToLifeTheApplicationFirstAndGoTogether) {
    folder.Write("palette.mul", std::string(767, '\0') + "\x2A");
    ConstructGlobalObjects();
    EXPECT_TRUE(g_App.Exists());
    EXPECT_TRUE(g_DataFiles.Exists());
    EXPECT_TRUE(g_Display.Exists());
    EXPECT_TRUE(g_Protocol.Exists());
    EXPECT_TRUE(g_DirectDrawScreen.Exists());
    EXPECT_TRUE(g_GumpManager.Exists());
    EXPECT_TRUE(g_MainWindow.Exists());
    EXPECT_EQ(g_Display->paletteColours[767], 0x2A);
    DestroyGlobalObjects();
    EXPECT_FALSE(AnyExists());
}

}  // namespace
