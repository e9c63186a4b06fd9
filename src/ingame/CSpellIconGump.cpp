/*
 * Puts one spell's icon on the screen as a free window that is dragged, cast and closed with the
 * mouse. The press starts the state in clicks, the idle handler turns a held press into a drag
 * once the first click has expired, and the release either ends that drag or casts on a second
 * click. The window keeps the spell counted from 0, while the server is sent the number counted
 * from 1.
 */
#include "ingame/CSpellIconGump.h"

#include <cstdio>

#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kFirstIconArt = 2240;
constexpr uint8_t kIconCast = 86;

}  // namespace

CSpellIconGump::CSpellIconGump(int32_t left, int32_t top, int32_t iconSpell) : spell(iconSpell) {
    name = "spellicon gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(static_cast<uint32_t>(kFirstIconArt + spell), &artWidth, &artHeight);
    // Rounded up to a multiple of 8, so art 44 wide gives (44 + 7) & ~7 = 48.
    width = stride = (artWidth + 7) & ~7;
    height = artHeight;
    AllocateFrames(1);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    DrawArtInto(*frames[0].picture, kFirstIconArt + spell, BlitRowCopy, 0, 0);
}

CSpellIconGump* CSpellIconGump::Find(int32_t spell) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return nullptr;
    for (CGump* g = manager->head; g; g = g->next)
        if (g->IsSpellIconGump() && static_cast<CSpellIconGump*>(g)->spell == spell)
            return static_cast<CSpellIconGump*>(g);
    return nullptr;
}

void CastSpellFromIcon(int32_t spellNumber) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d", spellNumber);
    uint8_t msg[8 + sizeof text];
    CProtocol::BuildMsgTextCommand(msg, kIconCast, text, static_cast<uint16_t>(length));
    SendToServer(msg);
}

void CSpellIconGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, frames[0].picture.get(), clip, part);
}

bool CSpellIconGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CSpellIconGump::OnLButtonDown(int32_t localX, int32_t localY) {
    clicks.Press(localX, localY);
    BringToFront(true);
}

void CSpellIconGump::OnMouseMove(int32_t localX, int32_t localY) {
    // The coordinates are local to the window, so the offset from the press point is how far it
    // still has to move.
    if (clicks.held) MoveBy(localX - clicks.pressX, localY - clicks.pressY, true);
}

void CSpellIconGump::OnIdle() {
    if (clicks.FirstClickExpired() && clicks.held) clicks.dragging = 1;
}

void CSpellIconGump::OnLButtonUp(int32_t, int32_t) {
    clicks.held = 0;
    // The release that ends a drag also clears the click phase, so it can't count towards a double
    // click.
    if (clicks.dragging) {
        clicks.dragging = 0;
        clicks.phase = WindowClicks::kNone;
    } else if (clicks.phase == WindowClicks::kSecondClick) {
        clicks.phase = WindowClicks::kNone;
        CastSpellFromIcon(SpellNumber());
    }
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CSpellIconGump::OnRButtonUp(int32_t, int32_t) {
    // The capture is given up while the window still exists; after the delete no member may be
    // touched.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}
