/*
 * Runs a scrolling shop list over either a vendor's container items or a copied array of sell
 * entries, with sellForm picking the source. ForEachLine walks the lines from the top; RedrawList
 * paints from that walk and LineAt hit-tests with it, so the two must use the same heights. A
 * press selects a line, and a release that completes a double click goes to AddClicked, which
 * changes the shopping list and has the bill retotal and redraw. Scrolling moves topSerial or
 * sellTop, then redraws. The bill and the shop point at each other, and the destructor undoes both
 * links.
 */
#include "ingame/CShopGump.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gump/CButtonGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "ingame/CBillGump.h"
#include "ingame/CTextInput.h"
#include "ingame/ThumbShare.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/MainWndProc.h"
#include "world/CContainer.h"
#include "world/CFontTable.h"
#include "world/CMobile.h"
#include "world/CurrentHue.h"
#include "world/DesktopDoubleClick.h"
#include "world/GumpBlitter.h"
#include "world/PixelFormat.h"
#include "world/SpriteBlitter.h"

namespace {

enum : int32_t {
    // The first of three consecutive gump arts: 57 is the left end, 58 the repeated middle and 59
    // the right end.
    kSeparatorArt = 57,
    kBuyArt = 2160,
    kSellArt = 2162,
};
constexpr int32_t kFont = 9;
constexpr uint16_t kHighlightHue = 33;
constexpr uint16_t kLineHue = 543;
constexpr int32_t kTextWidth = 100;
// With the inner left edge at 32, the text starts at 82 and wraps by 182, which leaves the space
// up to 226 for the amount.
constexpr int32_t kPictureColumn = 50;
constexpr int32_t kSeparatorRows = 18;
// RedrawList and LineAt both raise shorter lines to this height; changing it in one place only
// would make clicks land on the wrong good.
constexpr int32_t kLeastLineHeight = 44;
constexpr int32_t kThumbTrack = 188;
constexpr uint16_t kLastPlainHue = 60000;
constexpr uint8_t kBuyFlag = 2;
// Sizes in bytes: an offer takes the head plus one entry size for each good on the list.
constexpr int32_t kBuyEntrySize = 7, kSellEntrySize = 6, kShopMsgHead = 9;
// The list's inner rectangle: the list area inset by 2.
constexpr Rect kInner{CShopGump::listLeft + 2, CShopGump::listTop + 2, CShopGump::listRight - 2,
                      CShopGump::listBottom - 2};

// The screen's form of a painter, for blits that call the 5-5-5 form: the sprite blitter
// writes data colours, but a gump's frame holds screen pixels.
RowPainter ScreenForm(const RowPainter& painter) {
    RowPaintFn screen = painter.For(ScreenPixelFormat());
    return {screen, screen};
}

// The rectangle held to the picture; false when nothing of it is left.
bool HeldTo(const Bitmap16& picture, const Rect& rect, Rect& held) {
    const Rect bounds{0, 0, picture.width, picture.height};
    // On false, held is left as it was, so the caller must not draw with it.
    if (!RectsIntersect(bounds, rect)) return false;
    ClipRect(bounds, rect, held);
    return true;
}

int32_t ArtWidth(int32_t art) {
    // Both start at 0, so an art whose size is not filled in counts as having no width, and
    // DrawShopSeparator then draws nothing.
    int32_t width = 0, height = 0;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    return width;
}

}  // namespace

void DrawShopSeparator(int32_t art, Bitmap16& picture, int32_t x, int32_t y, const Rect& clip) {
    const int32_t w0 = ArtWidth(art), w1 = ArtWidth(art + 1), w2 = ArtWidth(art + 2);
    // Besides skipping absent art, this keeps the loop below finite: a middle piece of width 0
    // would not advance i.
    if (w0 <= 0 || w1 <= 0 || w2 <= 0) return;
    auto draw = [&](int32_t id, int32_t atX) {
        DrawGumpInRect(BlitRowTransparent, static_cast<uint32_t>(id), clip, atX, y,
                       picture.Pixels(), picture.width, picture.height);
    };
    // Both edges belong to the clip, hence the + 1: from 32 to 226 the span is 195.
    const int32_t span = clip.right - clip.left + 1;
    draw(art, x);
    // The last middle piece may run past the end; the clip cuts it and the right end is drawn over
    // it. With widths of 10, 50 and 10 and a span of 195, middles go at 10, 60, 110 and 160, and
    // the end at 185.
    for (int32_t i = w0; i < span; i += w1) draw(art + 1, x + i);
    draw(art + 2, x + span - w2);
}

