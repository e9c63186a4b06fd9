#include <gtest/gtest.h>

#include <vector>

#include "BlitterTestSupport.h"
#include "world/GumpBlitter.h"

namespace {

constexpr uint32_t kGump = 1415;
constexpr int32_t kW = 12, kH = 2;
constexpr uint16_t kUntouched = 0x5555;

// Picture pixel (x, y): every one different and none transparent.
uint16_t P(int32_t x, int32_t y) {
    return static_cast<uint16_t>(0x0400 | y << 5 | (x + 1));
}

std::vector<uint16_t> PicturePixels() {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) pixels.push_back(P(x, y));
    return pixels;
}

// A destination of width x height pixels of kUntouched.
struct Picture {
    int32_t width, height;
    std::vector<uint16_t> pixels;
    Picture(int32_t w, int32_t h) : width(w), height(h), pixels(size_t(w) * h, kUntouched) {}
    uint16_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * width + x]; }
    int Changed() const {
        int n = 0;
        for (uint16_t p : pixels) n += p != kUntouched;
        return n;
    }
};

// Gump 1415 is the 12 x 2 picture; 7 has a transparent run; 8 transparent runs on a row and a
// second row of one run; 10 is as wide as the line buffer and 11 one pixel wider; 12 has no
// width; 20 has a row offset past its end.
struct GumpBlitterTest : PictureFilesTest {
    void SetUp() override {
        PictureFilesTest::SetUp();
        PictureEntry broken = MakeGumpEntry(2, {{{0x0001, 2}}});
        broken.bytes[0] = 9;
        OpenGumps({
            {kGump, GumpEntryFromPixels(kW, kH, PicturePixels())},
            {7, MakeGumpEntry(3, {{{0x7FFF, 1}, {0, 1}, {0x0421, 1}}})},
            {8, MakeGumpEntry(5, {{{0x0011, 2}, {0, 1}, {0x0022, 2}}, {{0x0033, 5}}})},
            {10, MakeGumpEntry(1024, {{{0x0001, 1000}, {0x0002, 24}}})},
            {11, MakeGumpEntry(1025, {{{0x0001, 1025}}})},
            {12, MakeGumpEntry(0, {{}, {}})},
            {20, broken},
        });
    }
    Picture Draw(int32_t x, int32_t y, int32_t w = 8, int32_t h = 4) {
        Picture d(w, h);
        DrawGump(BlitRowCopy, kGump, x, y, d.pixels.data(), d.width, d.height);
        return d;
    }
};

using GumpBlitter = GumpBlitterTest;

TEST_F(GumpBlitter, LeftOverflowStartsAtTheEleventhColumn) {
    Picture d = Draw(-10, 0);
    EXPECT_EQ(d.At(0, 0), P(10, 0));
    EXPECT_EQ(d.At(1, 0), P(11, 0));
    EXPECT_EQ(d.At(0, 1), P(10, 1));
    EXPECT_EQ(d.At(2, 0), kUntouched);
    EXPECT_EQ(d.Changed(), 4);
}

TEST_F(GumpBlitter, RightOverflowShowsOnlyWhatFits) {
    Picture d = Draw(5, 1);
    EXPECT_EQ(d.At(5, 1), P(0, 0));
    EXPECT_EQ(d.At(7, 1), P(2, 0));
    EXPECT_EQ(d.At(7, 2), P(2, 1));
    EXPECT_EQ(d.At(4, 1), kUntouched);
    EXPECT_EQ(d.Changed(), 6);
}

TEST_F(GumpBlitter, ReachingTheLastColumnDrawsIt) {
    Picture d = Draw(-4, 0);
    EXPECT_EQ(d.At(0, 0), P(4, 0));
    EXPECT_EQ(d.At(7, 0), P(11, 0));
    EXPECT_EQ(d.At(7, 1), P(11, 1));
    EXPECT_EQ(d.Changed(), 16);
}

TEST_F(GumpBlitter, RowsAreClippedAtTopAndBottom) {
    Picture top = Draw(0, -1);
    EXPECT_EQ(top.At(0, 0), P(0, 1));
    EXPECT_EQ(top.Changed(), 8);
    Picture bottom = Draw(0, 3);
    EXPECT_EQ(bottom.At(3, 3), P(3, 0));
    EXPECT_EQ(bottom.Changed(), 8);
}

TEST_F(GumpBlitter, WhollyOutsideDrawsNothing) {
    for (auto [x, y] : {std::pair{8, 0}, {-12, 0}, {0, 4}, {0, -2}})
        EXPECT_EQ(Draw(x, y).Changed(), 0) << x << "," << y;
}

TEST_F(GumpBlitter, InRectKeepsToTheRectangle) {
    Picture d(8, 4);
    DrawGumpInRect(BlitRowCopy, kGump, {2, 1, 5, 3}, 0, 0, d.pixels.data(), 8, 4);
    EXPECT_EQ(d.At(2, 1), P(2, 1));
    EXPECT_EQ(d.At(4, 1), P(4, 1));
    EXPECT_EQ(d.Changed(), 3);  // row 2 lies below the picture
    // A rectangle larger than the destination is cut to it.
    Picture e(8, 4);
    DrawGumpInRect(BlitRowCopy, kGump, {-100, -100, 100, 100}, 0, 2, e.pixels.data(), 8, 4);
    EXPECT_EQ(e.At(7, 3), P(7, 1));
    EXPECT_EQ(e.Changed(), 16);
}

