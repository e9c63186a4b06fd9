/*
 * Shows a container of spells as an open book: index pages by circle come first, then one page for
 * each spell. SpellAt finds a page's spell by walking the owner's contents, RedrawPages recounts
 * and repaints the whole open picture after a turn, and Draw just shows the finished frame. A
 * single click turns pages, a double click casts or jumps to either end, and dragging a spell
 * page's icon hands the drag to a separate icon window. Items count spells from 1, but
 * g_LastSpell, pressedSpell and Cast count from 0.
 */
#include "ingame/CSpellbookGump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "gump/TileArtRow.h"
#include "ingame/CSpellIconGump.h"
#include "ingame/SpellTables.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CContainer.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

enum : int32_t {
    kRuleArt = 2101,
    kOpenBookArt = 2220,
    kBookmarkLeftTop = 2221,
    kBookmarkRightTop = 2222,
    kBookmarkLeftFoot = 2223,
    kBookmarkRightFoot = 2224,
    kFirstTabArt = 2225,
    kClosedBookArt = 2234,
    kBackCornerArt = 2235,
    kForwardCornerArt = 2236,
    kFirstIconArt = 2240,
};
constexpr int32_t kHeadingFont = 6, kNameFont = 9, kWordsFont = 8, kMeasureFont = 7;
constexpr uint16_t kInkHue = 0, kListHue = 648;
constexpr int32_t kExtraHeight = 20;
constexpr int32_t kTabX[kCircleCount] = {58, 93, 130, 164, 227, 260, 297, 332};
constexpr int32_t kTabY = 175;
constexpr int32_t kBackX = 50, kForwardX = 321, kCornerY = 8;
constexpr int32_t kPageLeft[2] = {62, 225};
constexpr Rect kPageRect[2] = {{62, 10, 182, 194}, {225, 10, 348, 194}};
constexpr int32_t kIconTop = 40;
constexpr int32_t kWrapSpacing = 14;
constexpr int32_t kIndexTop = 48;
constexpr int32_t kDragDistance = 4;
constexpr uint8_t kBookCast = 39;

struct Size {
    int32_t width = 0, height = 0;
};

Size ArtSize(int32_t art) {
    Size size;
    GetGumpSize(static_cast<uint32_t>(art), &size.width, &size.height);
    return size;
}

// Without a font table the size and baseline stay 0, so a caller that divides by a height has to
// guard against it.
Size TextSize(int32_t font, const char* text, int32_t* baseline = nullptr) {
    Size size;
    int32_t b = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(font, text, &size.width, &size.height, &b);
    if (baseline) *baseline = b;
    return size;
}

bool InArt(int32_t art, int32_t artX, int32_t artY, int32_t x, int32_t y) {
    const Size size = ArtSize(art);
    return x >= artX && x < artX + size.width && y >= artY && y < artY + size.height;
}

void Art(Bitmap16& picture, int32_t art, int32_t x, int32_t y) {
    DrawArtInto(picture, art, BlitRowTransparent, x, y);
}

void DrawEllipsis(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                  const char* text, const Rect& clip) {
    g_FontTable->DrawTextEllipsis(x, y, font, hue, text, picture.Pixels(), picture.width, clip);
}

int32_t Wrapped(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                const char* text, int32_t width) {
    return g_FontTable->DrawTextWrapped(x, y, font, hue, text, width, picture.Pixels(),
                                        picture.width, Rect{0, 0, picture.width, picture.height}, 0,
                                        kWrapSpacing);
}

// The ribbon that marks the last spell cast, its lower end at footY.
void DrawBookmark(Bitmap16& picture, int32_t side, int32_t footY) {
    if (side == 0) {
        Art(picture, kBookmarkLeftTop, 184, 2);
        Art(picture, kBookmarkLeftFoot, 184, footY);
    } else {
        Art(picture, kBookmarkRightTop, 203, 3);
        Art(picture, kBookmarkRightFoot, 203, footY);
    }
}

