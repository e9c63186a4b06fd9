/*
 * Carries a static or multi component through its life: it is made by Alloc or NewComponent, reset
 * by InitObject, and ended by Release or the destructor. An object can be linked into several
 * world lists at once, each with its own pair of links, and unplaced tells whether Detach is still
 * due. Detach leaves the cell, the side lists and the placed list; overhead texts and the
 * component list are left separately, in ForgetTextsAndComponentLink. The rest derives the screen
 * box, art and height from the tile data of graphic plus frameOffset.
 */
#include "world/CObject.h"

#include "gump/CBarkGump.h"
#include "gump/CGump.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "world/CPlayer.h"
#include "world/CellRules.h"
#include "world/CullRules.h"
#include "world/ObjectLists.h"
#include "world/ObjectPools.h"
#include "world/WorldLight.h"

namespace {

constexpr int32_t kStaticsPerBlock = 512;
// The pool chains its free objects through listNext, so an object must have left the placed list
// before it is given back.
ObjectPool<CObject, &CObject::listNext, kStaticsPerBlock> g_StaticsPool;

using LightLinks = ListLinks<CObject, &CObject::lightNext, &CObject::lightPrev>;
using AnimatedLinks = ListLinks<CObject, &CObject::animatedNext, &CObject::animatedPrev>;
using TranslucentLinks = ListLinks<CObject, &CObject::translucentNext, &CObject::translucentPrev>;
using ComponentLinks = ListLinks<CObject, &CObject::componentNext, &CObject::componentPrev>;
using PlacedLinks = ListLinks<CObject, &CObject::listNext, &CObject::listPrev>;

// Must run after InitObject, which zeroes amount and hue. The graphic arrives unmasked here, hence
// the mask before the lookup.
void InitStatic(CObject* object, uint16_t graphic) {
    const TileDataItem& tile = GetTileDataItem(graphic & kGraphicMask);
    object->amount = static_cast<uint16_t>(tile.staticAmount);
    object->hue = tile.staticHue;
}

}  // namespace

bool IsPileGraphic(uint32_t graphic) {
    return graphic == 654 || graphic == 3821;
}

void UnlinkLight(CObject* object) {
    // Without this test the light area would be invalidated for objects that were never in the
    // light list.
    if (!object->inLightList) return;
    LightLinks::Remove(g_ObjectLists.lightHead, g_ObjectLists.lightTail, object);
    object->inLightList = 0;
    InvalidateLightArea(object);
}

void UnlinkAnimated(CObject* object) {
    AnimatedLinks::Remove(g_ObjectLists.animatedHead, object);
}

void UnlinkTranslucent(CObject* object) {
    TranslucentLinks::Remove(g_ObjectLists.translucentHead, g_ObjectLists.translucentTail, object);
}

void UnlinkComponent(CObject* object) {
    ComponentLinks::Remove(g_ObjectLists.componentHead, g_ObjectLists.componentTail, object);
}

void LinkComponent(CObject* object) {
    ComponentLinks::PushHead(g_ObjectLists.componentHead, g_ObjectLists.componentTail, object);
}

CObject* CObject::Alloc(uint16_t graphic) {
    CObject* object = g_StaticsPool.Take();
    // A pooled object still holds the values of its last use, so every field has to be reset here.
    object->InitObject(graphic);
    InitStatic(object, graphic);
    return object;
}

CObject* CObject::NewComponent(uint16_t graphic) {
    CObject* object = new CObject;
    object->InitObject(graphic);
    InitStatic(object, graphic);
    // Set after InitObject, which clears the flags. This only marks the object; LinkComponent is
    // what puts it in the component list.
    object->SetMultiComponent();
    return object;
}

// Links and texts are overwritten, not unlinked, so call this only on an object that is in no list
// and has no overhead texts.
void CObject::InitObject(uint16_t newGraphic) {
    listNext = listPrev = nullptr;
    lightNext = lightPrev = nullptr;
    animatedNext = animatedPrev = nullptr;
    translucentNext = translucentPrev = nullptr;
    componentNext = componentPrev = nullptr;
    overheadTexts = nullptr;
    unplaced = 1;
    inLightList = 0;
    direction = 0;
    cullCache = 0;
    multiComponentFlags = 0;
    x = -1;
    y = -1;
    z = 0;
    graphic = newGraphic & kGraphicMask;
    frameOffset = 0;
    amount = 0;
    hue = 0;
}

CObject::~CObject() {
    if (g_ClosingFlag) return;
    // Derived parts are already destroyed at this point, so only the base detach can run; a
    // derived class with more to undo must do it in its own destructor.
    if (!unplaced) CObject::Detach();
    ForgetTextsAndComponentLink();
}

// The order matters: Detach needs the list links, the component unlink needs multiComponentFlags,
// and Give comes last because the pool then takes over listNext. Detach is a virtual call here,
// unlike in the destructor.
void CObject::Release() {
    if (!unplaced) Detach();
    ForgetTextsAndComponentLink();
    multiComponentFlags = 0;
    g_StaticsPool.Give(this);
}

