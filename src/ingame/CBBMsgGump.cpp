/*
 * Shows one bulletin board message on a scroll, or edits a new one; the compose flag decides the
 * fields, the buttons and whether keys are taken. Frame 1 holds the fixed picture and frame 0 is a
 * copy of it with the body lines on top, so scrolling and typing repaint text without redrawing
 * the art. Input changes body_ first, then RenderBody brings frame 0 up to date, and SyncThumb
 * follows where the scroll position or line count moved. The owner is the message when reading and
 * the board when composing, and its messageGump link leads back to the window.
 */
#include "ingame/CBBMsgGump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CResizeGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationControls.h"
#include "gump/GumpFace.h"
#include "gump/TileArtRow.h"
#include "ingame/CBBGump.h"
#include "ingame/CBBLineGump.h"
#include "ingame/ScrollBackground.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CContainer.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

enum : int32_t {
    kScrollTop = 2080,
    kUpArrow = 2084,
    kDownArrow = 2085,
    kThumbArt = 2088,
    kRuleArt = 2091,
    kResizeArt = 2094,
    kResizeHover = 2095,
    kBodyRuleArt = 2101,
    kComposeHeading = 2179,
    kReplyArt = 2180,
    kRemoveArt = 2181,
    kPostArt = 2182,
};
constexpr int32_t kHeight = 300;
constexpr int32_t kLabelFont = 6, kValueFont = 9;
constexpr uint16_t kLabelHue = 0, kValueHue = 902, kCaretHue = 8;
constexpr int32_t kSubjectField = 60;
constexpr uint8_t kPost = 5, kRemove = 6;
constexpr int32_t kMinHeight = 260, kLowestBottom = 460;

int32_t ArtHeight(int32_t art) {
    int32_t w = 0, h = 0;
    GetGumpSize(static_cast<uint32_t>(art), &w, &h);
    return h;
}

// 249 gives (249 + 7) & ~7 = 256, while 256 stays 256.
int32_t RoundUpTo8(int32_t n) {
    return (n + 7) & ~7;
}

// The cast is unchecked, so the button callbacks below must be given a CBBMsgGump.
CBBMsgGump* AsView(CGump* gump) {
    return static_cast<CBBMsgGump*>(gump);
}

// A label and its value on one row of the still picture; the value cut with "..." at 245.
void DrawField(Bitmap16& picture, const char* label, int32_t labelTop, const char* value,
               int32_t valueTop) {
    int32_t w = 0, h = 0, b = 0;
    g_FontTable->GetTextExtent(kLabelFont, label, &w, &h, &b);
    const Rect clip{0, 0, 245, picture.height};
    // Text is placed by its baseline, so the measured baseline is added to turn labelTop into a
    // drawing position.
    g_FontTable->DrawTextEllipsis(30, b + labelTop, kLabelFont, kLabelHue, label, picture.Pixels(),
                                  picture.width, clip);
    // A null value leaves the label alone on its row; compose mode uses this for the subject,
    // where the input control sits.
    if (!value) return;
    int32_t vw = 0, vh = 0, vb = 0;
    g_FontTable->GetTextExtent(kValueFont, value, &vw, &vh, &vb);
    // The value starts 4 pixels after the measured label: a label 40 wide puts it at x = 74.
    g_FontTable->DrawTextEllipsis(30 + w + 4, vb + valueTop, kValueFont, kValueHue, value,
                                  picture.Pixels(), picture.width, clip);
}

}  // namespace

