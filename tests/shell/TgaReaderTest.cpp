/*
 * Builds small TGA files in memory, writes them to the test's folder and has ReadTGA load them
 * into a Bitmap16 made beforehand. Header supplies the leading bytes and Bgr the pixels;
 * run-length cases put packet bytes between them. The bitmap fixes the size that is accepted, so a
 * file of another size is refused. Accepted pictures are compared pixel by pixel, refused ones by
 * the false result and by whether a message box appeared.
 */
#include <string>
#include <vector>

#include "ShellTest.h"
#include "gump/Bitmap16.h"
#include "shell/Config.h"
#include "shell/TgaReader.h"

namespace {

using Pixels = std::vector<uint16_t>;

// Sizes are stored low byte first. The id's length goes into one byte, so an id must stay below
// 256 characters.
std::string Header(uint8_t imageType, uint16_t width, uint16_t height, std::string id = "",
                   uint8_t bits = 24, uint8_t colourMapType = 0) {
    std::string h(18, '\0');
    h[0] = static_cast<char>(id.size());
    h[1] = static_cast<char>(colourMapType);
    h[2] = static_cast<char>(imageType);
    h[12] = static_cast<char>(width & 0xFF);
    h[13] = static_cast<char>(width >> 8);
    h[14] = static_cast<char>(height & 0xFF);
    h[15] = static_cast<char>(height >> 8);
    h[16] = static_cast<char>(bits);
    return h + id;
}

// One pixel as the file stores it: blue, green, red.
std::string Bgr(uint8_t b, uint8_t g, uint8_t r) {
    // The braces keep all three bytes, zeros included, where a C string would end at the first
    // zero.
    return {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
}

const std::string kRed = Bgr(0, 0, 255), kGreen = Bgr(0, 255, 0), kBlue = Bgr(255, 0, 0);
const std::string kMixed = Bgr(8, 16, 24), kBlack = Bgr(0, 0, 0), kDark = Bgr(7, 7, 7);
// Five bits a channel, red highest: kMixed is red 24, green 16, blue 8, each divided by 8 to 3, 2,
// 1, which gives 0x0C41.
constexpr uint16_t R = 0x7C00, G = 0x03E0, B = 0x001F, M = 0x0C41;
constexpr uint16_t kNearBlack = 0x0421;  // (8, 8, 8)

class TgaReaderTest : public ShellTest {};

TEST_F(TgaReaderTest, ReadsUncompressedAndRunLengthPicturesBottomRowFirst) {
    struct Case {
        const char* what;
        uint16_t width, height;
        std::string file;
        Pixels want;  // top row first
    };
    // Neither dark pixel may come out as 0: pure black becomes kNearBlack, and (7, 7, 7), which
    // loses all its bits, becomes 1. In the last case 0x82 asks for three pixels where two fit,
    // and the surplus is dropped without an error.
    const Case cases[] = {
        {"type 2", 2, 2, Header(2, 2, 2) + kRed + kGreen + kBlue + kMixed, {B, M, R, G}},
        {"identification field skipped", 1, 1, Header(2, 1, 1, "abc") + kGreen, {G}},
        {"black and too dark", 2, 1, Header(2, 2, 1) + kBlack + kDark, {kNearBlack, 1}},
        // 0x85: one pixel six times, across the end of the bottom row; 0x05: six pixels
        {"type 10 across rows",
         4,
         3,
         Header(10, 4, 3) + "\x85" + kRed + "\x05" + kGreen + kBlue + kMixed + kDark + kBlack +
             kGreen,
         {M, 1, kNearBlack, G, R, R, G, B, R, R, R, R}},
        {"run past the end of the picture", 2, 1, Header(10, 2, 1) + "\x82" + kBlue, {B, B}},
    };
    for (const Case& c : cases) {
        Bitmap16 bitmap(c.width, c.height);
        std::string path = folder.Write("pic.tga", c.file);
        EXPECT_TRUE(ReadTGA(path.c_str(), bitmap)) << c.what;
        EXPECT_EQ(Pixels(bitmap.Pixels(), bitmap.Pixels() + bitmap.PixelCount()), c.want) << c.what;
    }
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(TgaReaderTest, PicturesTakeTheScreensLayoutIn565) {
    g_Config.use565 = true;
    Bitmap16 bitmap(4, 1);
    std::string path = folder.Write("pic.tga", Header(2, 4, 1) + kGreen + kMixed + kBlack + kDark);
    EXPECT_TRUE(ReadTGA(path.c_str(), bitmap));
    // Green 31 moves up one bit; (24, 16, 8) is red 3, green 2, blue 1; (8, 8, 8) likewise.
    EXPECT_EQ(Pixels(bitmap.Pixels(), bitmap.Pixels() + 4), (Pixels{0x07C0, 0x1881, 0x0841, 1}));
    // The setting is global, so it is put back for later tests. The checks above are EXPECTs,
    // which do not return early and skip this.
    g_Config.use565 = false;
}

TEST_F(TgaReaderTest, RefusesOtherFiles) {
    struct Case {
        const char* what;
        std::string file;
        bool message;  // "Invalid TGA file."
    };
    // Size is judged before type: the 1 by 1 picture of type 3 is refused without a message. In
    // the packet case 0x80 yields a single pixel, one short of two.
    const Case cases[] = {
        {"colour-mapped", Header(1, 2, 1, "", 8, 1) + "\x00\x00", true},
        {"32 bits a pixel", Header(2, 2, 1, "", 32) + std::string(8, '\x10'), true},
        {"colour map with true colour", Header(2, 2, 1, "", 24, 1) + kRed + kRed, true},
        {"header cut short", Header(2, 2, 1).substr(0, 17), true},
        {"another size", Header(2, 3, 1) + kRed + kRed + kRed, false},
        {"another size and type", Header(3, 1, 1, "", 8), false},
        {"pixels cut short", Header(2, 2, 1) + kRed + kRed.substr(0, 2), false},
        {"run-length packet missing", Header(10, 2, 1) + "\x80" + kRed, false},
        {"identification field cut short", Header(2, 2, 1, "abcdef").substr(0, 20), false},
    };
    for (const Case& c : cases) {
        // Clears the boxes of the previous case, so that the count below belongs to this one.
        headless::Reset();
        Bitmap16 bitmap(2, 1);
        std::string path = folder.Write("pic.tga", c.file);
        EXPECT_FALSE(ReadTGA(path.c_str(), bitmap)) << c.what;
        if (c.message) {
            ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.what;
            EXPECT_EQ(headless::MessageBoxes()[0].text, "Invalid TGA file.");
            EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
        } else {
            EXPECT_TRUE(headless::MessageBoxes().empty()) << c.what;
        }
    }
    // No reset comes before this check, so the table's last case must be one without a message.
    Bitmap16 bitmap(2, 1);
    EXPECT_FALSE(ReadTGA(folder.File("missing.tga").c_str(), bitmap));
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
