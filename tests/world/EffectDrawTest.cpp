// The pictures of effects in the world: static art from its bottom centre, turned art, gump art
// of lightning, attached effects on a mobile, and the ghost hue of a dead player. The world is
// drawn in data colours before its light pass, in either screen format.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/HuesFile.h"
#include "fixtures/PictureEntries.h"
#include "ingame/CHues.h"
#include "shell/Config.h"
#include "world/CMissileGump.h"
#include "world/CMissileObj.h"
#include "world/CurrentHue.h"
#include "world/PlayEffect.h"
#include "world/SpriteBlitter.h"
#include "world/ViewOffset.h"
#include "world/WorldTestSupport.h"

namespace {

constexpr int32_t kPitch = 32;
// No picture or hue here uses this value, so a pixel that still holds it was not drawn.
constexpr uint16_t kUntouched = 0x1234;
constexpr uint16_t kArt2x2 = 0x1000, kArt3x3 = 0x1001;

// Hue 946 (entry 945): colour 0 green, colour 16 blue, colour 31 red.
FixtureHue GhostHue() {
    FixtureHue hue;
    // The other colours share one dark filler, so a wrong place in the ramp shows up in the
    // comparison.
    for (uint16_t& c : hue.colours) c = 0x0421;
    hue.colours[0] = 0x03E0;
    hue.colours[16] = 0x001F;
    hue.colours[31] = 0x7C00;
    hue.start = 1;
    hue.end = 0x7FFF;
    hue.name = "Ghost";
    return hue;
}

class EffectDrawTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        env_.emplace();
        // The minimal set is written first, then the art, gump and hue files the tests need, all
        // before Open. A pixel value of 0 in a picture is transparent.
        fixtures::WriteMinimalDataFiles(env_->ProgramFolder());
        WriteArtFiles(
            env_->ProgramFolder(),
            {{0x4000 + kArt2x2, {StaticArtFromPixels(2, 2, {0x0001, 0x4000, 0x7C00, 0})}},
             {0x4000 + kArt3x3, {StaticArtFromPixels(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9})}}});
        // All ten gumps hold the same picture, one red pixel and one transparent, so the test does
        // not depend on which of them the lightning shows.
        std::map<uint32_t, PictureEntry> gumps;
        for (uint32_t id = 20000; id <= 20009; ++id)
            gumps[id] = GumpEntryFromPixels(2, 1, {0x7C00, 0});
        WriteGumpFiles(env_->ProgramFolder(), gumps);
        fixtures::WriteFixtureFile(env_->ProgramFolder(), "hues.mul",
                                   HuesFile({{945, GhostHue()}}));
        env_->Open();
        g_Hues.Construct();
        // Tile (100, 100) at height 0 has its bottom centre at (10, 10) of the target.
        g_ViewOffset = {22 * 6144 - 10, 22 * 200 + 43 - 10};
        SetBlitTarget(target.data(), kPitch);
    }
    void TearDown() override {
        // The effects go first, while the hues, data files and world still exist. The blit target
        // is cleared because its pixels belong to this fixture and die with it.
        g_GumpManager->DeleteMissileGumps();
        SetBlitTarget(nullptr, 0);
        SetCurrentHue(0);
        g_Hues.Destroy();
        g_Config = ConfigSettings{};
        g_ViewOffset = {0, 0};
        env_.reset();
        WorldTest::TearDown();
    }
    uint16_t At(int32_t x, int32_t y) const { return target[y * kPitch + x]; }
    // Assigning the same number of pixels keeps the vector's storage, so the pointer given to
    // SetBlitTarget stays valid.
    void Clear() { target.assign(kPitch * kPitch, kUntouched); }
    static Rect Box(const CRenderObj& o) { return {o.left, o.top, o.right, o.bottom}; }

    std::vector<uint16_t> target = std::vector<uint16_t>(kPitch * kPitch, kUntouched);
    std::optional<fixtures::DataFilesEnvironment> env_;
};

TEST_F(EffectDrawTest, StaticArtStandsOnItsBottomCentreInEitherFormat) {
    for (bool use565 : {false, true}) {
        g_Config.use565 = use565;
        Clear();
        CMissileGump* e = CMissileGump::NewStationary(100, 100, 0, kArt2x2, 5, 9, false, false);
        e->AddToParent(nullptr);
        const CMissileObj& obj = *e->missileObj;
        // Boxes are in world pixels, so the view offset is added to target positions. Art of 2 by
        // 2 with its bottom centre at (10, 10) covers columns 9 and 10 and rows 8 and 9.
        EXPECT_EQ(Box(obj), (Rect{9 + g_ViewOffset.x, 8 + g_ViewOffset.y, 11 + g_ViewOffset.x,
                                  10 + g_ViewOffset.y}));
        e->missileObj->Draw(Rect{0, 0, kPitch, kPitch});
        EXPECT_EQ(std::vector<uint16_t>({At(9, 8), At(10, 8), At(9, 9), At(10, 9), At(11, 9)}),
                  (std::vector<uint16_t>{0x0001, 0x4000, 0x7C00, kUntouched, kUntouched}))
            << use565;
        delete e;
    }
}

