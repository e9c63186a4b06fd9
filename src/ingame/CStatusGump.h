#pragma once
// A mobile's status values: the full window (name, values, pairs, gender, money) and the small
// minimised bar with gauges. The player's own opens full; any other mobile's opens as a bar, of
// which at most eight exist. Bars snap together side by side into groups that move, come to the
// front and close as one.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpRef.h"
#include "gump/StatusBlock.h"
#include "ingame/ItemClicks.h"

class CInputControlGump;

class CStatusGump : public CGump, private ItemClickClient {
public:
    // The neighbour sides, and the side of the snap target a dragged bar is snapped to.
    enum Side : uint8_t { kNone = 0, kRight = 1, kLeft = 2, kBelow = 4, kAbove = 8 };
    static constexpr int32_t kMaxOtherGumps = 8;

    // Centred on the pointer in the face it opens in, kept on the screen. A ninth gump of a
    // mobile other than the player pushes the oldest one out. Not linked.
    CStatusGump(CRenderObj* owner, bool minimised);
    ~CStatusGump() override;

    // Repaints both faces from the values.
    void Refresh();
    // A whole status record; renaming allowed shows the name editor.
    void TakeRecord(const StatusBlock& record, bool renameAllowed);
    // One attribute pair (0 to 2) of an attribute message.
    void TakePair(int32_t pair, uint16_t maximum, uint16_t current);
    // The name editor, first holding the name, which the gump itself no longer shows.
    void AddNameEditor();
    void LeaveGroup();
    // The x of the group's leftmost and rightmost members and the y of its topmost and
    // bottommost ones; false when the gump is in no group.
    bool GroupExtremes(int32_t& leftX, int32_t& rightX, int32_t& topY, int32_t& bottomY) const;
    // Held by the pointer, as a bar pulled off a mobile.
    void Hold() { clicks.held = 1; }

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnEnter() override;
    bool IsStatusGump() override { return true; }
    bool ClosesOnEscape() override { return true; }

    StatusBlock block;  // the name is always terminated within its field
    ItemClicks clicks;
    CStatusGump* group = nullptr;  // the group's head (itself for the head), or null
    CStatusGump* nextInGroup = nullptr;
    GumpRef<CStatusGump> snapTarget;  // may close while this bar is dragged
    CStatusGump* left = nullptr;
    CStatusGump* right = nullptr;
    CStatusGump* top = nullptr;
    CStatusGump* bottom = nullptr;
    // Kept in the head: the members with the smallest and largest x and y.
    CStatusGump* leftmost = nullptr;
    CStatusGump* rightmost = nullptr;
    CStatusGump* topmost = nullptr;
    CStatusGump* bottommost = nullptr;
    CInputControlGump* nameEditor = nullptr;
    uint8_t snapSide = kNone;

private:
    bool HasPressed() const override { return false; }
    void PickUp() override {}
    void SingleClick(int32_t, int32_t) override {}
    void DoubleClick(int32_t x, int32_t y) override;
    void MoveWindow(int32_t dx, int32_t dy) override;

    bool OwnGump() const;
    // Snapping while a lone bar is dragged; joining the snap target's group on release.
    void Snap();
    bool SnapTo(CStatusGump& other);
    void Join(CStatusGump& target, uint8_t side);
    void CloseGroup();
};

// The status gumps of mobiles other than the player, oldest first.
struct OtherStatusList {
    CStatusGump* gumps[CStatusGump::kMaxOtherGumps] = {};
    int32_t count = 0;

    void Append(CStatusGump* gump);
    void Remove(const CStatusGump* gump);
};
extern OtherStatusList OtherStatusGumps;

// The front-most top-level status gump of the owner; null when none.
CStatusGump* FindStatusGump(const CRenderObj* owner);

// A gauge: the empty art (2053) at (x, y) and the full art (2054) over it limited to
// width x current / maximum columns (all of them when current passes maximum or maximum is 0).
void DrawStatusBar(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t current,
                   uint32_t maximum, Bitmap16& picture);
// The columns of a gauge that show full.
int32_t StatusBarFill(int32_t width, uint32_t current, uint32_t maximum);