// The part common to both forms: position, face, thumb and arrows. The list is not drawn and the
// bill not made here, since the delegating constructors must first set up their goods.
CShopGump::CShopGump(int32_t left, int32_t top, CMobile* vendor, bool sell) {
    name = "shop gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    owner = vendor;
    sellForm = sell ? 1 : 0;
    // Only a dynamic vendor is told which window shows it.
    if (vendor && vendor->IsDynamic()) vendor->viewGump = this;
    doubleClickTime_ = DesktopDoubleClickTime();

    AllocateFrames(1);
    thumb = MakeShopFace(*this, sell ? kSellArt : kBuyArt, kThumbTrack);
    (new CButtonGump(232, 48, 251, 61, this, CButtonGump::kAutoRepeat, 0, ScrollUp, 0))
        ->AddToParent(this);
    (new CButtonGump(234, 192, 252, 206, this, CButtonGump::kAutoRepeat, 0, ScrollDown, 0))
        ->AddToParent(this);
}

CShopGump::CShopGump(int32_t left, int32_t top, CMobile* vendor)
    : CShopGump(left, top, vendor, false) {
    // With no stock item the serial stays 0, which AddClicked takes as nothing selected.
    if (CItem* first = Goods().First(kShopStockLayer)) highlightSerial = first->serial;
    highlightLayer = kShopStockLayer;
    // topSerial is still 0 here, so TopGood gives the first good; storing its serial ties the view
    // to that item and not to a position.
    SetTop(TopGood());
    RedrawList();
    bill = new CBillGump(left + kBillOffsetX, top + kBillOffsetY, this, false);
    bill->AddToParent(nullptr);
}

CShopGump::CShopGump(int32_t left, int32_t top, CMobile* vendor, int32_t count,
                     const SellEntry* entries)
    : CShopGump(left, top, vendor, true) {
    // A null array or a count of 0 or less leaves the form empty, which the index tests elsewhere
    // allow for.
    if (entries && count > 0) sellEntries.assign(entries, entries + count);
    RedrawList();
    bill = new CBillGump(left + kBillOffsetX, top + kBillOffsetY, this, true);
    bill->AddToParent(nullptr);
}

CShopGump::~CShopGump() {
    // Set first, so that Following answers null for this window while the containers below give up
    // their contents.
    frozen = 1;
    // The goods were the vendor's offer to this window; the next window gets them anew.
    if (!g_ClosingFlag) {
        const VendorGoods goods = Goods();
        for (uint8_t layer : {kShopStockLayer, kShopSingleLayer})
            if (CContainer* container = goods.Container(layer)) container->ReleaseContents();
    }
    // Both links go before either window is deleted, so neither deletes the other twice.
    if (CBillGump* companion = bill) {
        bill = nullptr;
        companion->shop = nullptr;
        delete companion;
    }
}

CShopGump* CShopGump::Following(CGump* gump) {
    if (!gump || !gump->IsShopGump()) return nullptr;
    // The IsShopGump test above is what makes this unchecked downcast valid.
    auto* shop = static_cast<CShopGump*>(gump);
    return shop->frozen ? nullptr : shop;
}

CMobile* CShopGump::Vendor() const {
    return owner && owner->IsMobile() ? static_cast<CMobile*>(owner) : nullptr;
}

// While this holds, the two arrows and AddClicked do nothing, so the offer stays as it is during
// the signing.
bool CShopGump::Signing() const {
    return bill && bill->signing;
}

// The sell form uses the index that ChangeSellOffer stored in the entry. The buy form looks the
// item up anew at each call, so the price follows the item and no pointer to it is kept.
uint32_t CShopGump::PriceOf(const ShopListEntry& entry) const {
    if (sellForm)
        return entry.sellIndex < sellEntries.size() ? sellEntries[entry.sellIndex].price : 0;
    const CItem* item = Goods().Find(entry.layer, entry.serial);
    return item ? item->price : 0;
}

void CShopGump::NameOf(const ShopListEntry& entry, char* out, int32_t size) const {
    // Written before any lookup, so out must hold at least one byte; a good that is not found then
    // leaves an empty string.
    out[0] = 0;
    if (sellForm) {
        if (entry.sellIndex < sellEntries.size())
            std::snprintf(out, static_cast<size_t>(size), "%s",
                          GetItemName(sellEntries[entry.sellIndex].graphic, false).c_str());
        return;
    }
    const CItem* item = Goods().Find(entry.layer, entry.serial);
    if (item && item->priceText.GetText())
        std::snprintf(out, static_cast<size_t>(size), "%s", item->priceText.GetText());
}

