/*
 * Measures, draws and hit-tests mobiles from the same choices, so that box, picture and picking
 * agree. ViewOfBody settles the anchor, counter and running state; ChooseFor turns them into an
 * animation entry and frame, for the body and for each worn item alike. CalcScreenBox stores the
 * box in the mobile, and Draw later centres the attached effects on it, so the box has to be
 * current by then. Loading the body also writes its frame count back into the animation state.
 */
#include "world/MobileDraw.h"
#include "world/ViewOffset.h"

#include <algorithm>

#include "shell/CApp.h"
#include "world/AnimActions.h"
#include "world/CCorpse.h"
#include "world/CMissileGump.h"
#include "world/CPlayer.h"
#include "world/CRenderSlice.h"
#include "world/CWalker.h"
#include "world/CorpseDraw.h"
#include "world/MobileFrames.h"

namespace {

constexpr uint16_t kFirstPerson = 400;
constexpr uint16_t kFirstNonBody = 1000;
constexpr uint16_t kHairHidingGraphic = 0x204E;
constexpr uint8_t kHairLayer = 11, kBeardLayer = 16;
constexpr int32_t kHoodLayer = 22;
constexpr int32_t kSkippedLayer = 21;

bool Hidden(const CItem& item) {
    return item.statusFlags & kStatusHidden;
}

bool PlayerDead() {
    return g_Player && g_Player->IsDead();
}

// 402 and 403 show the frames of 400 and 401.
uint32_t ShownBody(const CMobile& m) {
    return m.IsDead() ? m.graphic - 2u : m.graphic;
}

// The frame of animation number b for the mobile as it stands or acts now.
AnimChoice ChooseFor(uint32_t b, CMobile& m, const BodyView& view) {
    // GetAnimFrame gives -1 while no action is playing.
    return ChooseAnimAction(b, m.direction, view.counter, m.GetAnimFrame(),
                            m.animation.action + m.animation.repetition, view.running, m);
}

// The entry of the body; the animation state takes its real frame count.
LoadedFrame LoadBody(CMobile& m, const BodyView& view) {
    const AnimChoice choice = ChooseFor(ShownBody(m), m, view);
    LoadedFrame body = LoadAnimFrame(choice.entry, choice.frame);
    // Without an entry there is nothing to count, so the earlier frame count stays.
    if (body.status != FrameLoad::NoEntry)
        m.animation.frameCount =
            static_cast<uint16_t>(std::min<uint32_t>(body.entry.FrameCount(), kMaxAnimFrames));
    return body;
}

// The ghost hue when one of the mobile and the player is dead and the other is not; for the
// player, the ghost hue while hidden.
uint16_t HueFor(const CMobile& m, const BodyView& view, uint16_t own) {
    if (view.player) return Hidden(m) ? kGhostHue : own;
    // A living player sees the dead in the ghost hue and a dead player sees the living so; when
    // both are dead or both alive, the mobile keeps its own hue.
    return m.IsDead() != PlayerDead() ? kGhostHue : own;
}

// Only the player is tested for being hidden, since CalcScreenBox and Draw return early for other
// hidden mobiles.
bool CastsShadow(const CMobile& m, const BodyView& view) {
    if (IsNoShadowBody(ShownBody(m))) return false;
    return !view.player || (!Hidden(m) && !m.IsDead());
}

bool HairHidden(const CMobile& m, const CItem& item) {
    const CItem* hood = m.LayerItem(kHoodLayer);
    if (!hood || hood->graphic != kHairHidingGraphic) return false;
    // The layer comes from the item's tile data, not from the slot that is being visited.
    const uint8_t layer = item.TileData().layer;
    return layer == kHairLayer || layer == kBeardLayer;
}

// The worn layers drawn after the body, in the order of the direction.
template <class Visit>
void ForEachDrawnLayer(const CMobile& m, Visit visit) {
    const uint8_t* order = LayerDrawOrder(m.direction);
    for (int32_t i = 1; i < kLayerOrderLength; ++i) {
        const int32_t layer = order[i];
        CItem* item = m.LayerItem(layer);
        // The null test has to come before HairHidden, which takes the item by reference.
        if (layer == kSkippedLayer || !item || IsLayerCovered(layer, m.layers) ||
            HairHidden(m, *item))
            continue;
        visit(*item);
    }
}

void DrawWithShadow(const LoadedFrame& f, bool mirror, uint16_t hue, const BodyView& view,
                    const Rect& clip, bool shadow) {
    if (shadow) DrawShadow(mirror, view.anchorX, view.anchorY, clip, f.frame);
    DrawAnimFrame(mirror, hue, view.anchorX, view.anchorY, clip, f.entry.Palette(), f.frame);
}

// A worn item's frame in its hue (before the ghost rule); the mount casts a shadow.
void DrawWorn(CMobile& m, const CItem& item, uint16_t hue, const BodyView& view, const Rect& clip,
              bool mirror, bool shadow) {
    // Only the animation number is the item's own; direction, counter and action are the wearer's,
    // which keeps clothes and mount in step with the body.
    AnimChoice choice = ChooseFor(ItemAnimation(item), m, view);
    LoadedFrame f = LoadAnimFrame(choice.entry, choice.frame);
    if (f.status == FrameLoad::Ok)
        DrawWithShadow(f, mirror, HueFor(m, view, hue), view, clip, shadow);
}

// The box of a worn item's frame; false when it has none.
bool WornBox(CMobile& m, const CItem& item, const BodyView& view, bool mirror, Rect& box) {
    AnimChoice choice = ChooseFor(ItemAnimation(item), m, view);
    LoadedFrame f = LoadAnimFrame(choice.entry, choice.frame);
    if (f.status != FrameLoad::Ok) return false;
    box = AnimFrameBox(f.frame, mirror, view.anchorX, view.anchorY);
    return true;
}

// Grows the box evenly on both sides until it holds each attached effect, and adds up the growth
// per side in the margins. Halving rounds down: a box 40 wide with an effect 61 wide gains 10 on
// each side and ends at 60. The box must already be complete, since each effect is compared with
// its current size.
void WidenForEffects(CMobile& m) {
    m.effectMarginX = m.effectMarginY = 0;
    for (const CMissileGump* e = m.attachedEffects; e; e = e->nextAttached) {
        int32_t width = 0, height = 0;
        AttachedEffectSize(*e, width, height);
        if (width > m.right - m.left) {
            int32_t half = (width - (m.right - m.left)) / 2;
            m.left -= half;
            m.right += half;
            m.effectMarginX += half;
        }
        if (height > m.bottom - m.top) {
            int32_t half = (height - (m.bottom - m.top)) / 2;
            m.top -= half;
            m.bottom += half;
            m.effectMarginY += half;
        }
    }
}

bool FrameHit(int32_t entry, int32_t frame, bool mirror, int32_t ax, int32_t ay, int32_t x,
              int32_t y) {
    LoadedFrame f = LoadAnimFrame(entry, frame);
    return f.status == FrameLoad::Ok && GetAnimFramePixel(x, y, mirror, ax, ay, f.frame);
}

}  // namespace

