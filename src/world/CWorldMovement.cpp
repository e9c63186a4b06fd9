// The world's per-tick movement: multi components follow the range, far objects go, mobiles
// play their queued steps, stand idle or fidget, and the player faces its combatant.
#include "gump/CBarkGump.h"
#include "net/WorldHandlers.h"
#include "shell/AnimInfo.h"
#include "shell/CApp.h"
#include "shell/ErrorBox.h"
#include "world/AnimationList.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"
#include "world/MobileSteps.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr uint32_t kIdleAfterMs = 2000;
constexpr uint32_t kFidgetAfterMs = 15000;
constexpr int32_t kIdleAnimationCounter = 3;
constexpr int32_t kFidgetOdds = 120;
constexpr int32_t kDropStepHeight = 22;
constexpr uint32_t kFaceAfterSeconds = 3;
constexpr int32_t kLightLayer = 2;

// Bodies whose picture moves while they stand: these ones, and people with a light in hand.
bool AnimatesStanding(const CMobile& m) {
    if (m.graphic == 13 || m.graphic == 15 || m.graphic == 16) return true;
    const CItem* held = m.layers[kLightLayer];
    return m.graphic >= 400 && held && (held->GetTileFlags() & kTileFlagLightSource);
}

}  // namespace

// A drop adds two frames for each full 11 of its height and takes no notice of running: dropHeight
// 22 or 32 gives walkFrames + 4, 33 gives walkFrames + 6.
int32_t MovesPerTile(const CMobile& m) {
    const AnimInfo info = GetAnimInfo(m.graphic);
    if (m.dropping) return info.walkFrames + 2 * (m.dropHeight / 11);
    return m.running ? info.runFrames : info.walkFrames;
}

void IdleAnimation(CMobile* m) {
    if (m->layers[kMountLayer] || g_FrameTickCount - m->lastMoveTime <= kFidgetAfterMs) return;
    const int32_t r = Random(kFidgetOdds);
    IdleAnimationChoice choice;
    if (!ChooseIdleAnimation(m->graphic, r, choice)) return;
    PlayAnimation(*m, choice.action, choice.frameCount, 0, 1, false, choice.last != 0);
}

void FaceCombatant() {
    if (!g_Player || g_FrameTime - WalkerLastRequestTime() <= kFaceAfterSeconds) return;
    CItem* combatant = g_World->FindObject(g_CombatantSerial);
    if (!combatant || !combatant->IsMobile()) return;
    const int32_t d = DirectionOfSigns(combatant->x - g_Player->x, combatant->y - g_Player->y);
    if (d != g_Player->direction) WalkerRequestWalk(d + 1);
}

void CWorld::UpdateMovement() {
    for (CObject* part = g_ObjectLists.componentHead; part; part = part->componentNext) {
        // The unplaced flag is tested with the range so that a part already in the right state is
        // left alone. The walk goes on through componentNext afterwards, so neither placing nor
        // detaching may disturb that chain.
        const bool inRange = InRangeOfCentre(part->x, part->y, kWorldRange);
        if (inRange && part->unplaced)
            PlaceObject(part, PackXY(part->x, part->y), part->z);
        else if (!inRange && !part->unplaced)
            part->Detach();
    }

    for (CItem* object = g_ObjectLists.newestObject; object;) {
        CItem* next = object->older;
        if (!object->parent && !object->IsInRange(kWorldRange)) {
            // What it holds may go with it.
            while (next && next->parent) next = next->older;
            object->Release();
        } else if (object->IsPlayer()) {
            // The player is a CMobile too, so this test has to come before IsMobile; its steps do
            // not run through UpdateMobileStep.
            UpdatePlayerIdle(static_cast<CPlayer&>(*object));
        } else if (object->IsMobile()) {
            UpdateMobileStep(static_cast<CMobile&>(*object));
        }
        object = next;
    }
    AnimateTiles();
}

void CWorld::UpdatePlayerIdle(CPlayer& player) {
    if (!player.idle) return;
    if (AnimatesStanding(player)) ReinsertAround(player, WalkerAdvanceAnimation);
    if (player.warMode)
        FaceCombatant();
    else if (!player.actionPlaying)
        IdleAnimation(&player);
}