ShopGood CShopGump::TopGood() const {
    const VendorGoods goods = Goods();
    // If the remembered item has left the containers, the view falls back to the first good
    // instead of showing nothing.
    if (topSerial != 0)
        if (ShopGood good = goods.FindAny(topSerial)) return good;
    return goods.At(0);
}

// An empty good stores serial 0, which TopGood reads as the start of the list.
void CShopGump::SetTop(const ShopGood& good) {
    topSerial = good ? good.item->serial : 0;
    inLayer27 = good && good.layer == kShopSingleLayer ? 1 : 0;
}

namespace {

// What one line of the list shows.
struct ShopLine {
    char text[300];
    ArtPicture picture;
    uint16_t pictureHue = 0;
    int32_t height = 0;  // the taller of the picture and the wrapped text
    int32_t available = 0;
    bool highlighted = false;
};

// The text is wrapped at the width RedrawList draws it with, so the measured height fits what
// appears. Without a font the text counts as 0 high and the picture alone decides.
void MeasureLine(ShopLine& line) {
    int32_t w = 0, textHeight = 0, baseline = 0;
    if (g_FontTable.Exists())
        g_FontTable->GetWrappedTextExtent(kFont, line.text, kTextWidth, &w, &textHeight, &baseline,
                                          0);
    line.height = std::max(line.picture ? line.picture.Height() : 0, textHeight);
}

}  // namespace

// What is already on the shopping list is taken off: a pile of 20 with 5 chosen shows 15. A good
// of the single layer counts as one whatever its amount.
int32_t CShopGump::AvailableAmount(const ShopGood& good) const {
    const ShopListEntry* entry = list.Find(good.item->serial);
    const int32_t chosen = entry ? entry->quantity : 0;
    return (good.layer == kShopSingleLayer ? 1 : good.item->amount) - chosen;
}

// Each line from the top: visit(line, good, sell index) until it answers false; then true when
// the goods ran out.
template <class Visit>
void CShopGump::ForEachLine(Visit visit) const {
    // One buffer serves the whole walk, so a visitor must not keep pointers into it. The index
    // passed along is 0 or more for a sell entry, -1 for a vendor's good and -2 for the closing
    // call.
    ShopLine line;
    if (sellForm) {
        for (int32_t i = std::max(sellTop, 0); i < static_cast<int32_t>(sellEntries.size()); ++i) {
            const SellEntry& e = sellEntries[static_cast<size_t>(i)];
            std::snprintf(line.text, sizeof line.text, "%s at %ugp",
                          GetItemName(e.graphic, false).c_str(), uint32_t{e.price});
            line.picture = GetArt(kFirstStaticArt + e.graphic);
            line.pictureHue = e.hue;
            const ShopListEntry* chosen = list.Find(e.serial);
            line.available = e.amount - (chosen ? chosen->quantity : 0);
            line.highlighted = i == sellHighlight;
            MeasureLine(line);
            if (!visit(line, ShopGood{}, i)) return;
        }
    } else {
        const VendorGoods goods = Goods();
        ShopGood good = TopGood();
        // Decided from the first good shown and kept for the whole walk, so it does not change
        // when good moves on to the other layer.
        const bool crossing = good.layer == kShopStockLayer;
        for (; good; good = goods.Next(good, crossing)) {
            const CItem& item = *good.item;
            // A null text must not reach %s, so an empty string stands in and the line then reads
            // " at 5gp".
            std::snprintf(line.text, sizeof line.text, "%s at %ugp",
                          item.priceText.GetText() ? item.priceText.GetText() : "", item.price);
            line.picture = item.GetArtPicture();
            line.pictureHue = item.hue;
            line.available = AvailableAmount(good);
            line.highlighted = item.serial == highlightSerial;
            MeasureLine(line);
            if (!visit(line, good, -1)) return;
        }
    }
    // Reached only if no visit stopped the walk. The line still holds the last good's data, so
    // visitors must test for -2 before using it.
    visit(line, ShopGood{}, -2);
}

