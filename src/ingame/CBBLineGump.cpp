/*
 * Paints one message header into its own picture and sorts mouse input into box clicks, double
 * clicks and board drags. The picture is redrawn only when the texts or the reply state change,
 * and Draw merely copies it to the screen. A press is recorded in clicks; the release or a later
 * OnIdle then decides what it meant. Changes to the list itself go through the board, found as the
 * parent, and a line without one still works alone.
 */
#include "ingame/CBBLineGump.h"

#include <algorithm>

#include "gump/CCharDialogGump.h"
#include "gump/GumpFace.h"
#include "ingame/CBBGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/CItem.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kLineArt = 5411;
// Never drawn: its size alone sets the area that DrawBox clears and ToggleReplies accepts.
constexpr int32_t kBoxArt = 5401;
constexpr int32_t kHiddenBoxArt = 55;
constexpr int32_t kShownBoxArt = 56;
constexpr int32_t kLineFont = 9;
constexpr uint16_t kLineHue = 902;
// A first click left of this acts on release, without waiting to see whether a second one follows.
constexpr int32_t kBoxClickWidth = 22;
constexpr uint8_t kAskBody = 3;

bool ArtSize(int32_t art, int32_t& width, int32_t& height) {
    // Zeroed first, so art whose size is not filled in counts as missing.
    width = height = 0;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    return width > 0 && height > 0;
}

}  // namespace

CBBLineGump::CBBLineGump(int32_t left, int32_t top, int32_t lineWidth, CItem* message,
                         uint32_t parent, const char* poster, const char* subject, const char* time)
    : parentSerial(parent), messageSerial(message ? message->serial : 0) {
    name = "bbline gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    // A negative width becomes 0, as the picture below is made from it.
    width = stride = std::max(lineWidth, 0);
    height = kBBLineHeight;
    owner = message;
    if (message) message->viewGump = this;
    AllocateFrames(1);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    // Comes last because it draws into the picture made just above.
    SetTexts(poster, subject, time);
}

CBBLineGump::~CBBLineGump() {
    // This covers a line deleted by any route. A closing board is left alone, because it is
    // walking its list at that moment.
    if (CBBGump* board = Board(); board && !board->closing) board->Forget(this);
}

void CBBLineGump::SetTexts(const char* poster, const char* subject, const char* time) {
    Bitmap16& picture = *frames[0].picture;
    // The art is drawn with transparency, so the old text would show through without this. It
    // wipes the box too, which is why DrawBox ends the method.
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
    DrawArtInto(picture, kLineArt, BlitRowTransparent, 18, 0);
    int32_t artWidth, artHeight;
    if (ArtSize(kLineArt, artWidth, artHeight) && g_FontTable.Exists()) {
        char text[3 * 80 + 8];
        // Texts too long for the 248 bytes are cut, with the terminator kept.
        std::snprintf(text, sizeof text, "%s - %s [%s]", poster, subject, time);
        int32_t w = 0, h = 0, b = 0;
        // Measures a fixed sample with a capital and a descender instead of the text, so every
        // header sits at the same height whatever its letters.
        g_FontTable->GetTextExtent(kLineFont, "Aq", &w, &h, &b);
        // The art begins at 18, so the text starts 6 pixels after its right edge: art 12 wide ends
        // at 30 and the text starts at 36.
        g_FontTable->DrawTextEllipsis(artWidth + 24, (kBBLineHeight - h) / 2 + b, kLineFont,
                                      kLineHue, text, picture.Pixels(), picture.width,
                                      Rect{0, 0, width, height});
    }
    DrawBox();
}

CBBGump* CBBLineGump::Board() const {
    return parent && parent->IsBBGump() ? static_cast<CBBGump*>(parent) : nullptr;
}

uint32_t CBBLineGump::MessageSerial() const {
    return messageSerial;
}

void CBBLineGump::Remove(CGump* gump) {
    auto* line = static_cast<CBBLineGump*>(gump);
    // The board picks a new top line and closes the gap. While it is closing it ignores the call,
    // and its destructor deletes the line.
    if (CBBGump* board = line->Board())
        board->RemoveLine(line);
    else
        delete line;
}