// The amount of an item in the book is its spell number, counted from 1; a null item gives 0.
int32_t SpellOf(const CItem* item) {
    return item ? item->amount : 0;
}

}  // namespace

CSpellbookGump::CSpellbookGump(int32_t left, int32_t top, CItem* bookOwner) {
    name = "spellbook gump";
    bookArt = kOpenBookArt;
    const Size open = ArtSize(kOpenBookArt);
    width = stride = (open.width + 7) & ~7;
    height = open.height + kExtraHeight;
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = ArtFace(kClosedBookArt);
    const Size closed = ArtSize(kClosedBookArt);
    minimisedWidth = closed.width;
    minimisedHeight = closed.height;
    // The pair (-1, -1) asks for a window centred on (320, 240): a width of 400 puts the left edge
    // at 320 - 200 = 120.
    if (left == -1 && top == -1) {
        left = 320 - width / 2;
        top = 240 - height / 2;
    }
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    // The owner has to be linked before the search below and before RedrawPages, because SpellAt
    // reads it.
    LinkOwner(bookOwner);

    // Opens at the index spread that lists the last spell cast, provided this book holds it. Left
    // pages are odd, so circle 4 opens pages 3 and 4, and circle 5 opens pages 5 and 6.
    if (g_LastSpell >= 0) {
        for (int32_t i = 0; CItem* item = SpellAt(i); ++i) {
            if (SpellOf(item) != g_LastSpell + 1) continue;
            const int32_t circle = SpellCircle(g_LastSpell + 1);
            leftPage = static_cast<uint16_t>(circle & 1 ? circle : circle - 1);
            break;
        }
    }
    (new CButtonGump(3, 100, 21, 118, this, CButtonGump::kPush, 0, CGump::Minimize, 0))
        ->AddToParent(this);
    RedrawPages();
}

int32_t CSpellbookGump::CountSpells() const {
    int32_t count = 0;
    while (SpellAt(count)) ++count;
    return count;
}

// Finds the spell at a position counted from 0, passing over items that name no spell. Null marks
// the end for the loops that count up from 0, and a negative position gives null too, so a failed
// IndexLineAt can be passed straight in. Positions shift when the contents change, so they must
// not be kept.
CItem* CSpellbookGump::SpellAt(int32_t position) const {
    if (!owner || !owner->IsContainer() || position < 0) return nullptr;
    for (CItem* item = static_cast<CContainer*>(owner)->contents; item;
         item = static_cast<CItem*>(item->listNext)) {
        // An amount that names no spell is no page of the book.
        if (!IsSpellNumber(SpellOf(item))) continue;
        if (position-- == 0) return item;
    }
    return nullptr;
}

// Turns to the spread that holds the page, whose left page is odd: 12 gives 11, and 11 stays 11.
// The page isn't checked against pageCount here, so callers must pass one that exists.
void CSpellbookGump::ShowPage(int32_t page) {
    leftPage = static_cast<uint16_t>(page & 1 ? page : page - 1);
    RedrawPages();
}

void CSpellbookGump::DrawIndexPage(Bitmap16& picture, int32_t side, int32_t circle) {
    int32_t b7 = 0;
    TextSize(kMeasureFont, "Aq", &b7);
    const int32_t h9 = TextSize(kNameFont, "Aq").height;
    const Rect& page = kPageRect[side];
    DrawEllipsis(picture, side == 0 ? 106 : 269, b7 + 10, kHeadingFont, kInkHue, "INDEX", page);
    DrawEllipsis(picture, kPageLeft[side], b7 + 30, kHeadingFont, kInkHue, CircleName(circle),
                 page);
    // k counts the lines drawn, while i counts all spells in the book, so the rows of a circle
    // follow each other without gaps. IndexLineAt counts the same way, and both must keep the same
    // order for a click to find its spell.
    int32_t k = 0;
    for (int32_t i = 0; const CItem* item = SpellAt(i); ++i) {
        const int32_t spell = SpellOf(item);
        if (SpellCircle(spell) != circle) continue;
        DrawEllipsis(picture, kPageLeft[side], b7 + 46 + k * h9, kNameFont, kListHue,
                     SpellName(spell), page);
        if (spell == g_LastSpell + 1) DrawBookmark(picture, side, 46 + k * h9 + 6);
        ++k;
    }
}

