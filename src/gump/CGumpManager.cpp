/*
 * Holds the top-level gumps in one list, front-most at head, and runs what concerns them together:
 * finding the gump under a point, drawing, ticking, keyboard focus and the modal gump. A drawing
 * pass saves the pixels under the gumps, draws them into the ring-shaped back buffer, presents the
 * frame and puts the pixels back. Loops that may delete gumps use GumpWalk, which survives the
 * deletion of the gump it stands on; the plain next loops are for passes that delete nothing.
 */
#include "gump/CGumpManager.h"

#include "gump/CBarkGump.h"
#include "gump/CEditListGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CWaitingGump.h"
#include "gump/EchoTypedLine.h"
#include "gump/GumpWalk.h"
#include "ingame/CBBMsgGump.h"
#include "ingame/CBookGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CRadarGump.h"
#include "ingame/CSkillGump.h"
#include "ingame/CStackGump.h"
#include "ingame/SkillTables.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/MainWndProc.h"
#include "world/AnimationList.h"
#include "world/BackBufferRing.h"
#include "world/CContainer.h"
#include "world/CMissileGump.h"

Global<CGumpManager> g_GumpManager;
CGumpManager* CGumpManager::live_ = nullptr;

namespace {

// A gump that loses the keyboard focus drops its caret or ends its edit, by its kind.
void FinishInput(CGump* gump) {
    if (gump->IsStackGump())
        static_cast<CStackGump*>(gump)->Redraw();
    else if (gump->IsInputControlGump())
        static_cast<CInputControlGump*>(gump)->RenderText();
    else if (gump->IsBookGump())
        static_cast<CBookGump*>(gump)->RedrawPages();
    else if (gump->IsMacroKeyGump())
        static_cast<CMacroKeyGump*>(gump)->Redraw();
    else if (gump->IsBBMsgGump())
        static_cast<CBBMsgGump*>(gump)->RenderBody();
    else if (gump->IsSkillGump())
        static_cast<CSkillGump*>(gump)->CommitGroupName();
    else if (gump->IsEditListGump())
        static_cast<CEditListGump*>(gump)->FinishEdit();
}

}  // namespace

CGumpManager::CGumpManager() {
    live_ = this;
    LoadSkillGroups();
}

// Each deleted gump takes itself out of the list through the live manager, which is what moves
// head on, so live_ is cleared only after the loop. The comparison leaves another manager's
// registration alone.
CGumpManager::~CGumpManager() {
    while (head) delete head;
    if (!memoryDCPending) DeleteBackBuffer();
    if (live_ == this) live_ = nullptr;
}

CGump* CGumpManager::GumpAt(int32_t x, int32_t y, CGump* excluded, bool skipBarks) {
    // While a modal gump exists nothing else can be hit: a point outside it yields null, even over
    // another gump.
    if (CGump* only = modal) {
        int32_t localX = x, localY = y;
        CGump::ScreenToLocal(only, localX, localY);
        return only->HitTest(localX, localY) ? only->ChildAt(localX, localY, excluded) : nullptr;
    }
    for (CGump* g = head; g; g = g->next) {
        if (g == excluded || !g->visible || (skipBarks && g->IsBarkGump())) continue;
        int32_t localX = x, localY = y;
        CGump::ScreenToLocal(g, localX, localY);
        if (g->HitTest(localX, localY)) return g->ChildAt(localX, localY, excluded);
    }
    return nullptr;
}

void CGumpManager::DrawGumpsAndPresent(const Rect& rect, bool present) {
    // Nothing is drawn outside the screen, whatever the caller asks for.
    Rect area;
    ClipRect(Rect{0, 0, kViewWidth, kViewHeight}, rect, area);
    // While the memory DC is pending the canvas gets no back buffer, and the frame below is not
    // presented either.
    canvas_.SetBackBuffer(!memoryDCPending && g_Display.Exists() ? g_Display->backBuffer : nullptr);
    DrawPiece(area);
    // Without present the gumps stay in the back buffer and nothing is restored here.
    if (!present) return;
    if (!memoryDCPending) {
        presentRect = area;
        TickAnimations();
        PresentFrame();
    }
    canvas_.RestoreAll();
}

void CGumpManager::DrawPiece(const Rect& rect) {
    if (rect.IsEmpty()) return;
    // Screen pixels from index wrap on lie at the start of the ring.
    int32_t wrap = kRingSize - g_RingOffset;
    int32_t first = rect.top * kViewWidth + rect.left;
    int32_t last = (rect.bottom - 1) * kViewWidth + rect.right - 1;
    // first and last are the lowest and highest indices in the rectangle, so differing answers
    // mean that it straddles the wrap. Each piece cut below lies wholly on one side, so the
    // recursion goes one level deep.
    if ((first < wrap) != (last < wrap)) {
        int32_t row = wrap / kViewWidth, col = wrap % kViewWidth;
        // The wrap falls inside a row. Taking kViewWidth as 640, wrap 64100 is row 100, column
        // 100: the rectangle (50, 90) to (200, 120) gives columns 50 to 99 down to row 100 and
        // columns 100 to 199 down to row 99 before the wrap, and the remainder of both after it.
        if (rect.left < col && col < rect.right) {
            DrawPiece(Rect{rect.left, rect.top, col, row + 1});
            DrawPiece(Rect{col, rect.top, rect.right, row});
            DrawPiece(Rect{col, row, rect.right, rect.bottom});
            DrawPiece(Rect{rect.left, row + 1, col, rect.bottom});
        } else if (col <= rect.left) {
            DrawPiece(Rect{rect.left, rect.top, rect.right, row});
            DrawPiece(Rect{rect.left, row, rect.right, rect.bottom});
        } else {
            DrawPiece(Rect{rect.left, rect.top, rect.right, row + 1});
            DrawPiece(Rect{rect.left, row + 1, rect.right, rect.bottom});
        }
        return;
    }
    // The offset turns a screen index into a ring index; past the wrap it is lower by the ring's
    // size.
    canvas_.BeginPiece(rect, first < wrap ? g_RingOffset : g_RingOffset - kRingSize);
    // Saving is finished for the whole list before drawing starts. Otherwise an upper gump would
    // save pixels of a lower one, and restoring would leave them in the world picture.
    for (CGump* g = tail; g; g = g->prev) g->SaveUnder(rect);
    for (CGump* g = tail; g; g = g->prev) g->Draw(rect);
    canvas_.EndPiece();
}