void CShopGump::RedrawList() {
    Bitmap16* picture = CurrentPicture();
    if (!picture) return;
    // The face is drawn with a transparent painter, so without this clearing old text would remain
    // where the art has no pixels.
    std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
    DrawArtInto(*picture, sellForm ? kSellArt : kBuyArt, BlitRowTransparent, 0, 0);
    Rect clip;
    if (!HeldTo(*picture, kInner, clip)) return;

    // The first line starts at 66, while LineAt counts from 64; the two rows above a line thus
    // belong to it.
    int32_t y = listTop + 8;
    bool first = true;
    ForEachLine([&](const ShopLine& line, const ShopGood&, int32_t sellIndex) {
        if (sellIndex == -2) {
            // The goods ran out: a rule closes the list.
            if (y <= kInner.bottom)
                DrawShopSeparator(kSeparatorArt, *picture, kInner.left, y, clip);
            return false;
        }
        if (y > kInner.bottom) return false;
        if (!first) {
            // The rule is left out when it would not fit, but y moves on regardless, keeping the
            // layout in step with LineAt. With lines of 44, the first is at 66, the rule at 110
            // and the second line at 128.
            if (y + kSeparatorRows < kInner.bottom)
                DrawShopSeparator(kSeparatorArt, *picture, kInner.left, y, clip);
            y += kSeparatorRows;
        }
        first = false;
        const uint16_t hue = line.highlighted ? kHighlightHue : kLineHue;
        const int32_t lineHeight = std::max(line.height, kLeastLineHeight);
        DrawWrappedInto(*picture, kInner.left + kPictureColumn, y + 2, kFont, hue, line.text,
                        kTextWidth, clip);
        char amount[16];
        std::snprintf(amount, sizeof amount, "%d", line.available);
        int32_t w = 0, h = 0, baseline = 0;
        // The amount must be measured first because it is set against the right edge: a width of
        // 12 starts it at 214. Its height is counted from the line's bottom, so it moves down as
        // the line grows.
        if (g_FontTable.Exists() && g_FontTable->GetTextExtent(kFont, amount, &w, &h, &baseline))
            DrawLineInto(*picture, kInner.right - w, y + baseline - 29 + lineHeight, kFont, hue,
                         amount, clip);
        if (line.picture) {
            const int32_t drawnHeight = line.height;
            // A short line is centred in the least height: one of 30 rows starts (44 - 30) / 2 = 7
            // rows lower.
            const int32_t top =
                drawnHeight < kLeastLineHeight ? y + (kLeastLineHeight - drawnHeight) / 2 : y;
            const RowPainter* painter = &BlitRowCopy;
            if (line.pictureHue != 0) {
                // Hue 0 keeps the plain copy painter. Others are lowered by one before use, so 543
                // is set as 542, and values above 60000 become 1.
                SetCurrentHue(line.pictureHue > kLastPlainHue ? 1 : line.pictureHue - 1);
                painter = &BlitRowHuedOpaque;
            }
            // BlitRleSprite takes no target of its own, so the frame has to be set before it is
            // called.
            SetBlitTarget(picture->Pixels(), picture->width);
            BlitRleSprite(ScreenForm(*painter), line.picture, clip, kInner.left, top);
        }
        y += lineHeight;
        return true;
    });
}

bool CShopGump::LineAt(int32_t localX, int32_t localY, ShopGood& hitGood, int32_t& hitIndex) const {
    if (localX < listLeft || localX > listRight || localY < listTop + 6 || localY > listBottom)
        return false;
    // From here d is the distance into the current line. With two lines of 44, each region is 62:
    // a click at 126 gives 62 and hits the first line, one at 127 leaves 1 for the second.
    int32_t d = localY - listTop - 6;
    bool hit = false;
    ForEachLine([&](const ShopLine& line, const ShopGood& good, int32_t sellIndex) {
        if (sellIndex == -2) return false;
        const int32_t region = std::max(line.height, kLeastLineHeight) + kSeparatorRows;
        if (d <= region) {
            hitGood = good;
            hitIndex = sellIndex;
            hit = true;
            return false;
        }
        d -= region;
        return true;
    });
    return hit;
}

// Both forms count in goods, not pixels: the index of the first one shown and the number of goods.
void CShopGump::PlaceThumb() {
    if (!thumb) return;
    if (sellForm)
        thumb->SetThumbPosition(sellTop, static_cast<int32_t>(sellEntries.size()));
    else
        thumb->SetThumbPosition(Goods().IndexOf(TopGood()), Goods().Count());
}

