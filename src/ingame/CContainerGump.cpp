/*
 * Shows what a container holds as a window and turns drops, clicks and drags on it into requests
 * to the server. The constructor sets up frame 0 and ties the window to its container;
 * DrawContents then paints the art and the items into that frame, and Draw and HitTest work from
 * the finished picture. A press stores the serial of the item that ItemAt finds, and PickUp,
 * SingleClick and DoubleClick look it up again through PressedItem. A window that is half of a
 * trade leaves raising, moving and right clicks to the trade gump. Closing releases the contents,
 * except those of a corpse.
 */
#include "ingame/CContainerGump.h"

#include <algorithm>
#include <vector>

#include "gump/CBarkGump.h"
#include "gump/CButtonGump.h"
#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/ContainerGumpArt.h"
#include "gump/GumpFace.h"
#include "gump/GumpWalk.h"
#include "ingame/CTradeGump.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/CSoundSystem.h"
#include "world/ArtPicture.h"
#include "world/CContainer.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CurrentHue.h"
#include "world/GumpBlitter.h"
#include "world/PixelFormat.h"
#include "world/SpriteBlitter.h"
#include "world/TargetCursor.h"
#include "world/TileData.h"

namespace {

constexpr int32_t kMinimisableArt = 60;
constexpr int32_t kMinimisedArt = 80;
constexpr int32_t kAnimatedArt = 9;
constexpr int32_t kAnimationArt = 69;
constexpr int32_t kAnimationX = 45, kAnimationY = 30;
constexpr uint32_t kTileFlagWearable = 0x400000;
constexpr uint32_t kTileFlagGreyHue = 0x40000;
constexpr uint8_t kHairLayer = 11, kBeardLayer = 16;
constexpr uint16_t kLastOwnHue = 60000;
constexpr int32_t kPileOffset = 5;
// Sent as both x and y when an item is dropped onto another container, where the drop has no
// position to give.
constexpr uint16_t kNoPlace = 0xFFFF;

// Ticks between two changes of the animated art; one for every such gump.
uint32_t g_AnimationThreshold = 20;

// Picks the painter and, for a hued item, also sets the global current hue, so the item must be
// painted before this is called for the next one. Hue 0 means the sprite's own colours. Other hues
// are passed on less one: 38 becomes 37 and 60000 becomes 59999, while anything above that becomes
// 1.
const RowPainter& ItemPainter(const CItem& item) {
    if (item.hue == 0) return BlitRowCopy;
    SetCurrentHue(item.hue > kLastOwnHue ? 1 : item.hue - 1);
    return (item.GetTileFlags() & kTileFlagGreyHue) ? BlitRowHueGreyOpaque : BlitRowHuedOpaque;
}

void SendDrop(uint32_t serial, uint16_t x, uint16_t y, int8_t z, uint32_t target) {
    uint8_t msg[MsgTable[MsgDrop].length];
    CProtocol::BuildMsgDrop(msg, serial, x, y, z, target);
    SendToServer(msg);
}

// The content rectangle of the gump art that shows a container graphic.
Rect ContentRectOf(uint16_t graphic) {
    Rect content;
    GetGumpContentRect(GetContainerGumpId(graphic), content);
    return content;
}

// An exact fit counts: a 44 by 44 item goes into a content rectangle of 44 by 44.
bool Fits(const Rect& content, int32_t w, int32_t h) {
    return content.right - content.left >= w && content.bottom - content.top >= h;
}

// The same kind of stack as the dragged item: the drop joins it.
bool JoinsStack(const CItem& target, const DragRecord& drag) {
    return target.amount != 0 && (target.TileData().flags & kTileFlagStackable) &&
           drag.amount != 0 && (drag.tileFlags & kTileFlagStackable) &&
           target.graphic == drag.graphic && target.hue == drag.hue;
}

// The window's opening or closing sound; art without one is silent.
void PlayWindowSound(int32_t sound) {
    if (sound >= 0) PlaySoundIfEnabled(static_cast<uint32_t>(sound), 0, 0);
}

}  // namespace

int32_t ContainerOpenSound(int32_t art) {
    switch (art) {
        case 60:
        case 61:
            return 72;
        case 63:
            return 79;
        case 66:
        case 67:
        case 73:
        case 74:
        case 75:
        case 76:
        case 78:
            return 45;
        case 72:
            return 47;
        default:
            return -1;
    }
}

// The closing sound is chosen by the opening one, so art that is silent when opened is silent when
// closed. Art 63 opens with 79 and therefore closes with 88.
int32_t ContainerCloseSound(int32_t art) {
    switch (ContainerOpenSound(art)) {
        case 72:
        case 79:
            return 88;
        case 45:
            return 44;
        case 47:
            return 46;
        default:
            return -1;
    }
}

