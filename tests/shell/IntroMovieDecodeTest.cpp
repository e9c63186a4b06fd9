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
        EXPECT_EQ(f.frameMs, 100u);  // 10 frames a second
        EXPECT_EQ(f.pixels[0], expected[i]);
        EXPECT_EQ(f.pixels[15 * f.pitch + 31], expected[i]);
        EXPECT_EQ(f.soundFrames, 0u);
    }
    platform::MovieFrame f{};
    EXPECT_FALSE(movie.Next(f));
}

INSTANTIATE_TEST_SUITE_P(Formats, IntroMovieDecodeTest,
                         ::testing::Values(DecodeCase{false, 0x7C00, 0x03E0, 0x001F},
                                           DecodeCase{true, 0xF800, 0x07E0, 0x001F}));

// Sound of two pictures at 10 a second: input frame k holds inLeft * k and inRight * k; output
// frame j at 22,048 a second must hold outLeft * j and outRight * j.
struct SoundCase {
    const char* name;
    uint32_t rate;
    uint16_t channels;
    int32_t inLeft, inRight, outLeft, outRight;
    uint32_t inputFrames;
    uint32_t withFirst, outTotal;  // output frames with the first picture, and in all
};

class IntroMovieSoundDecodeTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(IntroMovieSoundDecodeTest, SoundComesWithThePicturesAtTheOutputRateInStereo) {
    const SoundCase c = GetParam();
    fixtures::AviSound sound{c.rate, c.channels, {}};
    for (int32_t k = 0; k < static_cast<int32_t>(c.inputFrames); ++k) {
        sound.samples.push_back(static_cast<int16_t>(c.inLeft * k));
        if (c.channels == 2) sound.samples.push_back(static_cast<int16_t>(c.inRight * k));
    }
    TempFolder folder;
    const std::string path =
        folder.Write("intro.avi", fixtures::BuildAviFile(8, 8, {{0, 0, 0}, {0, 0, 0}}, 10, &sound));
    platform::FfmpegMovie movie;
    ASSERT_TRUE(movie.Open(path.c_str(), true));
    std::vector<int16_t> heard;
    platform::MovieFrame f{};
    ASSERT_TRUE(movie.Next(f));
    EXPECT_EQ(f.soundFrames, c.withFirst);
    heard.assign(f.sound, f.sound + 2 * f.soundFrames);
    ASSERT_TRUE(movie.Next(f));
    heard.insert(heard.end(), f.sound, f.sound + 2 * f.soundFrames);
    EXPECT_FALSE(movie.Next(f));
    ASSERT_EQ(heard.size(), 2u * c.outTotal);
    for (uint32_t j = 0; j < c.outTotal; ++j) {
        ASSERT_EQ(heard[2 * j], c.outLeft * static_cast<int32_t>(j)) << "left " << j;
        ASSERT_EQ(heard[2 * j + 1], c.outRight * static_cast<int32_t>(j)) << "right " << j;
    }
}

// The first picture brings the sound of 1,102, 2,204 and 4,409 input frames (a tenth of a second
// each); the second the rest. Mono 11,024: the same on both sides, the halves between two input
// frames interpolated. Stereo 22,048: frame for frame. 44,096: every other frame. The last input
// frame is held back for the interpolation with what would follow.
INSTANTIATE_TEST_SUITE_P(
    Table, IntroMovieSoundDecodeTest,
    ::testing::Values(SoundCase{"Mono11024", 11024, 1, 10, 10, 5, 5, 2205, 2202, 4408},
                      SoundCase{"Stereo22048", 22048, 2, 1, -2, 1, -2, 4410, 2203, 4409},
                      SoundCase{"Stereo44096", 44096, 2, 1, -1, 2, -2, 8820, 2204, 4410}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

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
