/*
 * Lists a bulletin board's messages and tracks the single body request that may wait for the
 * server. A reply goes into lines_ behind its thread's first message when that one is listed, and
 * topLine marks where the view starts. Scrolling, folding and removal change topLine or a line's
 * state, and Layout turns these into positions and visibility. PlaceThumb follows Layout where
 * both run, because Layout may choose another top line. A deleted line leaves lines_ through its
 * own destructor, unless the board is closing.
 */
#include "ingame/CBBGump.h"

#include <algorithm>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "ingame/CBBLineGump.h"
#include "ingame/CBBMsgGump.h"
#include "platform/Clock.h"
#include "shell/CMouse.h"
#include "shell/MainWndProc.h"
#include "world/CContainer.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

uint32_t BBRequestPending = 0;
uint32_t BBPendingReplyTo = 0;

namespace {

constexpr int32_t kBoardArt = 2170;
constexpr int32_t kThumbArt = 2088;
constexpr int32_t kNameFont = 2;
constexpr uint16_t kNameHue = 902;
constexpr int32_t kReplyIndent = 20;
// A body the server has not sent by then is not coming.
constexpr uint32_t kBBRequestTimeout = 10000;

// The tick of the last StartBBRequest; it has meaning only while BBRequestPending is set.
uint32_t g_BBRequestTime = 0;

}  // namespace

bool IsBBRequestPending() {
    // The question itself drops an overdue request, so no timer has to run. At exactly 10000 ticks
    // the request still waits.
    if (BBRequestPending && platform::TickCount() - g_BBRequestTime > kBBRequestTimeout)
        ClearBBRequest();
    return BBRequestPending != 0;
}

void StartBBRequest(uint32_t replyTo) {
    BBRequestPending = 1;
    BBPendingReplyTo = replyTo;
    g_BBRequestTime = platform::TickCount();
}

// BBPendingReplyTo keeps its value, so it says something about a request only while one is
// pending.
void ClearBBRequest() {
    BBRequestPending = 0;
}

CBBGump::CBBGump(CItem* board, const char* boardName) {
    name = "bulletinboard gump";
    owner = board;
    if (board && board->IsContainer()) static_cast<CContainer*>(board)->openGump = this;
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(kBoardArt, &artWidth, &artHeight);
    // Rounded up to a multiple of 8, so art 405 wide gives 408. Centring below uses the art's own
    // width.
    width = stride = (artWidth + 7) & ~7;
    height = artHeight;
    x = restoreX = minimisedX = (640 - artWidth) / 2;
    y = restoreY = minimisedY = (480 - artHeight) / 2;
    AllocateFrames(1);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    Bitmap16& picture = *frames[0].picture;
    DrawArtInto(picture, kBoardArt, BlitRowTransparent, 0, 0);
    int32_t w = 0, h = 0, b = 0;
    // The name is centred on x = 240, so one 100 pixels wide starts at 190.
    if (g_FontTable.Exists() && g_FontTable->GetTextExtent(kNameFont, boardName, &w, &h, &b))
        DrawLineInto(picture, 240 - w / 2, b - h / 2 + 47, kNameFont, kNameHue, boardName,
                     Rect{0, 0, width, height});

    thumb = new CThumbGump(356, 162, true, 316, this, kThumbArt);
    thumb->AddToParent(this);
    thumb->SetThumbPosition(0, 1);
    (new CButtonGump(21, 171, 92, 250, this, CButtonGump::kPush, 0, NewPost, 0))->AddToParent(this);
    (new CButtonGump(356, 144, 374, 156, this, CButtonGump::kAutoRepeat, 0, ScrollUp, 0))
        ->AddToParent(this);
    (new CButtonGump(356, 320, 374, 334, this, CButtonGump::kAutoRepeat, 0, ScrollDown, 0))
        ->AddToParent(this);
}

CBBGump::~CBBGump() {
    // Set before any line is deleted: otherwise each line's destructor would call Forget and erase
    // from lines_ while the loop below walks it.
    closing = 1;
    // The lines go first, while the list they stand in still exists.
    for (CBBLineGump* line : lines_) delete line;
    lines_.clear();
    // Its body could only be shown on this board.
    ClearBBRequest();
    if (owner && owner->IsContainer() && !g_ClosingFlag)
        static_cast<CContainer*>(owner)->ReleaseContents();
}

