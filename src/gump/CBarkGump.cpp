#include "gump/CBarkGump.h"

#include <algorithm>
#include <cstring>

#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "gump/SimpleGumpHooks.h"
#include "platform/Clock.h"
#include "world/BackBufferRing.h"
#include "world/CFontTable.h"

namespace {

constexpr int32_t kOwnerlessWrapWidth = 320;
constexpr int32_t kOwnerlessBottom = 460;
// The tallest a chain may grow before its oldest barks go.
constexpr int32_t kTallestChain = 479;
constexpr int32_t kLifetimeStep = 15;
constexpr uint32_t kLifetimePerStep = 4000;

}  // namespace

CBarkGump* CBarkGump::Create(CRenderObj* object, const char* text, uint16_t hue, uint16_t font,
                             CGump* attached) {
    CGumpManager* manager = CGumpManager::Live();
    if (!text) text = "";
    g_SimpleGumpHooks.addBarkJournalLine(text, hue);
    if (!manager || object) return nullptr;  // barks over world objects come with the world

    // An empty text is measured and drawn as one blank.
    const char* shown = text[0] ? text : " ";
    int32_t w = 0, h = 0, baseline = 0;
    if (!g_FontTable.Exists() ||
        !g_FontTable->GetWrappedTextExtent(font, shown, kOwnerlessWrapWidth, &w, &h, &baseline,
                                           0) ||
        w <= 0 || h <= 0)
        return nullptr;

    auto* bark = new CBarkGump;
    bark->name = "bark gump";
    // The copy is cut so that its terminator stays.
    std::strncpy(bark->text, text, kTextSize - 1);
    bark->hue = hue;
    bark->font = font;
    bark->attachedGump = attached;
    bark->older = manager->ownerlessBarks;
    if (bark->older) bark->older->newer = bark;
    manager->ownerlessBarks = bark;

    bark->width = bark->stride = std::min(w, 0xFFFF);
    bark->height = std::min(h, 0xFFFF);
    bark->x = bark->layoutX = 0;
    bark->y = bark->layoutY = kOwnerlessBottom - bark->height;
    bark->x = std::clamp(bark->x, 0, kViewWidth - 1 - bark->width);
    bark->y = std::clamp(bark->y, 0, kViewHeight - 1 - bark->height);

    bark->AllocateFrames(1);
    auto picture = std::make_unique<Bitmap16>(bark->width, bark->height);
    DrawWrappedInto(*picture, 0, 0, font, hue, shown, kOwnerlessWrapWidth,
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
    if (newer)
        newer->older = older;
    else if (CGumpManager* manager = CGumpManager::Live();
             manager && manager->ownerlessBarks == this)
        manager->ownerlessBarks = older;
    if (older) older->newer = newer;
    older = newer = nullptr;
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
    if (!owner) return;
}

void CBarkGump::Restack() {
    int32_t sum = 0;
    for (CBarkGump* b = Newest(); b; b = b->older) sum += b->height;
    CBarkGump* newest = Newest();
    CBarkGump* oldest = Oldest();
    while (sum > kTallestChain && oldest != this) {
        sum -= oldest->height;
        CBarkGump* next = oldest->newer;
        delete oldest;
        oldest = next;
    }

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
