/*
 * Links gumps into a tree, finds the one under a point, draws them clipped to their parents and
 * takes them apart again. Siblings form a doubly linked list with the front-most first; a gump
 * without a parent stands in the manager's top-level list instead. Hit tests therefore run from
 * the first sibling and drawing from the last. Positions are relative to the parent, so screen
 * points are converted by summing or subtracting along the parent chain. Focus changes and
 * deletions can run other gumps' code, which is why references and walks are used around them
 * instead of bare pointers.
 */
#include "gump/CGump.h"

#include "gump/BlitRows.h"

#include <algorithm>

#include "gump/CBarkGump.h"
#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CBillGump.h"
#include "ingame/CShopGump.h"
#include "ingame/CStatusGump.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/BackBufferRing.h"
#include "world/CRenderObj.h"
#include "world/GumpBlitter.h"

namespace {

// A gump kept on the screen shows at least this much of itself across and down.
constexpr int32_t kKeepOnScreen = 50;
// A group of status bars stops where its outer members still show this much.
constexpr int32_t kGroupRightLimit = 589;
constexpr int32_t kGroupBottomLimit = 429;

// A bark that moves and comes to the front with the gump (a paperdoll's item names).
bool IsBarkAttachedTo(CGump* g, const CGump* gump) {
    return g->IsBarkGump() && static_cast<CBarkGump*>(g)->attachedGump.Get() == gump;
}

}  // namespace

CGump::CGump() = default;

// A width of 50 gives a stride of 56, and 56 stays 56. The remembered positions start at the
// creation point, so a first Minimize goes there even after the gump has been moved, unless other
// code has set them.
CGump::CGump(int32_t x, int32_t y, CGump* /*parent*/, CRenderObj* owner, int32_t frameCount,
             int32_t width, int32_t height)
    : stride((width + 7) & ~7),
      width(width),
      height(height),
      x(x),
      y(y),
      owner(owner),
      restoreX(x),
      restoreY(y),
      minimisedX(x),
      minimisedY(y) {
    AllocateFrames(frameCount);
    // Setting gumpArtId switches the base HitTest from the frame picture to the pixels of that
    // art.
    if (owner && owner->IsPlayer()) gumpArtId = 0;
}

CGump::~CGump() {
    // Walks must step past this gump while its links are still intact; Unlink clears them at the
    // end.
    GumpWalk::SkipDeleted(this);
    CGumpManager* manager = CGumpManager::Live();
    // This comes before ForgetReferences, which would empty the focus reference and leave nothing
    // to release. The derived part is already destroyed, so the type queries answer as the base
    // and FinishInput does nothing to this gump.
    if (manager && manager->focus == this) manager->ReleaseFocus();
    ForgetReferences();
    DeleteChildren();
    // A child's destructor may have pointed something at this gump again.
    ForgetReferences();
    Unlink();
}

// A negative count gives no frames. currentFrame keeps its value, which may then be out of range;
// CurrentPicture checks for that.
void CGump::AllocateFrames(int32_t count) {
    frameCount = std::max(count, 0);
    frames.reset(frameCount ? new GumpFrame[frameCount] : nullptr);
}

Bitmap16* CGump::CurrentPicture() const {
    if (!frames || currentFrame < 0 || currentFrame >= frameCount) return nullptr;
    return frames[currentFrame].picture.get();
}

void CGump::ForgetReferences() {
    while (GumpRefBase* ref = refs_) {
        // The list moves on before the reference is cut loose, and its links are cleared so that
        // it no longer points at neighbours in a list that is being emptied.
        refs_ = ref->next_;
        ref->gump_ = nullptr;
        ref->next_ = ref->prev_ = nullptr;
    }
}

void CGump::DeleteChildren() {
    if (!firstChild) return;
    CGumpManager* manager = CGumpManager::Live();
    bool wasTearingDown = manager && manager->teardown;
    // While teardown is set, ReleaseFocus does not finish an edit, which could call back into a
    // parent whose derived part is already gone. The earlier value is put back afterwards, so a
    // nested deletion does not end the outer one's protection.
    if (manager) manager->teardown = true;
    // Always the front child: whatever a child's destructor deletes or adds, every child goes.
    while (CGump* child = firstChild) delete child;
    if (manager) manager->teardown = wasTearingDown;
}

// The answer follows the parent field alone, so parent must already be right before a gump is
// linked or unlinked.
bool CGump::SiblingListEnds(CGump**& first, CGump**& last) {
    if (parent) {
        first = &parent->firstChild;
        last = &parent->lastChild;
        return true;
    }
    if (CGumpManager* manager = CGumpManager::Live()) {
        first = &manager->head;
        last = &manager->tail;
        return true;
    }
    return false;
}

void CGump::Unlink() {
    CGump** first;
    CGump** last;
    if (!SiblingListEnds(first, last)) {
        prev = next = nullptr;
        return;
    }
    // A gump that was never linked is in no list.
    if (prev)
        prev->next = next;
    else if (*first == this)
        *first = next;
    if (next)
        next->prev = prev;
    else if (*last == this)
        *last = prev;
    prev = next = nullptr;
}