TEST_F(GumpBlitter, ScreenIn565GetsConvertedColours) {
    Use565(true);
    Picture d = Draw(0, 0);
    EXPECT_EQ(d.At(3, 1), To565(P(3, 1)));
    // The transparent painter leaves the destination where the picture is 0.
    uint16_t row[3] = {0x1234, 0x1234, 0x1234};
    DrawGump(BlitRowTransparent, 7, 0, 0, row, 3, 1);
    EXPECT_EQ(row[0], 0xFFDF);
    EXPECT_EQ(row[1], 0x1234);
    EXPECT_EQ(row[2], 0x0841);
}

TEST_F(GumpBlitter, PixelAtTheEdges) {
    struct Case {
        int32_t x, y;
        uint16_t pixel;
    };
    const Case cases[] = {
        {0, 0, 0x0011}, {1, 0, 0x0011}, {2, 0, 0}, {3, 0, 0x0022}, {4, 0, 0x0022}, {5, 0, 0},
        {0, 1, 0x0033}, {4, 1, 0x0033}, {0, 2, 0}, {-1, 0, 0},     {0, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetGumpPixel(8, c.x, c.y), c.pixel) << c.x << "," << c.y;
    EXPECT_EQ(GetGumpPixel(9, 0, 0), 0);  // no such entry
    Use565(true);
    EXPECT_EQ(GetGumpPixel(8, 0, 1), To565(0x0033));
}

TEST_F(GumpBlitter, SizeComesFromTheExtraWord) {
    int32_t w = -1, h = -1;
    GetGumpSize(kGump, &w, &h);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    GetGumpSize(9, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    w = h = -1;
    GetGumpSize(20, &w, &h);  // malformed
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(GetGumpPixel(20, 0, 0), 0);
}

TEST_F(GumpBlitter, FullWidthLineBufferIsEnough) {
    std::vector<uint16_t> d(1024, kUntouched);
    DrawGump(BlitRowCopy, 10, 0, 0, d.data(), 1024, 1);
    EXPECT_EQ(d[999], 0x0001);
    EXPECT_EQ(d[1023], 0x0002);
    int32_t w, h;
    GetGumpSize(11, &w, &h);
    EXPECT_EQ(w, 0);  // too wide for the line buffer: treated as missing
}

TEST_F(GumpBlitter, EmptyPicturesDrawNothing) {
    int32_t w, h;
    GetGumpSize(12, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(GetGumpPixel(12, 0, 0), 0);
}

// Every malformed entry is treated as missing: no size, no pixel, nothing drawn, and (under
// AddressSanitizer) no byte read outside the entry's exact allocation.
TEST_F(GumpBlitter, MalformedEntriesAreMissing) {
    auto good = [] { return MakeGumpEntry(4, {{{0x0001, 4}}, {{0x0002, 2}, {0x0003, 2}}}); };
    struct Case {
        const char* what;
        PictureEntry entry;
    };
    std::vector<Case> cases;
    {
        PictureEntry e = good();
        e.bytes[4] = 200;  // row 1 offset far past the end
        cases.push_back({"row offset past the entry", e});
    }
    {
        PictureEntry e = good();
        e.bytes.resize(e.bytes.size() - 4);  // row 1 loses its last run
        cases.push_back({"runs end before the width", e});
    }
    cases.push_back(
        {"run crosses the width", MakeGumpEntry(4, {{{0x0001, 4}}, {{0x0002, 3}, {0x0003, 2}}})});
    {
        PictureEntry e = good();
        e.extra = 4 << 16 | 9;  // nine row offsets in an entry of 20 bytes
        cases.push_back({"row table past the entry", e});
    }
    {
        PictureEntry e = good();
        e.extra = 0xFFFF0002;  // width -1
        cases.push_back({"negative width", e});
    }
    cases.push_back({"more empty runs than the width allows",
                     MakeGumpEntry(1, {{{0x0001, 0}, {0x0001, 0}, {0x0001, 1}}})});
    {
        PictureEntry e = good();
        e.bytes.resize(3);  // not even the first row offset
        cases.push_back({"entry shorter than its table", e});
    }
    for (const Case& c : cases) {
        GumpPicture picture = GumpPicture::FromEntry(
            c.entry.bytes.data(), static_cast<uint32_t>(c.entry.bytes.size()), c.entry.extra);
        EXPECT_FALSE(picture) << c.what;
        EXPECT_EQ(picture.Width(), 0) << c.what;
        EXPECT_EQ(picture.Pixel(0, 1), 0) << c.what;
        Picture d(8, 4);
        DrawGumpPicture(BlitRowCopy, picture, {0, 0, 8, 4}, 0, 0, d.pixels.data(), 8, 4);
        EXPECT_EQ(d.Changed(), 0) << c.what;
    }
    PictureEntry e = good();
    GumpPicture picture =
        GumpPicture::FromEntry(e.bytes.data(), static_cast<uint32_t>(e.bytes.size()), e.extra);
    EXPECT_EQ(picture.Pixel(3, 1), 0x0003);  // the well-formed one is read
    EXPECT_FALSE(GumpPicture::FromEntry(nullptr, 0, e.extra));
}

}  // namespace