CBBMsgGump::CBBMsgGump(CItem* viewOwner, uint32_t answered, const char* newPoster,
                       const char* newSubject, const char* newTime, bool composing)
    : compose(composing ? 1 : 0), replyTo(answered) {
    name = "bbmsg gump";
    owner = viewOwner;
    if (viewOwner) viewOwner->messageGump = this;
    // The three texts must be in place before DrawStill, which paints them into frame 1.
    CopyCut(poster, sizeof poster, newPoster);
    CopyCut(subject, sizeof subject, newSubject);
    CopyCut(time, sizeof time, newTime);

    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(kScrollTop, &artWidth, &artHeight);
    width = stride = RoundUpTo8(artWidth);
    height = kHeight;
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = std::make_unique<Bitmap16>(width, height);

    const int32_t h94 = ArtHeight(kResizeArt);
    int32_t w = 0, h = 0;
    // "Aq" has a tall letter and a descender, so its extent serves as the line height and baseline
    // for the whole body. Without a font table both stay 0.
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kValueFont, "Aq", &w, &h, &baseline_);
    body_.SetArea(30, 120, 245, kHeight - h94 - 50, 120, h);
    DrawStill();

    if (compose && g_FontTable.Exists()) {
        int32_t labelWidth = 0, lh = 0, lb = 0;
        g_FontTable->GetTextExtent(kLabelFont, "Subject:", &labelWidth, &lh, &lb);
        // The field begins 4 pixels after the label and ends at 245: a label 46 wide gives x = 80
        // and width 165.
        subjectInput = new CInputControlGump(30 + labelWidth + 4, 76, this, 245 - labelWidth - 34,
                                             16, CInputControlGump::kText, kSubjectField,
                                             kValueFont, kCaretHue, true, false, false);
        subjectInput->fixedView = 1;
        // The subject given may be longer than the player could type: it is kept whole.
        CopyCut(subjectInput->text, sizeof subjectInput->text, subject);
        subjectInput->AddToParent(this);
        // The End key is sent after the text is copied, so that the caret lands behind a prefilled
        // subject such as "RE: ...".
        subjectInput->OnKey(kGumpKeyEnd);
        // Focus starts in the subject, so the body shows no caret until a click in it moves the
        // focus to the window.
        if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(subjectInput);
    }

    thumb = new CThumbGump(254, 120, true, kHeight - h94 - 50, this, kThumbArt);
    thumb->AddToParent(this);
    thumb->SetThumbPosition(0, 1);
    auto* resize = new CButtonGump(139, kHeight - h94 - 3, this, CButtonGump::kPush, 0, BeginResize,
                                   kResizeArt, kResizeArt, 0);
    resize->hoverArt = kResizeHover;
    resize->AddToParent(this);
    (new CButtonGump(246, 106, this, CButtonGump::kAutoRepeat, 0, LineUp, kUpArrow, kUpArrow, 0))
        ->AddToParent(this);
    (new CButtonGump(246, kHeight - h94 - 52, this, CButtonGump::kAutoRepeat, 0, LineDown,
                     kDownArrow, kDownArrow, 0))
        ->AddToParent(this);
    const int32_t art = compose ? kPostArt : kReplyArt;
    actionButton = new CButtonGump(37, kHeight - h94 - 24, this, CButtonGump::kPush, 0,
                                   compose ? Post : Reply, art, art, 0);
    actionButton->pixelHitTest = 0;
    actionButton->AddToParent(this);
    // Remove needs three things: the message still has its row in a board window, that row is in
    // the kNoReplies state, and the poster equals the player's name, letter case included. In
    // compose mode the owner is a board, so the lookup is skipped.
    CGump* line = viewOwner && !compose ? viewOwner->viewGump.Get() : nullptr;
    if (line && line->IsBBLineGump() &&
        static_cast<const CBBLineGump*>(line)->state == CBBLineGump::kNoReplies && g_App.Exists() &&
        std::strcmp(poster, g_App->playerName) == 0) {
        removeButton = new CButtonGump(235, kHeight - h94 - 24, this, CButtonGump::kPush, 0, Remove,
                                       kRemoveArt, kRemoveArt, 0);
        removeButton->pixelHitTest = 0;
        removeButton->AddToParent(this);
    }
    RenderBody();
}

// The link is cleared only if it still points here. A second view of the same owner takes the link
// over in its constructor, and closing the first must not cut it.
CBBMsgGump::~CBBMsgGump() {
    if (owner) {
        GumpRef<>& link = static_cast<CItem*>(owner)->messageGump;
        if (link == this) link = nullptr;
    }
}

