// Decoding movies with FFmpeg's libraries: frames in the game's 16-bit formats, fitted to
// 640 x 480, at their times.
#include <gtest/gtest.h>

#include "fixtures/AviFile.h"
#include "platform/sdl/FfmpegMovie.h"
#include "support/TempFolder.h"

namespace {

struct DecodeCase {
    bool is565;
    uint16_t red, green, blue;
};

class IntroMovieDecodeTest : public ::testing::TestWithParam<DecodeCase> {
protected:
    TempFolder folder;
};

TEST_P(IntroMovieDecodeTest, FramesComeInOrderInTheGameFormat) {
    const DecodeCase c = GetParam();
    const std::string path = folder.Write(
        "intro.avi", fixtures::BuildAviFile(32, 16, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, 10));
    platform::FfmpegMovie movie;
    ASSERT_TRUE(movie.Open(path.c_str(), c.is565));
    const uint16_t expected[3] = {c.red, c.green, c.blue};
    for (int i = 0; i < 3; ++i) {
        platform::MovieFrame f{};
        ASSERT_TRUE(movie.Next(f)) << "frame " << i;
        EXPECT_EQ(f.width, 32);
        EXPECT_EQ(f.height, 16);
        EXPECT_EQ(f.showAtMs, static_cast<uint32_t>(100 * i));
        EXPECT_EQ(f.pixels[0], expected[i]);
        EXPECT_EQ(f.pixels[15 * f.pitch + 31], expected[i]);
    }
    platform::MovieFrame f{};
    EXPECT_FALSE(movie.Next(f));
}

INSTANTIATE_TEST_SUITE_P(Formats, IntroMovieDecodeTest,
                         ::testing::Values(DecodeCase{false, 0x7C00, 0x03E0, 0x001F},
                                           DecodeCase{true, 0xF800, 0x07E0, 0x001F}));

TEST(IntroMovieDecode, LargeMovieIsFittedTo640x480KeepingItsShape) {
    TempFolder folder;
    const std::string path =
        folder.Write("wide.avi", fixtures::BuildAviFile(1280, 480, {{255, 255, 255}}, 10));
    platform::FfmpegMovie movie;
    ASSERT_TRUE(movie.Open(path.c_str(), false));
    platform::MovieFrame f{};
    ASSERT_TRUE(movie.Next(f));
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 240);
    EXPECT_EQ(f.pixels[120 * f.pitch + 320], 0x7FFF);
}

TEST(IntroMovieDecode, FileTheLibrariesCannotReadPlaysNothing) {
    TempFolder folder;
    platform::FfmpegMovie movie;
    EXPECT_FALSE(movie.Open(folder.Write("bad.avi", "RIFF....AVI junk").c_str(), false));
    EXPECT_FALSE(movie.Open(folder.File("missing.avi").c_str(), false));
    platform::MovieFrame f{};
    EXPECT_FALSE(movie.Next(f));
}

}  // namespace