void CGumpManager::TickGumps() {
    uint32_t now = platform::TickCount();
    // Expired barks go first, so they are not ticked below.
    for (GumpWalk walk(head); CGump* g = walk.Next();) {
        if (g->IsBarkGump() && static_cast<CBarkGump*>(g)->IsExpired(now)) delete g;
    }
    if (CRadarGump* radar = CRadarGump::Open()) {
        radar->Update();
        radar->BlinkPlayer();
    }
    for (GumpWalk walk(head); CGump* g = walk.Next();) g->Tick();
}

void CGumpManager::SetFocus(CGump* gump) {
    if (focus == gump) return;
    // Ending the old edit may delete the gump that is to get the focus; the reference then turns
    // null and so does focus.
    GumpRef<> newFocus(gump);
    ReleaseFocus();
    focus = newFocus;
    EchoTypedLine();
}

void CGumpManager::ReleaseFocus() {
    CGump* former = focus;
    if (!former) return;
    // Cleared before FinishInput, so code run from there finds no focus gump and a nested call
    // returns at once.
    focus = nullptr;
    if (!teardown && !g_ClosingFlag) FinishInput(former);
    if (g_WorldEnteredFlag) EchoTypedLine();
}

CGump* CGumpManager::ShowMessage(const char* text, CGump* showAgain, bool large, bool exitOnClose) {
    auto* box = new CWaitingGump(-1, -1, text, showAgain, 0, large, exitOnClose);
    // The new box replaces an earlier modal gump, which stays in the list.
    modal = box;
    box->AddToParent(nullptr);
    return box;
}

void CGumpManager::CloseEscapableGumps() {
    for (GumpWalk walk(head); CGump* g = walk.Next();)
        if (g->ClosesOnEscape()) delete g;
}

CGump* CGumpManager::FindGumpForObject(CRenderObj* object, bool wantPaperdoll, CGump* first) {
    if (!object) return nullptr;
    bool container = object->IsContainer();
    bool mobile = object->IsMobile();
    // The search goes depth first: a gump's children are tried before its next sibling.
    for (CGump* g = first; g; g = g->next) {
        if (g->owner == object) {
            // These two kinds match by owner alone, whatever wantPaperdoll says.
            if (g->IsCourseGump() || g->IsStackGump()) return g;
            if (container && !wantPaperdoll && g->IsContainerGump()) return g;
            // Without wantPaperdoll, any gump of the mobile other than a paperdoll matches.
            if (mobile && wantPaperdoll == g->IsPaperdollGump()) return g;
        }
        if (CGump* found = FindGumpForObject(object, wantPaperdoll, g->firstChild)) return found;
    }
    return nullptr;
}

void CGumpManager::ShiftMissileGumps(int32_t dx, int32_t dy) {
    for (CGump* g = head; g; g = g->next)
        if (g->IsMissileGump()) static_cast<CMissileGump*>(g)->Shift(dx, dy);
}

void CGumpManager::DeleteMissileGumps() {
    for (GumpWalk walk(head); CGump* g = walk.Next();)
        if (g->IsMissileGump()) delete g;
}

// Only the newest bark of a chain starts a placement, so the older ones do not trigger it again.
void CGumpManager::UpdateBarkPositions() {
    // A restack deletes the oldest barks of a chain that grew too tall.
    for (GumpWalk walk(head); CGump* g = walk.Next();)
        if (g->IsBarkGump() && static_cast<CBarkGump*>(g)->IsNewest())
            PlaceBarkChain(static_cast<CBarkGump*>(g));
}

void CGumpManager::RecreateMemoryDC() {
    // The back buffer is the display's; without a display there is nothing to draw into yet.
    if (!memoryDCPending || !g_Display.Exists()) return;
    CreateBackBuffer();
    // Cleared only once the buffer exists, because drawing and the destructor take a zero to mean
    // that it does.
    memoryDCPending = 0;
}

CGump* FindHolderGump(CRenderObj* item) {
    CGumpManager* manager = g_GumpManager.Get();
    if (!manager || !item) return nullptr;
    CContainer* holder = HolderOf(item);
    if (!holder) return nullptr;
    bool mobile = holder->IsMobile();
    // Only top-level gumps are searched, and a mobile holder is matched by its paperdoll, other
    // holders by their container gump.
    for (CGump* g = manager->head; g; g = g->next)
        if (g->owner == holder && (mobile ? g->IsPaperdollGump() : g->IsContainerGump())) return g;
    return nullptr;
}
