/*
 * Draws the dragged item once into a picture, keeps it centred on the pointer and turns the
 * release of the left button into a drop or wear message. The item's data stays in the world's
 * drag record, which is read anew at each step. Mouse moves decide which paperdoll is marked, and
 * a wear request is sent only for that one. DropAt picks the handler by the kind of gump
 * underneath, and its result decides whether this gump is deleted, stays with a fail sound or just
 * stays.
 */
#include "gump/CDragGump.h"

#include <algorithm>

#include "gump/CGumpManager.h"
#include "gump/ContainerGumpArt.h"
#include "ingame/CContainerGump.h"
#include "ingame/CPaperdollGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/CMouse.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "world/ArtPicture.h"
#include "world/CContainer.h"
#include "world/CMapGump.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/CurrentHue.h"
#include "world/SpriteBlitter.h"
#include "world/TileData.h"

namespace {

constexpr uint32_t kNoItem = 0xFFFFFFFF;
constexpr uint16_t kNoPlace = 0xFFFF;
constexpr uint32_t kNoTarget = 0xFFFFFFFF;
constexpr int32_t kFailSound = 81;
// A stack of more than one shows a second copy this far right and down.
constexpr int32_t kPileOffset = 5;
constexpr uint32_t kTileFlagWearable = 0x400000;
constexpr uint32_t kTileFlagGreyHue = 0x40000;
// The ground drop's point lies this far above and left of the picture's centre.
constexpr int32_t kGroundPickShift = 22;
constexpr int32_t kDropRange = 3;
constexpr int32_t kEyeHeight = 12;

// Without a world this gives a record whose serial means no item, so callers can read it without a
// check of their own.
const DragRecord& Dragged() {
    static const DragRecord none{.serial = kNoItem};
    return g_World.Exists() ? g_World->drag : none;
}

void SendDrop(uint32_t serial, uint16_t x, uint16_t y, int8_t z, uint32_t target) {
    uint8_t msg[MsgTable[MsgDrop].length];
    CProtocol::BuildMsgDrop(msg, serial, x, y, z, target);
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

void SendWear(uint32_t serial, uint8_t layer, uint32_t mobile) {
    uint8_t msg[MsgTable[MsgWearItem].length];
    CProtocol::BuildMsgWearItem(msg, serial, layer, mobile);
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

// The wearer of a paperdoll gump.
CMobile* PaperdollMobile(CGump* paperdoll) {
    CRenderObj* owner = paperdoll ? paperdoll->owner : nullptr;
    return owner && owner->IsMobile() ? static_cast<CMobile*>(owner) : nullptr;
}

// The layer belongs to the tile of graphic plus frame offset, the same sum that the constructor
// uses for the flags.
int32_t WornLayer(uint16_t graphic, int8_t frameOffset) {
    return GetTileDataItem(graphic + frameOffset).layer;
}

}  // namespace

// Amounts 0 and 1 give the pile graphic itself, 2 to 5 the next art and 6 or more the one after. A
// pile of 5 is thus graphic + 1 and a pile of 6 graphic + 2.
uint32_t DragArtId(uint16_t graphic, uint16_t amount) {
    if (!IsPileGraphic(graphic)) return kFirstStaticArt + graphic;
    uint32_t step = amount < 2 ? 0 : amount <= 5 ? 1 : 2;
    return kFirstStaticArt + graphic + step;
}

CDragGump::CDragGump() {
    name = "drag gump";
    if (g_Mouse.Exists()) g_Mouse->captureGump = this;
    const DragRecord& drag = Dragged();
    const TileDataItem& tile = GetTileDataItem(drag.graphic + drag.frameOffset);
    // Pile graphics already show their amount by their art, so only other stackable items get the
    // second copy.
    bool doubled =
        !IsPileGraphic(drag.graphic) && drag.amount > 1 && (tile.flags & kTileFlagStackable) != 0;
    ArtPicture art = GetArt(DragArtId(drag.graphic, drag.amount));
    // Art 0 stands in when the item has none, so that there is still something to drag.
    if (!art) art = GetArt(0);
    int32_t extra = doubled ? kPileOffset : 0;
    // The second copy needs room: art 40 pixels wide gives a picture 45 wide.
    width = stride = std::clamp(art.Width() + extra, 0, 0xFFFF);
    height = std::clamp(art.Height() + extra, 0, 0xFFFF);

    AllocateFrames(1);
    auto picture = std::make_unique<Bitmap16>(width, height);
    const RowPainter* painter = &BlitRowCopy;
    if (drag.hue != 0) {
        // Hue 0 means unhued, so hues count from 1 while the current hue is set from 0.
        SetCurrentHue(drag.hue - 1);
        painter = tile.flags & kTileFlagGreyHue ? &BlitRowHueGrey : &BlitRowHued;
    }
    Rect whole{0, 0, width, height};
    // The blitter draws into the target set here, so this has to come before both sprite calls.
    SetBlitTarget(picture->Pixels(), width);
    BlitRleSprite(*painter, art, whole, 0, 0);
    if (doubled) BlitRleSprite(*painter, art, whole, kPileOffset, kPileOffset);
    // The art is drawn in 5-5-5; each pixel is converted once for a 5-6-5 screen.
    if (g_Config.use565)
        for (int32_t i = 0; i < picture->PixelCount(); ++i) {
            uint16_t p = picture->Pixels()[i];
            // Red and green move up one bit and blue stays, which leaves green's new lowest bit 0:
            // white 0x7FFF becomes 0xFFDF.
            picture->Pixels()[i] = static_cast<uint16_t>(((p & 0xFFE0) << 1) | (p & 0x1F));
        }
    frames[0].picture = std::move(picture);

    int32_t pointerX = 0, pointerY = 0;
    if (g_Mouse.Exists()) g_Mouse->GetPosition(pointerX, pointerY);
    x = pointerX - width / 2;
    y = pointerY - height / 2;
    AddToParent(nullptr);
    if (g_App.Exists()) g_App->SetCursorForKind(0);
    // The pointer is at the picture's centre by now, so this moves nothing; it marks a paperdoll
    // slot at once if the drag starts over one.
    OnMouseMove(pointerX - x, pointerY - y);
}

// The highlighted slot has to be cleared here too, because a drag can end without a drop on that
// paperdoll.
CDragGump::~CDragGump() {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    ForgetTargetPaperdoll();
}

void CDragGump::ForgetTargetPaperdoll() {
    if (CGump* paperdoll = targetPaperdoll) {
        targetPaperdoll = nullptr;
        static_cast<CPaperdollGump*>(paperdoll)->SetMarkedLayer(-1);
        static_cast<CPaperdollGump*>(paperdoll)->Redraw();
    }
}

CGump* CDragGump::WorldViewAt(int32_t screenX, int32_t screenY) {
    CGumpManager* manager = CGumpManager::Live();
    CGump* under = manager ? manager->GumpAt(screenX, screenY, this, false) : nullptr;
    return under && under->IsMapGump() ? under : nullptr;
}

void CDragGump::OnMouseOver(int32_t localX, int32_t localY) {
    if (g_Mouse.Exists()) g_Mouse->captureGump = this;
    OnMouseMove(localX, localY);
}

// The screen point is worked out before MoveBy, because the conversion depends on where the gump
// lies. The move then brings the centre back under the pointer: in a picture 40 wide, a pointer at
// local x 25 shifts it by 5.
void CDragGump::OnMouseMove(int32_t localX, int32_t localY) {
    int32_t screenX = localX, screenY = localY;
    LocalToScreen(this, screenX, screenY);
    MoveBy(localX - width / 2, localY - height / 2, true);
    CGumpManager* manager = CGumpManager::Live();
    CGump* under = manager ? manager->GumpAt(screenX, screenY, this, false) : nullptr;
    const DragRecord& drag = Dragged();
    if (drag.serial != kNoItem) {
        CGump* old = targetPaperdoll;
        if (under && under->IsPaperdollGump()) {
            int32_t layer = WornLayer(drag.graphic, drag.frameOffset);
            CMobile* wearer = PaperdollMobile(under);
            bool wearable =
                GetTileDataItem(drag.graphic + drag.frameOffset).flags & kTileFlagWearable;
            // A slot is marked only for a wearable item whose layer is within the table and still
            // empty on the wearer. While the pointer stays on the marked paperdoll nothing is done
            // again.
            if (under != old && wearable && wearer && layer < kLayerCount &&
                !wearer->layers[layer]) {
                if (old) static_cast<CPaperdollGump*>(old)->SetMarkedLayer(-1);
                targetPaperdoll = under;
                static_cast<CPaperdollGump*>(under)->SetMarkedLayer(layer);
            }
        } else if (old) {
            static_cast<CPaperdollGump*>(old)->SetMarkedLayer(-1);
            targetPaperdoll = nullptr;
        }
        // Paperdolls are redrawn only when the target changed, not on every mouse move.
        if (old != targetPaperdoll) {
            if (old) static_cast<CPaperdollGump*>(old)->Redraw();
            if (CGump* now = targetPaperdoll) static_cast<CPaperdollGump*>(now)->Redraw();
        }
    }
    // While the right button is held, moves also go to the world view in its own coordinates, so
    // walking follows the pointer during the drag.
    if (rightButtonDown && under && under->IsMapGump()) {
        int32_t viewX = screenX, viewY = screenY;
        ScreenToLocal(under, viewX, viewY);
        under->OnMouseMove(viewX, viewY);
    }
}

void CDragGump::OnRButtonDown(int32_t localX, int32_t localY) {
    rightButtonDown = 1;
    PassRightButton(localX, localY, true);
}

void CDragGump::OnRButtonUp(int32_t localX, int32_t localY) {
    rightButtonDown = 0;
    PassRightButton(localX, localY, false);
}

void CDragGump::PassRightButton(int32_t localX, int32_t localY, bool down) {
    LocalToScreen(this, localX, localY);
    CGump* view = WorldViewAt(localX, localY);
    if (!view) return;
    ScreenToLocal(view, localX, localY);
    // The view is told of the pointer's position before it gets the press or release.
    view->OnMouseOver(localX, localY);
    if (down)
        view->OnRButtonDown(localX, localY);
    else
        view->OnRButtonUp(localX, localY);
}

void CDragGump::OnIdle() {
    if (g_Display.Exists() && g_Display->worldView) g_Display->worldView->OnIdle();
}

void CDragGump::OnLButtonUp(int32_t localX, int32_t localY) {
    LocalToScreen(this, localX, localY);
    // The drop may delete this gump on the way, so the reference is tested before a member is used
    // again. A failed drop keeps the item on the pointer, and so does kNothing, but without the
    // sound.
    GumpRef<> self(this);
    Drop result = DropAt(localX, localY);
    if (!self) return;
    if (result == Drop::kFailed) PlaySoundIfEnabled(kFailSound, 0, 0);
    if (result == Drop::kDone) delete this;
}

// Sorts the drop by the gump under the pointer. Gumps that refuse drops give kNothing, while those
// that accept them but have no handler for this item end in kFailed.
CDragGump::Drop CDragGump::DropAt(int32_t screenX, int32_t screenY) {
    CGumpManager* manager = CGumpManager::Live();
    CGump* target = manager ? manager->GumpAt(screenX, screenY, this, true) : nullptr;
    if (!target || !target->AcceptsDrop()) return Drop::kNothing;
    const DragRecord& drag = Dragged();
    if (drag.serial == kNoItem) {
        if (!target->IsMapGump() || !g_WorldView.Exists()) return Drop::kNothing;
        int32_t left = 0, top = 0;
        LocalToScreen(this, left, top);
        // The point is the picture's centre moved 22 pixels up and left: a gump at left 300 and 44
        // wide picks at x 300.
        bool picked = g_WorldView->PickObject(left + width / 2 - kGroundPickShift,
                                              top + height / 2 - kGroundPickShift, false);
        return picked ? Drop::kDone : Drop::kNothing;
    }
    if (target->IsMapGump()) return DropInWorld(screenX, screenY);
    if (target->IsPaperdollGump()) return DropOnPaperdoll(target, screenX, screenY);
    if (target->IsContainerGump()) {
        CRenderObj* owner = target->owner;
        // IsDynamic has to come first, as the cast to CItem is only valid for such objects.
        if (!owner || !owner->IsDynamic() || !static_cast<CItem*>(owner)->CanReach())
            return Drop::kFailed;
        int32_t localX = screenX, localY = screenY;
        ScreenToLocal(target, localX, localY);
        return static_cast<CContainerGump*>(target)->DropItem(localX, localY) ? Drop::kDone
                                                                              : Drop::kFailed;
    }
    // A spellbook takes scrolls only; the book is named as the target and no position is given.
    if (target->IsSpellbookGump() && IsScrollGraphic(drag.graphic)) {
        CRenderObj* book = target->owner;
        if (!book || !book->IsDynamic()) return Drop::kFailed;
        SendDrop(drag.serial, kNoPlace, kNoPlace, 0, static_cast<CItem*>(book)->serial);
        if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
        return Drop::kDone;
    }
    return Drop::kFailed;
}

// Tries the object under the pointer first, in the order mobile, container, matching stack. If
// none of these takes the item, the object must be land or a surface, and the drop goes on to the
// ground.
CDragGump::Drop CDragGump::DropInWorld(int32_t screenX, int32_t screenY) {
    const DragRecord& drag = Dragged();
    CRenderObj* object = PickAt(screenX, screenY);
    if (object) {
        bool dynamic = object->IsDynamic();
        if (dynamic && !static_cast<CItem*>(object)->CanReach()) return Drop::kFailed;
        if (dynamic && object->IsMobile()) {
            SendDrop(drag.serial, kNoPlace, kNoPlace, 0, static_cast<CItem*>(object)->serial);
            return Drop::kDone;
        }
        if (dynamic && object->IsContainer()) {
            auto* container = static_cast<CContainer*>(object);
            Rect content;
            GetGumpContentRect(GetContainerGumpId(container->graphic), content);
            // The picture must fit the container's content area, and its size includes the 5
            // pixels of a doubled stack. A picture 50 wide is refused by an area 44 wide.
            if (width > content.right - content.left || height > content.bottom - content.top)
                return Drop::kFailed;
            SendDrop(drag.serial, kNoPlace, kNoPlace, 0, container->serial);
            return Drop::kDone;
        }
        if (dynamic) {
            auto* item = static_cast<CItem*>(object);
            bool stackable = item->amount != 0 && drag.amount != 0 &&
                             (item->TileData().flags & kTileFlagStackable) &&
                             (drag.tileFlags & kTileFlagStackable);
            // Stacks join only with equal graphic and hue. The message then carries the position
            // of the lying stack and its serial as target.
            if (stackable && item->graphic == drag.graphic && item->hue == drag.hue) {
                SendDrop(drag.serial, static_cast<uint16_t>(item->x),
                         static_cast<uint16_t>(item->y), static_cast<int8_t>(item->z),
                         item->serial);
                return Drop::kDone;
            }
        }
        if (!object->IsLand() && !(object->GetTileFlags() & kTileFlagSurface)) return Drop::kFailed;
    }
    if (!g_WorldView.Exists()) return Drop::kNothing;
    int32_t left = 0, top = 0;
    LocalToScreen(this, left, top);
    // The ground place is picked again from the picture's centre, not from the pointer, so it may
    // be another object than the one tested above.
    CRenderObj* picked = g_WorldView->PickObject(left + width / 2 - kGroundPickShift,
                                                 top + height / 2 - kGroundPickShift, false);
    return picked ? DropOnGround(picked) : Drop::kNothing;
}

// Checks range and sight to the tile, finds the height at which the item comes to rest and sends
// the drop with no target object.
CDragGump::Drop CDragGump::DropOnGround(CRenderObj* picked) {
    int32_t tileX = picked->x, tileY = picked->y;
    // The tile has to be within 3 of the centre; the player is needed for the sight line below.
    if (!InRangeOfCentre(tileX, tileY, kDropRange) || !g_Player) return Drop::kFailed;
    if (!LineOfSight(g_Player->x, g_Player->y, g_Player->z + kEyeHeight, tileX, tileY, 0,
                     kTileFlagImpassable))
        return Drop::kFailed;
    int32_t z = 0;
    if (picked->IsLand()) {
        // Sloping land uses the mean of two neighbouring heights, rounded toward zero: 10 and 5
        // give 7.
        z = (MapLandHeight(tileX + 1, tileY) + MapLandHeight(tileX, tileY + 1)) / 2;
    } else {
        // Down the cell from the picked object: the first surface or the land carries it.
        for (CRenderObj* o = picked; o; o = o->prev) {
            uint32_t flags = o->GetTileFlags();
            if (o->IsLand()) {
                z = o->z;
                break;
            }
            if (flags & kTileFlagSurface) {
                // The item rests on top of the surface: an object at z 5 with height 6 gives 11.
                z = o->z + (o->IsObject() ? static_cast<CObject*>(o)->TileData().height : 0);
                break;
            }
            // Something impassable that is no surface blocks the drop. A surface that is also
            // impassable has been accepted above.
            if (flags & kTileFlagImpassable) return Drop::kFailed;
        }
    }
    SendDrop(Dragged().serial, static_cast<uint16_t>(tileX), static_cast<uint16_t>(tileY),
             static_cast<int8_t>(z), kNoTarget);
    return Drop::kDone;
}

CDragGump::Drop CDragGump::DropOnPaperdoll(CGump* paperdoll, int32_t screenX, int32_t screenY) {
    const DragRecord& drag = Dragged();
    CMobile* wearer = PaperdollMobile(paperdoll);
    if (!wearer) return Drop::kFailed;
    int32_t localX = screenX, localY = screenY;
    ScreenToLocal(paperdoll, localX, localY);
    auto* doll = static_cast<CPaperdollGump*>(paperdoll);
    int32_t layer = doll->LayerAtPoint(localX, localY, true);
    // A layer outside the table, such as a negative one, counts as nothing worn.
    CItem* worn = layer >= 0 && layer < kLayerCount ? wearer->layers[layer] : nullptr;
    // A worn container under the pointer takes the item inside, which comes before any attempt to
    // wear it.
    if (worn && worn->IsContainer()) {
        SendDrop(drag.serial, kNoPlace, kNoPlace, 0, worn->serial);
        doll->SetMarkedLayer(-1);
        doll->Redraw();
        return Drop::kDone;
    }
    // OnMouseMove marked this paperdoll only after it found the item wearable and its layer free,
    // so those tests are not repeated here.
    if (paperdoll != targetPaperdoll) return Drop::kFailed;
    ForgetTargetPaperdoll();
    SendWear(drag.serial, static_cast<uint8_t>(WornLayer(drag.graphic, drag.frameOffset)),
             wearer->serial);
    return Drop::kDone;
}
