/*
 * Computes a corpse's screen box, draws it and tests points against it, all from the same anchor,
 * death frame and mirroring, so that picture and hit test agree. Worn items take part only for
 * bodies from 400 up, and are posed by the body's action and frame. Draw relies on the band start
 * that CalcScreenBox stores, so the box has to be computed first.
 */
#include "world/CorpseDraw.h"
#include "world/ViewOffset.h"

#include <algorithm>

#include "shell/CApp.h"
#include "world/AnimActions.h"
#include "world/CCorpse.h"
#include "world/CPlayer.h"
#include "world/CRenderSlice.h"
#include "world/MobileFrames.h"

namespace {

constexpr uint16_t kFirstPerson = 400;
constexpr uint16_t kFirstNonBody = 1000;
constexpr int32_t kSkippedLayer = 21;

struct DeathFrame {
    int32_t action, frame;
};

DeathFrame DeathFrameOf(uint32_t body) {
    if (body < 150) return {2, 3};
    if (body < 400) return {8, 3};
    return {21, 5};
}

bool PlayerDead() {
    return g_Player && g_Player->IsDead();
}

// The corpse's amount holds its body number, not a count; from 1000 up nothing is shown.
bool Shown(const CCorpse& c) {
    return c.amount < kFirstNonBody && !(c.statusFlags & kStatusHidden);
}

int32_t AnchorX(const CCorpse& c) {
    return 22 * c.isoColumn + 1;
}

// The death frame of animation number b, with the action and frame of the corpse's body.
LoadedFrame LoadDeathFrame(const CCorpse& c, uint32_t b) {
    // The pair follows the corpse's body even when b belongs to a worn item, so that clothing
    // shows the same pose as the body.
    DeathFrame death = DeathFrameOf(c.amount);
    return LoadAnimFrame(AnimEntryIndex(b, static_cast<uint32_t>(death.action), c.direction),
                         death.frame);
}

// The layer holds only a serial, which is looked up among the contents; an item that is not there
// gives null and is neither drawn nor hit.
CItem* WornItem(const CCorpse& c, int32_t layer) {
    const uint32_t serial = c.layerSerials[layer];
    if (serial == 0) return nullptr;
    for (CItem* item = c.contents; item; item = static_cast<CItem*>(item->listNext))
        if (item->serial == serial) return item;
    return nullptr;
}

// The worn layers from the first entry of the direction's row, 21 and the mount left out.
template <class Visit>
void ForEachWorn(const CCorpse& c, Visit visit) {
    // The order matters for drawing, as later items are painted over earlier ones.
    const uint8_t* order = LayerDrawOrder(c.direction);
    for (int32_t i = 0; i < kLayerOrderLength; ++i) {
        const int32_t layer = order[i];
        if (layer == kSkippedLayer || layer == kMountLayer) continue;
        if (CItem* item = WornItem(c, layer)) visit(*item);
    }
}

}  // namespace

void CCorpse::CalcScreenBox() {
    // Set before the early returns, so a corpse without a picture still has a valid band start and
    // shift. Iso row 100 at z 0 gives 2220, and each step of z lifts it by 4 pixels.
    slices.bandStart = 22 * isoRow + 4 * (5 - z);
    slices.cellShift = 0;
    const int32_t ax = AnchorX(*this), ay = slices.bandStart;
    if (!Shown(*this)) return SetPointBox(*this, ax, ay);
    LoadedFrame body = LoadDeathFrame(*this, amount);
    if (body.status != FrameLoad::Ok) return SetPointBox(*this, ax, ay);
    const bool mirror = AnimMirrored(direction);
    SetBox(*this, OwnFrameBox(body.frame, mirror, ax, ay));
    // Taken from the body's box alone, before worn items widen it.
    slices.cellShift = CellShiftOf(right, ax);
    if (amount < kFirstPerson) return;
    // Plain layer order is enough here, since the joined box does not depend on the order of its
    // parts.
    for (int32_t layer = 0; layer < kMountLayer; ++layer) {
        CItem* item = layer == kSkippedLayer ? nullptr : WornItem(*this, layer);
        if (!item) continue;
        LoadedFrame worn = LoadDeathFrame(*this, ItemAnimation(*item));
        if (worn.status == FrameLoad::Ok) WidenBox(*this, AnimFrameBox(worn.frame, mirror, ax, ay));
    }
}

void CCorpse::Draw(const Rect& clip) {
    if (!Shown(*this)) return;
    Rect c = clip;
    if (!g_SliceBandDrawing) {
        // Outside slice drawing the corpse paints only what lies above the band start; the slices
        // cover the rest. The band start is a world-screen position, so the view offset comes off:
        // 2220 with offset 2000 clips at 220.
        c.bottom = std::min(c.bottom, slices.bandStart - g_ViewOffset.y);
    }
    const int32_t ax = AnchorX(*this), ay = slices.bandStart;
    const bool mirror = AnimMirrored(direction);
    const bool ghostly = PlayerDead();
    LoadedFrame body = LoadDeathFrame(*this, amount);
    // A missing frame shrinks the box to a point, while any other failure leaves the box as it was
    // and draws nothing.
    if (body.status == FrameLoad::NoFrame) return SetPointBox(*this, ax, ay);
    if (body.status != FrameLoad::Ok) return;
    DrawAnimFrame(mirror, ghostly ? kGhostHue : hue, ax, ay, c, body.entry.Palette(), body.frame);
    if (amount < kFirstPerson) return;
    ForEachWorn(*this, [&](const CItem& item) {
        LoadedFrame worn = LoadDeathFrame(*this, ItemAnimation(item));
        if (worn.status == FrameLoad::Ok)
            DrawAnimFrame(mirror, ghostly ? kGhostHue : WornHue(item), ax, ay, c,
                          worn.entry.Palette(), worn.frame);
    });
}

bool CorpseFrameHit(CCorpse& c, int32_t x, int32_t y) {
    if (!Shown(c)) return false;
    const int32_t ax = AnchorX(c), ay = 22 * c.isoRow + 4 * (5 - c.z);
    const bool mirror = AnimMirrored(c.direction);
    auto hit = [&](uint32_t b) {
        LoadedFrame f = LoadDeathFrame(c, b);
        return f.status == FrameLoad::Ok && GetAnimFramePixel(x, y, mirror, ax, ay, f.frame);
    };
    if (hit(c.amount)) return true;
    if (c.amount < kFirstPerson) return false;
    bool found = false;
    // The visit cannot stop the loop, but once found is true the short circuit keeps further
    // frames from being loaded.
    ForEachWorn(c, [&](const CItem& item) { found = found || hit(ItemAnimation(item)); });
    return found;
}
