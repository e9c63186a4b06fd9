// Start-up tells a machine without any display from a desktop of too few colours.
#include "ShellTest.h"
#include "fixtures/DataFileSet.h"
#include "shell/WinMain.h"

namespace {

class StartUpDisplayDeathTest : public ShellTest {
protected:
    StartUpDisplayDeathTest() { fixtures::WriteMinimalDataFiles(folder.Path()); }
};

TEST_F(StartUpDisplayDeathTest, NoDisplayAtAllIsSaidSoAndEndsTheProgram) {
    headless::SetDesktopBitsPerPixel(0);
    EXPECT_EXIT(WinMain(), ::testing::ExitedWithCode(1),
                "\\[Error: Display\\] ERROR: Veldrun cannot open the display\\.\n\nPlease start "
                "VN from a graphical desktop session\\.");
}

}  // namespace
