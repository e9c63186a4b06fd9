#include <sys/stat.h>

#include <string>

#include "ShellTest.h"
#include "shell/Config.h"

namespace {

class ConfigWriteTest : public ShellTest {
protected:
    void SetUp() override { ConstructApp(); }
    mode_t Mode(const std::string& name) {
        struct stat st;
        return ::stat(folder.File(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

TEST_F(ConfigWriteTest, ReplacesOrAppendsTheKeysLineByteForByte) {
    struct Case {
        const char* before;
        ConfigKey key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        // a line in the middle: only it changes, and its line end becomes CR LF
        {"Sound=on\r\nsoundvol = 200\nMusic=on\r\n", ConfigKey::SoundVol, "100",
         "Sound=on\r\nSoundVol=100\r\nMusic=on\r\n"},
        // the first of two lines of the key
        {"SoundVol=1\r\nSoundVol=2\r\n", ConfigKey::SoundVol, "100",
         "SoundVol=100\r\nSoundVol=2\r\n"},
        // an absent key is appended
        {"Sound=on\r\n", ConfigKey::Music, "off", "Sound=on\r\nMusic=off\r\n"},
        {"Sound=on\n", ConfigKey::Music, "off", "Sound=on\nMusic=off\r\n"},
        // no final line end: the new line is not glued to the last one
        {"Sound=on", ConfigKey::Music, "off", "Sound=on\r\nMusic=off\r\n"},
        // a last line without line end is matched
        {"Sound=on\r\nSoundVol=5", ConfigKey::SoundVol, "100", "Sound=on\r\nSoundVol=100\r\n"},
        // a key only at the start of a line counts
        {"PlayerName=Sound\r\n", ConfigKey::Sound, "off", "PlayerName=Sound\r\nSound=off\r\n"},
        // a line end in the value cannot add a line
        {"", ConfigKey::AcctID, "ann\r\nSound=off", "AcctID=ann\r\n"},
    };
    for (const Case& c : cases) {
        folder.Write("vn.cfg", c.before);
        WriteConfigValue(c.key, c.value);
        EXPECT_EQ(folder.Read("vn.cfg"), c.after) << "before: " << c.before;
    }
}

TEST_F(ConfigWriteTest, CreatesAMissingFileReadableByItsOwnerOnly) {
    WriteConfigValue(ConfigKey::NextLoginKey, "7");
    EXPECT_EQ(folder.Read("vn.cfg"), "NextLoginKey=7\r\n");
    EXPECT_EQ(Mode("vn.cfg"), 0600u);
}

TEST_F(ConfigWriteTest, KeepsTheNameAndModeOfTheFileThere) {
    folder.Write("VN.CFG", "Sound=on\r\n");
    ::chmod(folder.File("VN.CFG").c_str(), 0640);
    WriteConfigValue(ConfigKey::Sound, "off");
    EXPECT_EQ(folder.Read("VN.CFG"), "Sound=off\r\n");
    EXPECT_EQ(Mode("VN.CFG"), 0640u);
    EXPECT_FALSE(folder.Exists("vn.cfg"));
}

TEST(Scramble, EveryPrintableCharacterComesBackAndStaysInOneValue) {
    std::string all;
    for (int c = 32; c <= 126; ++c) all += static_cast<char>(c);
    std::string text = all;
    ScrambleString(text.data());
    for (unsigned char c : text) {
        EXPECT_GT(c, 32) << "a blank or control byte would end the value";
        EXPECT_LE(c, 127);
    }
    UnscrambleString(text.data());
    EXPECT_EQ(text, all);
}

TEST(Scramble, ConstantsOfTheStoredFiles) {
    // Offset 19; past 127 less 95. Stored vn.cfg and obscene.lst files depend on these.
    char text[] = "abcz ~";
    ScrambleString(text);
    EXPECT_STREQ(text, "tuv.32");
}

}  // namespace
