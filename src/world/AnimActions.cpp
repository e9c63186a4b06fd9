/*
 * Chooses which action and frame of a body to show or to sound footsteps for, and in which order
 * worn layers are drawn. Both choosers work alike: a frame other than -1 means an action is
 * playing and is used, otherwise the mobile's state selects a resting action with a frame count,
 * and the running counter is wrapped into that count. Only the drawing choice goes on to compute
 * the index of the animation entry. Everything here is read from constant tables and the mobile,
 * and nothing is changed.
 */
#include "world/AnimActions.h"

#include <algorithm>
#include <iterator>

#include "world/AnimFrames.h"
#include "world/CMobile.h"
#include "world/TileData.h"

namespace {

constexpr uint16_t kNoShadowBodies[] = {21, 52, 150, 151, 221};
// Item animation numbers that, in either hand, turn the idle war stance from action 7 into action
// 8.
constexpr uint16_t kWarStance[] = {611, 612, 613, 614, 615, 616, 617, 621, 624, 626,
                                   628, 634, 636, 639, 641, 646, 648, 649, 651};
constexpr uint16_t kPlainWalk[] = {576, 577, 578, 579, 580, 581, 582, 992, 993};
// Bodies that have a separate running action, 19; the others below 150 keep action 0 when they
// run.
constexpr uint16_t kRunningMonsters[] = {4, 5, 6, 9, 10, 12, 30, 39, 59, 60, 61};
constexpr uint16_t kIdleMonsters[] = {13, 15, 16};

// Each order names every layer from 1 to 25 once. Layers 24 and 22 come after the layers they
// cover.
constexpr uint8_t kOrderA[kLayerOrderLength] = {25, 5,  4,  3,  24, 13, 8,  9, 14, 15, 19, 7, 23,
                                                17, 22, 12, 10, 11, 16, 18, 6, 1,  2,  21, 20};
// Differs from the first order only at the end, where layer 2 moves behind 21 and 20 and so is
// drawn on top.
constexpr uint8_t kOrderB[kLayerOrderLength] = {25, 5,  4,  3,  24, 13, 8,  9, 14, 15, 19, 7, 23,
                                                17, 22, 12, 10, 11, 16, 18, 6, 1,  21, 20, 2};
// Layer 20 moves from the end to directly after 25, beneath the other worn layers.
constexpr uint8_t kOrderC[kLayerOrderLength] = {25, 20, 5,  4,  3,  24, 13, 8,  9, 14, 15, 19, 7,
                                                23, 17, 22, 12, 10, 11, 16, 18, 6, 1,  2,  21};
constexpr const uint8_t* kLayerOrders[8] = {kOrderA, kOrderB, kOrderB, kOrderC,
                                            kOrderB, kOrderB, kOrderA, kOrderA};

template <size_t N>
bool Listed(const uint16_t (&list)[N], uint32_t value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// An action and the number of frames through which RestingFrame wraps the counter.
struct Resting {
    int32_t action, frames;
};

bool IsDeadMobile(const CMobile& m) {
    return m.IsDead();
}

// Layer 2 holds an item drawn with other than the plain walk.
bool ArmedForWalk(const CMobile& m) {
    const CItem* held = m.LayerItem(kSecondHandLayer);
    return held && !Listed(kPlainWalk, ItemAnimation(*held));
}

bool InWarStance(const CMobile& m) {
    for (int32_t layer : {kHeldLayer, kSecondHandLayer})
        if (const CItem* item = m.LayerItem(layer);
            item && Listed(kWarStance, ItemAnimation(*item)))
            return true;
    return false;
}

// True only when the animation being chosen, b, is that of the held light itself. The person's
// other layers and the body keep their usual action, while the light gets its own.
bool HoldsLightOf(const CMobile& m, uint32_t b, int32_t layer) {
    const CItem* held = m.LayerItem(layer);
    return held && ItemAnimation(*held) == b && (held->GetTileFlags() & kTileFlagLightSource);
}

Resting PersonResting(uint32_t b, bool running, const CMobile& m) {
    // Asks for the mobile's own graphic, because b may be the number of a worn item.
    const bool mounted = m.graphic >= 400 && m.LayerItem(kMountLayer);
    const bool light = HoldsLightOf(m, b, kSecondHandLayer);
    const bool alive = !IsDeadMobile(m);
    if (m.idle) {
        if (mounted) return light ? Resting{28, 7} : Resting{25, 1};
        // A dead mobile rests as in peace even when its war mode flag is set.
        if (!m.warMode || !alive) return light ? Resting{0, 10} : Resting{4, 1};
        if (light) return {2, 10};
        return {InWarStance(m) ? 8 : 7, 1};
    }
    if (mounted) return {running ? 24 : 23, 5};
    if (!running) {
        // War mode is tested before the hands, so a walking fighter uses action 15 whatever is
        // held; when running, only the hands matter.
        if (m.warMode && alive) return {15, 10};
        return {ArmedForWalk(m) ? 1 : 0, 10};
    }
    return {ArmedForWalk(m) ? 3 : 2, 10};
}

// The number selects the group: below 150, below 400, and persons with their items from 400 on. An
// idle body 13 gets action 8 with six frames, a running body 4 gets action 19, and a running body
// 210 gets action 1 with five frames.
Resting RestingChoice(uint32_t b, bool running, const CMobile& m) {
    if (b < 150) {
        if (m.idle) return Listed(kIdleMonsters, b) ? Resting{8, 6} : Resting{1, 1};
        return {running && Listed(kRunningMonsters, b) ? 19 : 0, 10};
    }
    if (b < 400) {
        if (m.idle) return {2, 1};
        return {running ? 1 : 0, b < 200 ? 10 : 5};
    }
    return PersonResting(b, running, m);
}

// Frame 0 of a one-frame action, else the counter through frames - 1.
int32_t RestingFrame(int32_t counter, int32_t frames) {
    // Also keeps the remainder below from dividing by zero.
    if (frames <= 1) return 0;
    int32_t m = frames - 1;
    // The remainder of a negative counter is negative in C++, so m is added and the remainder
    // taken again. With 10 frames m is 9: counter -1 gives frame 8 and counter 9 gives frame 0.
    return ((counter % m) + m) % m;
}

}  // namespace

bool IsNoShadowBody(uint32_t body) {
    return Listed(kNoShadowBodies, body);
}

const uint8_t* LayerDrawOrder(uint32_t direction) {
    return kLayerOrders[direction & 7];
}

// The slots are indexed by layer number, so the array must reach index 24.
bool IsLayerCovered(int32_t layer, CItem* const* slots) {
    if (layer == 3 || layer == 4) return slots[24] != nullptr;
    if (layer == 13 || layer == 19) return slots[22] != nullptr;
    return false;
}

uint16_t ItemAnimation(const CItem& item) {
    return GetTileDataItem(item.TileId()).animation;
}

AnimChoice ChooseAnimAction(uint32_t b, uint32_t direction, int32_t counter, int32_t frame,
                            int32_t action, bool running, const CMobile& mobile) {
    AnimChoice choice;
    if (frame != -1) {
        // A person's 175 entries hold 35 actions of five directions, so action 35 would already
        // point at the next body. Such a number falls back to frame 0 of action 0.
        if (action < 0 || action >= kAnimActions) {
            choice.action = 0;
            choice.frame = 0;
        } else {
            choice.action = action;
            choice.frame = frame;
        }
    } else {
        Resting rest = RestingChoice(b, running, mobile);
        choice.action = rest.action;
        choice.frame = RestingFrame(counter, rest.frames);
    }
    choice.entry = AnimEntryIndex(b, static_cast<uint32_t>(choice.action), direction);
    return choice;
}

// Makes its own choices instead of calling RestingChoice, so a change there does not reach the
// footsteps. The entry stays 0, and a playing action is passed on without a range check.
AnimChoice ChooseFootstepAction(uint32_t body, int32_t counter, int32_t frame, int32_t action,
                                bool running, const CMobile& mobile) {
    AnimChoice choice;
    if (frame != -1) {
        choice.action = action;
        choice.frame = frame;
        return choice;
    }
    const bool player = mobile.IsPlayer();
    const bool idle = player && mobile.idle;
    const CItem* held = mobile.LayerItem(kHeldLayer);
    const bool light = player && held && (held->GetTileFlags() & kTileFlagLightSource);
    Resting rest{0, 10};
    if (body < 200) {
        rest = {running && Listed(kRunningMonsters, body) ? 19 : 0, 10};
    } else if (body < 400) {
        rest = {running ? 1 : 0, 5};
    } else if (mobile.LayerItem(kMountLayer)) {
        // The mount is tested before idle, so a mounted person gets a riding action even when
        // standing.
        rest = {running ? 24 : 23, 5};
    } else if (idle) {
        rest = {7, 1};
    } else if (running) {
        rest = {light ? 6 : 4, 10};
    } else {
        rest = {light ? 2 : 0, 10};
    }
    choice.action = rest.action;
    choice.frame = RestingFrame(counter, rest.frames);
    return choice;
}
