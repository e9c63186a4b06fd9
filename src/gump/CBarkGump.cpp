#include "gump/CBarkGump.h"

#include <algorithm>
#include <cstring>

#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "ingame/CJournal.h"
#include "platform/Clock.h"
#include "shell/CDisplay.h"
#include "shell/MainWndProc.h"
#include "world/BackBufferRing.h"
#include "world/CFontTable.h"
#include "world/CItem.h"
#include "world/CMapGump.h"
#include "world/CMobile.h"
#include "world/ViewOffset.h"

namespace {

constexpr int32_t kOwnerlessWrapWidth = 320;
constexpr int32_t kOwnerWrapWidth = 200;
constexpr int32_t kOwnerlessBottom = 460;
// The anchor stands this far below the top of the owner's box.
constexpr int32_t kAnchorDrop = 4;
// The tallest a chain may grow before its oldest barks go.
constexpr int32_t kTallestChain = 479;
constexpr int32_t kLifetimeStep = 15;
constexpr uint32_t kLifetimePerStep = 4000;

// Set while a restack trims a chain or an object deletes all its texts: the barks that go
// leave the rest of their chain where it is.
bool s_chainFrozen = false;

// An item lying in a container or worn by a mobile: its barks stand over the holder's gump.
bool IsHeldItem(const CObject* owner) {
    return owner->IsDynamic() && static_cast<const CItem*>(owner)->parent != nullptr;
}

// The middle of the owner's box and its top, in back-buffer pixels.
void BoxAnchor(const CObject* owner, int32_t& x, int32_t& y) {
    x = (owner->left + owner->right) / 2 - g_ViewOffset.x;
    y = owner->top - g_ViewOffset.y + kAnchorDrop;
}

// Where a new bark of the owner stands; false when it cannot be shown (an item in a closed
// container).
bool NewBarkAnchor(CObject* owner, uint8_t journalKind, int32_t& x, int32_t& y) {
    if (IsHeldItem(owner)) {
        CGump* holderGump = FindHolderGump(owner);
        if (!holderGump) return false;
        x = holderGump->grabX;
        y = holderGump->grabY;
        CGump::LocalToScreen(holderGump, x, y);
        return true;
    }
    BoxAnchor(owner, x, y);
    if (owner->IsMobile()) {
        // Effects over a mobile raise its box; the text stays on the mobile's own picture.
        y += static_cast<int32_t>(static_cast<const CMobile*>(owner)->effectMarginY);
    } else if (journalKind == kJournalSeen) {
        if (const CGump* view = g_Display.Exists() ? g_Display->worldView : nullptr) {
            x = view->grabX;
            y = view->grabY;
            CGump::LocalToScreen(view, x, y);
        }
    }
    return true;
}

}  // namespace

CBarkGump* CBarkGump::Create(CObject* object, const char* text, uint16_t hue, uint16_t font,
                             CGump* attached) {
    CGumpManager* manager = CGumpManager::Live();
    if (!text) text = "";
    uint8_t journalKind = g_Journal.nextLineKind;
    g_Journal.AddBarkLine(text, hue);
    if (!manager) return nullptr;

    int32_t anchorX = 0, anchorY = kOwnerlessBottom;
    if (object && !NewBarkAnchor(object, journalKind, anchorX, anchorY)) return nullptr;
    int32_t wrapWidth = object ? kOwnerWrapWidth : kOwnerlessWrapWidth;
    // An empty text is measured and drawn as one blank.
    const char* shown = text[0] ? text : " ";
    int32_t w = 0, h = 0, baseline = 0;
    if (!g_FontTable.Exists() ||
        !g_FontTable->GetWrappedTextExtent(font, shown, wrapWidth, &w, &h, &baseline, 0) ||
        w <= 0 || h <= 0)
        return nullptr;

    auto* bark = new CBarkGump;
    bark->name = "bark gump";
    // The copy is cut so that its terminator stays.
    std::strncpy(bark->text, text, kTextSize - 1);
    bark->hue = hue;
    bark->font = font;
    bark->attachedGump = attached;
    bark->owner = object;
    if (object) {
        bark->older = static_cast<CBarkGump*>(object->overheadTexts.Get());
        object->overheadTexts = bark;
    } else {
        bark->older = manager->ownerlessBarks;
        manager->ownerlessBarks = bark;
    }
    if (bark->older) bark->older->newer = bark;

    bark->width = bark->stride = std::min(w, 0xFFFF);
    bark->height = std::min(h, 0xFFFF);
    bark->anchorX = anchorX;
    bark->anchorY = anchorY;
    bark->x = object ? anchorX - bark->width / 2 : anchorX;
    bark->layoutX = bark->x;
    bark->x = std::clamp(bark->x, 0, kViewWidth - 1 - bark->width);
    bark->y = bark->layoutY = anchorY - bark->height;
    bark->y = std::clamp(bark->y, 0, kViewHeight - 1 - bark->height);

    bark->AllocateFrames(1);
    auto picture = std::make_unique<Bitmap16>(bark->width, bark->height);
    DrawWrappedInto(*picture, 0, 0, font, hue, shown, wrapWidth,
                    Rect{0, 0, bark->width, bark->height});
    bark->frames[0].picture = std::move(picture);

    for (CBarkGump* b = bark->older; b; b = b->older) {
        b->layoutY -= bark->height;
        b->y = std::max(std::min(b->layoutY, kViewHeight - b->height), 0);
    }
    bark->Restack();
    bark->creationTick = platform::TickCount();
    bark->lifetime = static_cast<uint32_t>(bark->height / kLifetimeStep) * kLifetimePerStep;
    bark->AddToParent(nullptr);
    return bark;
}

