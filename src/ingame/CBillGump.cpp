/*
 * Paints a shop's shopping list as a bill and turns its arrow buttons into quantity changes. The
 * list belongs to the shop, and its firstRow is the scroll position that painting, buttons and
 * thumb start from. Changes go to the shop, which is then asked to redraw, while the bill's own
 * RedrawList repaints and then matches the arrows to the rows. Sign merely starts a state that
 * Tick advances until the name is written out, and then the offer is sent. Bill and shop move
 * together, and deleting the bill deletes the shop.
 */
#include "ingame/CBillGump.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "gump/GumpWalk.h"
#include "ingame/CShopGump.h"
#include "ingame/ThumbShare.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/DesktopDoubleClick.h"
#include "world/GumpBlitter.h"

namespace {

enum : int32_t {
    kMoreArt = 55,
    kLessArt = 56,
    kBuyArt = 2161,
    kSellArt = 2163,
};
constexpr int32_t kFont = 9;
constexpr int32_t kSignatureFont = 5;
constexpr uint16_t kRowHue = 543;
constexpr uint16_t kTotalHue = 902;
constexpr uint16_t kSignatureHue = 902;
constexpr int32_t kThumbTrack = 154;
constexpr int32_t kRowHeight = 28;
// Rows start at 68, 96, 124 and 152, the last of them mostly cut off by the clip, which ends at
// 154.
constexpr int32_t kFirstRowY = 68, kLastRowY = 154;
constexpr int32_t kFirstButtonY = 76;
constexpr int32_t kButtonHeight = 17;
constexpr int32_t kMoreX = 186, kLessX = 206;
constexpr int32_t kQuantityX = 34, kNameX = 64;
constexpr int32_t kNameClipRight = 186;
constexpr int32_t kSignatureX = 72, kSignatureY = 194;
constexpr int32_t kSignatureWidest = 124;
constexpr int32_t kSignatureStep = 6;
// The rows' clip: the row area inset by 2.
constexpr Rect kRowClip{CBillGump::listLeft + 2, CBillGump::listTop + 2, CBillGump::listRight - 2,
                        CBillGump::listBottom - 2};
constexpr Rect kRowArea{CBillGump::listLeft, CBillGump::listTop, CBillGump::listRight,
                        CBillGump::listBottom};

// PlaceRowButtons sets hasValue on the arrows it makes, which tells them from the scroll, sign and
// clear buttons among the same children.
CButtonGump* AsRowButton(CGump* child) {
    if (!child->IsButtonGump()) return nullptr;
    auto* button = static_cast<CButtonGump*>(child);
    return button->hasValue ? button : nullptr;
}

// The number drawn in font 9 on its own baseline, from (x, y - its baseline).
void DrawNumber(Bitmap16& picture, int32_t x, int32_t y, const char* text, const Rect& clip) {
    int32_t w = 0, h = 0, baseline = 0;
    if (!g_FontTable.Exists() || !g_FontTable->GetTextExtent(kFont, text, &w, &h, &baseline))
        return;
    DrawLineInto(picture, x, baseline + y, kFont, kTotalHue, text, clip);
}

}  // namespace

CBillGump::CBillGump(int32_t left, int32_t top, CShopGump* owningShop, bool sell) {
    name = "bill gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    shop = owningShop;
    sellForm = sell ? 1 : 0;
    doubleClickTime_ = DesktopDoubleClickTime();
    // The total is computed once the shop is linked and before RedrawList, which prints the stored
    // number without recalculating it.
    UpdateTotal();

    AllocateFrames(1);
    thumb = MakeShopFace(*this, sell ? kSellArt : kBuyArt, kThumbTrack);
    (new CButtonGump(232, 50, 251, 62, this, CButtonGump::kAutoRepeat, 0, ScrollUp, 0))
        ->AddToParent(this);
    (new CButtonGump(232, 156, 251, 171, this, CButtonGump::kAutoRepeat, 0, ScrollDown, 0))
        ->AddToParent(this);
    (new CButtonGump(34, 196, 54, 218, this, CButtonGump::kPush, 0, Sign, 0))->AddToParent(this);
    (new CButtonGump(207, 200, 223, 215, this, CButtonGump::kPush, 0, Clear, 0))->AddToParent(this);
    RedrawList();
}

CBillGump::~CBillGump() {
    // Both links are cut before the delete, so during the shop's destruction neither window can
    // reach the other through them.
    if (CShopGump* companion = shop) {
        shop = nullptr;
        companion->bill = nullptr;
        delete companion;
    }
}

ShopListEntry* CBillGump::CurrentEntry() const {
    return shop ? shop->list.firstRow : nullptr;
}