// Such items are neither drawn nor found by ItemAt. Graphics below kFirstStaticArt are turned away
// before their tile data is read.
bool IsHairOrBeard(const CItem& item) {
    if (item.graphic >= kFirstStaticArt) return false;
    const TileDataItem& data = item.TileData();
    return (data.flags & kTileFlagWearable) &&
           (data.layer == kHairLayer || data.layer == kBeardLayer);
}

CContainerGump::CContainerGump(int32_t left, int32_t top, CGump* /*parent*/, CRenderObj* object,
                               int32_t count, int32_t w, int32_t h, int32_t art) {
    name = "container gump";
    x = restoreX = left;
    y = restoreY = top;
    owner = object;
    gumpArtId = art;
    width = stride = std::max(w, 0);
    height = std::max(h, 0);
    // Art 60 gets two frames whatever count says, the second for its minimised face; other art
    // gets at least one.
    AllocateFrames(art == kMinimisableArt ? 2 : std::max(count, 1));
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    if (art == kMinimisableArt) {
        frames[1].picture = ArtFace(kMinimisedArt);
        minimisedWidth = frames[1].picture->width;
        minimisedHeight = frames[1].picture->height;
        auto* hotSpot =
            new CButtonGump(103, 161, 123, 180, this, CButtonGump::kPush, 0, CGump::Minimize, 0);
        hotSpot->AddToParent(this);
    }
    if (owner && owner->IsContainer()) static_cast<CContainer*>(owner)->openGump = this;
    // DrawContents takes inclusive edges, hence the - 1: a window 200 wide is drawn from 0 to 199.
    // The frame's picture must exist by now.
    DrawContents(Rect{0, 0, width - 1, height - 1});
    PlayWindowSound(ContainerOpenSound(art));
}

CContainerGump::~CContainerGump() {
    if (CGumpManager* manager = CGumpManager::Live()) {
        // Barks attached to this window go with it, before they could be left pointing at a
        // deleted gump.
        for (GumpWalk walk(manager->head); CGump* g = walk.Next();)
            if (g->IsBarkGump() && static_cast<CBarkGump*>(g)->attachedGump.Get() == this) delete g;
    }
    if (owner && owner->IsContainer()) {
        auto* container = static_cast<CContainer*>(owner);
        // Only the contents go: what a mobile wears is held in its layers and stays.
        if (!container->IsCorpse()) {
            CGumpManager* manager = CGumpManager::Live();
            const bool wasTearingDown = manager && manager->teardown;
            // While teardown is set, DrawContents returns at once, so releasing the items cannot
            // repaint a window that is being destroyed. The earlier value is put back afterwards,
            // because the manager may already be tearing everything down.
            if (manager) manager->teardown = true;
            container->ReleaseContents();
            if (manager) manager->teardown = wasTearingDown;
        }
    }
    PlayWindowSound(ContainerCloseSound(gumpArtId));
}

// Repaints one area of frame 0: first the art, which wipes out what was there, then the items over
// it. Nothing reaches the screen here; Draw does that.
void CContainerGump::DrawContents(const Rect& area) {
    CGumpManager* manager = CGumpManager::Live();
    if ((manager && manager->teardown) || !frames || !frames[0].picture) return;
    Bitmap16& picture = *frames[0].picture;
    if (picture.width == 0 || picture.height == 0) return;
    // The rectangle comes right and bottom inclusive; the blitters clip exclusively. Everything
    // is held to the frame, whatever the caller asks for.
    const Rect frame{0, 0, picture.width, picture.height};
    // Adding 1 turns inclusive edges into exclusive ones: 10 to 19 becomes 10 to 20, still ten
    // pixels.
    const Rect asked{area.left, area.top, area.right + 1, area.bottom + 1};
    Rect art;
    ClipRect(frame, asked, art);
    if (art.IsEmpty()) return;
    DrawGumpInRect(BlitRowTransparent, static_cast<uint32_t>(gumpArtId), art, 0, 0,
                   picture.Pixels(), picture.width, picture.height);

    Rect items;
    // Items are clipped one pixel wider on each side than the art, but never past the frame: art
    // from 10 to 20 gives items from 9 to 21.
    ClipRect(frame, Rect{art.left - 1, art.top - 1, art.right + 1, art.bottom + 1}, items);
    const bool rgb565 = ScreenPixelFormat() == PixelFormat::Rgb565;
    if (rgb565) {
        // The sprites write their 5-5-5 colours: drawn apart and converted in one pass.
        scratch_.assign(static_cast<size_t>(picture.PixelCount()), 0);
        SetBlitTarget(scratch_.data(), picture.width);
    } else {
        SetBlitTarget(picture.Pixels(), picture.width);
    }

    const auto* container =
        owner && owner->IsContainer() ? static_cast<const CContainer*>(owner) : nullptr;
    // The list is followed to its end first, because painting has to start with the bottom item.
    CObject* last = container ? container->contents : nullptr;
    while (last && last->listNext) last = last->listNext;
    // From the last back to the head, which lies on top.
    for (CObject* o = last; o; o = o->listPrev) {
        auto* item = static_cast<CItem*>(o);
        if (IsHairOrBeard(*item)) continue;
        const ArtPicture sprite = item->GetArtPicture();
        if (!sprite) continue;
        const RowPainter& painter = ItemPainter(*item);
        BlitRleSprite(painter, sprite, items, item->x, item->y);
        // A pile is painted twice, the second picture 5 pixels to the right and down.
        if (item->IsPile())
            BlitRleSprite(painter, sprite, items, item->x + kPileOffset, item->y + kPileOffset);
    }

    if (!rgb565) return;
    // The items were clipped to this rectangle, so no other part of the scratch buffer can hold
    // pixels. A zero there means that no item painted the spot, and the art beneath is kept.
    for (int32_t row = items.top; row < items.bottom; ++row) {
        const int32_t start = row * picture.width;
        for (int32_t col = items.left; col < items.right; ++col)
            if (uint16_t p = scratch_[start + col]) picture.Pixels()[start + col] = To565(p);
    }
}