void CBBMsgGump::DrawStill() {
    Bitmap16& still = *frames[1].picture;
    std::fill_n(still.Pixels(), still.PixelCount(), uint16_t{0});
    const int32_t h94 = ArtHeight(kResizeArt);
    DrawScrollBackground(kScrollTop, 2, still, 0, h94);
    if (compose) DrawArtInto(still, kComposeHeading, BlitRowTransparent, 97, 12);
    DrawArtInto(still, kRuleArt, BlitRowTransparent, 30, 34);
    // This rule lies 2 pixels below the bottom that the constructor gives the body, height - h94 -
    // 50.
    DrawArtInto(still, kRuleArt, BlitRowTransparent, 30, height - h94 - 48);
    if (g_FontTable.Exists()) {
        DrawField(still, "Author:", 40, poster, 46);
        DrawField(still, "Time:", 56, time, 62);
        DrawField(still, "Subject:", 72, compose ? nullptr : subject, 78);
    }
    TileArtRow(30, 110, kBodyRuleArt, still, Rect{30, 0, body_.Right(), height});
}

// Focus in the subject field does not count, since that is a child with its own focus.
bool CBBMsgGump::HasFocus() const {
    CGumpManager* manager = CGumpManager::Live();
    return manager && manager->focus == this;
}

// This changes body_ alone; the picture keeps its old text until RenderBody runs.
void CBBMsgGump::AddBodyLine(const char* text) {
    body_.AddLine(text);
}

void CBBMsgGump::RenderBody() {
    Bitmap16& face = *frames[0].picture;
    const Bitmap16& still = *frames[1].picture;
    // Copying the still picture wipes the previous text and caret. The smaller pixel count bounds
    // the copy if the two sizes ever differ.
    std::copy_n(still.Pixels(), std::min(face.PixelCount(), still.PixelCount()), face.Pixels());
    if (!g_FontTable.Exists()) return;
    const Rect area{body_.Left(), body_.Top(), body_.Right(), body_.Bottom()};
    // The caret's clip spans the full window width, so a caret behind a line that fills the body
    // is not cut at the body's right edge.
    const Rect caretClip{0, body_.Top(), width, body_.Bottom()};
    const int32_t h = body_.LineHeight();
    const bool focused = HasFocus();
    int32_t y = body_.FirstLineY();
    for (int32_t i = body_.topLine; i < body_.LineCount(); ++i, y += h) {
        // A line must end strictly above the bottom: with height 20 and bottom 240, a line at 220
        // is left out.
        if (y + h >= body_.Bottom()) break;
        const char* text = body_.Line(i).c_str();
        g_FontTable->DrawTextEllipsis(body_.Left(), y + baseline_, kValueFont, kValueHue, text,
                                      face.Pixels(), face.width, area);
        if (focused && i == body_.caretLine) {
            // The caret stands after caretColumn characters, so their drawn width is measured
            // rather than assuming a fixed letter width.
            const int32_t caretX =
                body_.Left() + g_FontTable->GetTextWidthN(kValueFont, body_.caretColumn, text);
            g_FontTable->DrawText(caretX, y + baseline_ + 4, kValueFont, kCaretHue, "_",
                                  face.Pixels(), face.width, caretClip);
        }
    }
    // The caret can stand on a line that does not exist yet, as in an empty body where caretLine
    // and LineCount are both 0. The loop never reaches it, so it is drawn here at the left edge.
    if (focused && body_.caretLine >= body_.LineCount()) {
        const int32_t caretY =
            body_.FirstLineY() + (body_.caretLine - body_.topLine) * h + baseline_ + 4;
        g_FontTable->DrawText(body_.Left(), caretY, kValueFont, kCaretHue, "_", face.Pixels(),
                              face.width, caretClip);
    }
}

