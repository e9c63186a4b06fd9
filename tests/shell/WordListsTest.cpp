/*
 * Checks how the obscene-word list and the ignore list travel between the app's arrays and two
 * files in the test folder. A test usually puts raw bytes into the folder, has the app load them,
 * and then reads the counts and arrays; the saving test goes the other way and compares the bytes.
 * obscene.lst is text, one scrambled word per line, while ignore.lst is a row of binary records
 * with a 30-byte name and a 4-byte serial.
 */
#include "shell/WordLists.h"

#include <cstring>
#include <string>

#include "ShellTest.h"

namespace {

class WordListsTest : public ShellTest {
protected:
    // Loads at once, so a test must write its list files before calling this. A file changed later
    // needs another LoadWordLists.
    CApp& LoadedApp() {
        CApp& app = ConstructApp();
        app.LoadWordLists();
        return app;
    }
    void TearDown() override { g_App.Destroy(); }
};

TEST_F(WordListsTest, AFirstStartWritesTheDefaultWordsScrambledAndReadsThemBack) {
    CApp& app = LoadedApp();
    // "fuck" raised by 19, 'u' wrapping back by 95 from 136 to 41.
    EXPECT_EQ(folder.Read("obscene.lst").substr(0, 6), "y)v~\r\n");
    // Asserted rather than expected, because the loop below indexes the array up to this count.
    ASSERT_EQ(app.obsceneCount, kDefaultObsceneWordCount);
    for (int i = 0; i < kDefaultObsceneWordCount; ++i)
        EXPECT_STREQ(app.obsceneWords[i], kDefaultObsceneWords[i]) << i;
    EXPECT_TRUE(folder.Exists("ignore.lst"));
    EXPECT_EQ(folder.Read("ignore.lst"), "");
    EXPECT_EQ(app.ignoreCount, 0);
}

TEST_F(WordListsTest, EveryKindOfLineEndEndsAWordAndALastLineWithoutOneIsNotRead) {
    // Each byte is its letter raised by 19: T is A, U is B, ...
    folder.Write("obscene.lst", "TU\r\nVW\n\rXY\nZ[");
    // Z[ would be GH, but no line end follows it, so the count stays at three. The two-byte line
    // ends add no empty words between the real ones.
    CApp& app = LoadedApp();
    ASSERT_EQ(app.obsceneCount, 3);
    EXPECT_STREQ(app.obsceneWords[0], "AB");
    EXPECT_STREQ(app.obsceneWords[1], "CD");
    EXPECT_STREQ(app.obsceneWords[2], "EF");
}

TEST_F(WordListsTest, LongLinesAreCutAndWordsPastEightyDropped) {
    std::string file;
    for (int i = 0; i < 90; ++i) file += std::string(300, 'T') + "\r\n";
    folder.Write("obscene.lst", file);
    CApp& app = LoadedApp();
    ASSERT_EQ(app.obsceneCount, 80);
    // Each line is 300 letters long; 29 of them stay, which leaves room for the terminator in 30
    // bytes.
    EXPECT_EQ(std::string(app.obsceneWords[79]), std::string(29, 'A'));
}

TEST_F(WordListsTest, IgnoreRecordsAreReadUntilANameIsIncomplete) {
    std::string file;
    // Pads the name with zeros to 30 bytes but appends the serial as given, so a short serial
    // makes a cut record at the end of the file.
    auto record = [&](const std::string& name, const std::string& serial) {
        std::string field = name;
        field.resize(30, '\0');
        file += field + serial;
    };
    record("Ardo", std::string("\x01\x02\x03\x04", 4));
    record(std::string(30, 'q'), std::string("\x10\x00\x00\x00", 4));
    record("Cut", std::string("\x22\x11", 2));  // the name is whole, the serial is not
    folder.Write("ignore.lst", file);
    CApp& app = LoadedApp();
    ASSERT_EQ(app.ignoreCount, 3);
    EXPECT_STREQ(app.ignoreNames[0], "Ardo");
    EXPECT_EQ(app.ignoreSerials[0], 0x04030201u);
    EXPECT_EQ(std::string(app.ignoreNames[1]), std::string(29, 'q'));
    // The cut record still counts: its bytes 22 11 are taken low byte first and the missing upper
    // two are zero.
    EXPECT_EQ(app.ignoreSerials[2], 0x1122u);
    EXPECT_TRUE(IsIgnored(0x04030201));
    EXPECT_TRUE(IsIgnored(0x10));
    EXPECT_FALSE(IsIgnored(0x01020304));

    // 34 bytes are one whole record; the 12 that follow fall short of a 30-byte name and are
    // dropped. The count goes from 3 to 1, so a reload replaces the old list.
    folder.Write("ignore.lst", file.substr(0, 34) + "partial name");
    app.LoadWordLists();
    EXPECT_EQ(app.ignoreCount, 1);
}

TEST_F(WordListsTest, MoreThanTwentyIgnoredPlayersAreCutToTwenty) {
    std::string file;
    for (int i = 0; i < 25; ++i) {
        std::string name(30, '\0');
        name[0] = static_cast<char>('A' + i);
        // Serials run from 1 to 25, low byte first, so record 20 is the last one kept and 21 is
        // the first one lost.
        file += name + std::string(1, static_cast<char>(i + 1)) + std::string(3, '\0');
    }
    folder.Write("ignore.lst", file);
    CApp& app = LoadedApp();
    EXPECT_EQ(app.ignoreCount, 20);
    EXPECT_TRUE(IsIgnored(20));
    EXPECT_FALSE(IsIgnored(21));
}

TEST_F(WordListsTest, SavedListsLoadBackAndIgnoreRecordsAreThirtyFourBytes) {
    CApp& app = LoadedApp();
    app.obsceneCount = 2;
    std::strcpy(app.obsceneWords[0], "grime");
    std::strcpy(app.obsceneWords[1], "zap");
    app.ignoreCount = 1;
    std::strcpy(app.ignoreNames[0], "Ardo");
    app.ignoreSerials[0] = 0xA1B2C3D4;
    app.SaveWordList(CApp::kObsceneList);
    app.SaveWordList(CApp::kIgnoreList);

    // 'z' + 19 = 141 wraps to 46 '.'; 'a' + 19 = 't'; 'p' + 19 = 131 wraps to 36 '$'.
    EXPECT_EQ(folder.Read("obscene.lst").substr(7), ".t$\r\n");
    EXPECT_EQ(folder.Read("ignore.lst"),
              std::string("Ardo") + std::string(26, '\0') + "\xD4\xC3\xB2\xA1");

    app.LoadWordLists();
    ASSERT_EQ(app.obsceneCount, 2);
    EXPECT_STREQ(app.obsceneWords[0], "grime");
    EXPECT_STREQ(app.obsceneWords[1], "zap");
    ASSERT_EQ(app.ignoreCount, 1);
    EXPECT_EQ(app.ignoreSerials[0], 0xA1B2C3D4u);
}

}  // namespace
