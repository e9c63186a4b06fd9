/*
 * Opens the window for a gump id, reusing one that is already open where the rules allow. OpenGump
 * first looks for a window of the same owner, then applies the rules for the options, radar, text
 * and shop windows, and only then lets CreateById build a new one. CreateById returns its window
 * unlinked, or null when the owner does not suit the id; OpenGump links it to the parent.
 */
#include "gump/GumpFactory.h"

#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CContainerGump.h"
#include "ingame/CPaperdollGump.h"
#include "ingame/CRadarGump.h"
#include "ingame/CShopGump.h"
#include "ingame/CStackGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTextGump.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/ErrorBox.h"
#include "world/CPlayer.h"
#include "world/GumpBlitter.h"

bool NeedsOwner(int32_t id, bool isContainer) {
    return isContainer || id == kStatusGumpId || id == kPaperdollGumpId || id == kShopGumpId ||
           id == kStackGumpId;
}

namespace {

void ShowInFront(CGump* gump) {
    gump->BringToFront(false);
    if (gump->minimised) CGump::Restore(gump);
}

// A width still 0 after the lookup counts as missing art; both pictures must be there.
bool OptionsArtPresent() {
    for (uint32_t art : {5000u, 5001u}) {
        int32_t w = 0, h = 0;
        GetGumpSize(art, &w, &h);
        if (w == 0) return false;
    }
    return true;
}

// The window of an id that no earlier rule answered, not linked.
CGump* CreateById(CRenderObj* owner, int32_t id, bool isContainer) {
    if (!owner && NeedsOwner(id, isContainer)) return nullptr;
    int32_t width = 0, height = 0;
    // The id doubles as the art number; paperdolls, containers and plain windows take their size
    // from it.
    GetGumpSize(static_cast<uint32_t>(id), &width, &height);
    switch (id) {
        case kTextGumpId:
            return new CTextGump(0, 0);
        case kStatusGumpId:
            // The second argument is the minimised flag: the player's own status opens full,
            // anyone else's small.
            return new CStatusGump(owner, owner != static_cast<CRenderObj*>(g_Player));
        case kPaperdollGumpId:
            // Puts the right edge at the screen's right edge: a width of 200 gives x = 440.
            return new CPaperdollGump(640 - width, 0, nullptr, owner, 1, width, height, "", 0);
        case kShopGumpId:
            // Only a mobile wears the containers that hold a vendor's goods.
            if (!owner || !owner->IsMobile()) return nullptr;
            return new CShopGump(150, 5, static_cast<CMobile*>(owner));
        case kStackGumpId:
            // The amount of a pile: nothing to choose without one.
            if (!owner || !owner->IsDynamic() || owner->IsMobile()) return nullptr;
            {
                // The window opens 50 pixels left of the pointer and 37 above it, counted from (0,
                // 0) when there is no mouse.
                int32_t x = 0, y = 0;
                if (g_Mouse.Exists()) g_Mouse->GetPosition(x, y);
                return new CStackGump(x - 50, y - 37, static_cast<CItem*>(owner));
            }
        case kClientCfgGumpId:
            if (!OptionsArtPresent()) {
                ErrorBox("Missing ClientCfg GUMP art!", "Error", 0);
                return nullptr;
            }
            return new CClientCfgGump(150, 150);
        case kSmallRadarGumpId:
        case kLargeRadarGumpId:
            return new CRadarGump(0, 0, id);
        default:
            break;
    }
    if (isContainer)
        return new CContainerGump(630 - width, 10, nullptr, owner, 1, width, height, id);
    // A window of plain art: its one frame has no picture, so it neither draws nor takes hits.
    return new CGump(640 - width, 0, nullptr, owner, 1, width, height);
}

// The open window that shows the owner for the id: for a shop only the owner's shop, since a
// vendor's status bar or container is no shop.
CGump* OpenWindowOf(CGumpManager& manager, CRenderObj* owner, int32_t id) {
    if (id != kShopGumpId)
        return manager.FindGumpForObject(owner, id == kPaperdollGumpId, manager.head);
    for (CGump* g = manager.head; g; g = g->next)
        if (g->owner == owner && g->IsShopGump()) return g;
    return nullptr;
}

}  // namespace

CGump* CGumpManager::OpenGump(CRenderObj* owner, int32_t id, CGump* parent, bool isContainer) {
    // Without an owner there is nothing to match, so such windows are found by the id rules below.
    if (owner) {
        if (CGump* open = OpenWindowOf(*this, owner, id)) {
            ShowInFront(open);
            return open;
        }
    }
    if (id == kClientCfgGumpId && clientCfgGump) {
        ShowInFront(clientCfgGump);
        return clientCfgGump;
    }
    // Asking for either radar while one is open replaces it with the large one.
    if ((id == kSmallRadarGumpId || id == kLargeRadarGumpId) && radarGump) {
        delete static_cast<CGump*>(radarGump);
        // Must be cleared before the nested call, which would otherwise take this branch again and
        // delete the same gump twice.
        radarGump = nullptr;
        CGump* large = OpenGump(nullptr, kLargeRadarGumpId, nullptr, false);
        return radarGump ? static_cast<CGump*>(radarGump) : large;
    }
    if (id == kTextGumpId) {
        // One text window serves all requests: the first found from the front is shown again.
        for (CGump* g = head; g; g = g->next) {
            if (!g->IsTextGump()) continue;
            ShowInFront(g);
            return g;
        }
    }
    if (id == kShopGumpId) {
        // At most one shop stays open. The body deletes the gump it stands on, so the loop steps
        // with GumpWalk instead of reading g->next afterwards.
        for (GumpWalk walk(head); CGump* g = walk.Next();)
            if (g->IsShopGump()) delete g;
    }
    CGump* gump = CreateById(owner, id, isContainer);
    if (gump) gump->AddToParent(parent);
    return gump;
}

// Deletes the top-level windows except map and input gumps, which stay open.
void CGumpManager::CloseAll() {
    for (GumpWalk walk(head); CGump* g = walk.Next();)
        if (!g->IsMapGump() && !g->IsInputGump()) delete g;
}