void CBillGump::UpdateTotal() {
    total = 0;
    if (!shop) return;
    // The quantity is widened before multiplying, so the product itself is 64 bits wide: 999
    // pieces at 5,000,000 make 4,995,000,000, more than 32 bits hold.
    for (const ShopListEntry* e = shop->list.head; e; e = e->next)
        total += uint64_t{e->quantity} * shop->PriceOf(*e);
}

void CBillGump::RedrawList() {
    Bitmap16* picture = CurrentPicture();
    if (!picture) return;
    // The art is drawn with transparency, so old rows and numbers have to be wiped first.
    std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
    DrawArtInto(*picture, sellForm ? kSellArt : kBuyArt, BlitRowTransparent, 0, 0);

    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kFont, "Aq", &w, &h, &baseline);
    // Names end at 186, where the first arrow begins, so a long name is shortened instead of
    // running under the buttons.
    const Rect nameClip{kRowClip.left, kRowClip.top, kNameClipRight, kRowClip.bottom};
    char text[300];
    int32_t y = kFirstRowY;
    for (const ShopListEntry* e = CurrentEntry(); e && y <= kLastRowY; e = e->next) {
        std::snprintf(text, sizeof text, "%d", int32_t{e->quantity});
        DrawLineInto(*picture, kQuantityX, y + baseline, kFont, kRowHue, text, kRowClip);
        shop->NameOf(*e, text, sizeof text);
        if (text[0] && g_FontTable.Exists()) {
            Rect held{0, 0, picture->width, picture->height};
            // The name is drawn straight into the pixels, so its clip is first cut to the
            // picture's own bounds.
            if (RectsIntersect(held, nameClip)) {
                ClipRect(held, nameClip, held);
                g_FontTable->DrawTextEllipsis(kNameX, y + baseline, kFont, kRowHue, text,
                                              picture->Pixels(), picture->width, held);
            }
        }
        // When buying, an entry whose goods are no longer in the shop is listed without a price
        // line. A sell form prints the price in every case.
        const bool priced = sellForm || shop->Goods().Find(e->layer, e->serial);
        if (priced) {
            std::snprintf(text, sizeof text, "at %u g.p.", shop->PriceOf(*e));
            // The price is the second text line of the row, 13 pixels down within the 28 that a
            // row takes.
            DrawLineInto(*picture, kNameX, y + baseline + 13, kFont, kRowHue, text, kRowClip);
        }
        y += kRowHeight;
    }

    const Rect whole{0, 0, picture->width, picture->height};
    std::snprintf(text, sizeof text, "%" PRIu64, total);
    // The sell form has a single number, the total, at the right. The buy form puts the total at
    // the left and the player's money at the right.
    if (sellForm) {
        DrawNumber(*picture, 188, 172, text, whole);
    } else {
        DrawNumber(*picture, 70, 171, text, whole);
        std::snprintf(text, sizeof text, "%u", shop ? shop->playerMoney : 0u);
        DrawNumber(*picture, 188, 171, text, whole);
    }
    // The buttons follow the same firstRow as the rows just painted, so both must be refreshed
    // together.
    PlaceRowButtons();
}

// Works in two passes, matching buttons to entries by serial. The first walks the entries from the
// first row on, moving arrows that exist and making missing ones; the second deletes arrows whose
// entry has left the list or scrolled above the first row. Keeping a button matters while it is
// held down, since replacing it would break its repeat.
void CBillGump::PlaceRowButtons() {
    int32_t y = kFirstButtonY;
    ShopListEntry* current = CurrentEntry();
    for (const ShopListEntry* e = current; e; e = e->next, y += kRowHeight) {
        bool kept = false;
        // The body can delete the child in hand, so a plain step through child->next afterwards
        // would read freed memory.
        for (GumpWalk walk(firstChild); CGump* child = walk.Next();) {
            CButtonGump* button = AsRowButton(child);
            if (!button || button->buttonValue != e->serial) continue;
            // Arrows fit at 76, 104 and 132; the next position, 160, lies past 154, so that entry
            // loses any buttons it had.
            if (y <= kLastRowY) {
                button->y = y;
                button->height = std::min(kLastRowY - y, kButtonHeight);
                kept = true;
            } else {
                delete button;
            }
        }
        if (kept || y > kLastRowY) continue;
        struct Arrow {
            int32_t x, art;
            CButtonGump::Callback callback;
        };
        // Both arrows carry the same serial, and only the callback tells more from less. They are
        // made as a pair, so finding one counts as having both.
        for (const Arrow& arrow : {Arrow{kMoreX, kMoreArt, More}, Arrow{kLessX, kLessArt, Less}}) {
            auto* button = new CButtonGump(arrow.x, y, this, CButtonGump::kAutoRepeat, 0,
                                           arrow.callback, arrow.art, arrow.art, 0);
            button->hasValue = 1;
            button->buttonValue = e->serial;
            button->pixelHitTest = 0;
            button->height = std::min(kLastRowY - y, kButtonHeight);
            button->AddToParent(this);
        }
    }
    for (GumpWalk walk(firstChild); CGump* child = walk.Next();) {
        CButtonGump* button = AsRowButton(child);
        if (!button) continue;
        bool shown = false;
        for (const ShopListEntry* e = current; e && !shown; e = e->next)
            shown = e->serial == button->buttonValue;
        // The search begins at the first row shown, so entries scrolled off the top count as not
        // shown too.
        if (!shown) delete button;
    }
}