// Repaints the area under the item's sprite, with everything else that lies there. The corners are
// held inside the window: an item at x -5 starts the area at 0. Nothing happens while redraws are
// suspended or when the item has no picture.
void CContainerGump::RedrawItem(CItem* item) {
    if (!item || redrawsSuspended_) return;
    const ArtPicture sprite = item->GetArtPicture();
    if (!sprite) return;
    const int32_t right = std::max(width - 1, 0), bottom = std::max(height - 1, 0);
    DrawContents(Rect{std::clamp<int32_t>(item->x, 0, right),
                      std::clamp<int32_t>(item->y, 0, bottom),
                      std::clamp<int32_t>(item->x + sprite.Width() - 1, 0, right),
                      std::clamp<int32_t>(item->y + sprite.Height() - 1, 0, bottom)});
}

// Goes from the head of the list, the top item, downwards, the reverse of the painting order, so
// the item seen at the point is the one found.
CItem* CContainerGump::ItemAt(int32_t px, int32_t py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return nullptr;
    if (!owner || !owner->IsContainer()) return nullptr;
    for (CObject* o = static_cast<const CContainer*>(owner)->contents; o; o = o->listNext) {
        auto* item = static_cast<CItem*>(o);
        if (IsHairOrBeard(*item)) continue;
        const ArtPicture sprite = item->GetArtPicture();
        if (!sprite) continue;
        // The point is made relative to the sprite: a press at (45, 32) on an item at (40, 30)
        // tests its pixel (5, 2).
        const int32_t ix = px - item->x, iy = py - item->y;
        if (ix < 0 || iy < 0 || ix >= sprite.Width() || iy >= sprite.Height()) continue;
        // A zero pixel is transparent, so the search goes on to the items below it.
        if (GetArtPixel(sprite, ix, iy) != 0) return item;
    }
    return nullptr;
}

bool CContainerGump::OnPartnersSide() const {
    return trade && trade->ownContainer != this;
}

// The gump to raise or move: the whole trade when this window is one half of it.
CGump* CContainerGump::Window() {
    return trade ? static_cast<CGump*>(trade) : this;
}

// Returns true once a drop has been sent to the server, and false when the spot refuses the item.
// Three kinds of drop are tried in turn: into a container under the pointer, onto a matching
// stack, or at a place in this container.
bool CContainerGump::DropItem(int32_t px, int32_t py) {
    // Raising a gump may end with this one deleted, so the reference is checked after each
    // BringToFront before any member is used.
    GumpRef<> self(this);
    Window()->BringToFront(false);
    if (!self || !g_World.Exists()) return false;
    const DragRecord& drag = g_World->drag;
    int32_t w = 0, h = 0;
    if (CGump* dragGump = g_World->dragGump) {
        w = dragGump->width;
        h = dragGump->height;
        // The dragged item is raised after the window, or the window would cover it. Without a
        // drag gump the size stays 0 by 0.
        dragGump->BringToFront(false);
        if (!self) return false;
    }
    if (OnPartnersSide()) return false;

    if (CItem* target = ItemAt(px, py)) {
        if (target->IsContainer()) {
            if (!Fits(ContentRectOf(target->graphic), w, h)) return false;
            SendDrop(drag.serial, kNoPlace, kNoPlace, 0, target->serial);
            return true;
        }
        if (JoinsStack(*target, drag)) {
            SendDrop(drag.serial, static_cast<uint16_t>(target->x),
                     static_cast<uint16_t>(target->y), static_cast<int8_t>(target->z),
                     target->serial);
            return true;
        }
    }

    if (!owner || !owner->IsDynamic()) return false;
    auto* container = static_cast<CItem*>(owner);
    const Rect c = ContentRectOf(container->graphic);
    if (!Fits(c, w, h)) return false;
    // The item is centred on the pointer and then pushed back inside the content rectangle. With a
    // width of 20, a pointer at 150 and a right edge of 155, dropX is 140, its right side would be
    // 160, and it becomes 135. Fits has made sure that there is room.
    int32_t dropX = px - w / 2, dropY = py - h / 2;
    if (dropX + w > c.right) dropX = c.right - w;
    if (dropY + h > c.bottom) dropY = c.bottom - h;
    dropX = std::max(dropX, c.left);
    dropY = std::max(dropY, c.top);
    SendDrop(drag.serial, static_cast<uint16_t>(dropX), static_cast<uint16_t>(dropY), 0,
             container->serial);
    return true;
}

void CContainerGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, minimised && frameCount > 1 ? frames[1].picture.get() : frames[0].picture.get(),
             clip, part);
}

// Chooses the face by the same test as Draw, so the pixels that can be hit are those that are
// shown.
bool CContainerGump::HitTest(int32_t px, int32_t py) {
    return FacePixelHit(
        minimised && frameCount > 1 ? frames[1].picture.get() : frames[0].picture.get(), px, py);
}

// The item is kept as a serial and looked up at each use, so no pointer to it is held from one
// mouse event to the next.
CItem* CContainerGump::PressedItem() const {
    return pressedSerial && g_World.Exists() ? g_World->FindObject(pressedSerial) : nullptr;
}

void CContainerGump::OnLButtonDown(int32_t px, int32_t py) {
    if (!clicks.PressInFront(*this, px, py)) return;
    // A minimised window shows no items, so a press on it never picks one out, even where one
    // would lie in the full window.
    CItem* item = minimised ? nullptr : ItemAt(px, py);
    pressedSerial = item ? item->serial : 0;
}

void CContainerGump::OnMouseMove(int32_t px, int32_t py) {
    clicks.Move(*this, *this, px, py);
}

void CContainerGump::OnIdle() {
    clicks.Idle(*this, *this);
}

void CContainerGump::OnLButtonUp(int32_t px, int32_t py) {
    clicks.ReleaseAndLetGo(*this, *this, px, py);
}

void CContainerGump::MoveWindow(int32_t dx, int32_t dy) {
    Window()->MoveBy(dx, dy, true);
}

void CContainerGump::PickUp() {
    // The partner's offer cannot be taken: its item is let go and the press moves the window.
    if (OnPartnersSide()) {
        pressedSerial = 0;
        return;
    }
    // A refused drag keeps the item pressed, so the window stays where it is.
    CItem* item = PressedItem();
    if (!item || !g_World.Exists() || g_World->pickUpPending || PlayerIsDead()) return;
    // The pressed item goes with the drag (BeginDrag releases it from the world).
    pressedSerial = 0;
    // The press is ended and the serial cleared before BeginDrag, so that nothing here still
    // refers to the item when it leaves the container.
    clicks.EndPress();
    BeginDrag(item, 0);
}

void CContainerGump::SingleClick(int32_t, int32_t) {
    if (CItem* item = PressedItem()) SingleClickItem(*item);
}

void CContainerGump::DoubleClick(int32_t, int32_t) {
    // An armed target cursor takes precedence: the double click then neither restores the window
    // nor uses an item.
    if (IsTargetArmed()) return;
    if (minimised) return CGump::Restore(this);
    CItem* item = PressedItem();
    if (item && !PlayerIsDead()) UseObject(item);
}

void CContainerGump::OnRButtonUp(int32_t px, int32_t py) {
    if (trade) {
        // The trade's container gumps pass a right click on to the trade, in its coordinates.
        CGump* window = trade;
        // Adding this gump's position turns its coordinates into the trade's: (5, 6) in a gump at
        // (30, 40) becomes (35, 46).
        window->OnRButtonUp(px + x, py + y);
        return;
    }
    // The mouse must let go of the window before it is deleted; after the delete no member may be
    // touched.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CContainerGump::OnMouseOver(int32_t, int32_t) {
    ShowItemWindowCursor();
}

void CContainerGump::Tick() {
    if (gumpArtId != kAnimatedArt) return;
    if (++animationCounter != g_AnimationThreshold) return;
    g_AnimationThreshold = static_cast<uint32_t>(Random(20) + 5);
    animationCounter = 0;
    // Flipping the lowest bit swaps the two pictures: phase 0 becomes 1 and draws art 70, and the
    // next change goes back to 69.
    animationPhase ^= 1;
    if (frames && frames[0].picture)
        DrawArtInto(*frames[0].picture, kAnimationArt + static_cast<int32_t>(animationPhase),
                    BlitRowTransparent, kAnimationX, kAnimationY);
}