// The gump must not be in a list: its old links are overwritten without repairing the neighbours,
// so BringToFront unlinks first.
void CGump::LinkAtFront() {
    CGump** first;
    CGump** last;
    if (!SiblingListEnds(first, last)) return;
    prev = nullptr;
    next = *first;
    if (next)
        next->prev = this;
    else
        *last = this;
    *first = this;
}

void CGump::AddToParent(CGump* newParent) {
    parent = newParent;
    LinkAtFront();
}

void CGump::BringToFront(bool keepFocus) {
    if (IsCharCreationGump() || IsCityChoiceGump()) return;
    CGumpManager* manager = CGumpManager::Live();
    // Only a direct child keeps the focus here; a deeper descendant, or this gump itself, loses
    // it.
    if (!keepFocus && manager && manager->focus && manager->focus->parent != this) {
        // Finishing the edit may delete this gump, which empties the reference, and no member may
        // be touched after that.
        GumpRef<> self(this);
        manager->ReleaseFocus();
        if (!self) return;
    }
    // Without a prev the gump is already at the front and its barks are left as they are.
    if (prev) {
        Unlink();
        LinkAtFront();
        if (!IsBarkGump()) BringAttachedBarksToFront();
    }
    if (IsShopGump())
        if (CGump* bill = static_cast<CShopGump*>(this)->bill) bill->BringToFront(false);
}

void CGump::BringAttachedBarksToFront() {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    // From the back, so that the barks keep their order in front of this gump.
    for (GumpWalk walk(manager->tail, GumpWalk::kTowardsFront); CGump* g = walk.Next();) {
        // This gump was just put at the front, so the barks already moved lie beyond it; going on
        // would reorder them again. From gump, b1, b2 the walk moves b2, then b1, giving b1, b2,
        // gump.
        if (g == this) break;
        if (IsBarkAttachedTo(g, this)) g->BringToFront(false);
    }
}

void CGump::MoveBy(int32_t dx, int32_t dy, bool keepOnScreen) {
    int32_t w = minimised ? minimisedWidth : width;
    int32_t h = minimised ? minimisedHeight : height;
    int32_t oldX = x, oldY = y;
    int32_t leftmostX = 0, rightmostX = 0, topmostY = 0, bottommostY = 0;
    // The extremes are read before x and y change, because the limits below add dx and dy to them.
    bool grouped = keepOnScreen && IsStatusGump() &&
                   static_cast<CStatusGump*>(this)->GroupExtremes(leftmostX, rightmostX, topmostY,
                                                                  bottommostY);
    x += dx;
    y += dy;
    if (grouped) {
        // The caller moves the other members by this gump's change, so limiting it holds the
        // whole group on the screen.
        if (rightmostX + dx > kGroupRightLimit) x -= rightmostX + dx - kGroupRightLimit;
        // The overshoot is taken off this gump's own step: with the right-most member at 500 and
        // dx 120, the sum 620 is 31 past 589, so x grows by 89 only.
        if (leftmostX + dx < kKeepOnScreen - w) x += kKeepOnScreen - w - (leftmostX + dx);
        if (bottommostY + dy > kGroupBottomLimit) y -= bottommostY + dy - kGroupBottomLimit;
        if (topmostY + dy < kKeepOnScreen - h) y += kKeepOnScreen - h - (topmostY + dy);
    } else if (keepOnScreen) {
        // A gump smaller than 50 pixels must stay wholly visible. A width of 200 allows x from
        // -150 to kViewWidth - 50, a width of 30 from 0 to kViewWidth - 30.
        int32_t k = std::min(w, kKeepOnScreen);
        int32_t m = std::min(h, kKeepOnScreen);
        x = std::max(std::min(x, kViewWidth - k), k - w);
        y = std::max(std::min(y, kViewHeight - m), m - h);
    }
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    // Attached barks follow by the distance really moved, after limiting, and not by dx and dy;
    // otherwise they would drift away at the screen's edge.
    for (CGump* g = manager->head; g; g = g->next) {
        if (IsBarkAttachedTo(g, this)) {
            g->x += x - oldX;
            g->y += y - oldY;
        }
    }
}

void CGump::LocalToScreen(const CGump* gump, int32_t& x, int32_t& y) {
    for (const CGump* g = gump; g; g = g->parent) {
        x += g->x;
        y += g->y;
    }
}

void CGump::ScreenToLocal(const CGump* gump, int32_t& x, int32_t& y) {
    for (const CGump* g = gump; g; g = g->parent) {
        x -= g->x;
        y -= g->y;
    }
}

