/*
 * Checks how configuration text becomes settings, from splitting lines up to start-up with whole
 * files. Most tests write vn.cfg or login.cfg into the test folder, call ConstructApp, which reads
 * them, and then look at the results in g_Config and in the CApp. The files must be written before
 * that call. ReadLine is also tested alone, on raw bytes.
 */
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "shell/Config.h"

namespace {

// Has no SetUp that constructs the app, since each test must write its files first and then start
// the app itself.
class ConfigReadTest : public ShellTest {};

TEST_F(ConfigReadTest, ReadLineEndsLinesAtEveryLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::string longLine(300, 'x');
    // CR LF and LF CR count as one line end, while the same byte twice makes two ends with an
    // empty line between. A line keeps 255 characters; the rest of a longer one is dropped, not
    // handed on as the next line.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\n", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b", ""}},
        {"abc", {"abc"}},
        {"", {""}},
        {longLine + "\r\nz", {std::string(255, 'x'), "z"}},
    };
    for (const Case& c : cases) {
        std::string path = folder.Write("lines.txt", c.bytes);
        // Binary mode, so that no C library translates the line ends under test.
        FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        std::vector<std::string> lines;
        // The end-of-file flag is set once a read has tried to go past the last byte. After a lone
        // final LF, looking for a partner byte does that, so "a\rb\n" gives two lines. After a
        // complete CR LF nothing more is read, so one further, empty line follows. An empty file
        // still gives one line.
        do {
            lines.push_back(ReadLine(file));
        } while (!std::feof(file));
        std::fclose(file);
        EXPECT_EQ(lines, c.lines) << "bytes: " << c.bytes;
    }
}

// Each case's vn.cfg and login.cfg, and what the settings hold after start-up.
struct FormCase {
    const char* vnCfg;
    const char* loginCfg;
    // Gets the constructed app because the settings are split: some are fields of CApp, others are
    // in g_Config.
    std::function<bool(const CApp&)> holds;
};