void CShopGump::ChangeOffer(uint8_t layer, uint32_t serial, int32_t delta) {
    // The serial's limit is asked for at each change, since the vendor's pile may have shrunk.
    // When Change answers false the bill is left alone.
    if (!list.Change(layer, serial, 0, delta, Goods().Limit(layer, serial))) return;
    if (CBillGump* b = bill) {
        b->UpdateTotal();
        b->RedrawList();
    }
}

void CShopGump::ChangeSellOffer(int32_t index, int32_t delta) {
    if (index < 0 || index >= static_cast<int32_t>(sellEntries.size())) return;
    const SellEntry& e = sellEntries[static_cast<size_t>(index)];
    // The index goes into the entry so that PriceOf and NameOf can find the sell entry again; the
    // layer has no use here and is 0.
    if (!list.Change(0, e.serial, static_cast<uint16_t>(index), delta, e.amount)) return;
    if (CBillGump* b = bill) {
        b->UpdateTotal();
        b->RedrawList();
    }
}

void CShopGump::DropQuantity(uint32_t serial) {
    // Sell entries are copies and do not follow a container, and a frozen shop has already sent
    // its offer.
    if (sellForm || frozen) return;
    ShopListEntry* entry = list.Find(serial);
    if (!entry) return;
    CItem* item = Goods().Find(entry->layer, serial);
    // A pile of nothing is as gone as a piece that left; a single piece is one whatever its
    // amount.
    if (item && (entry->layer == kShopSingleLayer || item->amount > 0)) {
        // A single piece that is still there stays listed, as does a pile that still covers the
        // choice. With 10 chosen, a pile of 12 changes nothing and one of 6 lowers the entry to 6.
        if (entry->layer != kShopStockLayer || item->amount >= entry->quantity) return;
        entry->quantity = item->amount;
        char line[160];
        std::snprintf(line, sizeof line, "%s dropped to quantity (%d).",
                      item->GetDisplayName().c_str(), int32_t{entry->quantity});
        ShowSystemMessage(0, 0, line);
    } else {
        list.Remove(entry);
        ShowSystemMessage(0, 0, "Item removed from shopping list.");
    }
    if (CBillGump* b = bill) {
        b->UpdateTotal();
        b->RedrawList();
    }
}

void CShopGump::SetPlayerMoney(uint32_t money) {
    playerMoney = money;
    if (CBillGump* b = bill) b->RedrawList();
}

void CShopGump::ScrollDown(CGump* gump) {
    auto* shop = static_cast<CShopGump*>(gump);
    if (shop->Signing()) return;
    if (shop->sellForm) {
        // The cast comes before the subtraction: an empty list gives -1 and no step, where an
        // unsigned size would wrap. With 5 entries the top stops at 4.
        if (shop->sellTop < static_cast<int32_t>(shop->sellEntries.size()) - 1) ++shop->sellTop;
    } else if (const ShopGood top = shop->TopGood()) {
        // The next item of the same layer comes first; at the end of the stock layer the view
        // crosses to the first single piece, and at the end of that one it stays.
        if (auto* next = static_cast<CItem*>(top.item->listNext))
            shop->SetTop({next, top.layer});
        else if (top.layer == kShopStockLayer)
            if (CItem* single = shop->Goods().First(kShopSingleLayer))
                shop->SetTop({single, kShopSingleLayer});
    }
    shop->RedrawList();
    shop->PlaceThumb();
}

void CShopGump::ScrollUp(CGump* gump) {
    auto* shop = static_cast<CShopGump*>(gump);
    if (shop->Signing()) return;
    if (shop->sellForm) {
        if (shop->sellTop > 0) --shop->sellTop;
    } else if (const ShopGood top = shop->TopGood()) {
        if (const ShopGood previous = shop->Goods().Previous(top)) {
            shop->SetTop(previous);
        } else if (top.layer == kShopSingleLayer) {
            // Going back from the first single piece needs the last stock item, which is found by
            // following the links from the first.
            CItem* last = shop->Goods().First(kShopStockLayer);
            while (last && last->listNext) last = static_cast<CItem*>(last->listNext);
            if (last) shop->SetTop({last, kShopStockLayer});
        }
    }
    shop->RedrawList();
    shop->PlaceThumb();
}

