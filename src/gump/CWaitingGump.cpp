/*
 * Builds a message box with its text painted into the art, takes the keyboard focus and hands it
 * back in the destructor. The constructor puts the lettered copy into frame 0 and the bare art
 * into frame 1, then adds a button whose callback is CloseMessageGump; Enter reaches the same
 * function through OnKey. Other gumps are held by GumpRef, which turns null when its gump is
 * deleted, and the manager may be absent, so both are tested before use.
 */
#include "gump/CWaitingGump.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/EchoTypedLine.h"

namespace {

constexpr int32_t kSmallArt = 2070, kLargeArt = 1140;
constexpr int32_t kLargeX = 121, kLargeY = 102;
constexpr int32_t kScreenCentreX = 320, kScreenCentreY = 240;
constexpr uint16_t kDialogHue = 902;
constexpr int32_t kEnter = 13;

struct ButtonArt {
    int32_t art, pressed, hover;
};

}  // namespace

CWaitingGump::CWaitingGump(int32_t left, int32_t top, const char* message, CGump* again,
                           int32_t buttonKind, bool isLarge, bool exits)
    : large(isLarge ? 1 : 0), exitOnClose(exits ? 1 : 0), showAgain(again) {
    name = "waiting gump";
    x = left;
    y = top;
    gumpArtId = large ? kLargeArt : kSmallArt;
    // At most 511 characters are copied; the array starts zeroed, so its last byte still ends the
    // text.
    if (message) std::strncpy(text, message, kTextSize - 1);

    CGumpManager* manager = CGumpManager::Live();
    if (manager) {
        // Remembered before the focus is replaced below, since the destructor needs it to give the
        // focus back.
        previousFocus = manager->focus;
        if (manager->focus != this) {
            manager->ReleaseFocus();
            manager->focus = this;
            EchoTypedLine();
        }
    }

    AllocateFrames(2);
    auto face = ArtFace(gumpArtId);
    SizeToFace(*this, *face);
    if (large) {
        x = kLargeX;
        y = kLargeY;
    }
    // Centring needs the width and height that SizeToFace has just set. The large box has x = 121
    // by now and never gets here.
    if (x == -1) {
        x = kScreenCentreX - width / 2;
        y = kScreenCentreY - height / 2;
    }
    auto withText = std::make_unique<Bitmap16>(face->width, face->height);
    std::copy_n(face->Pixels(), face->PixelCount(), withText->Pixels());
    if (large)
        DrawWrappedInto(*withText, 62, 46, 2, kDialogHue, text, 268, Rect{62, 46, 330, 170});
    else
        DrawWrappedInto(*withText, 33, 30, 1, kDialogHue, text, 115, Rect{33, 30, 148, 63});
    frames[0].picture = std::move(withText);
    frames[1].picture = std::move(face);

    ButtonArt art;
    int32_t buttonX = 65, buttonY = 75;
    if (large) {
        // The large box's button stands at screen (282, 292).
        buttonX = 282 - x;
        // With the large box at (121, 102) the button lands at (161, 190) inside it.
        buttonY = 292 - y;
        art = buttonKind ? ButtonArt{1144, 1145, 1146} : ButtonArt{1147, 1148, 1149};
    } else {
        art = buttonKind ? ButtonArt{2071, 2072, 2073} : ButtonArt{2074, 2075, 2076};
    }
    auto* button = new CButtonGump(buttonX, buttonY, this, CButtonGump::kPush, 0, CloseMessageGump,
                                   art.art, art.pressed, 0);
    button->hoverArt = art.hover;
    button->AddToParent(this);
    this->button = button;
}

void CWaitingGump::HideButton() {
    if (CGump* shown = button) shown->visible = 0;
}

CWaitingGump::~CWaitingGump() {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    // Another gump may have become modal since, and it must stay so.
    if (manager->modal == this) manager->modal = nullptr;
    // A focus gump deleted while the box was up is gone from previousFocus: nothing touches it.
    if (CGump* previous = previousFocus) {
        if (manager->focus != previous) {
            manager->ReleaseFocus();
            manager->focus = previous;
            EchoTypedLine();
        }
        if (previous->IsInputControlGump()) static_cast<CInputControlGump*>(previous)->RenderText();
    } else {
        manager->ReleaseFocus();
    }
}

bool CWaitingGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(frames[0].picture.get(), localX, localY);
}

void CWaitingGump::OnLButtonDown(int32_t localX, int32_t localY) {
    CGumpManager* manager = CGumpManager::Live();
    // BringToFront can end with this box deleted; the reference then reads null and the members
    // below are not written.
    GumpRef<> self(this);
    if (!manager || manager->modal != this) BringToFront(false);
    if (!self) return;
    drag.dragging = 1;
    grabX = localX;
    grabY = localY;
}

void CWaitingGump::OnMouseMove(int32_t localX, int32_t localY) {
    // The large box records the grab too, but stays where it is.
    if (!large) drag.Move(*this, localX, localY);
}

void CWaitingGump::OnKey(int32_t code) {
    // Enter does what the button does: nothing while the button is hidden.
    CGump* shown = button;
    // CloseMessageGump deletes this box, so nothing may follow the call.
    if (code == kEnter && shown && shown->visible) CloseMessageGump(this);
}

// Takes the box itself, not its button. The box's fields are read before the delete, and with
// exitOnClose set the delete is never reached.
void CloseMessageGump(CGump* gump) {
    auto* box = static_cast<CWaitingGump*>(gump);
    if (CGump* again = box->showAgain) again->visible = 1;
    CGumpManager* manager = CGumpManager::Live();
    // Cleared only when it still names this box, so that a newer message is not forgotten.
    if (manager && manager->messageGump == box) manager->messageGump = nullptr;
    if (box->exitOnClose) std::exit(1);
    delete box;
}