TEST_F(ConfigReadTest, EveryValueFormIsRead) {
    // A value that is refused leaves the earlier one standing, which is why such cases set a good
    // value first: CacheSize=5 survives "lots" and -1, and DefaultChar=2 survives 7 and -1. Byte
    // settings wrap instead: 300 - 256 = 44 for SoundVol, -1 becomes 255 for MusicVol, and 258
    // becomes 2 for NextLoginKey.
    const FormCase cases[] = {
        // "on" words, in any case; anything else is off
        {"sOuNd=ON\r\n", "", [](const CApp&) { return g_Config.soundEnabled; }},
        {"Sound=1\r\n", "", [](const CApp&) { return !g_Config.soundEnabled; }},
        {"Music=off\r\n", "", [](const CApp&) { return !g_Config.musicEnabled; }},
        {"ObscenityFilter=On", "", [](const CApp& a) { return a.obscenityFilter == 1; }},
        {"SavePassword=on\r\nFullScreen=no\r\n", "",
         [](const CApp& a) { return a.savePassword == 1 && a.fullScreen == 0; }},
        {"FrameCounter=on\nUseVerData=off\nChestOpening=x\n", "",
         [](const CApp&) {
             // The lines of this case end in a lone LF, which serves as well as CR LF.
             return g_Config.frameCounter && !g_Config.useVerData && !g_Config.chestOpening;
         }},
        // "yes" words
        {"ShowIntroAnim=no\r\nuse565=YES\r\nautoLogIn=yes\r\nRememberAcctPW=Yes\r\n", "",
         [](const CApp&) {
             return !g_Config.showIntroAnim && g_Config.use565 && g_Config.autoLogIn &&
                    g_Config.rememberAcctPW;
         }},
        // the words of HdUsage, PageFlip and Mouse
        {"HdUsage=MAX\r\n", "", [](const CApp& a) { return a.maxInstall == 1; }},
        {"HdUsage=min\r\n", "", [](const CApp& a) { return a.maxInstall == 0; }},
        {"PageFlip=GDI\r\n", "",
         [](const CApp&) { return g_Config.pageFlip == PageFlipMode::Gdi; }},
        {"PageFlip=on\r\n", "",
         [](const CApp&) { return g_Config.pageFlip == PageFlipMode::Flip; }},
        {"PageFlip=off\r\n", "",
         [](const CApp&) { return g_Config.pageFlip == PageFlipMode::None; }},
        {"Mouse=SLOW\r\n", "", [](const CApp&) { return g_Config.mouseSlow; }},
        {"Mouse=slow\r\nMouse=fast\r\n", "", [](const CApp&) { return g_Config.mouseSlow; }},
        {"OrderCache=idle,SHUTDOWN\r\n", "",
         [](const CApp&) {
             // The value is a comma-separated list of words in any case; a word that is not listed
             // leaves its flag off.
             return g_Config.orderCacheIdle && !g_Config.orderCacheStartup &&
                    g_Config.orderCacheShutdown;
         }},
        // decimal numbers: a leading number, low 8 bits where the setting is a byte
        {"CacheSize=120\r\n", "", [](const CApp& a) { return a.cacheSize == 120; }},
        {"CacheSize=12mb\r\n", "", [](const CApp& a) { return a.cacheSize == 12; }},
        {"CacheSize=5\r\nCacheSize=lots\r\n", "", [](const CApp& a) { return a.cacheSize == 5; }},
        // a negative size is no size: it would become a cache of thousands of megabytes
        {"CacheSize=5\r\nCacheSize=-1\r\n", "", [](const CApp& a) { return a.cacheSize == 5; }},
        {"SoundVol=300\r\nMusicVol=-1\r\n", "",
         [](const CApp&) { return g_Config.soundVolume == 44 && g_Config.musicVolume == 255; }},
        {"NextLoginKey=258\r\n", "", [](const CApp& a) { return a.nextLoginKey == 2; }},
        {"DefaultChar=4\r\n", "", [](const CApp& a) { return a.currentSlot == 4; }},
        {"DefaultChar=2\r\nDefaultChar=7\r\nDefaultChar=-1\r\n", "",
         [](const CApp& a) { return a.currentSlot == 2; }},
        // addresses
        {"EditServer=10.1.2.3,2593\r\n", "",
         [](const CApp&) {
             // The first number goes into the top byte: 10, 1, 2, 3 give 0x0A, 0x01, 0x02, 0x03.
             // The port follows the comma. The refused forms further down, with a 256, a port of
             // 65536 or three numbers, must leave hasEditServer false.
             return g_Config.hasEditServer && g_Config.editServer.address == 0x0A010203u &&
                    g_Config.editServer.port == 2593;
         }},
        {"ZaduDoveduz=192.168.0.1,7775\r\n", "",
         [](const CApp&) {
             return g_Config.hasDirectoryServer &&
                    g_Config.directoryServer.address == 0xC0A80001u &&
                    g_Config.directoryServer.port == 7775;
         }},
        {"EditServer=10.256.2.3,2593\r\n", "", [](const CApp&) { return !g_Config.hasEditServer; }},
        {"EditServer=10.1.2.3,65536\r\n", "", [](const CApp&) { return !g_Config.hasEditServer; }},
        {"EditServer=10.1.2,2593\r\n", "", [](const CApp&) { return !g_Config.hasEditServer; }},
        {"LoginServer=1.2.3.4,5\r\n", "",
         [](const CApp&) { return g_Config.loginServers.count == 0; }},
        {"", "LoginServer=1.2.3.4,5\r\nLoginServer=9.8.7.6,2593\r\n",
         [](const CApp&) {
             // The key counts in login.cfg but not in vn.cfg, as the case before shows. Servers
             // are kept in file order, with the first one current.
             const LoginServerList& l = g_Config.loginServers;
             return l.count == 2 && l.current == 0 && l.entries[0].address == 0x01020304u &&
                    l.entries[0].port == 5 && l.entries[1].address == 0x09080706u &&
                    l.entries[1].port == 2593;
         }},
        // text: the first word, cut to its field
        {"PlayerName=Ann Smith\r\n", "",
         [](const CApp& a) { return !std::strcmp(a.playerName, "Ann"); }},
        {"PlayerName=abcdefghijklmnopqrstuvwxyz0123456789\r\n", "",
         [](const CApp& a) {
             // 26 letters and 4 digits make the 30 characters that are kept.
             return !std::strcmp(a.playerName, "abcdefghijklmnopqrstuvwxyz0123");
         }},
        {"AcctID=abcdefghijklmnopqrstuvwxyz0123456789\r\n", "",
         [](const CApp& a) { return !std::strcmp(a.acctId, "abcdefghijklmnopqrstuvwxyz0123"); }},
        {"AcctLastName=Brightwater\r\nCdRomDataPath=/media/cdrom/\r\n", "",
         [](const CApp& a) {
             return !std::strcmp(a.acctLastName, "Brightwater") &&
                    !std::strcmp(a.cdFolder, "/media/cdrom/");
         }},
        // scrambled text: each byte 19 up, less 95 past 127
        {"Password=tuv\r\nAcctPassword=.\r\nFilterPassword=DEF\r\n", "",
         [](const CApp& a) {
             // Worked back: "t" is 116, less 19 is 97, "a". "." is 46, and 46 + 95 - 19 = 122,
             // "z".
             return !std::strcmp(a.password, "abc") && !std::strcmp(a.acctPassword, "z") &&
                    !std::strcmp(a.filterPassword, "123");
         }},
        // the two passwords keep the 30 characters of their wire fields
        {"Password=tttttttttttttttttttttttttttttttttttt\r\n"
         "AcctPassword=uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu\r\n",
         "",
         [](const CApp& a) {
             // Comparing with a std::string checks the length too, so the terminator must stand
             // right after the 30th character.
             return a.password == std::string(30, 'a') && a.acctPassword == std::string(30, 'b');
         }},
        // tokens: blanks around "=" give the value "="; lines without key or value are skipped
        {"Sound = on\r\n", "", [](const CApp&) { return !g_Config.soundEnabled; }},
        {"Bogus=off\r\n=off\r\nSound\r\n  \t\r\nSound=\r\n", "",
         [](const CApp&) { return g_Config.soundEnabled; }},
        {"Sound=off", "", [](const CApp&) { return !g_Config.soundEnabled; }},
        // login.cfg is read second
        {"Sound=off\r\n", "Sound=on\r\n", [](const CApp&) { return g_Config.soundEnabled; }},
    };
    for (const FormCase& c : cases) {
        // g_Config is global and would carry one case's settings into the next. Both files are
        // rewritten as well, even when empty, so that no earlier text is read again.
        g_Config = ConfigSettings{};
        folder.Write("vn.cfg", c.vnCfg);
        folder.Write("login.cfg", c.loginCfg);
        EXPECT_TRUE(c.holds(ConstructApp()))
            << "vn.cfg: " << c.vnCfg << " login.cfg: " << c.loginCfg;
    }
}

TEST_F(ConfigReadTest, ASeventeenthLoginServerIsIgnored) {
    std::string lines;
    for (int i = 1; i <= 17; ++i) lines += "LoginServer=10.0.0." + std::to_string(i) + ",2593\r\n";
    folder.Write("login.cfg", lines);
    ConstructApp();
    ASSERT_EQ(g_Config.loginServers.count, 16);
    EXPECT_EQ(g_Config.loginServers.entries[15].address, 0x0A000010u);
}

TEST_F(ConfigReadTest, FilesAreFoundWithoutRegardToCase) {
    // Matters on file systems that tell upper from lower case, where opening "vn.cfg" directly
    // would not find this file.
    folder.Write("VN.CFG", "Sound=off\r\n");
    folder.Write("Login.Cfg", "LoginServer=1.2.3.4,5\r\n");
    ConstructApp();
    EXPECT_FALSE(g_Config.soundEnabled);
    EXPECT_EQ(g_Config.loginServers.count, 1);
}

}  // namespace