CBBLineGump* CBBGump::LineOf(uint32_t messageSerial) const {
    for (CBBLineGump* line : lines_)
        if (line->messageSerial == messageSerial) return line;
    return nullptr;
}

bool CBBGump::IsListable(const CBBLineGump* line) const {
    if (line->parentSerial == 0) return true;
    const CBBLineGump* first = LineOf(line->parentSerial);
    // A reply whose first message has left the board stays listed, since no box remains that could
    // show it again.
    return !first || first->state == CBBLineGump::kRepliesShown;
}

// The given line need not be listable itself, which lets Layout start from a top line that has
// just been hidden.
CBBLineGump* CBBGump::NextListable(const CBBLineGump* line) const {
    auto at = std::find(lines_.begin(), lines_.end(), line);
    if (at == lines_.end()) return nullptr;
    for (++at; at != lines_.end(); ++at)
        if (IsListable(*at)) return *at;
    return nullptr;
}

// A line that is not in the list counts as standing past its end, so the last listable line comes
// back; NextListable gives null for it.
CBBLineGump* CBBGump::PreviousListable(const CBBLineGump* line) const {
    auto at = std::find(lines_.begin(), lines_.end(), line);
    while (at != lines_.begin()) {
        --at;
        if (IsListable(*at)) return *at;
    }
    return nullptr;
}

// Counts the listable lines in front of this one. A hidden line thus gets the index of the next
// listed line, and null or an unknown line gives -1.
int32_t CBBGump::ListableIndex(const CBBLineGump* line) const {
    int32_t index = 0;
    for (const CBBLineGump* l : lines_) {
        if (l == line) return index;
        if (IsListable(l)) ++index;
    }
    return -1;
}

void CBBGump::Layout() {
    // When a thread is folded while one of its replies is on top, the nearest listed line above
    // takes over, which is the thread's first message.
    if (topLine && !IsListable(topLine)) {
        CBBLineGump* above = PreviousListable(topLine);
        topLine = above ? above : NextListable(topLine);
    }
    if (!topLine)
        for (CBBLineGump* l : lines_)
            if (IsListable(l)) {
                topLine = l;
                break;
            }
    // Every line takes the place it has when listed; a hidden reply that of the line after it.
    int32_t row = -std::max(ListableIndex(topLine), 0);
    for (CBBLineGump* line : lines_) {
        // Rows above the top line are negative: with two listable lines before it, the first
        // stands at 159 - 36 = 123 and the top line at 159.
        line->y = listTop + kBBLineHeight * row;
        const bool listable = IsListable(line);
        // A line that fits only in part is hidden whole. With the list from 159 to 324, row 8 ends
        // at 321 and shows, while row 9 would end at 339 and does not.
        line->visible =
            listable && line->y >= listTop && line->y + kBBLineHeight <= listBottom ? 1 : 0;
        if (listable) ++row;
    }
}

void CBBGump::PlaceThumb() {
    int32_t count = 0;
    for (const CBBLineGump* l : lines_)
        if (IsListable(l)) ++count;
    const int32_t index = std::max(ListableIndex(topLine), 0);
    // The range is the last index, but at least 1 even for an empty list. With five listable lines
    // and the third on top, the thumb stands at 2 of 4.
    thumb->SetThumbPosition(index, std::max(count, 2) - 1);
}

void CBBGump::AddLine(CItem* message, CItem* parentMessage, const char* poster, const char* subject,
                      const char* time) {
    // A repeated header only redraws the texts; the line keeps its place, its thread and its fold
    // state.
    if (CBBLineGump* listed = LineOf(message->serial)) {
        listed->SetTexts(poster, subject, time);
        return;
    }
    const uint32_t parentSerial = parentMessage ? parentMessage->serial : 0;
    CBBLineGump* first = parentSerial ? LineOf(parentSerial) : nullptr;
    const int32_t indent = first ? kReplyIndent : 0;
    // A reply starts 20 further right and is 20 narrower, 226 instead of 246, so the right edges
    // of all lines agree.
    auto* line = new CBBLineGump(listLeft + indent, listTop, listRight - listLeft + 1 - indent,
                                 message, parentSerial, poster, subject, time);
    line->AddToParent(this);
    ++lineCount;
    if (!first) {
        lines_.push_back(line);
    } else {
        // After the thread's first message and the replies that follow it.
        auto at = std::find(lines_.begin(), lines_.end(), first) + 1;
        while (at != lines_.end() && (*at)->parentSerial == parentSerial) ++at;
        lines_.insert(at, line);
        // Only the first reply changes the state, so a new thread starts folded and later replies
        // leave an opened one open.
        if (first->state == CBBLineGump::kNoReplies) {
            first->state = CBBLineGump::kRepliesHidden;
            first->DrawBox();
            // A message with replies can no longer be removed.
            if (CGumpManager* manager = CGumpManager::Live())
                for (CGump* g = manager->head; g; g = g->next)
                    if (g->IsBBMsgGump() && g->owner == first->owner)
                        static_cast<CBBMsgGump*>(g)->DropRemoveButton();
        }
    }
    if (!topLine) topLine = line;
    Layout();
}

