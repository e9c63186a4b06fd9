/*
 * Lets the player choose between two fighting options and, for the second, set two values with
 * sliders. The constructor fills the controls from the settings kept in g_App; OnChildChanged then
 * keeps one option lit and shows or hides the sliders. Changes stay in the controls until
 * FightApply reads them back into g_App and sends them to the server, so closing the window
 * without it leaves the settings as they were. The fight callbacks are plain functions that
 * receive a gump and check through AsFighting that it is this window.
 */
#include "ingame/CFightingGump.h"

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CTextEntryGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"

namespace {

constexpr int32_t kFaceArt = 2110, kMinimisedArt = 2131;
constexpr int32_t kSliderArt = 2117, kSliderHoverArt = 2118, kTrackEnd = 197;
constexpr int32_t kSliderX = 92, kSlider1Y = 107, kSlider2Y = 150;
constexpr int32_t kSliderRange = 100;
// Doubles as the stored setting and as the lit frame of optionB, which lets FightApply copy the
// frame number straight into warMode.
constexpr uint32_t kSecondOption = 1;

// Gives null for a missing gump or one of another kind, so callers can test the result in place of
// the type.
CFightingGump* AsFighting(CGump* gump) {
    return gump && gump->IsFightingGump() ? static_cast<CFightingGump*>(gump) : nullptr;
}

// Relies on three consecutive arts per button, the two frames and then the hover face: 2111 stands
// for 2111, 2112 and 2113.
void AddButton(CGump* parent, int32_t x, int32_t y, uint32_t type, int32_t frame,
               CButtonGump::Callback callback, int32_t art, CButtonGump** out = nullptr) {
    auto* button = new CButtonGump(x, y, parent, type, frame, callback, art, art + 1, 0);
    button->hoverArt = art + 2;
    button->AddToParent(parent);
    if (out) *out = button;
}

void AddHotSpot(CGump* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t type,
                CButtonGump::Callback callback) {
    (new CButtonGump(x1, y1, x2, y2, parent, type, 0, callback, 0))->AddToParent(parent);
}

// Both sliders are created whichever option is set, and hidden when not needed; the other methods
// can therefore use slider1 and slider2 without a null test.
CThumbGump* AddSlider(CGump* parent, int32_t y, bool shown, uint32_t value) {
    auto* slider = new CThumbGump(kSliderX, y, false, kTrackEnd, parent, kSliderArt);
    slider->hoverArt = kSliderHoverArt;
    slider->visible = shown;
    slider->SetThumbPosition(static_cast<int32_t>(value), kSliderRange);
    slider->AddToParent(parent);
    return slider;
}

// A slider's place on its track as 0 to 100.
uint32_t SliderValue(const CThumbGump* slider) {
    // The division drops the fraction: on a track from 100 to 300 a thumb at 151 gives 5100 / 200
    // = 25. A track without length gives 0, which also avoids dividing by zero.
    const int32_t track = slider->maxX - slider->minX;
    if (track <= 0) return 0;
    return static_cast<uint32_t>((slider->x - slider->minX) * kSliderRange / track);
}

// Moves the thumb by one pixel, not by one unit of the value, so on a track longer than 100 pixels
// some steps leave SliderValue unchanged. The arrow hot spots exist even while the sliders are
// hidden, hence the first test.
void Nudge(CThumbGump* slider, int32_t step) {
    if (!slider->visible) return;
    if ((step < 0 && slider->x > slider->minX) || (step > 0 && slider->x < slider->maxX))
        slider->x += step;
}

void Minimise(CGump* gump) {
    CGump::Minimize(gump);
}

}  // namespace

CFightingGump::CFightingGump(int32_t left, int32_t top) {
    name = "fightingstyle gump";
    // Registers the window with the manager; the destructor takes the entry back.
    if (CGumpManager* manager = CGumpManager::Live()) manager->fightingGump = this;
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    AllocateFrames(2);
    frames[0].picture = ArtFace(kFaceArt);
    frames[1].picture = ArtFace(kMinimisedArt);
    SizeToFace(*this, *frames[0].picture);
    minimisedWidth = frames[1].picture->width;
    minimisedHeight = frames[1].picture->height;

    // The stored option decides the sliders' visibility and which button starts lit, so the two
    // always agree at the start.
    const bool second = g_App->warMode == kSecondOption;
    slider1 = AddSlider(this, kSlider1Y, second, g_App->fightingStyle);
    slider2 = AddSlider(this, kSlider2Y, second, g_App->warModeExtra);
    // The arrows repeat while held, so the thumb keeps moving a pixel at a time.
    AddHotSpot(this, 81, 108, 91, 121, CButtonGump::kAutoRepeat, FightSlider1Left);
    AddHotSpot(this, 198, 108, 206, 121, CButtonGump::kAutoRepeat, FightSlider1Right);
    AddHotSpot(this, 81, 150, 91, 164, CButtonGump::kAutoRepeat, FightSlider2Left);
    AddHotSpot(this, 198, 150, 206, 164, CButtonGump::kAutoRepeat, FightSlider2Right);
    // The two options start with opposite frames, so exactly one is lit; OnChildChanged counts on
    // that.
    AddButton(this, 151, 64, CButtonGump::kToggle, second ? 1 : 0, nullptr, 2111, &optionB);
    AddButton(this, 85, 64, CButtonGump::kToggle, second ? 0 : 1, nullptr, 2114, &optionA);
    AddHotSpot(this, 254, 20, 277, 44, CButtonGump::kPush, Minimise);
    AddButton(this, 25, 177, CButtonGump::kPush, 0, DeleteThis, 2119);
    AddButton(this, 88, 178, CButtonGump::kPush, 0, FightApply, 2122);
    AddButton(this, 151, 177, CButtonGump::kPush, 0, FightDefault, 2125);
    AddButton(this, 213, 177, CButtonGump::kPush, 0, FightOk, 2128);
}

