#pragma once
// The world view gump in the small walking world: the mouse manager drives it as the window
// procedure would, the fake clock stands in for the tick count, and the objects that a test
// clicks have their boxes put at known points of the screen (the view offset is 0, so
// back-buffer and world-screen pixels are the same). Bodies are picked by their frames: a test
// that clicks the player or the other mobile shows the world around the player first.
#include <cstdlib>
#include <string>

#include "WalkerTestSupport.h"
#include "fixtures/AnimFile.h"
#include "gump/CBarkGump.h"
#include "shell/CMouse.h"
#include "support/TempFolder.h"
#include "world/CMapGump.h"
#include "world/CMultiPreview.h"
#include "world/CPathFinder.h"
#include "world/MobileDraw.h"
#include "world/TargetCursor.h"

class MapGumpTest : public WalkerTest {
public:
    static constexpr uint32_t kItem = 0x40000500;
    static constexpr uint32_t kMob = 0x00000200;
    static constexpr uint16_t kItemGraphic = 0x0F00;
    static constexpr uint32_t kVkControl = 0x11, kVkAlt = 0x12;
    // The points whose objects the tests click: the middle of each 44 x 44 box.
    static constexpr int32_t kItemX = 122, kItemY = 122;
    static constexpr int32_t kPlayerX = 422, kPlayerY = 322;
    // The other mobile stands on the tile south of the player: 22 left of it and 22 below.
    static constexpr int32_t kMobX = kPlayerX - 22, kMobY = kPlayerY + 22;
    static constexpr int32_t kEmptyX = 600, kEmptyY = 20;

    void SetUp() override {
        WalkerTest::SetUp();
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
        setenv("XDG_CONFIG_HOME", desktop.Path().c_str(), 1);
        headless::SetTickCount(10000);
        g_TargetCursor = {};
        g_Mouse.Construct();
        g_MultiPreview.Construct();
        g_PathFinder.Construct();
        WriteBodyFrames();
        WriteFiles();
        Start();
        g_ViewOffset = {};  // the land of the map lies far off the screen
        view = new CMapGump;
        view->AddToParent(nullptr);
        ShowAt(g_Player, kPlayerX, kPlayerY);
    }
    void TearDown() override {
        g_PathFinder.Destroy();
        g_MultiPreview.Destroy();
        g_Mouse.Destroy();
        g_TargetCursor = {};
        if (oldConfigHome_.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
        WalkerTest::TearDown();
    }

    // More of the map and the data files, before they are opened.
    virtual void WriteFiles() {}

    // Puts the view where the player's body has its point 10 above its anchor at
    // (kPlayerX, kPlayerY), gives the player and the other mobile the boxes of their frames and
    // keeps the item at its point.
    static void ShowTheWorld() {
        const BodyView player = ViewOfBody(*g_Player);
        g_ViewOffset = {player.anchorX - kPlayerX, player.anchorY - kBodyPointAbove - kPlayerY};
        g_Player->CalcScreenBox();
        if (CMobile* other = Mobile(kMob)) other->CalcScreenBox();
        if (CItem* item = g_World->FindObject(kItem)) ShowAt(item, kItemX, kItemY);
    }

    // Puts the object's 44 x 44 box so that its middle is at screen point (x, y).
    static void ShowAt(CRenderObj* object, int32_t x, int32_t y) {
        object->left = g_ViewOffset.x + x - 22;
        object->top = g_ViewOffset.y + y - 22;
        object->right = g_ViewOffset.x + x + 22;
        object->bottom = g_ViewOffset.y + y + 22;
    }
    // An item on the tile east of the player and another mobile south of it, at their points.
    CItem* PutItem(uint16_t amount = 1) {
        Describe(kItem, kItemGraphic, 101, 100, 0, amount);
        CItem* item = g_World->FindObject(kItem);
        ShowAt(item, kItemX, kItemY);
        return item;
    }
    CMobile* PutOtherMobile() {
        Describe(kMob, 400, 100, 101, 0);
        CMobile* mobile = Mobile(kMob);
        ShowAt(mobile, kMobX, kMobY);
        return mobile;
    }

    // The mouse as the window procedure drives it, and one frame of its dispatch.
    static void Press(int32_t x, int32_t y) { g_Mouse->OnLButtonDown(x, y); }
    static void Release(int32_t x, int32_t y) { g_Mouse->OnLButtonUp(x, y); }
    static void Click(int32_t x, int32_t y) {
        Press(x, y);
        Release(x, y);
    }
    static void RightPress(int32_t x, int32_t y) { g_Mouse->OnRButtonDown(x, y); }
    static void RightRelease(int32_t x, int32_t y) { g_Mouse->OnRButtonUp(x, y); }
    static void MoveTo(int32_t x, int32_t y) {
        g_Mouse->SetPointerPos(x, y);
        g_Mouse->Update();
    }
    // Time passes, then a frame runs.
    static void Wait(uint32_t ms) {
        headless::AdvanceClock(ms);
        g_Mouse->Update();
    }

    // The newest text over the player, empty when none.
    static std::string PlayerText() {
        auto* bark = static_cast<CBarkGump*>(g_Player->overheadTexts.Get());
        return bark ? bark->text : "";
    }

    TempFolder desktop;
    CMapGump* view = nullptr;

private:
    static constexpr int32_t kBodyPointAbove = 10;
    // Every action and direction of body 400: ten frames solid 8 columns each side of the
    // anchor, from 25 rows above it to 4 below.
    void WriteBodyFrames() {
        fixtures::AnimFrameSpec frame;
        frame.centreX = 8;
        frame.centreY = -5;
        frame.width = 16;
        frame.height = 30;
        for (int32_t y = -25; y <= 4; ++y) frame.runs.push_back({-8, y, std::string(16, '\x01')});
        const std::string body =
            fixtures::AnimEntryBytes({0, 0x7FFF}, std::vector<fixtures::AnimFrameSpec>(10, frame));
        std::map<int32_t, std::string> entries;
        for (int32_t rest = 0; rest < 175; ++rest) entries[35000 + rest] = body;
        fixtures::WriteAnimFiles(files->ProgramFolder(), entries);
    }

    std::string oldConfigHome_;
};

// Message bytes.
inline Bytes Serial(uint32_t s) {
    return {uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), uint8_t(s)};
}
inline Bytes Msg(uint8_t id, std::initializer_list<Bytes> fields) {
    Bytes all{id};
    for (const Bytes& f : fields) all.insert(all.end(), f.begin(), f.end());
    return all;
}
