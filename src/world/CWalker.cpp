/*
 * Queues the player's steps and plays them on screen without waiting for the server's answers.
 * RequestWalk and ApplyForcedStep both go through ChooseStep and AddRecord; Update then walks the
 * record at index walked, one frame per call. Records below walked have been walked and await
 * their acknowledgement, those from walked up to pending are still to be walked. A record leaves
 * the queue once it is both walked and confirmed, in whichever order that happens. After
 * Resynchronise no step is accepted until SetPlayerPosition clears resync.
 */
#include "world/CWalker.h"

#include <cstdlib>

#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Clock.h"
#include "shell/AnimInfo.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/CSoundSystem.h"
#include "shell/DeathFade.h"
#include "world/AnimationList.h"
#include "world/CPlayer.h"
#include "world/CWeather.h"
#include "world/CWorld.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/Heights.h"
#include "world/ViewOffset.h"

Global<CWalker> g_Walker;

namespace {

constexpr uint32_t kRepeatBit = 1u << 30;
constexpr uint8_t kWalkRunningBit = 0x80;
constexpr int32_t kDropStep = 11, kOuchDrop = 22;
constexpr int32_t kIdleAnimationCounter = 3;
constexpr int32_t kWrapSeamX = 5120;
constexpr uint32_t kHurtSounds[10] = {340, 331, 341, 332, 342, 333, 343, 334, 344, 335};

bool Connected() {
    return g_App.Exists() && g_App->connection;
}

void Send(uint8_t* msg) {
    if (Connected()) g_App->connection->SendMsg(msg);
}

void WrapTile(int32_t& x, int32_t& y) {
    // The remainder of a negative number is negative in C++, so the width is added before the
    // second remainder: x = -1 becomes kWrapWidth - 1.
    x = ((x % kWrapWidth) + kWrapWidth) % kWrapWidth;
    y = ((y % kWrapHeight) + kWrapHeight) % kWrapHeight;
}

bool CanWalkFrom(int32_t x, int32_t y, int32_t z, int32_t d, bool wrap, int32_t& newZ) {
    int32_t tx = x + kStepX[d], ty = y + kStepY[d];
    if (wrap) WrapTile(tx, ty);
    return CanWalk(tx, ty, z, d, newZ);
}

// The player's picture is offset along its step: m of f frames towards the next tile.
void SetStepOffsets(CPlayer& p, int32_t direction, int32_t m, int32_t f) {
    // Multiplies before dividing to keep the fraction: 3 of 8 frames give 22 * 3 / 8 = 8 and 44 *
    // 3 / 8 = 16 pixels. f must not be 0, which StepFrameCount ensures.
    const int32_t half = 22 * m / f, full = 44 * m / f;
    static constexpr int8_t kSignX[8] = {1, 2, 1, 0, -1, -2, -1, 0};
    static constexpr int8_t kSignY[8] = {-1, 0, 1, 2, 1, 0, -1, -2};
    const int32_t d = direction & 7;
    auto scale = [&](int8_t sign) { return sign == 2 ? full : sign == -2 ? -full : sign * half; };
    p.stepOffsetX = scale(kSignX[d]);
    p.stepOffsetY = scale(kSignY[d]);
}

}  // namespace

bool CWalker::CanRequest() const {
    return !resync && walked >= pending;
}

// The facing the player will have after all queued steps, which decides whether the next record is
// a move or a turn.
int32_t CWalker::LastFacing() const {
    if (pending > 0) return records[pending - 1].direction;
    return g_Player ? g_Player->direction & 7 : 0;
}

