/*
 * Carries an item from creation to release. A new item is reset and linked into the world's object
 * list; Equip puts it on a mobile, Detach takes it away from its cell, container or wearer and
 * refreshes the gumps that showed it, and Release detaches it, unlinks it and returns it to the
 * pool. The parent pointer ties these together, as the holder, range and reach tests follow it
 * upwards. The unplaced flag tells Release, the destructor and Equip whether a Detach is still
 * due.
 */
#include "world/CItem.h"

#include <cstdlib>

#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CBBLineGump.h"
#include "ingame/CContainerGump.h"
#include "ingame/CPaperdollGump.h"
#include "ingame/CShopGump.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "world/CContainer.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWorldMap.h"
#include "world/MultiComponents.h"
#include "world/ObjectGumps.h"
#include "world/ObjectLists.h"
#include "world/ObjectPools.h"
#include "world/WorldLight.h"

namespace {

constexpr int32_t kItemsPerBlock = 64;
constexpr int32_t kReachRange = 3;
constexpr int32_t kReachEyeHeight = 12;
constexpr uint32_t kSightMask = 0x40;
constexpr int32_t kTileNameLength = 20;

ObjectPool<CItem, &CItem::older, kItemsPerBlock> g_ItemsPool;

using ObjectListLinks = ListLinks<CItem, &CItem::older, &CItem::newer>;

void RepaintPaperdolls(CRenderObj* mobile) {
    ForEachWindowOf(mobile, [](CGump* g) {
        if (g->IsPaperdollGump()) static_cast<CPaperdollGump*>(g)->Redraw();
    });
}

// The last top-level shop gump of a vendor that is not going away.
CShopGump* FindVendorShop(CRenderObj* vendor) {
    CShopGump* found = nullptr;
    ForEachWindowOf(vendor, [&](CGump* g) {
        if (CShopGump* shop = CShopGump::Following(g)) found = shop;
    });
    return found;
}

// Every container gump of the holder, at top level or inside a top-level gump (a trade).
void RedrawContainerArea(CRenderObj* holder, const Rect& area) {
    if (!g_GumpManager.Exists()) return;
    for (CGump* g = g_GumpManager->head; g; g = g->next) {
        if (g->owner == holder && g->IsContainerGump())
            static_cast<CContainerGump*>(g)->DrawContents(area);
        for (CGump* child = g->firstChild; child; child = child->next)
            if (child->owner == holder && child->IsContainerGump())
                static_cast<CContainerGump*>(child)->DrawContents(area);
    }
}

// Deletes every top-level gump owned by owner that pick(gump) chooses; nothing while the
// program closes, when the gumps are torn down as a whole.
template <class Pick>
void DeleteWindowsOf(const CItem* owner, Pick pick) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager || g_ClosingFlag) return;
    for (GumpWalk walk(manager->head); CGump* g = walk.Next();)
        if (g->owner == owner && pick(g)) delete g;
}

// Falls back from the terrain map's centre to the player's tile, and to 0, 0 when there is no
// player either.
void Centre(int32_t& cx, int32_t& cy) {
    if (g_WorldMap.Exists()) {
        cx = g_WorldMap->centreX;
        cy = g_WorldMap->centreY;
        return;
    }
    cx = g_Player ? g_Player->x : 0;
    cy = g_Player ? g_Player->y : 0;
}

}  // namespace

// Tests a square, not a circle: with range 3, an offset of 3, 3 is inside and one of 4, 0 is
// outside.
bool InRangeOfCentre(int32_t x, int32_t y, int32_t range) {
    int32_t cx = 0, cy = 0;
    Centre(cx, cy);
    return std::abs(x - cx) <= range && std::abs(y - cy) <= range;
}

std::string GetItemName(int32_t id, bool plural) {
    const TileDataItem& tile = GetTileDataItem(id);
    const char* name = tile.name;
    // The scan is bounded because a name that fills all 20 characters need not end in a zero.
    int32_t length = 0;
    while (length < kTileNameLength && name[length]) ++length;

    std::string out;
    if (!plural) {
        switch (tile.flags & kTileFlagArticleMask) {
            case 0x4000:
                out = "a ";
                break;
            case 0x8000:
                out = "an ";
                break;
            case 0xC000:
                out = "the ";
                break;
            default:
                break;
        }
    }
    // Each %plural/singular% choice keeps one of its two parts.
    auto find = [&](int32_t from, bool slashEnds) {
        while (from < length && name[from] != '%' && !(slashEnds && name[from] == '/')) ++from;
        return from;
    };
    // In loa%ves/f% the opening mark is at 3, split finds the slash at 7 and close the last mark
    // at 9, so the plural is loaves and the singular loaf. Without a slash, as in arrow%s%, the
    // part belongs to the plural alone. A choice left open runs to the end of the name.
    for (int32_t i = 0; i < length;) {
        if (name[i] != '%') {
            out += name[i++];
            continue;
        }
        int32_t split = find(i + 1, true);
        bool slash = split < length && name[split] == '/';
        int32_t close = slash ? find(split + 1, false) : split;
        if (plural)
            out.append(name + i + 1, name + split);
        else if (slash)
            out.append(name + split + 1, name + close);
        i = close + 1;
    }
    return out;
}