CGump* CGump::ChildAt(int32_t localX, int32_t localY, CGump* excluded) {
    if (!HitTest(localX, localY)) return nullptr;
    int32_t screenX = localX, screenY = localY;
    LocalToScreen(this, screenX, screenY);
    CGump* hit = this;
    // Each round goes one level deeper into the front-most child that is hit. There is no going
    // back to a sibling behind it, so a child is reached only where its ancestors are hit too.
    for (;;) {
        CGump* found = nullptr;
        uint32_t face = hit->minimised ? 1 : 0;
        for (CGump* child = hit->firstChild; child; child = child->next) {
            if (!child->visible || child == excluded) continue;
            // A button belongs either to the normal or to the minimised face of its parent.
            if (child->IsButtonGump() && ButtonMode(child) != face) continue;
            if (child->page != 0 && child->page != hit->page) continue;
            int32_t childX = screenX, childY = screenY;
            ScreenToLocal(child, childX, childY);
            if (child->HitTest(childX, childY)) {
                found = child;
                break;
            }
        }
        if (!found) return hit;
        hit = found;
        // The exclusion applies to the first level only.
        excluded = nullptr;
    }
}

// The current position is saved before it is replaced. The gump must not be minimised yet, or its
// minimised position would overwrite the one to restore.
void CGump::Minimize(CGump* gump) {
    if (!gump) return;
    gump->restoreX = gump->x;
    gump->restoreY = gump->y;
    gump->minimised = 1;
    gump->x = gump->minimisedX;
    gump->y = gump->minimisedY;
}

void CGump::Restore(CGump* gump) {
    if (!gump) return;
    gump->minimisedX = gump->x;
    gump->minimisedY = gump->y;
    gump->minimised = 0;
    gump->x = gump->restoreX;
    gump->y = gump->restoreY;
}

Rect CGump::ScreenBox() const {
    int32_t left = 0, top = 0;
    LocalToScreen(this, left, top);
    return Rect{left, top, left + width, top + height};
}

bool CGump::HitTest(int32_t localX, int32_t localY) {
    if (gumpArtId == -1) {
        if (localX < 0 || localY < 0 || localX >= width || localY >= height) return false;
        const Bitmap16* picture = CurrentPicture();
        if (!picture) return false;
        int64_t index = int64_t{localY} * width + localX;
        return index < picture->PixelCount() && picture->Pixels()[index] != 0;
    }
    // With an art set, the art's size bounds the test, not the gump's, and its zero pixels let the
    // point fall through.
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(static_cast<uint32_t>(gumpArtId), &artWidth, &artHeight);
    if (localX < 0 || localY < 0 || localX >= artWidth || localY >= artHeight) return false;
    return GetGumpPixel(static_cast<uint32_t>(gumpArtId), localX, localY) != 0;
}

void CGump::OnMouseOver(int32_t, int32_t) {
    g_App->SetCursorForKind(0);
}

void CGump::OnMouseLeave() {
    if (g_Mouse.Exists()) g_Mouse->SetCursor(0);
}

void CGump::SaveUnder(const Rect& clip) {
    CGumpManager* manager = CGumpManager::Live();
    if (!visible || !manager) return;
    Rect box = ScreenBox();
    // Pixels are saved only where they exist on the screen. Children need no saving of their own
    // here, since Draw clips them to their parent's box.
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right, kViewWidth);
    box.bottom = std::min(box.bottom, kViewHeight);
    if (!RectsIntersect(box, clip)) return;
    Rect part;
    ClipRect(clip, box, part);
    manager->Canvas().Save(part);
}

void CGump::Draw(const Rect& clip) {
    // The children are skipped as well, so hiding a gump hides its whole subtree.
    if (!visible) return;
    Rect box = ScreenBox();
    if (!RectsIntersect(box, clip)) return;
    Rect part;
    ClipRect(clip, box, part);

    CGumpManager* manager = CGumpManager::Live();
    const Bitmap16* picture = CurrentPicture();
    uint16_t* destination = manager ? manager->Canvas().Pixels(part) : nullptr;
    if (picture && destination && stride >= 0) {
        int32_t rows = part.bottom - part.top;
        int32_t count = part.right - part.left;
        // With the box at (100, 50), the part starting at (110, 53) and stride 56, this is 3 * 56
        // + 10 = 178.
        int64_t start = int64_t{part.top - box.top} * stride + (part.left - box.left);
        int64_t pixels = picture->PixelCount();
        // Only the rows that lie inside the picture: it may be smaller than stride x height.
        if (start + count <= pixels) {
            // For 560 pixels, start 178 and count 40, (560 - 178 - 40) / 56 + 1 gives 7 rows, the
            // picture's rows 3 to 9. A zero stride cannot be divided by and repeats one row.
            int64_t fitting = stride ? (pixels - start - count) / stride + 1 : rows;
            rows = static_cast<int32_t>(std::min<int64_t>(rows, fitting));
            const uint16_t* source = picture->Pixels() + start;
            RowPaintFn paint = IsTransparent() ? BlitRowTransparent.rgb555 : BlitRowCopy.rgb555;
            PaintRows(paint, rows, count, destination, source, kViewWidth, stride);
        }
    }
    // Children are drawn even when this gump has no picture, back to front so that nearer ones
    // cover the others.
    for (CGump* child = lastChild; child; child = child->prev) child->Draw(part);
}