void CBBLineGump::DrawBox() {
    int32_t w, h;
    if (!ArtSize(kBoxArt, w, h)) return;
    Bitmap16& picture = *frames[0].picture;
    // Clears the previous sign, so a message without replies ends up with an empty area. The
    // limits keep the writes inside a picture smaller than the art.
    for (int32_t row = 0; row < std::min<int32_t>(h, picture.height); ++row)
        std::fill_n(picture.Pixels() + row * picture.width, std::min<int32_t>(w, picture.width),
                    uint16_t{0});
    if (state == kRepliesHidden) DrawArtInto(picture, kHiddenBoxArt, BlitRowTransparent, 0, 0);
    if (state == kRepliesShown) DrawArtInto(picture, kShownBoxArt, BlitRowTransparent, 0, 0);
}

void CBBLineGump::ToggleReplies(int32_t localX, int32_t localY) {
    int32_t w, h;
    if (state == kNoReplies || !ArtSize(kBoxArt, w, h)) return;
    if (localX < 0 || localY < 0 || localX >= w || localY >= h) return;
    state = state == kRepliesShown ? kRepliesHidden : kRepliesShown;
    DrawBox();
    if (CBBGump* board = Board()) {
        // Layout goes first: folding may hide the top line, and the thumb needs its replacement.
        board->Layout();
        board->PlaceThumb();
    }
}

void CBBLineGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, frames[0].picture.get(), clip, part);
}

bool CBBLineGump::HitTest(int32_t localX, int32_t localY) {
    // Hidden lines keep a position that can overlap a shown one, so without the visible test they
    // would take its clicks.
    return visible && localX >= 0 && localY >= 0 && localX < width && localY < height;
}

void CBBLineGump::OnLButtonDown(int32_t localX, int32_t localY) {
    if (CBBGump* board = Board()) board->BringToFront(true);
    clicks.Press(localX, localY);
}

void CBBLineGump::OnIdle() {
    // The first click has run out of time for a second: a button still down makes it a drag, a
    // released one a single click at the pressed point.
    if (!clicks.FirstClickExpired()) return;
    if (clicks.held)
        clicks.dragging = 1;
    else
        ToggleReplies(clicks.pressX, clicks.pressY);
}

void CBBLineGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (!clicks.held) return;
    if (CBBGump* board = Board())
        board->MoveBy(localX - clicks.pressX, localY - clicks.pressY, true);
}

void CBBLineGump::OnLButtonUp(int32_t localX, int32_t localY) {
    clicks.held = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // A drag is ruled out first, so that letting go of a moved board neither folds a thread nor
    // asks for a message.
    if (clicks.dragging) {
        clicks.dragging = 0;
        clicks.phase = WindowClicks::kNone;
    } else if (clicks.phase == WindowClicks::kSecondClick) {
        // Cleared before the checks below, so a double click that is turned down leaves nothing
        // behind.
        clicks.phase = WindowClicks::kNone;
        CBBGump* board = Board();
        // Only one body request may wait at a time, and the message needs the serial of the
        // board's item.
        if (IsBBRequestPending() || !board || !board->owner) return;
        StartBBRequest(parentSerial);
        uint8_t msg[16];
        CProtocol::BuildMsgBulletinBoardRequest(
            msg, kAskBody, static_cast<CItem*>(board->owner)->serial, messageSerial);
        SendToServer(msg);
    } else if (localX < kBoxClickWidth) {
        // Ends the click here, so that it is not also taken as the first half of a double click or
        // toggled again by OnIdle.
        clicks.phase = WindowClicks::kNone;
        ToggleReplies(localX, localY);
    }
}

void CBBLineGump::OnRButtonUp(int32_t localX, int32_t localY) {
    // This deletes the board and this line with it, so nothing may follow the call.
    if (CBBGump* board = Board()) board->OnRButtonUp(localX, localY);
}
