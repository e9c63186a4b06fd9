/*
 * Checks how the shell starts the browser and other programs, and how it reads the CD path from
 * the settings. The headless platform starts nothing: it returns the result set beforehand and
 * records arguments and folders, which the tests then compare.
 */
#include <string>
#include <vector>

#include "ShellTest.h"
#include "shell/BrowserLaunch.h"

namespace {

using Args = std::vector<std::string>;

class BrowserLaunchTest : public ShellTest {};

TEST_F(BrowserLaunchTest, BrowserGetsTheAddressAsOneArgument) {
    // The space, semicolon and $( ) would be split or run by a shell, so they show that the
    // address goes to xdg-open directly.
    const char* url = "http://example.invalid/a b;$(rm -rf ~)";
    headless::SetStartResult({4242, false, false});
    EXPECT_EQ(OpenUrlInBrowser(url), 4242);
    ASSERT_EQ(headless::StartedPrograms().size(), 1u);
    EXPECT_EQ(headless::StartedPrograms()[0], (Args{"xdg-open", url}));
}

TEST_F(BrowserLaunchTest, StartResults) {
    struct Case {
        platform::StartResult result;
        int browser, command;
        bool badFolder, notFound;
    };
    // A missing program gives 0 from OpenUrlInBrowser but -1 from RunCommandLine, whose globals
    // tell the reason.
    const Case cases[] = {
        {{17, false, false}, 17, 17, false, false},
        {{-1, false, true}, 0, -1, false, true},
        {{-1, true, false}, -1, -1, true, false},
        {{-1, false, false}, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        headless::SetStartResult(c.result);
        EXPECT_EQ(OpenUrlInBrowser("http://example.invalid/"), c.browser);
        // Cleared after the browser call, so what is checked below comes from RunCommandLine.
        g_StartBadFolder = g_StartNotFound = false;
        EXPECT_EQ(RunCommandLine({"/media/cdrom/welcome.exe", "splash"}, "/media/cdrom/"),
                  c.command);
        EXPECT_EQ(g_StartBadFolder, c.badFolder);
        EXPECT_EQ(g_StartNotFound, c.notFound);
    }
    EXPECT_EQ(headless::StartedPrograms().back(), (Args{"/media/cdrom/welcome.exe", "splash"}));
    EXPECT_EQ(headless::StartedFolders().back(), "/media/cdrom/");
}

TEST_F(BrowserLaunchTest, InstCDPathMustFitTheBuffer) {
    struct Case {
        bool present;
        std::string value;
        size_t size;
        bool found;
    };
    // The size must include the terminating zero: ten characters need 11 bytes. A value of 1024
    // characters is refused even though 2000 bytes would hold it.
    const Case cases[] = {
        {true, "/media/cdrom/", 200, true},
        {true, "0123456789", 11, true},
        {true, "0123456789", 10, false},
        {true, std::string(1024, 'a'), 2000, false},
        {false, "", 200, false},
    };
    for (const Case& c : cases) {
        headless::SettingsStore().erase("InstCDPath");
        if (c.present) headless::SettingsStore()["InstCDPath"] = c.value;
        // Filled with x, so the empty string expected after a failure must have been written by
        // the call.
        std::vector<char> buffer(c.size, 'x');
        char* got = GetInstCDPath(buffer.data(), buffer.size());
        EXPECT_EQ(got != nullptr, c.found) << c.value;
        EXPECT_EQ(std::string(buffer.data()), c.found ? c.value : "");
    }
}

}  // namespace