BodyView ViewOfBody(CMobile& m) {
    BodyView view;
    // Row 10 at drawnZ 5 gives 220; each further unit of height moves the band start up by 4
    // pixels.
    m.slices.bandStart = 22 * m.isoRow + 4 * (5 - m.drawnZ);
    view.player = m.IsPlayer();
    const int32_t x = 22 * m.isoColumn + 1, y = m.slices.bandStart;
    if (view.player) {
        // The walker moves the player ahead by its step offsets and counts its frames.
        view.anchorX = x + m.stepOffsetX;
        view.anchorY = y + m.stepOffsetY;
        view.counter = g_Walker.Exists() ? g_Walker->animationCounter : m.animationCounter;
        view.running = g_Walker.Exists() ? g_Walker->running != 0 : m.running != 0;
    } else {
        // The step offsets count the other way here than for the player: the same offset shifts
        // the anchor to the opposite side.
        view.anchorX = x - m.stepOffsetX;
        view.anchorY = y - m.stepOffsetY;
        view.counter = m.animationCounter;
        view.running = m.running;
    }
    return view;
}

void CMobile::CalcScreenBox() {
    const BodyView view = ViewOfBody(*this);
    auto pointBox = [&] {
        SetPointBox(*this, view.anchorX, view.anchorY);
        slices.cellShift = 0;
    };
    if (graphic >= kFirstNonBody || (Hidden(*this) && !view.player)) return pointBox();
    LoadedFrame body = LoadBody(*this, view);
    // For mobiles other than the player, a frame beyond the entry's end keeps the box and cell
    // shift of the previous call.
    if (body.status == FrameLoad::Beyond && !view.player) return;
    if (body.status != FrameLoad::Ok) return pointBox();
    const bool mirror = AnimMirrored(direction);
    SetBox(*this, OwnFrameBox(body.frame, mirror, view.anchorX, view.anchorY));
    // Taken from the body's own right edge, before shadow, worn items and effects widen the box.
    slices.cellShift = CellShiftOf(right, view.anchorX);
    // The shadow is allowed half the body's height to the right: a box 80 tall grows by 40.
    if (CastsShadow(*this, view)) right += (bottom - top) / 2;
    if (ShownBody(*this) >= kFirstPerson) {
        // Plain layer order will do, as the boxes are only merged. Covered layers are left out for
        // the player alone; on other mobiles they still widen the box.
        for (int32_t layer = 1; layer <= kMountLayer; ++layer) {
            CItem* item = LayerItem(layer);
            if (layer == kSkippedLayer || !item || (view.player && IsLayerCovered(layer, layers)))
                continue;
            Rect box;
            if (!WornBox(*this, *item, view, mirror, box)) continue;
            // The mount casts a shadow too, but here the allowance is half its width.
            if (layer == kMountLayer) box.right += (box.right - box.left) / 2;
            WidenBox(*this, box);
        }
    }
    WidenForEffects(*this);
}