void CBillGump::PlaceThumb() {
    if (thumb && shop)
        thumb->SetThumbPosition(shop->list.IndexOf(CurrentEntry()), shop->list.Count());
}

void CBillGump::ScrollDown(CGump* gump) {
    auto* bill = static_cast<CBillGump*>(gump);
    if (bill->signing || !bill->shop) return;
    ShoppingList& list = bill->shop->list;
    // Scrolling stops with the last entry in the top row: with three entries the first row can be
    // index 0, 1 or 2. The list is frozen while signing.
    if (list.firstRow && list.firstRow->next) list.firstRow = list.firstRow->next;
    bill->RedrawList();
    bill->PlaceThumb();
}

void CBillGump::ScrollUp(CGump* gump) {
    auto* bill = static_cast<CBillGump*>(gump);
    if (bill->signing || !bill->shop) return;
    ShoppingList& list = bill->shop->list;
    // An entry links only to its successor here, so the list is asked for the one before it.
    if (list.firstRow && list.firstRow != list.head) list.firstRow = list.Before(list.firstRow);
    bill->RedrawList();
    bill->PlaceThumb();
}

void CBillGump::StepPressedRow(int32_t sign) {
    if (signing || !shop) return;
    // The pressed button has left its serial in value. The entry may have gone since then, in
    // which case the press is ignored.
    const ShopListEntry* entry = shop->list.Find(value);
    if (!entry) return;
    // The step size comes from repeatCount, so it can depend on how long the arrow is held; sign
    // gives the direction.
    const int32_t delta = sign * QuantityStep(repeatCount);
    // The change may delete the pressed button with its row; the shop stays.
    GumpRef<CShopGump> owningShop(shop.Get());
    if (sellForm)
        shop->ChangeSellOffer(entry->sellIndex, delta);
    else
        shop->ChangeOffer(entry->layer, entry->serial, delta);
    // The reference is tested again because the change above could also have closed the shop.
    if (owningShop) owningShop->RedrawList();
}

void CBillGump::More(CGump* gump) {
    static_cast<CBillGump*>(gump)->StepPressedRow(1);
}

void CBillGump::Less(CGump* gump) {
    static_cast<CBillGump*>(gump)->StepPressedRow(-1);
}

// This just arms the animation. Dropping the old picture makes Tick draw the name afresh, and
// pressing again while signing has no effect.
void CBillGump::Sign(CGump* gump) {
    auto* bill = static_cast<CBillGump*>(gump);
    if (bill->signing) return;
    bill->signing = 1;
    bill->signatureShown = 0;
    bill->signature_.reset();
}

void CBillGump::Clear(CGump* gump) {
    auto* bill = static_cast<CBillGump*>(gump);
    if (!bill->shop) return;
    CShopGump& shop = *bill->shop;
    // Every pass takes the whole quantity off the head entry, a quantity of 3 becoming a change of
    // -3, until the list is empty.
    while (const ShopListEntry* e = shop.list.head) {
        // The serial is copied because the change can free the entry, after which e must not be
        // read.
        const uint32_t serial = e->serial;
        if (shop.sellForm)
            shop.ChangeSellOffer(e->sellIndex, -int32_t{e->quantity});
        else
            shop.ChangeOffer(e->layer, e->serial, -int32_t{e->quantity});
        // An entry that no good of the shop stands for goes at once.
        if (shop.list.head && shop.list.head->serial == serial) shop.list.Remove(shop.list.head);
    }
    shop.RedrawList();
    // The emptied list has no index to show, so the thumb is set to position 0 of 1.
    if (bill->thumb) bill->thumb->SetThumbPosition(0, 1);
}