// Called from the line's destructor. It does not lay out the list; a top line cleared here is
// chosen again by the next Layout.
void CBBGump::Forget(CBBLineGump* line) {
    lines_.erase(std::remove(lines_.begin(), lines_.end(), line), lines_.end());
    if (topLine == line) topLine = nullptr;
}

void CBBGump::RemoveLine(CBBLineGump* line) {
    if (closing || !line) return;
    // Without its last reply a thread's first message loses its box. This has to be settled before
    // the delete, as it reads the line's parent serial.
    if (line->parentSerial) {
        CBBLineGump* first = LineOf(line->parentSerial);
        bool others = false;
        for (const CBBLineGump* l : lines_)
            if (l != line && l->parentSerial == line->parentSerial) others = true;
        if (first && !others) {
            first->state = CBBLineGump::kNoReplies;
            first->DrawBox();
        }
    }
    // The neighbour is looked up while the line still stands in the list. Choosing it now also
    // keeps Forget from clearing topLine, which would send the view back to the start.
    if (topLine == line) {
        CBBLineGump* next = NextListable(line);
        topLine = next ? next : PreviousListable(line);
    }
    // The destructor takes the line off lines_ through Forget, so it must not be erased here as
    // well.
    delete line;
    --lineCount;
    Layout();
    PlaceThumb();
}

void CBBGump::ScrollUp(CGump* gump) {
    auto* board = static_cast<CBBGump*>(gump);
    CBBLineGump* above = board->topLine ? board->PreviousListable(board->topLine) : nullptr;
    if (!above) return;
    board->topLine = above;
    board->Layout();
    board->PlaceThumb();
}

// Scrolling ends when the last listable line is on top, not when it first comes into view at the
// bottom.
void CBBGump::ScrollDown(CGump* gump) {
    auto* board = static_cast<CBBGump*>(gump);
    CBBLineGump* below = board->topLine ? board->NextListable(board->topLine) : nullptr;
    if (!below) return;
    board->topLine = below;
    board->Layout();
    board->PlaceThumb();
}

void CBBGump::NewPost(CGump* gump) {
    OpenBBCompose(static_cast<CBBGump*>(gump), 0, "");
}

void CBBGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    if (!topLine || range <= 0) return;
    std::vector<CBBLineGump*> listable;
    for (CBBLineGump* l : lines_)
        if (IsListable(l)) listable.push_back(l);
    if (listable.empty()) return;
    const int32_t count = static_cast<int32_t>(listable.size());
    const int64_t t = std::clamp<int64_t>(int64_t{count} * position / range, 0, count - 1);
    topLine = listable[static_cast<size_t>(t)];
    // PlaceThumb is left out, so the thumb keeps the position that was just reported.
    Layout();
}

void CBBGump::Draw(const Rect& clip) {
    Rect part;
    if (DrawFace(*this, frames[0].picture.get(), clip, part)) DrawChildren(*this, part);
}

bool CBBGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(frames[0].picture.get(), localX, localY);
}

void CBBGump::OnLButtonDown(int32_t localX, int32_t localY) {
    BringToFront(true);
    held = 1;
    grabX = localX;
    grabY = localY;
}

void CBBGump::OnMouseMove(int32_t localX, int32_t localY) {
    // The offsets are local to the window, so only the distance from the grabbed point counts:
    // grabbed at 50 and now at 57, the board moves by 7.
    if (held) MoveBy(localX - grabX, localY - grabY, true);
}

void CBBGump::OnLButtonUp(int32_t, int32_t) {
    held = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CBBGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // The board and its lines are gone after this, so neither this method nor a line that
    // forwarded the click may touch a member afterwards.
    delete this;
}
