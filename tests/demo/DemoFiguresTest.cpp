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