void CSpellbookGump::DrawSpellPage(Bitmap16& picture, int32_t side, const CItem* item) {
    const int32_t spell = SpellOf(item);
    int32_t b7 = 0;
    TextSize(kMeasureFont, "Aq", &b7);
    const Size icon = ArtSize(kFirstIconArt);
    const Rect& page = kPageRect[side];
    const int32_t left = kPageLeft[side];

    const char* circle = CircleName(SpellCircle(spell));
    const int32_t circleWidth = TextSize(kNameFont, circle).width;
    int32_t circleX;
    // The circle's name is centred on the page but kept clear of the corner art. On the right, a
    // width of 90 would centre at 241, yet must end at 321, so it starts at 231; it never starts
    // left of 225.
    if (side == 0) {
        circleX = std::max((120 - circleWidth) / 2 + 62, kBackX + ArtSize(kBackCornerArt).width);
    } else {
        circleX = std::max(std::min((123 - circleWidth) / 2 + 225, kForwardX - circleWidth), 225);
    }
    DrawEllipsis(picture, circleX, b7 + 10, kHeadingFont, kInkHue, circle, page);

    // The icon's width cancels out, so the text ends at the page's right edge whatever the art: 68
    // + 114 = 182 on the left, 231 + 117 = 348 on the right.
    const int32_t textX = icon.width + (side == 0 ? 68 : 231);
    const int32_t textWidth = (side == 0 ? 114 : 117) - icon.width;
    const int32_t nameHeight =
        Wrapped(picture, textX, 34, kHeadingFont, kInkHue, SpellName(spell), textWidth);
    Wrapped(picture, textX, 34 + nameHeight + 4, kWordsFont, kListHue, SpellWords(spell),
            textWidth);
    DrawArtInto(picture, kFirstIconArt + spell - 1, BlitRowCopy, left, kIconTop);
    TileArtRow(left, icon.height + 44, kRuleArt, picture, page);
    DrawEllipsis(picture, left, b7 + icon.height + 48, kHeadingFont, kInkHue,
                 "Reagents:", Rect{0, 0, picture.width, picture.height});
    // Each character of the string stands for one reagent and the terminator ends the list; the
    // lines are 14 rows apart.
    const char* reagents = SpellReagents(spell);
    for (int32_t i = 0; reagents[i]; ++i)
        DrawEllipsis(picture, left, b7 + icon.height + 64 + 14 * i, kNameFont, kListHue,
                     ReagentName(reagents[i]), Rect{0, 0, picture.width, picture.height});
    if (spell == g_LastSpell + 1) DrawBookmark(picture, side, kIconTop);
}

void CSpellbookGump::RedrawPages() {
    Bitmap16* picture = frames[0].picture.get();
    // The counts are refreshed even when there is no picture or font table to draw with, since
    // page turning relies on them.
    spellCount = static_cast<uint16_t>(CountSpells());
    pageCount = static_cast<uint16_t>(indexPages + spellCount);
    if (!picture || !g_FontTable.Exists()) return;
    std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
    Art(*picture, kOpenBookArt, 0, 0);
    if (leftPage > 1) Art(*picture, kBackCornerArt, kBackX, kCornerY);
    if (leftPage + 1 < pageCount) Art(*picture, kForwardCornerArt, kForwardX, kCornerY);
    for (int32_t k = 0; k < kCircleCount; ++k) Art(*picture, kFirstTabArt + k, kTabX[k], kTabY);
    if (leftPage <= indexPages) {
        DrawIndexPage(*picture, 0, leftPage);
        DrawIndexPage(*picture, 1, leftPage + 1);
        return;
    }
    // Page 9 shows position 0, so a left page of 11 shows positions 2 and 3. With an odd number of
    // spells the last right page stays blank.
    if (const CItem* item = SpellAt(leftPage - 9)) DrawSpellPage(*picture, 0, item);
    if (leftPage + 1 <= pageCount)
        if (const CItem* item = SpellAt(leftPage - 8)) DrawSpellPage(*picture, 1, item);
}

