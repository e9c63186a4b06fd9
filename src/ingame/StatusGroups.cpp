// The groups of status bars: snapping a dragged bar flush against another, joining on release,
// leaving, and moving and closing a group as one.
#include <cstdlib>
#include <vector>

#include "gump/CGumpManager.h"
#include "gump/GumpRef.h"
#include "ingame/CStatusGump.h"

OtherStatusList OtherStatusGumps;

// Walks the manager's list and returns the first status gump of this owner. The IsStatusGump test
// has to come before the cast.
CStatusGump* FindStatusGump(const CRenderObj* owner) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager || !owner) return nullptr;
    for (CGump* g = manager->head; g; g = g->next)
        if (g->IsStatusGump() && g->owner == owner) return static_cast<CStatusGump*>(g);
    return nullptr;
}

// When the list is full the gump is left out without notice.
void OtherStatusList::Append(CStatusGump* gump) {
    if (count < CStatusGump::kMaxOtherGumps) gumps[count++] = gump;
}

// Later entries move down one place, so the order is kept and there are no holes below count.
void OtherStatusList::Remove(const CStatusGump* gump) {
    for (int32_t i = 0; i < count; ++i) {
        if (gumps[i] != gump) continue;
        for (int32_t j = i + 1; j < count; ++j) gumps[j - 1] = gumps[j];
        gumps[--count] = nullptr;
        return;
    }
}

// The extremes are kept on the group's head only, so any member reaches them through group. The
// values are the members' x and y, without their widths or heights. On false the outputs are left
// untouched.
bool CStatusGump::GroupExtremes(int32_t& leftX, int32_t& rightX, int32_t& topY,
                                int32_t& bottomY) const {
    const CStatusGump* head = group;
    if (!head || !head->leftmost || !head->rightmost || !head->topmost || !head->bottommost)
        return false;
    leftX = head->leftmost->x;
    rightX = head->rightmost->x;
    topY = head->topmost->y;
    bottomY = head->bottommost->y;
    return true;
}

void CStatusGump::MoveWindow(int32_t dx, int32_t dy) {
    if (!group) {
        MoveBy(dx, dy, true);
        if (minimised) Snap();
        return;
    }
    // The others move by the distance this bar really went, not the one asked for. If a move of 10
    // ended after 6, all go 6 and the bars stay flush.
    const int32_t oldX = x, oldY = y;
    MoveBy(dx, dy, true);
    for (CStatusGump* member = group; member; member = member->nextInGroup)
        if (member != this) member->MoveBy(x - oldX, y - oldY, false);
}

void CStatusGump::Snap() {
    // Cleared first, so that a bar dragged out of reach does not keep its earlier target.
    snapTarget = nullptr;
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    for (CGump* g = manager->head; g; g = g->next) {
        if (g == this || !g->IsStatusGump() || !g->minimised) continue;
        if (SnapTo(*static_cast<CStatusGump*>(g))) return;
    }
}

// Only moves this bar and records the target and side; the links between bars are made by Join.
bool CStatusGump::SnapTo(CStatusGump& other) {
    const int32_t dx = x - other.x, dy = y - other.y;
    // Offsets must be smaller than one bar in both directions, so the two have to overlap.
    if (std::abs(dx) >= minimisedWidth || std::abs(dy) >= minimisedHeight) return false;
    uint8_t side;
    // The larger offset picks the axis and a tie goes to above or below: dx = 30, dy = -10 snaps
    // to the right side.
    if (std::abs(dy) < std::abs(dx))
        side = dx >= 0 ? kRight : kLeft;
    else
        side = dy >= 0 ? kBelow : kAbove;
    switch (side) {
        case kRight:
            // A taken side refuses before anything has changed, and Snap goes on to the next bar.
            if (other.right) return false;
            x = other.x + other.minimisedWidth;
            y = other.y;
            break;
        case kLeft:
            if (other.left) return false;
            x = other.x - minimisedWidth;
            y = other.y;
            break;
        case kBelow:
            if (other.bottom) return false;
            x = other.x;
            y = other.y + other.minimisedHeight;
            break;
        default:
            if (other.top) return false;
            x = other.x;
            y = other.y - minimisedHeight;
            break;
    }
    snapTarget = &other;
    snapSide = side;
    return true;
}