void CMobile::Draw(const Rect& clip) {
    const BodyView view = ViewOfBody(*this);
    if (graphic >= kFirstNonBody || (Hidden(*this) && !view.player)) return;
    Rect c = clip;
    // Outside slice-band drawing, graphics below 400 are cut off at their band start; subtracting
    // the view offset brings that line into the clip's coordinates.
    if (!g_SliceBandDrawing && graphic < kFirstPerson) {
        c.bottom = std::min(c.bottom, slices.bandStart - g_ViewOffset.y);
    }
    LoadedFrame body = LoadBody(*this, view);
    if (body.status == FrameLoad::NoEntry || body.status == FrameLoad::Beyond) return;
    // An entry without this frame draws nothing, and the box shrinks to the anchor point.
    if (body.status == FrameLoad::NoFrame) return SetPointBox(*this, view.anchorX, view.anchorY);
    const bool mirror = AnimMirrored(direction);
    // The body's shadow goes down first, then the mount with its own, then the body and its
    // clothes, so that no shadow falls over the rider.
    if (CastsShadow(*this, view)) DrawShadow(mirror, view.anchorX, view.anchorY, c, body.frame);
    if (CItem* mount = LayerItem(kMountLayer)) {
        DrawWorn(*this, *mount, mount->hue, view, c, mirror, true);
        body = LoadBody(*this, view);  // the mount's read may have moved the entry
        if (body.status != FrameLoad::Ok) return;
    }
    // No shadow here: it was already drawn beneath the mount, and a second one would darken the
    // picture again.
    DrawWithShadow(body, mirror, HueFor(*this, view, hue), view, c, false);
    if (ShownBody(*this) >= kFirstPerson)
        ForEachDrawnLayer(*this, [&](const CItem& item) {
            DrawWorn(*this, item, WornHue(item), view, c, mirror, false);
        });
    // Centred on the stored box, which includes the shadow and worn items, not on the anchor.
    DrawAttachedEffects(*this, c, (left + right) / 2, (top + bottom) / 2);
}

bool BodyFrameHit(const CRenderObj& object, int32_t x, int32_t y) {
    if (!object.IsObject()) return false;
    // Constness is cast away because ViewOfBody stores the band start in the mobile, even for a
    // mere hit test.
    auto& item = const_cast<CItem&>(static_cast<const CItem&>(object));
    // Corpses have to be handled before the IsMobile test, which turns away whatever is left that
    // is not a mobile.
    if (item.IsCorpse()) return CorpseFrameHit(static_cast<CCorpse&>(item), x, y);
    if (!object.IsMobile()) return false;
    auto& m = static_cast<CMobile&>(item);
    const BodyView view = ViewOfBody(m);
    if (m.graphic >= kFirstNonBody || (Hidden(m) && !view.player)) return false;
    const bool mirror = AnimMirrored(m.direction);
    AnimChoice choice = ChooseFor(ShownBody(m), m, view);
    if (FrameHit(choice.entry, choice.frame, mirror, view.anchorX, view.anchorY, x, y)) return true;
    if (ShownBody(m) < kFirstPerson) return false;
    bool hit = false;
    ForEachDrawnLayer(m, [&](const CItem& worn) {
        AnimChoice c = ChooseFor(ItemAnimation(worn), m, view);
        // The visit cannot be stopped early, so testing hit first spares the loading of further
        // frames once one has matched.
        hit = hit || FrameHit(c.entry, c.frame, mirror, view.anchorX, view.anchorY, x, y);
    });
    return hit;
}