CItem* CItem::Create(uint32_t serial, uint16_t graphic, int8_t frameOffset) {
    CItem* item = g_ItemsPool.Take();
    item->InitItem(serial, graphic, frameOffset);
    return item;
}

CItem::CItem(uint32_t newSerial, uint16_t newGraphic, int8_t newFrameOffset) {
    InitItem(newSerial, newGraphic, newFrameOffset);
}

// Shared by Create, which works on an object the pool already holds, and by the constructor for
// derived classes, so it assigns the fields and does not rely on the members' initial values.
void CItem::InitItem(uint32_t newSerial, uint16_t newGraphic, int8_t newFrameOffset) {
    InitObject(newGraphic);
    frameOffset = newFrameOffset;
    serial = newSerial;
    parent = nullptr;
    viewGump = nullptr;
    messageGump = nullptr;
    stackGump = nullptr;
    componentList = nullptr;
    statusFlags = 0;
    layer = 0;
    lightLevel = 0;
    priceText.Assign(nullptr);
    price = 0;
    ObjectListLinks::PushHead(g_ObjectLists.newestObject, g_ObjectLists.oldestObject, this);
}

CItem::~CItem() {
    if (g_ClosingFlag) return;
    DropOwnedState();
    if (!unplaced) CItem::Detach();
    LeaveObjectList();
}

void CItem::DropOwnedState() {
    priceText.Assign(nullptr);
    FreeMultiComponents(this);
    DisownGumps();
    CloseWindows();
}

void CItem::CloseWindows() {
    // The overhead texts go with the object's own chain, their restacking held meanwhile; the
    // view and message gumps are forgotten on release and deleted on detach.
    DeleteWindowsOf(this, [this](CGump* g) {
        return !g->IsBarkGump() && g != viewGump.Get() && g != messageGump.Get();
    });
}

// Clears the gumps' owner but keeps the item's references to them, since a Detach that follows
// finds and deletes them through those.
void CItem::DisownGumps() {
    if (viewGump && viewGump->owner == this) viewGump->owner = nullptr;
    if (messageGump && messageGump->owner == this) messageGump->owner = nullptr;
}

void CItem::LeaveObjectList() {
    ObjectListLinks::Remove(g_ObjectLists.newestObject, g_ObjectLists.oldestObject, this);
}

void CItem::Release() {
    DropOwnedState();
    if (!unplaced) Detach();
    // Must come before Give, because older links both this list and the pool's free list.
    LeaveObjectList();
    g_ItemsPool.Give(this);
    DeleteOverheadTexts();
}

void CItem::Detach() {
    // Held in a local because parent is cleared halfway, while the unlinking, the redraw and the
    // shop lookup still need the holder.
    CContainer* holder = parent;
    if (!holder) {
        if (inCell) RemoveFromCell();
    } else if (holder->IsMobile()) {
        holder->Invalidate();
    }
    LeaveSideLists();

    CShopGump* shop = nullptr;
    if (!holder) {
        if (lightLevel) AdjustPersonalLight(-lightLevel);
    } else {
        if (holder->IsCorpse()) holder->Invalidate();
        // Asked while parent is still set, as IsWorn looks for the item in the parent's layers.
        if (IsWorn()) {
            for (CItem*& slot : static_cast<CMobile*>(holder)->layers)
                if (slot == this) slot = nullptr;
            RepaintPaperdolls(holder);
        } else if (holder->contents == this) {
            // Only the first item has the holder's contents pointer to move; later ones are
            // unlinked through their neighbours below.
            holder->contents = static_cast<CItem*>(listNext);
        }
        parent = nullptr;
        if (holder->graphic == kShopContainerGraphic) shop = FindVendorShop(holder->parent);
    }

    if (holder) {
        if (listPrev) listPrev->listNext = listNext;
        if (listNext) listNext->listPrev = listPrev;
        listNext = listPrev = nullptr;
        // Keeps Release and the destructor from detaching the item a second time.
        unplaced = 1;
    } else {
        LeavePlacedList();
    }

    ArtPicture art = holder ? GetArtPicture() : ArtPicture();
    // Drawn after the unlinking, so that the item is no longer among the contents. The corners are
    // inclusive: art 20 wide at x 50 covers 50 to 69.
    if (art) RedrawContainerArea(holder, {x, y, x + art.Width() - 1, y + art.Height() - 1});
    if (shop) {
        shop->DropQuantity(serial);
        shop->RedrawList();
    }

    if (CGump* view = viewGump) {
        if (view->IsBBLineGump())
            CBBLineGump::Remove(view);
        else
            delete view;
    }
    delete messageGump.Get();
    // A message shown twice has a view for each, and only the newest is linked.
    DeleteWindowsOf(this, [](CGump* g) { return g->IsBBMsgGump(); });
    delete stackGump.Get();
}

