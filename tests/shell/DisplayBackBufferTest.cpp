#include "DisplayTestSupport.h"
#include "shell/DibSection.h"

namespace {

TEST(DisplayDibSection, IsAZeroedBlockOfTheGivenSize) {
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

TEST_F(DisplayBackBuffer, IsPaintedWithGump1415OverTheWholeScreen) {
    static uint16_t* painted;
    g_DisplayHooks.drawGumpInRect = [](uint32_t gumpId, const Rect& clip, int32_t x,
                                       int32_t y, uint16_t* pixels, int32_t width, int32_t height) {
        painted = pixels;
        HookLog().push_back(std::to_string(gumpId) + " clip " + std::to_string(clip.left) + "," +
                            std::to_string(clip.top) + "," + std::to_string(clip.right) + "," +
                            std::to_string(clip.bottom) + " at " + std::to_string(x) + "," +
                            std::to_string(y) + " into " + std::to_string(width) + "x" +
                            std::to_string(height));
    };
    CreateBackBuffer();
    ASSERT_NE(g_Display->backBuffer, nullptr);
    EXPECT_EQ(g_BackBufferPixels, g_Display->backBuffer);
    EXPECT_EQ(painted, g_Display->backBuffer);
    EXPECT_EQ(HookLog(), std::vector<std::string>{"1415 clip 0,0,640,480 at 0,0 into 640x480"});
    g_Display->backBuffer[kRingSize - 1] = 0x7FFF;  // 640 x 480 pixels
}

TEST_F(DisplayBackBuffer, DeletingLeavesNoPointerBehind) {
    CreateBackBuffer();
    DeleteBackBuffer();
    EXPECT_EQ(g_Display->backBuffer, nullptr);
    EXPECT_EQ(g_BackBufferPixels, nullptr);
    DeleteBackBuffer();
    PresentFrame();
    EXPECT_EQ(headless::PresentCount(), 0);
}

}  // namespace
