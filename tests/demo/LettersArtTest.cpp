// mkdata draws the letters' windows: the program's gump reader finds each picture, large
// enough for the places where the windows put their text, hot spots and buttons, and the art
// reader finds the pictures of the board, the notice and the scribe's wares.
#include <gtest/gtest.h>

#include "demo/DemoFolderFixture.h"
#include "demoworld/DemoWorld.h"
#include "world/ArtPicture.h"
#include "world/GumpBlitter.h"

namespace {

using namespace demoworld;

class LettersArt : public DemoFolder {};

// Each window's picture reaches at least as far as the last point the window uses on it.
TEST_F(LettersArt, EveryPictureCoversWhatItsWindowPutsOnIt) {
    const struct {
        uint32_t id;
        int32_t minWidth, minHeight;
        const char* what;
    } cases[] = {
        {510, 381, 215, "the book: its right text area to x 380, page numbers to 214"},
        {2170, 375, 335, "the board: its scroll-down hot spot to (374, 334)"},
        {7, 271, 171, "the notice: its text rectangle to (270, 170)"},
        {2320, 275, 120, "the picture menu: its right arrow to x 274, the name box to 119"},
        {21, 137, 34, "the prompt bar: its close box to (136, 33)"},
        {8, 168, 124, "the prompt panel: its hot spots to (167, 123)"},
        {5401, 16, 14, "the reply box: arts 55 and 56 are drawn in it"},
    };
    for (const auto& c : cases) {
        const GumpPicture picture = GetGump(c.id);
        ASSERT_TRUE(picture) << c.what;
        EXPECT_GE(picture.Width(), c.minWidth) << c.what;
        EXPECT_GE(picture.Height(), c.minHeight) << c.what;
    }
}

// Pieces placed on other pictures must stay off what those show: the book's corners off its
// text areas (from x 38 and y 32), the line's note before the text at 24 past it, the message
// view's buttons within its 260 pixels (Post and Reply at x 37, Remove at 235, the heading at
// 97).
TEST_F(LettersArt, PiecesFitWhereTheyAreDrawn) {
    const struct {
        uint32_t id;
        int32_t maxWidth, maxHeight;
        const char* what;
    } cases[] = {
        {511, 38, 32, "the turn-back corner"},
        {512, 30, 32, "the turn-on corner"},
        {5411, 30, 18, "the line's note"},
        {2180, 223, 24, "Reply"},
        {2182, 223, 24, "Post"},
        {2181, 25, 24, "Remove"},
        {2179, 163, 20, "the compose heading"},
        {2101, 215, 8, "the body rule"},
    };
    for (const auto& c : cases) {
        const GumpPicture picture = GetGump(c.id);
        ASSERT_TRUE(picture) << c.what;
        EXPECT_LE(picture.Width(), c.maxWidth) << c.what;
        EXPECT_LE(picture.Height(), c.maxHeight) << c.what;
    }
}

// The board and the picture menu take a click only on a pixel that is not transparent: the
// board's new-post note and its list, the menu's two arrows.
TEST_F(LettersArt, HotSpotsLieOnPaintedPixels) {
    const struct {
        uint32_t id;
        int32_t x, y;
    } points[] = {{2170, 21, 171},  {2170, 92, 250}, {2170, 200, 200}, {2170, 365, 150},
                  {2170, 365, 327}, {2320, 28, 70},  {2320, 268, 70},  {2320, 100, 60}};
    for (const auto& p : points)
        EXPECT_NE(GetGumpPixel(p.id, p.x, p.y), 0) << p.id << " at " << p.x << "," << p.y;
}

TEST_F(LettersArt, TheLettersAndTheScribesWaresHaveItemArt) {
    for (uint16_t graphic : {kGraphicBoard, kGraphicMessage, kGraphicNotice}) {
        const ArtPicture art = GetArt(0x4000u + graphic);
        EXPECT_TRUE(art && !art.IsLand()) << graphic;
    }
    // The wares stand in the picture menu's row, 44 pixels high.
    for (uint16_t graphic :
         {kGraphicQuill, kGraphicInk, kGraphicScroll, kGraphicCandle, kGraphicSeal, kGraphicBook}) {
        const ArtPicture art = GetArt(0x4000u + graphic);
        ASSERT_TRUE(art && !art.IsLand()) << graphic;
        EXPECT_LE(art.Height(), 44) << graphic;
    }
}

}  // namespace
