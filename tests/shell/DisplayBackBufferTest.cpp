/*
 * Checks the 16-bit bitmaps behind the display and the life of the back buffer. The bitmap tests
 * cover a usable block and refused sizes. The back buffer tests create the buffer with a small
 * background picture in both pixel layouts, and delete it twice before a present.
 */
#include <algorithm>

#include "DisplayTestSupport.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"
#include "shell/DibSection.h"

namespace {

TEST(DisplayDibSection, IsAZeroedBlockOfTheGivenSize) {
    // Starts as a non-null dummy, so the checks prove that the call set it.
    uint16_t* pixels = reinterpret_cast<uint16_t*>(1);
    BitmapHandle bitmap = CreateDibSection16(33, 7, &pixels);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(pixels, nullptr);
    for (int i = 0; i < 33 * 7; ++i) ASSERT_EQ(pixels[i], 0) << i;
    pixels[33 * 7 - 1] = 0xFFFF;  // the last pixel belongs to it
    DeleteBitmap(bitmap);
    DeleteBitmap(nullptr);
}

TEST(DisplayDibSection, RefusesSizesItCannotHold) {
    struct Case {
        int32_t width, height;
    };
    // The last case needs 2^41 bytes, and its pixel count of 2^40 wraps to 0 in 32 bits.
    const Case cases[] = {{0, 480}, {640, 0}, {-640, 480}, {640, -480}, {1 << 20, 1 << 20}};
    for (const Case& c : cases) {
        uint16_t* pixels = reinterpret_cast<uint16_t*>(1);
        EXPECT_EQ(CreateDibSection16(c.width, c.height, &pixels), nullptr) << c.width;
        EXPECT_EQ(pixels, nullptr);
    }
}

struct DisplayBackBuffer : DisplayTest {
    void SetUp() override {
        DisplayTest::SetUp();
        MakeDisplay();
    }
};

// Gump 1415 is drawn with its top-left at the screen's, copied as it is (0 included) and in the
// screen's layout; the rest of the buffer stays 0.
TEST_F(DisplayBackBuffer, IsPaintedWithGump1415AsTheFirstBackground) {
    const std::vector<uint16_t> picture = {0x7C00, 0x0000, 0x03E0,   // red, clear, green
                                           0x001F, 0x7FFF, 0x0421};  // blue, white, (1, 1, 1)
    for (bool use565 : {false, true}) {
        SCOPED_TRACE(use565 ? "565" : "555");
        // Set before CreateBackBuffer, which converts the picture to the chosen layout as it
        // paints.
        g_Config.use565 = use565;
        fixtures::DataFilesEnvironment files(true);
        fixtures::WriteMinimalDataFiles(files.ProgramFolder());
        WriteGumpFiles(files.ProgramFolder(), {{1415, GumpEntryFromPixels(3, 2, picture)}});
        files.Open();
        CreateBackBuffer();
        ASSERT_NE(g_Display->backBuffer, nullptr);
        EXPECT_EQ(g_BackBufferPixels, g_Display->backBuffer);
        const uint16_t* b = g_Display->backBuffer;
        // Rows are 640 pixels apart. Four pixels are taken from a picture 3 wide, so the fourth
        // shows that nothing was drawn past its right edge.
        const std::vector<uint16_t> top(b, b + 4), second(b + 640, b + 644);
        if (use565) {
            // Green gains a bit in 565 and its new low bit stays 0, so 31 becomes 62: 0x03E0 turns
            // into 0x07C0 and white into 0xFFDF, not 0xFFFF.
            EXPECT_EQ(top, (std::vector<uint16_t>{0xF800, 0x0000, 0x07C0, 0}));
            EXPECT_EQ(second, (std::vector<uint16_t>{0x001F, 0xFFDF, 0x0841, 0}));
        } else {
            EXPECT_EQ(top, (std::vector<uint16_t>{0x7C00, 0x0000, 0x03E0, 0}));
            EXPECT_EQ(second, (std::vector<uint16_t>{0x001F, 0x7FFF, 0x0421, 0}));
        }
        // The picture has six pixels and one is 0, which leaves five non-zero in the whole buffer.
        EXPECT_EQ(std::count(b, b + kRingSize, 0), kRingSize - 5);
        DeleteBackBuffer();
    }
}

TEST_F(DisplayBackBuffer, DeletingLeavesNoPointerBehind) {
    CreateBackBuffer();
    DeleteBackBuffer();
    EXPECT_EQ(g_Display->backBuffer, nullptr);
    EXPECT_EQ(g_BackBufferPixels, nullptr);
    // Deleting again and presenting without a buffer must both do nothing.
    DeleteBackBuffer();
    PresentFrame();
    EXPECT_EQ(headless::PresentCount(), 0);
}

}  // namespace