// Clearing the pointer makes a repeated call harmless and keeps Resize from comparing children
// with a deleted button.
void CBBMsgGump::DropRemoveButton() {
    delete removeButton;
    removeButton = nullptr;
}

void CBBMsgGump::SyncThumb() {
    thumb->SetThumbPosition(body_.topLine, body_.LineCount());
}

// Post is the caller that matters, and its button exists only in compose mode, where the owner is
// the board. Without an owner the serial is 0.
uint32_t CBBMsgGump::BoardSerial() const {
    return owner ? static_cast<const CItem*>(owner)->serial : 0;
}

// While composing, the live text of the input wins over the subject copied at construction.
// Reading has no input and uses the copy.
const char* CBBMsgGump::Subject() const {
    return subjectInput ? subjectInput->text : subject;
}

void CBBMsgGump::Post(CGump* gump) {
    CBBMsgGump* view = AsView(gump);
    // The longest post: every line and the subject at their longest.
    static uint8_t msg[kMaxBBPostMsgLength];
    CProtocol::BuildMsgBulletinBoardPost(msg, kPost, *view);
    SendToServer(msg);
    // The packet is built from the view itself, so the view can go only after that, and nothing
    // may touch it afterwards.
    delete view;
}

void CBBMsgGump::Reply(CGump* gump) {
    CBBMsgGump* view = AsView(gump);
    const CItem* message = static_cast<const CItem*>(view->owner);
    // The board window is found from the message through its container's open gump. If any link is
    // missing, or that gump is no board, the click does nothing.
    CContainer* holder = message ? message->parent : nullptr;
    CGump* board = holder ? holder->openGump.Get() : nullptr;
    if (!board || !board->IsBBGump()) return;
    // "RE: " and the subject, cut to the subject's field.
    char answer[kBBSubjectLength + 1] = "RE: ";
    const size_t prefix = std::strlen(answer);
    // The prefix takes 4 of the 80 bytes, leaving 76 for the old subject and its terminator.
    CopyCut(answer + prefix, sizeof answer - prefix, view->subject);
    // A reply to a reply goes to the message that one answered, which keeps threads one level
    // deep: replying to message 12 that answers 10 sends 10, while replying to 10 itself, with
    // replyTo 0, sends 10 too.
    OpenBBCompose(static_cast<CBBGump*>(board), view->replyTo ? view->replyTo : message->serial,
                  answer);
}

// This sends the request and changes nothing locally: the window and the item stay as they are.
// The container is required because its serial goes into the packet as well.
void CBBMsgGump::Remove(CGump* gump) {
    const CItem* message = static_cast<const CItem*>(gump->owner);
    if (!message || !message->parent) return;
    uint8_t msg[16];
    CProtocol::BuildMsgBulletinBoardRequest(msg, kRemove, message->parent->serial, message->serial);
    SendToServer(msg);
}

void CBBMsgGump::LineUp(CGump* gump) {
    CBBMsgGump* view = AsView(gump);
    // When body_ reports no movement, the repaint and the thumb update are skipped.
    if (!view->body_.LineUp()) return;
    view->RenderBody();
    view->SyncThumb();
}

void CBBMsgGump::LineDown(CGump* gump) {
    CBBMsgGump* view = AsView(gump);
    if (!view->body_.LineDown()) return;
    view->RenderBody();
    view->SyncThumb();
}

void CBBMsgGump::BeginResize(CGump* gump) {
    // The window may reach down to 460 but is always allowed 260: at y = 100 the limit is 360, at
    // y = 300 the remaining 160 is raised to 260. The width is passed as both minimum and maximum,
    // so only the height can change.
    const int32_t maxHeight = std::max(kMinHeight, kLowestBottom - gump->y);
    (new CResizeGump(gump->x, gump->y, gump->width, gump->height, gump->width, kMinHeight,
                     gump->width, maxHeight, gump))
        ->AddToParent(nullptr);
}