// Returns at least 1, and UpdateMobileStep depends on it: with 0 the frames left would become -1,
// and neither the countdown (above 0) nor the start of the next step (exactly 0) would act again.
int32_t CWorld::FramesPerStep(const CMobile& m) {
    const int32_t frames = MovesPerTile(m);
    if (frames > 0) return frames;
    // A body without frames per tile steps as if it had one, rather than never ending its step.
    if (!movesPerTileShown) ErrorBox("MovesPerTile()==0", "UpdateMovement:", 0);
    movesPerTileShown = true;
    return 1;
}

void CWorld::UpdateMobileStep(CMobile& m) {
    bool removed = false;
    bool moved = false;
    // Called before a change to the mobile's look or place, and harmless to call twice. A mobile
    // that was in no cell leaves removed false, so the end of the method does not insert it.
    auto takeOut = [&] {
        if (m.inCell && !removed) {
            m.RemoveFromCell();
            removed = true;
        }
    };

    if (m.stepFramesLeft == 0 && m.stepCount == 0) {
        if (AnimatesStanding(m)) {
            takeOut();
            ++m.animationCounter;
        }
        if (!m.idle && g_FrameTickCount - m.lastMoveTime > kIdleAfterMs) {
            takeOut();
            m.idle = 1;
            m.animationCounter = kIdleAnimationCounter;
        }
        if (m.idle && !m.warMode && !m.actionPlaying) IdleAnimation(&m);
    } else {
        // Refreshed on every tick of walking, so the 2000 ms to idle and the 15000 ms to a fidget
        // run from the end of the last step.
        m.lastMoveTime = g_FrameTickCount;
        takeOut();
        if (m.actionPlaying) {
            m.actionPlaying = 0;
            UnregisterAnimation(m);
        }
        ++m.animationCounter;
    }

    // The countdown comes before the start of a step, so the tick that ends one step begins the
    // next without a pause. At 4 frames a step sets 3, counts 2, 1, 0 and lasts four ticks.
    if (m.stepFramesLeft > 0) {
        --m.stepFramesLeft;
        moved = true;
    }
    if (m.stepFramesLeft == 0 && m.stepCount > 0) {
        const MobileStep step = m.steps[0];
        const int32_t dx = m.x > step.x ? m.x - step.x : step.x - m.x;
        const int32_t dy = m.y > step.y ? m.y - step.y : step.y - m.y;
        // Every step sets the drop from its own height difference, so that a drop ends with
        // the step that made it.
        const int32_t drop = m.z - step.z;
        // A move from z 30 to 5 is a drop of 25 and adds frames to the step through MovesPerTile;
        // a rise is negative and never counts.
        m.dropping = drop >= kDropStepHeight;
        m.dropHeight = m.dropping ? drop : 0;
        m.direction = step.direction & 0x7F;
        m.running = step.direction & kRunningBit;
        m.graphic = step.graphic & kGraphicMask;
        m.previousX = m.x, m.previousY = m.y, m.previousZ = m.z;
        m.x = step.x, m.y = step.y, m.z = step.z;
        m.statusFlags = step.statusFlags;
        m.warMode = m.IsDead() ? 0 : step.statusFlags & kStatusWarMode;
        // Only a move to one of the eight neighbouring tiles is spread over frames; a turn on the
        // spot or a longer jump takes effect at once. FramesPerStep reads graphic, running and
        // dropping, so these must be set first.
        if (dx < 2 && dy < 2 && dx + dy > 0) m.stepFramesLeft = FramesPerStep(m) - 1;
        for (int32_t i = 1; i < m.stepCount; ++i) m.steps[i - 1] = m.steps[i];
        --m.stepCount;
        moved = true;
    }

    m.stepOffsetX = m.stepOffsetY = 0;
    if (m.stepFramesLeft > 0)
        StepOffset(m.direction, m.stepFramesLeft, FramesPerStep(m), m.stepOffsetX, m.stepOffsetY);

    if (removed) {
        m.FitZ();
        m.InsertIntoCell();
    }
    if (moved && m.overheadTexts) PlaceBarkChain(static_cast<CBarkGump*>(m.overheadTexts.Get()));
}