bool CWalker::ChooseStep(int32_t& direction, int32_t& z) const {
    const int32_t lastFacing = LastFacing();
    int32_t x = g_WorldMap.Exists() ? g_WorldMap->centreX : 0;
    int32_t y = g_WorldMap.Exists() ? g_WorldMap->centreY : 0;
    int32_t startZ = g_WorldMap.Exists() ? g_WorldMap->centreZ : 0;
    const bool wrap = x < kWrapSeamX;
    // Works out where the queue ends, as the new step starts there. The map centre already
    // includes confirmed moves, so counting those again would add them twice; turns change no
    // tile.
    for (int32_t i = 0; i < pending; ++i) {
        const WalkRecord& r = records[i];
        if (r.confirmed || !r.IsMove()) continue;
        x += kStepX[r.direction];
        y += kStepY[r.direction];
        startZ = r.z;
    }
    const int32_t d = direction & 7;
    if ((d & 1) == 0) {
        if (CanWalkFrom(x, y, startZ, d, wrap, z)) return true;
        // A blocked direction is still accepted as a turn when the player does not face it yet.
        // The z of a turn is never taken as the player's height.
        return d != lastFacing;
    }
    // d is odd here, so d - 1 cannot fall below 0, while d + 1 wraps from 7 to 0.
    const int32_t left = d - 1, right = (d + 1) & 7;
    int32_t zd = 0, zLeft = 0, zRight = 0;
    const bool okD = CanWalkFrom(x, y, startZ, d, wrap, zd);
    const bool okLeft = CanWalkFrom(x, y, startZ, left, wrap, zLeft);
    const bool okRight = CanWalkFrom(x, y, startZ, right, wrap, zRight);
    // A diagonal needs both neighbouring directions free as well. Otherwise the right neighbour is
    // tried before the left: a blocked 1 becomes 2, else 0. If the replacement differs from the
    // last facing, the record becomes a turn.
    if (okD && okLeft && okRight) {
        z = zd;
        return true;
    }
    if (okRight) {
        direction = right;
        z = zRight;
        return true;
    }
    if (okLeft) {
        direction = left;
        z = zLeft;
        return true;
    }
    return d != lastFacing;
}

int32_t CWalker::AddRecord(int32_t direction, int32_t z) {
    // Needs a free slot: RequestWalk refuses at four pending steps, and ApplyForcedStep empties a
    // full queue first.
    WalkRecord& r = records[pending];
    r.sequence = static_cast<uint8_t>(sequence);
    r.confirmed = 0;
    r.running = g_Mouse.Exists() && !g_Mouse->IsPointerNearCentre() ? 1 : 0;
    // Read before pending grows, since LastFacing looks at the last queued record and must not
    // find this one.
    r.oldFacing = static_cast<uint8_t>(LastFacing());
    r.tick = g_FrameTickCount;
    r.z = static_cast<int8_t>(z);
    r.direction = static_cast<uint8_t>(direction & 7);
    r.dropping = r.IsMove() && g_Player && g_Player->z - z >= kDropStep ? 1 : 0;
    // After 255 comes 1, so 0 is used only for the first step after a start or a
    // SetPlayerPosition.
    sequence = sequence + 1 > 255 ? 1 : sequence + 1;
    return pending++;
}

void CWalker::RequestWalk(int32_t directionPlusOne) {
    // Noted even when the request is then refused.
    lastRequestTime = platform::CalendarSeconds();
    if (resync || pending >= kMaxPendingSteps || !Connected()) return;
    int32_t direction = (directionPlusOne - 1) & 7, z = 0;
    if (!ChooseStep(direction, z)) return;
    const WalkRecord& r = records[AddRecord(direction, z)];
    uint8_t msg[8];
    CProtocol::BuildMsgWalkRequest(msg, r.direction | (r.running ? kWalkRunningBit : 0),
                                   r.sequence);
    Send(msg);
}

void CWalker::OnWalkKey(int32_t directionPlusOne, uint32_t keyData) {
    if ((keyData & kRepeatBit) && !CanRequest()) return;
    RequestWalk(directionPlusOne);
}

void CWalker::WalkToward(int32_t directionPlusOne) {
    if (CanRequest()) RequestWalk(directionPlusOne);
}

void CWalker::RemoveAt(int32_t index) {
    for (int32_t i = index + 1; i < pending; ++i) records[i - 1] = records[i];
    --pending;
}

void CWalker::Resynchronise() {
    uint8_t msg[4];
    CProtocol::BuildMsgMoveAck(msg);
    Send(msg);
    resync = 1;
    pending = walked = 0;
}