CFightingGump::~CFightingGump() {
    CGumpManager* manager = CGumpManager::Live();
    // Clears the entry just when it still names this window, so that a newer window's registration
    // survives the end of an older one.
    if (manager && manager->fightingGump == this) manager->fightingGump = nullptr;
}

void CFightingGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, frames[minimised ? 1 : 0].picture.get(), clip, part);
    // The controls are placed for the full face and have no place on the minimised one.
    if (!minimised) DrawChildren(*this, clip);
}

bool CFightingGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(frames[minimised ? 1 : 0].picture.get(), localX, localY);
}

void CFightingGump::OnLButtonDown(int32_t localX, int32_t localY) {
    clicks.Press(*this, localX, localY);
}

void CFightingGump::OnLButtonUp(int32_t, int32_t) {
    // A double-click has a meaning just on the minimised face, where it brings the full window
    // back.
    if (clicks.ReleaseIsDoubleClick() && minimised) CGump::Restore(this);
    ReleaseMouseCapture(this);
}

void CFightingGump::OnRButtonUp(int32_t, int32_t) {
    // The capture has to go while the gump still exists; after the delete no member may be
    // touched.
    ReleaseMouseCapture(this);
    delete this;
}

void CFightingGump::OnMouseOver(int32_t, int32_t) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
}

void CFightingGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
    // The result is not needed, since nothing but the window itself can be dragged here.
    clicks.MoveStartsDrag(*this, localX, localY);
    if (clicks.pressed) MoveBy(localX - grabX, localY - grabY, true);
}

void CFightingGump::OnIdle() {
    // A single click has no action in this window, so the result is dropped.
    clicks.FirstClickExpired();
}

// Makes the two toggles behave as a pair of which one is lit. Pressing the lit option turns its
// frame to 0, and it is set to 1 again; pressing the other one darkens the rest.
void CFightingGump::OnChildChanged(CGump* control) {
    if (control->IsButtonGump() && control->currentFrame == 0) {
        control->currentFrame = 1;
        return;
    }
    for (CGump* child = firstChild; child; child = child->next)
        if (child != control && child->IsButtonGump()) child->currentFrame = 0;
    const bool second = optionB->currentFrame == 1;
    // Hiding leaves the thumbs where they are, so switching back to the second option shows the
    // earlier values.
    slider1->visible = slider2->visible = second;
}

// The war state comes from the player, or is 0 without one, while the style and the two values
// come from the caller. Each goes out as one byte, which holds a slider's 0 to 100. Without a
// connection nothing is sent.
void SendWarMode(uint32_t style, uint32_t value1, uint32_t value2) {
    if (!g_App->connection) return;
    uint8_t msg[MsgTable[MsgWarMode].length];
    const uint8_t war = g_Player ? static_cast<uint8_t>(g_Player->warMode) : 0;
    CProtocol::BuildMsgWarMode(msg, war, static_cast<uint8_t>(style), static_cast<uint8_t>(value1),
                               static_cast<uint8_t>(value2));
    g_App->connection->SendMsg(msg);
}

// Stores the controls before sending, so the next window opens with these values even when there
// is no connection. The sliders' values are saved and sent also while the first option hides them.
void FightApply(CGump* gump) {
    CFightingGump* window = AsFighting(gump);
    if (!window) return;
    g_App->warMode = static_cast<uint32_t>(window->optionB->currentFrame);
    g_App->fightingStyle = SliderValue(window->slider1);
    g_App->warModeExtra = SliderValue(window->slider2);
    SendWarMode(g_App->warMode, g_App->fightingStyle, g_App->warModeExtra);
}

// The type is tested here as well as in FightApply, because a gump of another kind must not reach
// the delete. Applying comes first, as it reads the window's controls.
void FightOk(CGump* gump) {
    if (!AsFighting(gump)) return;
    FightApply(gump);
    delete gump;
}

void FightDefault(CGump* gump) {
    CFightingGump* window = AsFighting(gump);
    if (!window) return;
    // The frame is set before the call: with 0, OnChildChanged would light the option and return
    // early, leaving optionB lit and the sliders shown. Nothing is stored or sent until FightApply
    // runs.
    window->optionA->currentFrame = 1;
    window->OnChildChanged(window->optionA);
}

void FightSlider1Left(CGump* gump) {
    if (CFightingGump* window = AsFighting(gump)) Nudge(window->slider1, -1);
}
void FightSlider1Right(CGump* gump) {
    if (CFightingGump* window = AsFighting(gump)) Nudge(window->slider1, 1);
}
void FightSlider2Left(CGump* gump) {
    if (CFightingGump* window = AsFighting(gump)) Nudge(window->slider2, -1);
}
void FightSlider2Right(CGump* gump) {
    if (CFightingGump* window = AsFighting(gump)) Nudge(window->slider2, 1);
}
