// The demo's figures in the world, drawn by the program's own world view from the demo
// folder: the player dressed as the server dresses it, and every body through the idle
// fidgets that the program plays by itself on a mobile left standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "demo/DemoFolderFixture.h"
#include "demoworld/DemoWorld.h"
#include "gump/CGumpManager.h"
#include "ingame/CHues.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/MainWndProc.h"
#include "world/AnimFrames.h"
#include "world/AnimationList.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

namespace {

using namespace demoworld;

constexpr uint16_t kUntouched = 0x7FFF;
constexpr Rect kView{0, 0, 640, 480};

class DemoFigures : public DemoFolder {
protected:
    void SetUp() override {
        g_ClosingFlag = 0;
        g_ObjectLists = ObjectLists{};
        g_TileData.Construct();
        ASSERT_TRUE(g_TileData->Load(File("tiledata.mul")));
        g_Hues.Construct();
        g_GumpManager.Construct();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        ClearAnimations();
        const Mobile& p = Player();
        g_Player = new CPlayer(p.serial, p.body, 0);
        g_Player->direction = p.direction;
        PlaceObject(g_Player, PackXY(p.x, p.y), p.z);
        // Nothing stands over the player: no roof hides the mobiles.
        g_WorldView->UpdateRoofCut();
        // The player's tile centre at column 319, the top of its tile at row 217.
        g_ViewOffset = {22 * g_Player->isoColumn - 319, 22 * g_Player->isoRow - 217};
        g_BackBufferPixels = frame_.data();
        g_WorldDrawOrigin = 0;
    }
    void TearDown() override {
        ClearAnimations();
        for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 1000; ++guard)
            g_ObjectLists.newestObject->Release();
        g_BackBufferPixels = nullptr;
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        g_GumpManager.Destroy();
        g_Hues.Destroy();
        g_TileData.Destroy();
        g_ObjectLists = ObjectLists{};
    }

    // What the server's equipment messages put on the player.
    static void DressThePlayer() {
        for (const Worn& worn : WornItems()) {
            CItem* item = CItem::Create(worn.serial, worn.graphic, 0);
            item->hue = worn.hue;
            ReinsertAround(*g_Player,
                           [&] { item->Equip(g_Player, FindItemKind(worn.graphic)->layer); });
        }
    }
    // The view drawn afresh over untouched pixels.
    void DrawView() {
        std::fill(frame_.begin(), frame_.end(), kUntouched);
        g_WorldView->DrawRect(kView);
    }
    uint16_t At(int32_t x, int32_t y) const { return frame_[y * 640 + x]; }
    // The drawn pixels inside an object's screen box.
    int32_t DrawnIn(const CRenderObj& o) const {
        int32_t drawn = 0;
        for (int32_t y = std::max(o.top - g_ViewOffset.y, 0);
             y < std::min(o.bottom - g_ViewOffset.y, 480); ++y)
            for (int32_t x = std::max(o.left - g_ViewOffset.x, 0);
                 x < std::min(o.right - g_ViewOffset.x, 640); ++x)
                drawn += At(x, y) != kUntouched;
        return drawn;
    }
    static std::set<uint16_t> RampOf(uint16_t hue) {
        const HueEntry* entry = g_Hues->Entry(hue - 1);
        return entry ? std::set<uint16_t>(std::begin(entry->colours), std::end(entry->colours))
                     : std::set<uint16_t>{};
    }

    std::vector<uint16_t> frame_ = std::vector<uint16_t>(640 * 480, kUntouched);
};