bool CWalker::Acknowledge(uint8_t sequenceByte) {
    int32_t i = 0;
    while (i < pending && records[i].sequence != sequenceByte) ++i;
    // Walked records must be acknowledged in order, while one not yet walked may be confirmed at
    // any position. With walked 2 and pending 3, index 0 is removed, index 1 is refused and index
    // 2 is marked confirmed.
    if (i == pending || (i > 0 && i < walked)) return false;
    const WalkRecord& r = records[i];
    // Comes before the removal below, because r refers to a slot that RemoveAt(0) overwrites.
    if (r.IsMove() && g_WorldMap.Exists())
        g_WorldMap->ShiftWindow(kStepX[r.direction], kStepY[r.direction], r.z);
    if (i >= walked) {
        records[i].confirmed = 1;
    } else {
        RemoveAt(0);
        // The remaining records moved down by one, so the index of the next step to walk has to
        // follow.
        --walked;
    }
    return true;
}

void CWalker::OnWalkAck(uint8_t sequenceByte) {
    if (!Acknowledge(sequenceByte)) Resynchronise();
}

void CWalker::SetPlayerPosition(int32_t sequenceOrMinusOne, int32_t x, int32_t y, int32_t z) {
    stepFrames = 0;
    sequence = 0;
    pending = walked = 0;
    resync = 0;
    drop.active = false;
    if (!g_Player) return;
    CPlayer& p = *g_Player;
    // The player leaves its cell before its coordinates change and is inserted again afterwards,
    // so that it is sorted by the new position.
    p.RemoveFromCell();
    p.stepOffsetX = p.stepOffsetY = 0;
    // With -1 only x and y are taken from the map centre; the z passed in is ignored.
    if (sequenceOrMinusOne == -1) {
        if (g_WorldMap.Exists()) {
            p.x = static_cast<int16_t>(g_WorldMap->centreX);
            p.y = static_cast<int16_t>(g_WorldMap->centreY);
        }
    } else {
        if (g_WorldMap.Exists()) g_WorldMap->SetCenter(x, y, z, 0);
        p.x = static_cast<int16_t>(x);
        p.y = static_cast<int16_t>(y);
        p.z = static_cast<int16_t>(z);
    }
    p.InsertIntoCell();
    InvalidateView();
    FitPlayerZ(p, *this);
    if (g_WorldView.Exists()) g_WorldView->UpdateRoofCut();
}

void CWalker::ServerStep(uint8_t directionByte) {
    ApplyForcedStep(directionByte);
}

void CWalker::ApplyForcedStep(int32_t direction) {
    lastRequestTime = platform::CalendarSeconds();
    if (resync) return;
    if (pending >= kMaxPendingSteps) Resynchronise();
    if (!Connected()) return;
    int32_t d = direction & 7, z = 0;
    if (!ChooseStep(d, z)) return;
    // The step is confirmed at once under its own sequence number and nothing is sent. The map
    // window therefore shifts now, while Update still plays the step on screen.
    const uint8_t own = records[AddRecord(d, z)].sequence;
    Acknowledge(own);
}

int32_t CWalker::StepFrameCount() const {
    const CPlayer& p = *g_Player;
    const AnimInfo info = GetAnimInfo(p.graphic);
    int32_t f = 0;
    // Riding halves the frames. A drop adds two frames for each full 11 units: falling 25 adds 2 *
    // (25 / 11) = 4. CompleteStep sets running, so during a step it still holds the value of the
    // step before.
    if (p.layers[kMountLayer])
        f = (running ? info.runFrames : info.walkFrames) / 2;
    else if (drop.active)
        f = info.walkFrames + 2 * ((drop.startZ - drop.targetZ) / kDropStep);
    else
        f = running ? info.runFrames : info.walkFrames;
    // A body without frames still takes one frame per step.
    return f < 1 ? 1 : f;
}