TEST_F(EffectDrawTest, ADeadPlayerSeesUnturnedEffectsInTheGhostHue) {
    // Graphic 402 makes the player a dead one. The picture's pixels 0x0001, 0x4000 and 0x7C00 have
    // red parts 0, 16 and 31, the places in the ramp whose colours are expected.
    g_Player->graphic = 402;
    CMissileGump* e = CMissileGump::NewStationary(100, 100, 0, kArt2x2, 5, 9, false, false);
    e->AddToParent(nullptr);
    for (bool use565 : {false, true}) {
        g_Config.use565 = use565;
        Clear();
        e->missileObj->Draw(Rect{0, 0, kPitch, kPitch});
        // Colours 0, 16 and 31 of hue 946's ramp; the transparent pixel stays.
        EXPECT_EQ(std::vector<uint16_t>({At(9, 8), At(10, 8), At(9, 9), At(10, 9)}),
                  (std::vector<uint16_t>{0x03E0, 0x001F, 0x7C00, kUntouched}))
            << use565;
    }
    g_Player->graphic = 400;
}

TEST_F(EffectDrawTest, FlyingArtIsTurnedAlongItsFlight) {
    // Right along the screen: angle 128, half a turn. Each target point takes the art's
    // point (2 - x, 2 - y) of the box in art coordinates, which starts a column left.
    CMissileGump* f =
        CreateMissileLocToLoc(kArt3x3, PackXY(100, 100), 0, PackXY(101, 99), 0, 5, 0, 0);
    ASSERT_EQ(f->angle, 128);
    const CMissileObj& obj = *f->missileObj;
    EXPECT_EQ(Box(obj), (Rect{8 + g_ViewOffset.x, 7 + g_ViewOffset.y, 11 + g_ViewOffset.x,
                              10 + g_ViewOffset.y}));
    // Row 7 takes the art's last row backwards: its columns 3, 2 and 1 give nothing, 9 and 8. Art
    // column 0, with 1, 4 and 7, falls outside the box. The second clip drops row 7 and column 10
    // but must not shift the pixels that remain.
    struct Case {
        Rect clip;
        std::vector<uint16_t> rows;  // columns 8 to 10 of rows 7 to 9
    } cases[] = {
        {{0, 0, kPitch, kPitch}, {kUntouched, 9, 8, kUntouched, 6, 5, kUntouched, 3, 2}},
        {{0, 8, 10, kPitch},
         {kUntouched, kUntouched, kUntouched, kUntouched, 6, kUntouched, kUntouched, 3,
          kUntouched}},
    };
    for (const Case& c : cases) {
        for (bool use565 : {false, true}) {
            g_Config.use565 = use565;
            Clear();
            f->missileObj->Draw(c.clip);
            std::vector<uint16_t> seen;
            for (int32_t y = 7; y < 10; ++y)
                for (int32_t x = 8; x < 11; ++x) seen.push_back(At(x, y));
            EXPECT_EQ(seen, c.rows) << use565;
        }
    }
}

TEST_F(EffectDrawTest, LightningDrawsItsGumpArtFromTheTileTop) {
    // The tile's bottom at row 50: its top, 43 rows higher, at row 7.
    g_ViewOffset.y -= 40;
    Describe(0x300, 0x190, 100, 100);
    for (bool use565 : {false, true}) {
        g_Config.use565 = use565;
        Clear();
        PlayEffect(1, Mobile(0x300), nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // The effect is fetched as the head of the gump list, and its kind is checked before its
        // picture object is used.
        CMissileGump* bolt = static_cast<CMissileGump*>(g_GumpManager->head);
        ASSERT_TRUE(bolt && bolt->IsMissileGump());
        // The gump is 2 wide and 1 high and stands with its bottom centre on the tile's top at
        // (10, 7), so it fills columns 9 and 10 of row 6.
        EXPECT_EQ(Box(*bolt->missileObj), (Rect{9 + g_ViewOffset.x, 6 + g_ViewOffset.y,
                                                11 + g_ViewOffset.x, 7 + g_ViewOffset.y}));
        bolt->missileObj->Draw(Rect{0, 0, kPitch, kPitch});
        EXPECT_EQ(At(9, 6), 0x7C00) << use565;
        EXPECT_EQ(At(10, 6), kUntouched) << use565;
        // The bolt is removed so that the next format starts without it.
        g_GumpManager->DeleteMissileGumps();
    }
}

TEST_F(EffectDrawTest, AttachedEffectsAreCentredOnTheirMobile) {
    Describe(0x300, 0x190, 100, 100);
    CMobile* m = Mobile(0x300);
    CMissileGump::NewAttached(*m, kArt3x3, 5, 9, false, false)->AddToParent(nullptr);
    // The caller passes the centre in world pixels, here (20, 20) of the target, so the mobile's
    // own tile plays no part. Art of 3 by 3 then covers 19 to 21 both ways, instead of standing on
    // its bottom edge.
    DrawAttachedEffects(*m, Rect{0, 0, kPitch, kPitch}, 20 + g_ViewOffset.x, 20 + g_ViewOffset.y);
    std::vector<uint16_t> seen;
    for (int32_t y = 19; y < 22; ++y)
        for (int32_t x = 19; x < 22; ++x) seen.push_back(At(x, y));
    // The pixels come in the art's own order, so an attached effect is drawn unturned.
    EXPECT_EQ(seen, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