// Links this bar to t on the given side and enters it in t's group. It must already stand in its
// snapped place, because the extremes are compared by x and y.
void CStatusGump::Join(CStatusGump& t, uint8_t side) {
    switch (side) {
        case kRight:
            t.right = this;
            left = &t;
            // If the bar above t has a right neighbour, that one lies directly above this bar, so
            // those two are linked as well. The other sides close their corners the same way.
            if (t.top && t.top->right) top = t.top->right, t.top->right->bottom = this;
            if (t.bottom && t.bottom->right) bottom = t.bottom->right, t.bottom->right->top = this;
            break;
        case kLeft:
            t.left = this;
            right = &t;
            if (t.top && t.top->left) top = t.top->left, t.top->left->bottom = this;
            if (t.bottom && t.bottom->left) bottom = t.bottom->left, t.bottom->left->top = this;
            break;
        case kBelow:
            t.bottom = this;
            top = &t;
            if (t.left && t.left->bottom) left = t.left->bottom, t.left->bottom->right = this;
            if (t.right && t.right->bottom) right = t.right->bottom, t.right->bottom->left = this;
            break;
        case kAbove:
            t.top = this;
            bottom = &t;
            if (t.left && t.left->top) left = t.left->top, t.left->top->right = this;
            if (t.right && t.right->top) right = t.right->top, t.right->top->left = this;
            break;
        default:
            return;
    }
    // A loose t becomes the head of a new group of two and holds its extremes.
    if (!t.group) {
        t.group = &t;
        group = &t;
        t.nextInGroup = this;
        nextInGroup = nullptr;
        t.leftmost = x < t.x ? this : &t;
        t.rightmost = t.leftmost == this ? &t : this;
        t.topmost = y < t.y ? this : &t;
        t.bottommost = t.topmost == this ? &t : this;
        return;
    }
    CStatusGump* head = t.group;
    group = head;
    nextInGroup = nullptr;
    CStatusGump* last = head;
    while (last->nextInGroup) last = last->nextInGroup;
    // Joining at the end keeps the head unchanged, so no other member's group pointer needs an
    // update.
    last->nextInGroup = this;
    if (x < head->leftmost->x) head->leftmost = this;
    if (x > head->rightmost->x) head->rightmost = this;
    if (y < head->topmost->y) head->topmost = this;
    if (y > head->bottommost->y) head->bottommost = this;
}

void CStatusGump::LeaveGroup() {
    CStatusGump* head = group;
    if (!head) return;
    // When the head leaves, the next member takes over and every remaining member is pointed to
    // it.
    if (head == this) {
        head = nextInGroup;
        for (CStatusGump* member = head; member; member = member->nextInGroup) member->group = head;
        leftmost = rightmost = topmost = bottommost = nullptr;
    } else {
        CStatusGump* before = head;
        while (before->nextInGroup && before->nextInGroup != this) before = before->nextInGroup;
        if (before->nextInGroup == this) before->nextInGroup = nextInGroup;
    }
    // One bar alone is no group, so it is reset to a loose bar.
    if (head && !head->nextInGroup) {
        head->group = head->nextInGroup = nullptr;
        head->left = head->right = head->top = head->bottom = nullptr;
        head->leftmost = head->rightmost = head->topmost = head->bottommost = nullptr;
    } else if (head) {
        // The leaving bar may have been an extreme, so all four are found afresh.
        head->leftmost = head->rightmost = head->topmost = head->bottommost = head;
        for (CStatusGump* m = head->nextInGroup; m; m = m->nextInGroup) {
            if (m->x < head->leftmost->x) head->leftmost = m;
            if (m->x > head->rightmost->x) head->rightmost = m;
            if (m->y < head->topmost->y) head->topmost = m;
            if (m->y > head->bottommost->y) head->bottommost = m;
        }
    }
    // The neighbours' links back must be cut while this bar's own links still name them. Other
    // links stay: if the middle bar of three leaves, the outer two remain one group.
    if (left) left->right = nullptr;
    if (right) right->left = nullptr;
    if (top) top->bottom = nullptr;
    if (bottom) bottom->top = nullptr;
    group = nextInGroup = nullptr;
    left = right = top = bottom = nullptr;
}

// This bar is a member too and is deleted with the rest, so a caller must not use it afterwards. A
// loose bar has no group and is not closed.
void CStatusGump::CloseGroup() {
    // Each deletion takes its gump out of the group: the members are gathered first.
    std::vector<GumpRef<>> members;
    for (CStatusGump* member = group; member; member = member->nextInGroup)
        members.emplace_back(member);
    for (GumpRef<>& member : members) delete member.Get();
}