void CWalker::CompleteStep(const WalkRecord& r) {
    CPlayer& p = *g_Player;
    if (drop.active && !p.IsDead() && drop.startZ - drop.targetZ >= kOuchDrop) {
        p.AddOverheadText("ouch!", g_App->speechHue, g_App->speechFont, nullptr);
        // The low bit of the graphic selects the even or odd entries, and Random(5) picks one of
        // the five in that half.
        PlaySoundIfEnabled(kHurtSounds[(p.graphic & 1) + 2 * Random(5)], 0, 0);
    }
    drop.active = false;
    stepFrames = 0;
    running = r.running;
    p.direction = r.direction;
    if (r.IsMove()) {
        p.x = static_cast<int16_t>(p.x + kStepX[r.direction]);
        p.y = static_cast<int16_t>(p.y + kStepY[r.direction]);
        p.z = r.z;
    }
    // The record walked is the one at index walked; those before it wait for their
    // acknowledgements.
    if (r.confirmed)
        RemoveAt(walked);
    else
        ++walked;
}

void CWalker::Update() {
    if (!g_Player || DeathFadeRunning()) return;
    CPlayer& p = *g_Player;
    // Set on every tick before StepFrameCount runs, which reads the drop to lengthen the step.
    if (walked < pending && records[walked].dropping) {
        drop.active = true;
        drop.startZ = p.z;
        drop.targetZ = records[walked].z;
    } else {
        drop.active = false;
    }
    if (p.inCell) {
        // Idle needs an empty queue: a player whose steps are all walked but not all acknowledged
        // does not become idle yet.
        if (pending == 0 && !p.idle) {
            ReinsertAround(p, [&] {
                p.idle = 1;
                animationCounter = kIdleAnimationCounter;
            });
        } else if (pending > 0 && p.idle) {
            ReinsertAround(p, [&] { p.idle = 0; });
        }
    }
    if (walked >= pending) return;

    // A copy, since CompleteStep may overwrite this slot with the following record.
    const WalkRecord r = records[walked];
    StopAnimation(p);
    p.RemoveFromCell();
    p.lastMoveTime = g_FrameTickCount;
    // Saved before FitPlayerZ, which sets the view offset; the difference tells how far the screen
    // contents must move.
    const ViewOffset oldView = g_ViewOffset;
    const int32_t oldX = p.x, oldY = p.y, oldZ = p.z;
    ++animationCounter;
    ++stepFrames;
    drop.frameCount = StepFrameCount();
    // A turn completes on its first tick, a move when stepFrames reaches the frame count.
    // CompleteStep resets stepFrames to 0, so the offsets set next are 0 on the new tile.
    if (stepFrames >= drop.frameCount || !r.IsMove()) CompleteStep(r);
    SetStepOffsets(p, p.direction, stepFrames, drop.frameCount);
    FitPlayerZ(p, *this);

    // The contents move against the view: an offset growing from 100 to 122 gives dx = -22.
    const int32_t dx = oldView.x - g_ViewOffset.x, dy = oldView.y - g_ViewOffset.y;
    if (g_Weather.Exists()) g_Weather->Shift(dx, dy);
    if (g_GumpManager.Exists()) g_GumpManager->ShiftMissileGumps(dx, dy);
    if (dx || dy) {
        if (std::abs(dx) < 640 && std::abs(dy) < 320)
            ScrollScreen(dx, dy);
        else
            InvalidateView();
        if (g_GumpManager.Exists()) g_GumpManager->UpdateBarkPositions();
    }
    p.InsertIntoCell();
    if ((p.x != oldX || p.y != oldY || p.z != oldZ) && g_WorldView.Exists())
        g_WorldView->UpdateRoofCut();
}

void WalkerRequestWalk(int32_t directionPlusOne) {
    if (g_Walker.Exists()) g_Walker->RequestWalk(directionPlusOne);
}

uint32_t WalkerLastRequestTime() {
    return g_Walker.Exists() ? g_Walker->LastRequestTime() : 0;
}

void WalkerAdvanceAnimation() {
    if (g_Walker.Exists()) ++g_Walker->animationCounter;
}
