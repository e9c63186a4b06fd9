/*
 * Checks the tables that are ready once the display has been made: the grey table, the palette and
 * the walk and run frame counts per body. MakeDisplay reads the files, so a test writes
 * palette.mul or animinfo.mul into the folder before calling it, or leaves them out to see the
 * defaults.
 */
#include "DisplayTestSupport.h"
#include "shell/AnimInfo.h"

namespace {

using DisplayConstruction = DisplayTest;

// Puts one level, 0 to 31, into all three 5-bit channels; a larger value would spill into the next
// channel.
uint16_t Grey555(uint16_t g) {
    return static_cast<uint16_t>(g << 10 | g << 5 | g);
}

TEST_F(DisplayConstruction, GreyTableKeepsBrightness) {
    struct Case {
        uint16_t colour;
        uint16_t grey;
    };
    // The weights 536, 104 and 160 add up to 800, so white keeps its level of 31. Fractions are
    // cut off: pure red gives 16616 / 800 = 20.77, stored as 20.
    const Case cases[] = {
        {0x0000, 0},           {0x7C00, Grey555(20)},  // pure red: 536 * 31 / 800
        {0x03E0, Grey555(4)},                          // pure green: 104 * 31 / 800
        {0x001F, Grey555(6)},                          // pure blue: 160 * 31 / 800
        {0x7FFF, Grey555(31)}, {0x0421, Grey555(1)},   // (1, 1, 1)
        {0x0001, Grey555(0)},                          // 160 / 800 rounds down to black
    };
    CDisplay& d = MakeDisplay();
    for (const Case& c : cases) EXPECT_EQ(d.greyTable[c.colour], c.grey) << std::hex << c.colour;
}

TEST_F(DisplayConstruction, ReadsThePaletteWhateverTheCaseOfItsName) {
    std::string bytes(768, '\0');
    // The values wrap at 256, so the last byte is 5369 - 20 * 256 = 249.
    for (int i = 0; i < 768; ++i) bytes[i] = static_cast<char>(i * 7);
    folder.Write("Palette.MUL", bytes);
    CDisplay& d = MakeDisplay();
    EXPECT_EQ(d.paletteColours[0], 0);
    EXPECT_EQ(d.paletteColours[1], 7);
    EXPECT_EQ(d.paletteColours[767], static_cast<uint8_t>(767 * 7));
    EXPECT_EQ(d.usesPalette, 0u);
    EXPECT_EQ(d.palette, nullptr);
    EXPECT_EQ(d.worldView, nullptr);
}

TEST_F(DisplayConstruction, MissingPaletteIsBlack) {
    CDisplay& d = MakeDisplay();
    for (uint8_t c : d.paletteColours) ASSERT_EQ(c, 0);
}

TEST_F(DisplayConstruction, MissingAnimInfoGivesFourWalkAndTwoRunFrames) {
    MakeDisplay();
    for (uint32_t body : {0u, 400u, 999u}) {
        EXPECT_EQ(GetAnimInfo(body).walkFrames, 4) << body;
        EXPECT_EQ(GetAnimInfo(body).runFrames, 2) << body;
    }
}

TEST_F(DisplayConstruction, AnimInfoIsTwoSignedBytesPerBody) {
    std::string bytes(2000, '\0');
    bytes[0] = 5, bytes[1] = 3;                       // body 0
    bytes[2 * 400] = '\xFF', bytes[2 * 400 + 1] = 8;  // body 400: -1 walk frames
    bytes[1998] = 6, bytes[1999] = 1;                 // body 999
    folder.Write("animinfo.mul", bytes);
    MakeDisplay();
    struct Case {
        uint32_t body;
        int walk, run;
    };
    // Body 1 has zeros in the file and must give 0 and 0, not the defaults. Body 1000 lies just
    // past the 2000 / 2 = 1000 entries and gets the defaults 4 and 2.
    const Case cases[] = {{0, 5, 3}, {1, 0, 0}, {400, -1, 8}, {999, 6, 1}, {1000, 4, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetAnimInfo(c.body).walkFrames, c.walk) << c.body;
        EXPECT_EQ(GetAnimInfo(c.body).runFrames, c.run) << c.body;
    }
}

TEST_F(DisplayConstruction, ShortAnimInfoLeavesTheRestAtTheDefaults) {
    folder.Write("animinfo.mul", std::string("\x07\x05\x09", 3));
    MakeDisplay();
    EXPECT_EQ(GetAnimInfo(0).walkFrames, 7);
    EXPECT_EQ(GetAnimInfo(0).runFrames, 5);
    EXPECT_EQ(GetAnimInfo(1).walkFrames, 4);  // its odd last byte is no whole entry
    EXPECT_EQ(GetAnimInfo(1).runFrames, 2);
}

}  // namespace
