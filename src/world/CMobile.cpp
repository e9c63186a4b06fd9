/*
 * Sets up and takes down a mobile and keeps it in its cell. The constructor links it into the
 * global list of mobiles. The destructor undoes the ties to effects, windows, the player's
 * following, the cell and the worn items, and leaves the list last. Entering a cell depends on
 * whether the mobile is in the middle of a step, and is followed by a new choice of animation.
 */
#include "world/CMobile.h"

#include <algorithm>

#include "gump/CGump.h"
#include "ingame/CTradeGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "world/AnimationList.h"
#include "world/CMissileGump.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CellRules.h"
#include "world/CullRules.h"
#include "world/Figurines.h"
#include "world/ObjectGridFacts.h"
#include "world/ObjectLists.h"

namespace {

constexpr uint8_t kTradeCancel = 1;
constexpr uint16_t kFirstHumanBody = 400;

using MobileLinks = ListLinks<CMobile, &CMobile::nextMobile, &CMobile::prevMobile>;

void SendTradeCancel(uint32_t containerSerial) {
    if (!g_App.Exists() || !g_App->connection) return;
    uint8_t msg[32];
    CProtocol::BuildMsgSecureTrade(msg, kTradeCancel, containerSerial, 0, 0);
    g_App->connection->SendMsg(msg);
}

}  // namespace

void AnimationState::SetFrames(int32_t count, int32_t current) {
    // Both values are held in range: count 80 with current 70 gives 64 frames at frame 63, and a
    // count of 0 gives frame 0.
    frameCount = static_cast<uint16_t>(std::clamp(count, 0, kMaxAnimFrames));
    current = std::max(current, 0);
    currentFrame = static_cast<uint16_t>(frameCount ? std::min(current, frameCount - 1) : 0);
}

CMobile::CMobile(uint32_t newSerial, uint16_t newGraphic, int8_t newFrameOffset)
    : CContainer(newSerial, newGraphic, newFrameOffset) {
    lastMoveTime = g_FrameTickCount;
    MobileLinks::PushHead(g_ObjectLists.mobileHead, this);
}

CMobile::~CMobile() {
    if (animationSlot >= 0 && !g_ClosingFlag) UnregisterAnimation(*this);
    // Effects hold a plain pointer to the mobile, so they go before its members do.
    DeleteEffectsOf(*this);
    if (CGump* trade = tradeGump) {
        // The serial is read from the trade window, so the cancel is sent before the window is
        // deleted. Without a connection nothing is sent, and the window still goes.
        SendTradeCancel(static_cast<CTradeGump*>(trade)->OwnContainerSerial());
        trade->owner = nullptr;
        delete trade;
    }
    // The other windows go while the mobile is whole: a shop's close still reads its layers.
    CloseWindows();
    // The player follows by serial, not by pointer; this stops the following of a mobile that no
    // longer exists.
    if (g_Player && g_Player->following && g_Player->followedSerial == serial)
        g_Player->following = 0;
    if (!unplaced) CItem::Detach();
    // Taken by reference, so that setting worn to null empties the slot itself.
    for (CItem*& worn : layers)
        if (CItem* item = worn) {
            item->Release();
            worn = nullptr;
        }
    MobileLinks::Remove(g_ObjectLists.mobileHead, this);
}

CItem* CMobile::LayerItem(int32_t slot) const {
    return slot >= 0 && slot < kLayerCount ? layers[slot] : nullptr;
}

uint32_t CMobile::GetArtId() const {
    return FigurineArt(graphic);
}

bool CMobile::IsCulled() const {
    return MobileCulled(*this);
}

void CMobile::InsertIntoCell() {
    bool player = IsPlayer();
    // The player steps while the walker counts the frames of a step.
    bool stepping = player ? g_Walker.Exists() && g_Walker->stepFrames != 0 : stepFramesLeft != 0;
    // The mask leaves the eight directions 0 to 7 and drops higher bits such as 0x80 for running.
    CellXY cell = stepping ? MobileStepCell(x, y, direction & 7, player) : CellXY{x, y};
    InsertWithBox(*this, slices, MobileDrawKey(z), cell, graphic < kFirstHumanBody);
    ChooseAnimation();
}

void CMobile::Invalidate() {
    // A mobile outside the cells has no picture in the scene to renew; for one inside, its worn
    // lights are renewed along with its own box.
    if (!inCell) return;
    InvalidateWornLights(*this);
    CRenderObj::Invalidate();
}

void CMobile::RemoveFromCell() {
    // Takes the same slices that InsertIntoCell handed to InsertWithBox, so the two calls must
    // stay a pair.
    RemoveWithSlices(*this, slices);
}

void CMobile::FitZ() {
    FitMobileZ(*this);
}
