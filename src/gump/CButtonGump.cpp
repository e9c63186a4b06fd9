/*
 * Turns presses, releases and idle calls into callbacks on the button's parent, and draws the
 * button from gump art according to its state. Both public constructors delegate to the private
 * one for the common fields and then settle the size. Presses, releases and repeats run the
 * callback through Fire, which may end with the button deleted, so a handler that still needs its
 * members afterwards tests Fire's result first. currentFrame picks the look: 0 is normal or
 * hovered, 1 is pressed.
 */
#include "gump/CButtonGump.h"

#include "gump/ScreenArt.h"
#include "shell/CMouse.h"
#include "world/CurrentHue.h"
#include "world/GumpBlitter.h"

namespace {

// Auto-repeat: calls of OnIdle after the press before the first repeat.
constexpr int32_t kRepeatDelay = 5;
// The hue-table entry of disabled buttons' grey.
constexpr int32_t kDisabledHueIndex = 960;

}  // namespace

CButtonGump::CButtonGump(int32_t x, int32_t y, uint32_t type, int32_t initialFrame,
                         Callback callback, uint32_t mode)
    : type(type), mode(mode), callback(callback) {
    name = "Button gump";
    this->x = restoreX = minimisedX = x;
    this->y = restoreY = minimisedY = y;
    AllocateFrames(2);
    currentFrame = initialFrame;
}

CButtonGump::CButtonGump(int32_t x, int32_t y, CGump* /*parent*/, uint32_t type,
                         int32_t initialFrame, Callback callback, int32_t art, int32_t pressedArt,
                         uint32_t mode)
    : CButtonGump(x, y, type, initialFrame, callback, mode) {
    gumpArtId = art;
    this->pressedArt = pressedArt;
    // With art 0 and pressed art 1272 the box is that of 1272, and nothing is drawn until the
    // button is pressed. With both 0 the size is left as it was.
    int32_t sizeArt = art != 0 ? art : pressedArt;
    if (sizeArt != 0) GetGumpSize(static_cast<uint32_t>(sizeArt), &width, &height);
    stride = width;
}

CButtonGump::CButtonGump(int32_t x1, int32_t y1, int32_t x2, int32_t y2, CGump* /*parent*/,
                         uint32_t type, int32_t initialFrame, Callback callback, uint32_t mode)
    : CButtonGump(x1, y1, type, initialFrame, callback, mode) {
    gumpArtId = 0;
    // Both edges count: 10 to 14 is 5 pixels and gives 6, while 10 to 15 is already 6 and stays 6.
    width = (x2 - x1 + 1 + 1) & ~1;
    height = y2 - y1 + 1;
    stride = width;
}

uint32_t ButtonMode(const CGump* button) {
    return static_cast<const CButtonGump*>(button)->mode;
}

bool CButtonGump::HitTest(int32_t localX, int32_t localY) {
    if (!visible || localX < 0 || localY < 0 || localX >= width || localY >= height) return false;
    // A hot spot is its box: gump art 0 is a picture of its own, not the hot spot's shape.
    if (!pixelHitTest || showFrames || IsHotSpot()) return true;
    // A pixel of 0 is a hole in the art, so a click there misses. The box test above keeps the
    // coordinates inside the picture.
    return GetGumpPixel(static_cast<uint32_t>(gumpArtId), localX, localY) != 0;
}

void CButtonGump::DrawArt(int32_t art, const Rect& clip) {
    if (art <= 0) return;
    int32_t left = 0, top = 0;
    LocalToScreen(this, left, top);
    if (disabled) {
        // BlitRowHued is handed no colour, so the hue has to be set before the draw.
        SetCurrentHue(kDisabledHueIndex);
        DrawArtOnScreen(BlitRowHued, static_cast<uint32_t>(art), left, top, clip);
    } else {
        DrawArtOnScreen(BlitRowTransparent, static_cast<uint32_t>(art), left, top, clip);
    }
}

void CButtonGump::Draw(const Rect& clip) {
    if (!visible) return;
    int32_t left = 0, top = 0;
    LocalToScreen(this, left, top);
    if (!RectsIntersect(Rect{left, top, left + width, top + height}, clip)) return;
    if (showFrames) {
        CGump::Draw(clip);
    } else if (currentFrame == 0) {
        bool hoverLook = hovered && hoverArt != 0 && !disabled;
        DrawArt(hoverLook ? hoverArt : gumpArtId, clip);
    } else if (currentFrame == 1) {
        DrawArt(pressedArt, clip);
    }
}

bool CButtonGump::Fire() {
    // The reference turns null if the callback deletes the button. The value is written before the
    // call, so the callback can already read it from the parent.
    GumpRef<> self(this);
    CGump* owner = parent;
    if (hasValue && owner) owner->value = buttonValue;
    if (callback) callback(owner);
    return self;
}

void CButtonGump::OnLButtonDown(int32_t, int32_t) {
    if (parent) {
        GumpRef<> self(this);
        parent->BringToFront(false);
        if (!self) return;
        if (parent) parent->repeatCount = 0;
    }
    pressed = 1;
    if (disabled) return;
    if (type == kPush) {
        currentFrame = 1;
    } else if (type == kAutoRepeat) {
        currentFrame = 1;
        // The countdown is set only if the button outlived its callback. From 5, the fifth OnIdle
        // call brings it to 0 and fires the first repeat.
        if (!Fire()) return;
        repeatCountdown = kRepeatDelay;
    }
}

void CButtonGump::OnLButtonUp(int32_t, int32_t) {
    pressed = 0;
    // Done ahead of the disabled test, so a button disabled while held still gives up the mouse.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    if (disabled) return;
    if (type == kPush) {
        // The frame is reset before Fire because the button may be gone afterwards.
        currentFrame = 0;
        Fire();
    } else if (type == kToggle) {
        currentFrame = currentFrame == 0 ? 1 : 0;
        // The callback may delete the parent, so it is held by reference and checked along with
        // the button before it is notified.
        GumpRef<> owner(parent);
        if (!Fire() || !owner) return;
        owner->OnChildChanged(this);
    } else {
        currentFrame = 0;
    }
}

void CButtonGump::OnIdle() {
    if (!pressed || disabled || type != kAutoRepeat) return;
    if (--repeatCountdown > 0) return;
    // Stays at or below 0: every later call repeats.
    repeatCountdown = 0;
    Fire();
}