CBarkGump::~CBarkGump() {
    CGumpManager* manager = CGumpManager::Live();
    auto* object = static_cast<CObject*>(owner);
    if (newer) {
        newer->older = older;
    } else if (object && !g_ClosingFlag) {
        if (object->overheadTexts == this) object->overheadTexts = older;
    } else if (manager && manager->ownerlessBarks == this) {
        manager->ownerlessBarks = older;
    }
    if (older) older->newer = newer;
    CBarkGump* remaining = newer ? newer : older;
    older = newer = nullptr;
    bool tearingDown = g_ClosingFlag || (manager && manager->teardown);
    if (object && remaining && !s_chainFrozen && !tearingDown) PlaceBarkChain(remaining->Newest());
}

void FreezeBarkChains(bool frozen) {
    s_chainFrozen = frozen;
}

CBarkGump* CBarkGump::Newest() {
    CBarkGump* b = this;
    while (b->newer) b = b->newer;
    return b;
}

CBarkGump* CBarkGump::Oldest() {
    CBarkGump* b = this;
    while (b->older) b = b->older;
    return b;
}

void CBarkGump::Place() {
    auto* object = static_cast<CObject*>(owner);
    // The view keeps the player in place; a held item's barks stay over its holder's gump.
    if (!object || object->IsPlayer() || IsHeldItem(object)) return;
    int32_t newX = 0, newY = 0;
    BoxAnchor(object, newX, newY);
    layoutX += newX - anchorX;
    layoutY += newY - anchorY;
    anchorX = newX;
    anchorY = newY;
    x = std::clamp(layoutX, 0, kViewWidth - 1 - width);
    y = std::clamp(layoutY, 0, kViewHeight - 1 - height);
}

void CBarkGump::Restack() {
    int32_t sum = 0;
    for (CBarkGump* b = Newest(); b; b = b->older) sum += b->height;
    CBarkGump* newest = Newest();
    CBarkGump* oldest = Oldest();
    bool wasFrozen = s_chainFrozen;
    s_chainFrozen = true;
    while (sum > kTallestChain && oldest != this) {
        sum -= oldest->height;
        CBarkGump* next = oldest->newer;
        delete oldest;
        oldest = next;
    }
    s_chainFrozen = wasFrozen;

    if (oldest->layoutY >= 0) {
        if (newest->layoutY + newest->height > kViewHeight) {
            newest->y = kViewHeight - newest->height;
            for (CBarkGump* b = newest->older; b; b = b->older) b->y = b->newer->y - b->height;
        }
    } else {
        oldest->y = 0;
        for (CBarkGump* b = oldest->newer; b; b = b->newer) b->y = b->older->y + b->older->height;
    }
}

void PlaceBarkChain(CBarkGump* newest) {
    if (!newest) return;
    for (CBarkGump* b = newest; b; b = b->older) b->Place();
    if (newest->owner) newest->Restack();
}

CBarkGump* ShowCentredBark(const char* text, uint16_t hue, uint16_t font, int32_t centreX,
                           int32_t centreY) {
    CBarkGump* bark = CBarkGump::Create(nullptr, text, hue, font, nullptr);
    if (!bark) return nullptr;
    bark->x = centreX - bark->width / 2;
    bark->y = centreY - bark->height / 2;
    return bark;
}