void CBBMsgGump::Resize(int32_t newWidth, int32_t newHeight) {
    // 0xFFF8 is the largest multiple of 8 that fits in 16 bits, so the clamp cannot undo the
    // rounding.
    newWidth = std::clamp(RoundUpTo8(newWidth), 8, 0xFFF8);
    newHeight = std::clamp(newHeight, 1, 0xFFFF);
    // The differences and the half-way tests below need the old size, so width and height are
    // assigned after the loop.
    const int32_t dw = newWidth - width, dh = newHeight - height;
    for (CGump* child = firstChild; child; child = child->next) {
        // The thumb's track moves sideways as a whole but grows only at its lower end, so minY
        // stays put.
        if (child == thumb) {
            thumb->x += dw;
            thumb->minX += dw;
            thumb->maxX += dw;
            thumb->maxY += dh;
            continue;
        }
        if (child == actionButton || child == removeButton)
            child->x = newWidth / 2 - child->width / 2;
        else if (child->x > width / 2)
            child->x += dw;
        // Children in the lower half follow the bottom edge. Growing from 300 to 360 moves a child
        // at 170 to 230 and leaves one at 106.
        if (child->y > height / 2) child->y += dh;
    }
    width = stride = newWidth;
    height = newHeight;
    // Both pictures take the new size, so the body is refreshed from a still picture that fits.
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = std::make_unique<Bitmap16>(width, height);
    // The area is set before DrawStill, which takes the right end of the body rule from it.
    body_.SetArea(body_.Left(), body_.Top(), width - 49, height - 26, body_.FirstLineY(),
                  body_.LineHeight());
    DrawStill();
    RenderBody();
}

void CBBMsgGump::Draw(const Rect& clip) {
    Rect part;
    if (DrawFace(*this, frames[0].picture.get(), clip, part)) DrawChildren(*this, part);
}

// The whole rectangle takes clicks, including corners the scroll art leaves transparent.
bool CBBMsgGump::HitTest(int32_t localX, int32_t localY) {
    return localX >= 0 && localY >= 0 && localX < width && localY < height;
}

void CBBMsgGump::OnLButtonDown(int32_t localX, int32_t localY) {
    BringToFront(true);
    held = 1;
    grabX = localX;
    grabY = localY;
    // A press also starts a drag, even when it places the caret. Focus has to be set before
    // RenderBody, which draws the caret only for the focused window.
    if (!compose || !body_.PlaceCaret(localX, localY)) return;
    if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(this);
    RenderBody();
}

void CBBMsgGump::OnMouseMove(int32_t localX, int32_t localY) {
    // Coordinates are relative to the window, so the distance from the grabbed point is the move
    // still due: grabbed at 10 and now at 15 moves it by 5.
    if (held) MoveBy(localX - grabX, localY - grabY, true);
}

void CBBMsgGump::OnLButtonUp(int32_t, int32_t) {
    held = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CBBMsgGump::OnRButtonUp(int32_t, int32_t) {
    // Capture is released before the delete, so the mouse is not left holding a destroyed window.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CBBMsgGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    // The thumb is already where the user dragged it, so SyncThumb is not called.
    body_.ThumbMoved(position, range);
    RenderBody();
}

void CBBMsgGump::OnKey(int32_t code) {
    if (!compose || !HasFocus()) return;
    // Both values are saved before the key acts, because a change in either alters the thumb's
    // position or range.
    const int32_t top = body_.topLine, count = body_.LineCount();
    if (!body_.OnKey(code)) return;
    RenderBody();
    if (body_.topLine != top || body_.LineCount() != count) SyncThumb();
}

// The board item becomes the owner of the new view, which is how BoardSerial later finds it for
// Post.
void OpenBBCompose(CBBGump* board, uint32_t replyTo, const char* subject) {
    if (!board) return;
    const char* player = g_App.Exists() ? g_App->playerName : "";
    (new CBBMsgGump(static_cast<CItem*>(board->owner), replyTo, player, subject, "Date/Time", true))
        ->AddToParent(nullptr);
}