TEST_F(DemoFigures, ThePlayerWearsItsClothesInTheirHuesAndBromHisOwnBlue) {
    DressThePlayer();
    // Brom wears nothing that shows, three tiles south-west of the player (132 pixels to its
    // left on the screen), facing south too.
    auto* brom = new CMobile(kVendorSerial, 400, 0);
    brom->hue = 0x83F2;
    brom->direction = 4;
    PlaceObject(brom, PackXY(Player().x - 3, Player().y + 3), 0);
    DrawView();
    // The foot point of a figure at z 0: its tile centre's column + 1, the tile's top + 20.
    // Facing south, the torso stands 40 rows above it, the left leg 12 rows above it and 3 to
    // the left, its shoe 3 rows above it and 4 to the left.
    const int32_t footX = 320, footY = 237;
    const uint16_t shirtHue = WornItems()[0].hue, trousersHue = WornItems()[1].hue;
    ASSERT_EQ(WornItems()[0].graphic, kGraphicShirt);
    ASSERT_EQ(WornItems()[1].graphic, kGraphicTrousers);
    EXPECT_EQ(RampOf(shirtHue).count(At(footX, footY - 40)), 1u)
        << "the shirt in hue " << shirtHue << ": " << std::hex << At(footX, footY - 40);
    EXPECT_EQ(RampOf(trousersHue).count(At(footX - 3, footY - 12)), 1u)
        << "the trousers in hue " << trousersHue << ": " << std::hex << At(footX - 3, footY - 12);
    // The shoes are unhued: their leather, red 13, green 8, blue 4.
    EXPECT_EQ(At(footX - 4, footY - 3), (13 << 10) | (8 << 5) | 4);
    // Brom's robe, red 4, green 8, blue 20: his hue reaches only grey colours, and the robe
    // is none.
    const int32_t bromX = footX - 3 * 44, bromY = footY;
    EXPECT_EQ(At(bromX, bromY - 40), (4 << 10) | (8 << 5) | 20);
}

TEST_F(DemoFigures, EveryGarmentTheFigureShowsMovesInEveryActionOfAPersonsBody) {
    // Entry of animation number n (400 and above), action a, stored direction k:
    // 35000 + (n - 400) * 175 + a * 5 + k. Every action of the person's body has the worn
    // garments' frames, as many of them; the backpack (layer 21) is never drawn on the figure.
    int32_t actions = 0;
    for (const Worn& worn : WornItems()) {
        const ItemKind* kind = FindItemKind(worn.graphic);
        ASSERT_NE(kind, nullptr);
        if (kind->layer == 21) continue;
        for (int32_t entry = 0; entry < 175; ++entry) {
            const uint32_t frames = GetAnimEntry(35000 + entry).FrameCount();
            if (frames == 0) continue;
            ++actions;
            EXPECT_EQ(GetAnimEntry(35000 + (kind->animation - 400) * 175 + entry).FrameCount(),
                      frames)
                << "graphic " << worn.graphic << " action " << entry / 5 << " direction "
                << entry % 5;
        }
    }
    EXPECT_GT(actions, 3 * 5 * 9);  // walking, running, standing, fighting, dying and more
}

TEST_F(DemoFigures, EveryBodyStaysDrawnThroughTheIdleFidgetsTheProgramPlays) {
    DressThePlayer();
    // The idle fidgets of each kind of body, with their frame counts; the second of a person's
    // runs back (ping-pong), showing frames 0 to 4 and 3 to 0.
    const struct {
        uint16_t body;
        int32_t action, frames;
        bool pingPong;
        int32_t shown;
    } cases[] = {
        {50, 18, 5, false, 5}, {50, 17, 5, false, 5},  {217, 10, 3, false, 3},
        {217, 9, 5, false, 5}, {237, 10, 3, false, 3}, {237, 9, 5, false, 5},
        {400, 6, 5, false, 5}, {400, 5, 5, true, 9},   {401, 6, 5, false, 5},
        {401, 5, 5, true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.body << " action " << c.action);
        ReinsertAround(*g_Player, [&] { g_Player->graphic = c.body; });
        PlayAnimation(*g_Player, c.action, c.frames, 0, 1, false, c.pingPong);
        ASSERT_TRUE(g_Player->actionPlaying);
        int32_t shown = 0, lastFrame = -1;
        for (int32_t tick = 0; g_Player->actionPlaying && tick < 100; ++tick) {
            if (g_Player->animation.currentFrame != lastFrame) {
                lastFrame = g_Player->animation.currentFrame;
                ++shown;
                DrawView();
                EXPECT_LT(g_Player->left, g_Player->right) << "frame " << lastFrame;
                EXPECT_GT(DrawnIn(*g_Player), 200) << "frame " << lastFrame;
            }
            TickAnimations();
        }
        EXPECT_FALSE(g_Player->actionPlaying);
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