void CSpellbookGump::NextSpread() {
    // With 11 pages, left page 9 turns to 11, where 12 < 11 fails and the book stops. With 12
    // pages it stops there as well, since page 12 is already in view on the right.
    if (leftPage + 1 < pageCount) ShowPage(leftPage + 2);
}

void CSpellbookGump::PreviousSpread() {
    if (leftPage > 1) ShowPage(leftPage - 2);
}

// Turns a point on an index page into the spell's position in the book, not its line; -1 means no
// spell there. With rows 12 high, y = 75 gives line (75 - 48) / 12 = 2, the third spell of that
// page's circle.
int32_t CSpellbookGump::IndexLineAt(int32_t localX, int32_t localY) {
    if (leftPage > indexPages || localY < kIndexTop || localY > 194) return -1;
    int32_t circle;
    if (localX >= 62 && localX <= 182)
        circle = leftPage;
    else if (localX >= 225 && localX <= 348)
        circle = leftPage + 1;
    else
        return -1;
    // Held to at least 1, because a missing font table gives a height of 0 and the next line
    // divides by it.
    const int32_t h9 = std::max(TextSize(kNameFont, "Aq").height, 1);
    int32_t line = (localY - kIndexTop) / h9;
    for (int32_t i = 0; const CItem* item = SpellAt(i); ++i)
        if (SpellCircle(SpellOf(item)) == circle && line-- == 0) return i;
    return -1;
}

// Gives the spell, counted from 0, whose icon on a spell page lies under the point, or -1. The
// page arithmetic has to match RedrawPages, or a press would take a different spell from the one
// drawn.
int32_t CSpellbookGump::SpellIconAt(int32_t localX, int32_t localY) {
    if (leftPage <= indexPages) return -1;
    const Size icon = ArtSize(kFirstIconArt);
    if (localY < kIconTop || localY > kIconTop + icon.height) return -1;
    const CItem* item = nullptr;
    if (localX >= kPageLeft[0] && localX <= kPageLeft[0] + icon.width)
        item = SpellAt(leftPage - 9);
    else if (localX >= kPageLeft[1] && localX <= kPageLeft[1] + icon.width &&
             leftPage + 1 <= pageCount)
        item = SpellAt(leftPage - 8);
    return item ? SpellOf(item) - 1 : -1;
}

void CSpellbookGump::OnPageClick(int32_t localX, int32_t localY) {
    const Size tab = ArtSize(kFirstTabArt);
    if (localY >= kTabY && localY < kTabY + tab.height) {
        for (int32_t k = 0; k < kCircleCount; ++k) {
            if (localX >= kTabX[k] && localX < kTabX[k] + tab.width) {
                // Page n of the index lists circle n, so the fourth tab (k = 3) asks for page 4
                // and shows pages 3 and 4.
                ShowPage(k + 1);
                return;
            }
        }
    }
    if (InArt(kBackCornerArt, kBackX, kCornerY, localX, localY)) {
        PreviousSpread();
        return;
    }
    if (InArt(kForwardCornerArt, kForwardX, kCornerY, localX, localY)) {
        NextSpread();
        return;
    }
    const int32_t position = IndexLineAt(localX, localY);
    // A click on an index line opens that spell's own page, position 0 being page 9.
    if (position >= 0) ShowPage(9 + position);
}

// Takes the spell counted from 0 and sends its number from 1 with the book's serial. Without an
// owner nothing is sent, but the book still folds up and the bookmark still moves.
void CSpellbookGump::Cast(int32_t spell) {
    if (owner) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%d %u", spell + 1,
                                         static_cast<const CItem*>(owner)->serial);
        uint8_t msg[8 + sizeof text];
        CProtocol::BuildMsgTextCommand(msg, kBookCast, text, static_cast<uint16_t>(length));
        SendToServer(msg);
    }
    CGump::Minimize(this);
    // Has to be set before the redraw, which places the bookmark by it.
    g_LastSpell = spell;
    RedrawPages();
}