void CBillGump::DrawSignature() {
    if (!g_App.Exists()) return;
    char* name = g_App->playerName;
    // The fallback is written into the application's own buffer, which name points to, so it stays
    // there for later readers of playerName.
    if (!name[0]) std::snprintf(g_App->playerName, sizeof g_App->playerName, "%s", "NoName");
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kSignatureFont, name, &w, &h, &baseline);
    // Two spare columns are added and the result is held to 124: a width of 50 gives 52, and 200
    // gives 124.
    const int32_t widest = std::clamp(w + 2, 0, kSignatureWidest);
    signature_ = std::make_unique<Bitmap16>(widest, std::max(h, 0));
    DrawLineInto(*signature_, 0, baseline, kSignatureFont, kSignatureHue, name,
                 Rect{0, 0, signature_->width, signature_->height});
}

void CBillGump::Tick() {
    if (!signing) return;
    // The name is drawn once, then shown column by column.
    if (!signature_) DrawSignature();
    // Without a signature picture the width is 0, so the first tick already counts as complete and
    // the offer is still sent.
    const int32_t widest = signature_ ? signature_->width : 0;
    // A signature 124 wide takes 21 ticks: 120 columns after 20, then 126, cut back to 124.
    signatureShown += kSignatureStep;
    const bool complete = signatureShown >= widest;
    signatureShown = std::min(signatureShown, widest);
    Bitmap16* picture = CurrentPicture();
    if (picture && signature_) {
        // Only the columns written so far, and never outside the bill.
        const int32_t columns = std::min(signatureShown, picture->width - kSignatureX);
        const int32_t rows = std::min<int32_t>(signature_->height, picture->height - kSignatureY);
        // Copying starts from column 0 each time, so a RedrawList in the middle of signing loses
        // the writing only until the next tick.
        for (int32_t r = 0; r < rows && columns > 0; ++r)
            BlitRowTransparent.rgb555(
                picture->Pixels() + (kSignatureY + r) * picture->width + kSignatureX,
                signature_->Pixels() + r * signature_->width, columns);
    }
    if (!complete) return;
    // The signing state is ended before the offer goes out, and the bill is not touched after that
    // call.
    signing = 0;
    signature_.reset();
    if (CShopGump* owningShop = shop) CShopGump::SendOffer(owningShop);
}

void CBillGump::Draw(const Rect& clip) {
    Rect part;
    if (!DrawFace(*this, CurrentPicture(), clip, part)) return;
    int32_t left = 0, top = 0;
    LocalToScreen(this, left, top);
    // The row area is given in the bill's own coordinates, so it is shifted to the screen before
    // being compared with the clip.
    const Rect rows{left + kRowArea.left, top + kRowArea.top, left + kRowArea.right,
                    top + kRowArea.bottom};
    Rect rowPart;
    const bool rowsShown = RectsIntersect(rows, part);
    if (rowsShown) ClipRect(rows, part, rowPart);
    // Children are drawn from last to first, leaving the first on top. The thumb may use the whole
    // visible part, while the others are cut to the row area so that arrows end where the rows do.
    for (CGump* child = lastChild; child; child = child->prev) {
        if (child == thumb)
            child->Draw(part);
        else if (rowsShown)
            child->Draw(rowPart);
    }
}

bool CBillGump::HitTest(int32_t localX, int32_t localY) {
    return localX >= 0 && localY >= 0 && localX < width && localY < height;
}

void CBillGump::MoveShopAlong() {
    // The shop is placed from the bill's position rather than moved by the same step, so the two
    // cannot drift apart.
    if (CShopGump* companion = shop) {
        companion->x = x - CShopGump::kBillOffsetX;
        companion->y = y - CShopGump::kBillOffsetY;
    }
}

void CBillGump::OnLButtonDown(int32_t localX, int32_t localY) {
    // Raising the shop might destroy the bill, so the reference is checked before any member is
    // written.
    GumpRef<> self(this);
    if (CShopGump* companion = shop) companion->BringToFront(false);
    if (!self) return;
    grabX = localX;
    grabY = localY;
    click.Press(platform::TickCount());
}

void CBillGump::OnMouseMove(int32_t localX, int32_t localY) {
    // The click tracker sees the movement before the pressed test. With no press under way the
    // bill stays where it is.
    click.Move(localX - grabX, localY - grabY);
    if (!click.pressed) return;
    MoveBy(localX - grabX, localY - grabY, true);
    MoveShopAlong();
}

void CBillGump::OnIdle() {
    click.Idle(platform::TickCount(), doubleClickTime_);
}

void CBillGump::OnLButtonUp(int32_t, int32_t) {
    // A double click on the bill does nothing.
    click.Release();
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CBillGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // The destructor takes the shop along, so a right click closes both windows.
    delete this;
}

void CBillGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    if (!shop) return;
    // The thumb's position within its range is turned into an entry index, and that entry becomes
    // the top row. Quantities are unchanged, so the total is not recomputed.
    shop->list.firstRow = shop->list.At(ThumbShareIndex(position, range, shop->list.Count()));
    RedrawList();
}