void CObject::ForgetTextsAndComponentLink() {
    DeleteOverheadTexts();
    if (IsMultiComponent()) UnlinkComponent(this);
}

void CObject::CalcScreenBox() {
    int32_t column = 22 * isoColumn;
    int32_t row = 22 * isoRow;
    ArtPicture art = GetArtPicture();
    // Without a picture, or with a land picture, the box is a plain 44 by 44 tile.
    if (!art || art.IsLand()) {
        top = row - 4 * z;
        bottom = top + 44;
        left = column;
        right = column + 44;
        return;
    }
    // A pile is drawn as two pictures, so its box is 5 pixels larger each way. For isoColumn 10,
    // isoRow 20, z 5 and a 30 by 60 picture, a single item spans 205 to 235 across and 403 to 463
    // down; a pile spans 203 to 238 and 398 to 463.
    int32_t grow = IsPile() ? 5 : 0;
    int32_t width = art.Width() + grow;
    int32_t height = art.Height() + grow;
    bottom = row - 4 * z + 43;
    top = bottom - height;
    left = column - (width >> 1);
    right = left + width;
}

void CObject::InsertIntoCell() {
    InsertAt(*this, ObjectDrawKey(z, GetTileFlags(), GetHeight()), x, y);
}

void CObject::RemoveFromCell() {
    RemoveFrom(*this);
}

bool CObject::IsCulled() const {
    // The lambda offers each member of the translucent list to visit and stops at the first one
    // for which it returns true.
    return ObjectCulled(*this, GetTileFlags(), graphic, cullCache, g_Player, [](auto visit) {
        for (CObject* peer = g_ObjectLists.translucentHead; peer; peer = peer->translucentNext)
            if (visit(*peer, peer->graphic)) return;
    });
}

uint32_t CObject::GetTileFlags() const {
    return TileData().flags;
}

void CObject::LeaveSideLists() {
    UnlinkAnimated(this);
    UnlinkLight(this);
    UnlinkTranslucent(this);
}

void CObject::LeavePlacedList() {
    PlacedLinks::Remove(g_ObjectLists.placedHead, g_ObjectLists.placedTail, this);
    // Release and the destructors test this flag, so setting it keeps a second detach from
    // happening.
    unplaced = 1;
}

void CObject::Detach() {
    if (inCell) RemoveFromCell();
    LeaveSideLists();
    LeavePlacedList();
}

int32_t CObject::GetHeight() const {
    return TileData().height;
}

uint32_t CObject::GetLightId() const {
    return TileData().lightId;
}

uint32_t CObject::GetArtId() const {
    if (IsPileGraphic()) {
        // The three pictures have consecutive ids: graphic 3821 uses its own for an amount of 0 or
        // 1, the next for 2 to 5 and the one after for 6 or more.
        uint32_t step = amount < 2 ? 0 : amount <= 5 ? 1 : 2;
        return kFirstStaticArt + graphic + step;
    }
    // A frame offset that leaves the item graphics would name a land tile.
    int32_t id = TileId();
    // Graphic 2 with frameOffset -3 gives -1, so the id is 0 and GetArtPicture returns an empty
    // picture.
    if (id < 0 || id >= kTileDataEntries) return 0;
    return kFirstStaticArt + static_cast<uint32_t>(id);
}

ArtPicture CObject::GetArtPicture() const {
    uint32_t id = GetArtId();
    return id ? GetArt(id) : ArtPicture();
}

bool CObject::IsPile() const {
    return (TileData().flags & kTileFlagStackable) && !IsPileGraphic() && amount > 1;
}

int32_t CObject::OverheadTextCount() const {
    int32_t count = 0;
    for (CGump* bark = overheadTexts; bark; bark = static_cast<CBarkGump*>(bark)->older) ++count;
    return count;
}

CGump* CObject::AddOverheadText(const char* text, uint16_t textHue, uint16_t font,
                                CGump* attached) {
    for (int32_t count = OverheadTextCount(); count >= kMaxOverheadTexts; --count) {
        // The count is at least kMaxOverheadTexts here, so the chain is not empty. It starts at
        // the newest bark, and the oldest is at its far end.
        CGump* oldest = overheadTexts;
        while (CGump* older = static_cast<CBarkGump*>(oldest)->older) oldest = older;
        delete oldest;  // its destructor takes it out of the chain
    }
    return CBarkGump::Create(this, text, textHue, font, attached);
}

CGump* CObject::SetOverheadText(const char* text, uint16_t textHue, uint16_t font,
                                CGump* attached) {
    DeleteOverheadTexts();
    return AddOverheadText(text, textHue, font, attached);
}

void CObject::DeleteOverheadTexts() {
    if (!overheadTexts) return;
    // Any exit added below must still reach the unfreezing call.
    FreezeBarkChains(true);
    // Each bark's destructor moves the head to the next older one.
    while (CGump* bark = overheadTexts) delete bark;
    FreezeBarkChains(false);
}