void CSpellbookGump::OnPageDoubleClick(int32_t localX, int32_t localY) {
    // This test comes first because a minimised book shows the closed art, where the page
    // positions below mean nothing.
    if (minimised) {
        CGump::Restore(this);
        return;
    }
    // The corners jump to the first and last spread instead of turning one. They return even when
    // there is nowhere to go, so a double click on them never reaches the casting below.
    if (InArt(kBackCornerArt, kBackX, kCornerY, localX, localY)) {
        if (leftPage > 1) ShowPage(1);
        return;
    }
    if (InArt(kForwardCornerArt, kForwardX, kCornerY, localX, localY)) {
        ShowPage(pageCount);
        return;
    }
    int32_t spell = -1;
    if (leftPage <= indexPages) {
        if (const CItem* item = SpellAt(IndexLineAt(localX, localY))) spell = SpellOf(item) - 1;
    } else {
        spell = SpellIconAt(localX, localY);
    }
    if (spell >= 0) Cast(spell);
}

void CSpellbookGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, frames[minimised ? 1 : 0].picture.get(), clip, part);
    DrawChildren(*this, clip);
}

bool CSpellbookGump::HitTest(int32_t localX, int32_t localY) {
    // Tests the same frame that Draw shows, so the closed book isn't hit by the shape of the open
    // one.
    return FacePixelHit(frames[minimised ? 1 : 0].picture.get(), localX, localY);
}

void CSpellbookGump::OnLButtonDown(int32_t localX, int32_t localY) {
    clicks.Press(localX, localY);
    BringToFront(true);
    // Decides what a later move does: -1, as on index pages and on the closed book, moves the
    // window, and any other value pulls out that spell's icon.
    pressedSpell = minimised ? -1 : SpellIconAt(localX, localY);
}

// Hands the running drag from the book to the spell's icon window. An icon already open is reused,
// so dragging the same spell again doesn't add a second one.
void CSpellbookGump::TakeIcon(int32_t localX, int32_t localY) {
    CSpellIconGump* icon = CSpellIconGump::Find(pressedSpell);
    if (icon) {
        icon->BringToFront(true);
    } else {
        int32_t screenX = localX, screenY = localY;
        LocalToScreen(this, screenX, screenY);
        icon = new CSpellIconGump(screenX - 20, screenY - 20, pressedSpell);
        icon->AddToParent(nullptr);
    }
    // The icon never saw the button go down, so its press state is filled in by hand, with the
    // press point at its centre. It also needs the mouse capture to get the coming moves and the
    // release, and the book drops its own hold so that it stops reacting.
    icon->clicks.held = 1;
    icon->clicks.pressX = icon->width / 2;
    icon->clicks.pressY = icon->height / 2;
    if (g_Mouse.Exists()) g_Mouse->captureGump = icon;
    clicks.held = 0;
}

void CSpellbookGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (!clicks.held) return;
    if (pressedSpell < 0) {
        MoveBy(localX - clicks.pressX, localY - clicks.pressY, true);
        return;
    }
    // The pointer has to go more than 4 pixels along either axis, so a slightly shaky double click
    // on the icon still casts.
    if (std::abs(localX - clicks.pressX) > kDragDistance ||
        std::abs(localY - clicks.pressY) > kDragDistance)
        TakeIcon(localX, localY);
}

// A container whose book is already open gets its pages redrawn, which picks up changed contents,
// instead of a second window. If a different kind of window is open for it, nothing happens.
void OpenSpellbookForServer(CItem* object) {
    if (!object) return;
    if (object->IsContainer()) {
        CGump* open = static_cast<CContainer*>(object)->openGump;
        if (open && open->IsBookGump()) {
            static_cast<CBookGump*>(open)->RedrawPages();
            return;
        }
        if (open) return;
    }
    (new CSpellbookGump(-1, -1, object))->AddToParent(nullptr);
}