void CShopGump::AddClicked(CGump* gump) {
    auto* shop = static_cast<CShopGump*>(gump);
    if (shop->Signing()) return;
    // The step comes from the repeat count. OnLButtonUp also calls this method directly, so the
    // count need not come from a held button.
    const int32_t step = QuantityStep(shop->repeatCount);
    if (shop->sellForm) {
        if (!shop->sellEntries.empty()) shop->ChangeSellOffer(shop->sellHighlight, step);
    } else if (shop->highlightSerial != 0) {
        // The selected item may have left since it was clicked; it is added only if it can still
        // be found.
        if (shop->Goods().Find(shop->highlightLayer, shop->highlightSerial))
            shop->ChangeOffer(shop->highlightLayer, shop->highlightSerial, step);
    }
    shop->RedrawList();
}

void CShopGump::SendOffer(CGump* gump) {
    auto* shop = static_cast<CShopGump*>(gump);
    // Frozen before anything can return, so DropQuantity no longer alters the offer and Following
    // stops giving this shop, even when nothing could be sent.
    shop->frozen = 1;
    CMobile* vendor = shop->Vendor();
    if (!vendor || !g_App.Exists() || !g_App->connection) return;
    const int32_t entrySize = shop->sellForm ? kSellEntrySize : kBuyEntrySize;
    // Three goods take 9 + 7 * 3 = 30 bytes to buy and 9 + 6 * 3 = 27 to sell. The 64-bit product
    // cannot overflow before it is held to the longest message.
    const int64_t size = kShopMsgHead + int64_t{entrySize} * shop->list.Count();
    std::vector<uint8_t> msg(static_cast<size_t>(std::min<int64_t>(size, kMaxShopMsgLength)));
    if (shop->sellForm)
        CProtocol::BuildMsgSellItems(msg.data(), vendor->serial, shop->list.head);
    else
        CProtocol::BuildMsgBuyItems(msg.data(), vendor->serial, kBuyFlag, shop->list.head);
    g_App->connection->SendMsg(msg.data());
}

void CShopGump::Draw(const Rect& clip) {
    Rect part;
    if (DrawFace(*this, CurrentPicture(), clip, part)) DrawChildren(*this, clip);
}

bool CShopGump::HitTest(int32_t localX, int32_t localY) {
    // The whole box counts, including places where the face has no pixels.
    return localX >= 0 && localY >= 0 && localX < width && localY < height;
}

void CShopGump::OnLButtonDown(int32_t localX, int32_t localY) {
    // The reference goes empty if the window is deleted during BringToFront; no member may be
    // touched after that.
    GumpRef<> self(this);
    BringToFront(false);
    if (!self) return;
    itemClicked = 0;
    grabX = localX;
    grabY = localY;
    click.Press(platform::TickCount());
    ShopGood good;
    int32_t sellIndex = -1;
    if (!LineAt(localX, localY, good, sellIndex)) return;
    itemClicked = 1;
    if (sellForm) {
        sellHighlight = sellIndex;
    } else {
        highlightSerial = good.item->serial;
        highlightLayer = good.layer;
    }
    RedrawList();
}

void CShopGump::OnMouseMove(int32_t localX, int32_t localY) {
    click.Move(localX - grabX, localY - grabY);
    // A press on a good selects and does not drag, so the window moves only when the press missed
    // the list's lines.
    if (!click.pressed || itemClicked) return;
    MoveBy(localX - grabX, localY - grabY, true);
    if (CBillGump* b = bill) {
        // The bill is a window of its own at top level, so it has to be moved along to keep its
        // offset of 170 and 214.
        b->x = x + kBillOffsetX;
        b->y = y + kBillOffsetY;
    }
}

void CShopGump::OnIdle() {
    click.Idle(platform::TickCount(), doubleClickTime_);
}

void CShopGump::OnLButtonUp(int32_t, int32_t) {
    // A completed double click counts only if its last press hit a line; itemClicked is reset at
    // each press.
    if (click.Release() && itemClicked) AddClicked(this);
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CShopGump::OnRButtonUp(int32_t, int32_t) {
    // Capture must be given up first, while the window still exists; nothing may use this after
    // the delete.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CShopGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    const int32_t count = sellForm ? static_cast<int32_t>(sellEntries.size()) : Goods().Count();
    // The thumb's place is turned into an index. The thumb itself is not placed again, as it is
    // what the player is moving.
    const int32_t k = ThumbShareIndex(position, range, count);
    if (sellForm)
        sellTop = k;
    else
        SetTop(Goods().At(k));
    RedrawList();
}