// Goes by the layer slots and not by the layer field, so an item whose parent is a mobile but
// which fills no slot is not worn.
bool CItem::IsWorn() const {
    if (!parent || !parent->IsMobile()) return false;
    const CMobile* mobile = static_cast<const CMobile*>(parent);
    for (CItem* worn : mobile->layers)
        if (worn == this) return true;
    return false;
}

// Either condition is enough: the status flag makes an item movable at any weight, and without it
// 90 is the heaviest that counts.
bool CItem::IsMovable() const {
    return (statusFlags & kStatusMovable) || TileData().weight <= kMaxMovableWeight;
}

void CItem::Equip(CMobile* mobile, int32_t newLayer) {
    if (!mobile || newLayer < 0 || newLayer >= kLayerCount) return;
    // An item worn by itself, or by a mobile somewhere inside it, would turn the parent chain into
    // a loop.
    if (mobile == this || mobile->IsHeldBy(this)) return;
    if (!unplaced) Detach();  // no list may keep an item that went elsewhere
    // The item worn there before leaves the mobile, so that it never keeps a holder that no
    // longer holds it; it stays known by serial, unplaced, with its contents, until the server
    // says where it went. It is left at the wearer's tile, so that the range rule keeps it
    // while the wearer is near.
    if (CItem* previous = mobile->layers[newLayer]; previous && previous != this) {
        previous->Detach();
        previous->x = mobile->x;
        previous->y = mobile->y;
        previous->z = mobile->z;
    }
    layer = static_cast<uint8_t>(newLayer);
    // Filled only after the previous item's Detach, which relies on finding that item in its slot
    // to take the worn path.
    mobile->layers[newLayer] = this;
    parent = mobile;
    listNext = listPrev = nullptr;
    unplaced = 0;
    if (newLayer == 0) return;
    if ((GetTileFlags() & kTileFlagLightSource) && !inLightList) {
        ListLinks<CObject, &CObject::lightNext, &CObject::lightPrev>::PushHead(
            g_ObjectLists.lightHead, g_ObjectLists.lightTail, this);
        inLightList = 1;
        InvalidateLightArea(this);
    }
    RepaintPaperdolls(mobile);
}

CContainer* HolderOf(CRenderObj* item) {
    if (!item || !item->IsObject() || !item->IsDynamic()) return nullptr;
    return static_cast<CItem*>(item)->parent;
}

CItem* CItem::OutermostHolder() {
    CItem* holder = this;
    // The depth limit ends the walk if the chain loops; the result is then the holder reached
    // after 64 steps.
    for (int32_t depth = 0; holder->parent && depth < kMaxHolderDepth; ++depth)
        holder = holder->parent;
    return holder;
}

bool CItem::IsHeldBy(const CItem* holder) const {
    const CItem* item = parent;
    for (int32_t depth = 0; item && depth < kMaxHolderDepth; ++depth, item = item->parent)
        if (item == holder) return true;
    return false;
}

bool CItem::IsInRange(int32_t range) {
    if (IsPlayer()) return true;
    int32_t px = x, py = y;
    // A mobile with steps still queued is measured where the last one ends, not where it now
    // stands.
    if (IsMobile() && static_cast<CMobile*>(this)->stepCount > 0) {
        CMobile* mobile = static_cast<CMobile*>(this);
        const MobileStep& last = mobile->steps[mobile->stepCount - 1];
        px = last.x;
        py = last.y;
    } else {
        // An item in a container keeps its picture position there in x and y, so the tile comes
        // from the outermost holder. A component list widens the range by its radius: 18 with a
        // radius of 10 allows 28.
        CItem* holder = OutermostHolder();
        px = holder->x;
        py = holder->y;
        if (componentList) range += componentList->radius;
    }
    return InRangeOfCentre(px, py, range);
}

bool CItem::CanReach() {
    if (!g_Player || !IsInRange(kReachRange)) return false;
    CItem* from = OutermostHolder();
    // The line runs from the outermost holder's position to eye height; with the player at z 5 it
    // ends at z 17.
    return LineOfSight(from->x, from->y, from->z, g_Player->x, g_Player->y,
                       g_Player->z + kReachEyeHeight, kSightMask);
}

std::string CItem::GetDisplayName() {
    return GetItemName(TileId(), (GetTileFlags() & kTileFlagStackable) && amount > 1);
}
