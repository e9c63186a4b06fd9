#include "gump/GumpFactory.h"

#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CClientCfgGump.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/ErrorBox.h"
#include "world/CPlayer.h"
#include "world/GumpBlitter.h"

WindowCreators g_WindowCreators;

CGump* CreateWindow(WindowKind kind, const WindowPlacement& placement) {
    WindowCreator creator = g_WindowCreators.create[static_cast<int>(kind)];
    return creator ? creator(placement) : nullptr;
}

namespace {

void ShowInFront(CGump* gump) {
    gump->BringToFront(false);
    if (gump->minimised) CGump::Restore(gump);
}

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
    WindowPlacement p;
    p.owner = owner;
    p.id = id;
    GetGumpSize(static_cast<uint32_t>(id), &p.width, &p.height);
    switch (id) {
        case kTextGumpId:
            return CreateWindow(WindowKind::Text, p);
        case kStatusGumpId:
            p.minimised = owner != static_cast<CRenderObj*>(g_Player);
            return CreateWindow(WindowKind::Status, p);
        case kPaperdollGumpId:
            p.x = 640 - p.width;
            return CreateWindow(WindowKind::Paperdoll, p);
        case kShopGumpId:
            p.x = 150;
            p.y = 5;
            return CreateWindow(WindowKind::Shop, p);
        case kStackGumpId:
            if (g_Mouse.Exists()) g_Mouse->GetPosition(p.x, p.y);
            p.x -= 50;
            p.y -= 37;
            return CreateWindow(WindowKind::Stack, p);
        case kClientCfgGumpId:
            if (!OptionsArtPresent()) {
                ErrorBox("Missing ClientCfg GUMP art!", "Error", 0);
                return nullptr;
            }
            p.x = p.y = 150;
            return new CClientCfgGump(p.x, p.y);
        case kSmallRadarGumpId:
        case kLargeRadarGumpId:
            return CreateWindow(WindowKind::Radar, p);
        default:
            break;
    }
    if (isContainer) {
        p.x = 630 - p.width;
        p.y = 10;
        return CreateWindow(WindowKind::Container, p);
    }
    // A window of plain art: its one frame has no picture, so it neither draws nor takes hits.
    return new CGump(640 - p.width, 0, nullptr, owner, 1, p.width, p.height);
}

}  // namespace

CGump* CGumpManager::OpenGump(CRenderObj* owner, int32_t id, CGump* parent, bool isContainer) {
    if (owner) {
        if (CGump* open = FindGumpForObject(owner, id == kPaperdollGumpId, head)) {
            ShowInFront(open);
            return open;
        }
    }
    if (id == kClientCfgGumpId && clientCfgGump) {
        ShowInFront(clientCfgGump);
        return clientCfgGump;
    }
    if ((id == kSmallRadarGumpId || id == kLargeRadarGumpId) && radarGump) {
        delete static_cast<CGump*>(radarGump);
        radarGump = nullptr;
        CGump* large = OpenGump(nullptr, kLargeRadarGumpId, nullptr, false);
        return radarGump ? static_cast<CGump*>(radarGump) : large;
    }
    if (id == kTextGumpId) {
        for (CGump* g = head; g; g = g->next) {
            if (!g->IsTextGump()) continue;
            ShowInFront(g);
            return g;
        }
    }
    if (id == kShopGumpId) {
        for (GumpWalk walk(head); CGump* g = walk.Next();)
            if (g->IsShopGump()) delete g;
    }
    CGump* gump = CreateById(owner, id, isContainer);
    if (gump) gump->AddToParent(parent);
    return gump;
}

void CGumpManager::CloseAll() {
    for (GumpWalk walk(head); CGump* g = walk.Next();)
        if (!g->IsMapGump() && !g->IsInputGump()) delete g;
}
