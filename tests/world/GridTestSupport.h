#pragma once
// A render object whose class is chosen per test, so that the grid's cell and cull rules for
// each class can be driven without the world's object classes; and a grid and view built per
// test, with the dirty rectangles they record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/CRenderSlice.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/CellRules.h"
#include "world/CullRules.h"
#include "world/DirtyRects.h"
#include "world/ViewOffset.h"

enum class Kind { Effect, Land, Static, Item, Container, Corpse, Mobile, Player };

// The object that the object cull test takes as the player.
inline const CRenderObj* g_TestPlayer = nullptr;

struct TestObj : CRenderObj {
    Kind kind = Kind::Static;
    uint16_t graphic = 100;  // a body for corpses and mobiles
    uint32_t tileFlags = 0;
    int32_t height = 0;
    bool stepping = false;
    uint8_t direction = 0;
    // The box relative to the tile's centre column and top row.
    Rect boxAtTile{-22, 0, 22, 44};
    // Corpses and mobiles: the band start below the tile's top row, and the shift.
    int32_t bandBelowTop = 44;
    int32_t shift = 0;
    SliceChain chain;
    int32_t released = 0;
    // Taken out of its cell by this object's release, as a multi takes its components.
    TestObj* takesAlong = nullptr;
    const char* name = "";

    TestObj(Kind k, int32_t tx, int32_t ty, int32_t tz) : kind(k) {
        x = static_cast<int16_t>(tx);
        y = static_cast<int16_t>(ty);
        z = static_cast<int16_t>(tz);
    }
    ~TestObj() override { ReleaseSlices(chain); }

    bool IsObject() const override { return kind >= Kind::Static; }
    bool IsLand() const override { return kind == Kind::Land; }
    bool IsMobile() const override { return kind >= Kind::Mobile; }
    bool IsPlayer() const override { return kind == Kind::Player; }
    bool IsDynamic() const override { return kind != Kind::Static; }
    bool IsContainer() const override { return kind >= Kind::Container; }
    uint32_t GetTileFlags() const override { return tileFlags; }
    void Release() override {
        ++released;
        if (takesAlong) takesAlong->RemoveFromCell();
    }

    void CalcScreenBox() override {
        int32_t column = 22 * isoColumn, row = 22 * isoRow - 4 * z;
        left = column + boxAtTile.left;
        right = column + boxAtTile.right;
        top = row + boxAtTile.top;
        bottom = row + boxAtTile.bottom;
        if (IsContainer()) {
            chain.bandStart = row + bandBelowTop;
            chain.cellShift = shift;
        }
    }
    void InsertIntoCell() override {
        switch (kind) {
            case Kind::Effect:
                CRenderObj::InsertIntoCell();
                break;
            case Kind::Land:
                InsertAt(*this, LandDrawKey(z), x, y);
                break;
            case Kind::Static:
            case Kind::Item:
                InsertAt(*this, ObjectDrawKey(z, tileFlags, height), x, y);
                break;
            case Kind::Container:
                InsertAt(*this, ObjectDrawKey(z, tileFlags, height), x + chain.cellShift,
                         y - chain.cellShift);
                break;
            case Kind::Corpse:
                InsertWithBox(*this, chain, CorpseDrawKey(z), {x, y}, true);
                break;
            default:
                InsertWithBox(*this, chain, MobileDrawKey(z),
                              MobileCell(x, y, direction, stepping, IsPlayer()), graphic < 400);
        }
    }
    void RemoveFromCell() override {
        if (kind == Kind::Corpse || IsMobile())
            RemoveWithSlices(*this, chain);
        else
            RemoveFrom(*this);
    }
    bool IsCulled() const override {
        switch (kind) {
            case Kind::Land:
                return LandCulled(*this);
            case Kind::Mobile:
                return MobileCulled(*this);
            case Kind::Effect:
            case Kind::Player:
                return CRenderObj::IsCulled();
            default:
                return ObjectCullBeforeTranslucency(*this, tileFlags, g_TestPlayer) ==
                       ObjectCull::Culled;
        }
    }
};

// The grid and the view of one test, the objects it makes, and the dirty rectangles.
struct GridFixture {
    std::vector<std::unique_ptr<TestObj>> objects;
    // Puts tile (0, 0) at back-buffer (320, 100), so that the tiles the tests use are seen.
    static constexpr ViewOffset kGridOffset{22 * 6144 - 320, -100};

    void StartGrid() {
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        ClearDirtyRects();
        g_ViewOffset = kGridOffset;
    }
    void StopGrid() {
        objects.clear();
        g_TestPlayer = nullptr;
        g_ViewOffset = {};
        ClearDirtyRects();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
    }

    // A new object of kind at (x, y, z), not yet inserted.
    TestObj& Make(Kind kind, int32_t x, int32_t y, int32_t z = 0) {
        objects.push_back(std::make_unique<TestObj>(kind, x, y, z));
        return *objects.back();
    }
    TestObj& Put(Kind kind, int32_t x, int32_t y, int32_t z = 0) {
        TestObj& obj = Make(kind, x, y, z);
        obj.InsertIntoCell();
        return obj;
    }
    // The world's dirty list.
    static std::vector<Rect> Dirty() {
        return std::vector<Rect>(g_DirtyList.rects, g_DirtyList.rects + g_DirtyList.count);
    }
    // The objects of tile (x, y)'s list from head to tail.
    static std::vector<const CRenderObj*> List(int32_t x, int32_t y) {
        std::vector<const CRenderObj*> list;
        for (const CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next) list.push_back(o);
        return list;
    }
};

struct GridTest : ::testing::Test, GridFixture {
    void SetUp() override { StartGrid(); }
    void TearDown() override { StopGrid(); }
};
