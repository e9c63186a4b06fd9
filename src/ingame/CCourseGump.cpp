/*
 * Shows a map item's course as a window: the map, the legs between the pins and the numbered pins
 * are composed into one off-screen picture, which Draw hands to the frame. The constructor sizes
 * and allocates that picture, loads the world picture and renders once; a later change to the pins
 * becomes visible when RenderMap composes it again. The pin list belongs to the map item and is
 * changed through EditPins. The buttons send requests with SendPlot, and the server's commands
 * arrive in OnServerPlot, which changes the pins or switches edit mode.
 */
#include "ingame/CCourseGump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gump/BackgroundPainters.h"
#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BitmapRoutines.h"
#include "world/CMapItem.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kPinArt = 5020;
constexpr int32_t kBackgroundArt = 5170;
constexpr int32_t kClearArt = 5018, kEditArt = 5016, kEditOnArt = 5017;
constexpr int32_t kWorldMapExtraWidth = 44, kWorldMapExtraHeight = 61;
constexpr int32_t kMinimisedWidth = 40, kMinimisedHeight = 20;
constexpr uint16_t kMinimisedColour = 0x1414;
constexpr int32_t kLabelFont = 3;
constexpr uint32_t kEditRequest = 6, kEditState = 7, kEditDenied = 8;

// A picture the size of the screen at most, so that a server's size cannot make one of any
// size; the world map keeps its frame around the picture.
constexpr int32_t kMaxWorldPictureWidth = 640 - kWorldMapExtraWidth;
// With the frame taken off, the picture is held to 596 x 419, so the whole window stays within 640
// x 480.
constexpr int32_t kMaxWorldPictureHeight = 480 - kWorldMapExtraHeight;

// Uses the return value of snprintf, the length of the text: 7 gives 1, 12 gives 2.
int32_t DigitCount(int32_t n) {
    char text[16];
    return std::snprintf(text, sizeof text, "%d", n);
}

void ArtSize(int32_t art, int32_t& w, int32_t& h) {
    w = h = 0;
    GetGumpSize(static_cast<uint32_t>(art), &w, &h);
}

}  // namespace

// The label starts left of the pin's centre by 16 pixels per digit, so longer numbers grow to the
// left, away from the pin: number 12 at x 100 starts at x 68.
void DrawCoursePin(Bitmap16& picture, int32_t x, int32_t y, int32_t number) {
    int32_t w = 0, h = 0;
    ArtSize(kPinArt, w, h);
    DrawArtInto(picture, kPinArt, BlitRowTransparent, x - (w >> 1), y - (h >> 1));
    char label[16];
    std::snprintf(label, sizeof label, "%d", number);
    DrawLineInto(picture, x - 16 * DigitCount(number), y - 5, kLabelFont, 0, label,
                 Rect{0, 0, picture.width, picture.height});
}

CCourseGump::CCourseGump(int32_t left, int32_t top, int32_t mapArt, CMapItem* map,
                         const WorldPictureArea& worldArea)
    : art(mapArt), area(worldArea) {
    name = "Course gump";
    owner = map;
    if (map) map->mapGump = this;
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    // The area is clamped before anything is sized from it; a negative size from the server
    // becomes 0.
    area.width = std::clamp(area.width, 0, kMaxWorldPictureWidth);
    area.height = std::clamp(area.height, 0, kMaxWorldPictureHeight);
    // The world map's window is its picture plus the frame: an area of 200 x 200 gives 244 x 261.
    // Other maps take the size of their own art.
    if (art == kWorldMapArt) {
        width = area.width + kWorldMapExtraWidth;
        height = area.height + kWorldMapExtraHeight;
    } else {
        ArtSize(art, width, height);
    }
    stride = width;
    minimisedWidth = kMinimisedWidth;
    minimisedHeight = kMinimisedHeight;
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    // Must have the size of frame 0, because BeginPinDrag copies the whole frame into it pixel for
    // pixel.
    backup = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = std::make_unique<Bitmap16>(kMinimisedWidth, kMinimisedHeight);
    std::fill_n(frames[1].picture->Pixels(), frames[1].picture->PixelCount(), kMinimisedColour);
    // The file is walked once: every later redraw (pins, the faint pin, drags) reuses it.
    if (art == kWorldMapArt) LoadWorldPicture(area, worldPicture);
    // Needs the frame, the area and the loaded world picture, so it comes after all three.
    RenderMap();

    clearButton = new CButtonGump(width / 2 - 55, height - 24, this, CButtonGump::kPush, 0,
                                  CourseClearPins, kClearArt, kClearArt, 0);
    // Hidden until SetEditMode turns editing on.
    clearButton->visible = 0;
    clearButton->AddToParent(this);
    editButton = new CButtonGump(width / 2 - 70, 5, this, CButtonGump::kToggle, 0, CourseEditToggle,
                                 kEditArt, kEditOnArt, 0);
    editButton->AddToParent(this);
}

// The same request that the edit button sends also leaves the mode, so it goes out just when
// editing is on.
CCourseGump::~CCourseGump() {
    CGumpManager* manager = CGumpManager::Live();
    if (editMode && !(manager && manager->teardown)) SendPlot(kEditRequest, 0, 0, 0);
}

// The owner is kept as a general object, so both type tests must pass before the cast; callers
// have to handle null.
CMapItem* CCourseGump::Map() const {
    return owner && owner->IsObject() && static_cast<CObject*>(owner)->IsMapItem()
               ? static_cast<CMapItem*>(owner)
               : nullptr;
}

void CCourseGump::SendPlot(uint8_t command, int32_t pin, int32_t px, int32_t py) const {
    CMapItem* map = Map();
    if (!map || !g_App.Exists() || !g_App->connection) return;
    uint8_t msg[MsgTable[MsgMapPlot].length];
    CProtocol::BuildMsgMapPlot(msg, map->serial, command, static_cast<uint8_t>(pin), px, py);
    g_App->connection->SendMsg(msg);
}

// Paints from back to front: map, legs, pins, faint pin, then art 5021 in the lower right corner.
// Pins are stored in window coordinates, so they are drawn without an offset.
void CCourseGump::RenderMap() {
    Bitmap16& picture = *frames[0].picture;
    std::fill_n(picture.Pixels(), picture.PixelCount(), 0);
    if (art == kWorldMapArt) {
        DrawResizableBackground(kBackgroundArt, picture, 0);
        DrawWorldPicture(picture, kCourseMapLeft, kCourseMapTop, area, worldPicture);
    } else {
        DrawArtInto(picture, art, BlitRowTransparent, 0, 0);
    }
    CMapItem* map = Map();
    const MapPin* pins = map ? map->pins : nullptr;
    const uint16_t white = CDisplay::MakeColor16(255, 255, 255);
    int32_t index = 0;
    // A leg needs two pins, so an empty list or a single pin draws none. During a drag the
    // neighbours of the lifted pin are adjacent in the list, and skipFrom leaves out the leg that
    // would join them: skipFrom 1 omits the one from index 1 to index 2.
    for (const MapPin* p = pins; p && p->next; p = p->next, ++index) {
        if (skipSegment && index == skipFrom) continue;
        DrawBitmapLine(p->x, p->y, p->next->x, p->next->y, white, picture);
    }
    int32_t number = 1;
    for (const MapPin* p = pins; p; p = p->next) DrawCoursePin(picture, p->x, p->y, number++);
    int32_t w = 0, h = 0;
    if (ghostShown) {
        ArtSize(kPinArt, w, h);
        DrawArtInto(picture, kPinArt, BlitRowBlend, ghostX - (w >> 1), ghostY - (h >> 1));
    }
    ArtSize(kWorldMapArt, w, h);
    DrawArtInto(picture, kWorldMapArt, BlitRowTransparent, picture.width - w - 26,
                picture.height - h - 34);
}

void CCourseGump::OnServerPlot(uint8_t command, uint8_t n, uint16_t px, uint16_t py) {
    if (command >= kPinAppend && command <= kPinClear) {
        // The dragged pin is missing from the local list, so it goes back first; otherwise the
        // server's index n would point at the wrong pin.
        CancelPinDrag();
        CMapItem* map = Map();
        if (!map) return;
        const bool adds = command == kPinAppend || command == kPinInsert;
        // Before the pin after the last is the end of the list.
        if (command == kPinInsert && n == map->pinCount) command = kPinAppend;
        // A full list takes no further pin, but moving, removing and clearing still pass. The
        // offset turns map coordinates into window coordinates: (10, 10) is stored as (34, 41).
        if (!adds || map->pinCount < kMaxCoursePins)
            map->EditPins(command, n, static_cast<uint16_t>(px + kCourseMapLeft),
                          static_cast<uint16_t>(py + kCourseMapTop));
        // Redraws even when the pin was not added, since CancelPinDrag may have put one back.
        RenderMap();
    } else if (command == kEditState) {
        SetEditMode(n == 1);
    } else if (command == kEditDenied) {
        ShowSystemMessage(0, 3, "Request to edit denied.");
    }
}

void CCourseGump::SetEditMode(bool on) {
    editMode = on ? 1 : 0;
    editButton->currentFrame = on ? 1 : 0;
    int32_t w = 0, h = 0;
    ArtSize(on ? kEditOnArt : kEditArt, w, h);
    // The two faces can differ in width, so the button is centred anew on each switch.
    editButton->x = width / 2 - w / 2;
    clearButton->visible = editMode;
}

void CCourseGump::Draw(const Rect& clip) {
    Rect part;
    if (DrawFace(*this, frames[minimised ? 1 : 0].picture.get(), clip, part))
        DrawChildren(*this, part);
}

bool CCourseGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(frames[minimised ? 1 : 0].picture.get(), localX, localY);
}

// The capture is released while the gump still exists, and nothing may use the gump after the
// delete.
void CCourseGump::OnRButtonUp(int32_t, int32_t) {
    ReleaseMouseCapture(this);
    delete this;
}

void CourseEditToggle(CGump* gump) {
    if (!gump || !gump->IsCourseGump()) return;
    auto* course = static_cast<CCourseGump*>(gump);
    // The button shows edit mode only once the server has answered.
    course->editButton->currentFrame = course->editButton->currentFrame ? 0 : 1;
    course->SendPlot(kEditRequest, 0, 0, 0);
}

// Clears the local list at once, without waiting for an answer. Edit mode is not tested here; the
// button that calls this is visible just while editing is on.
void CourseClearPins(CGump* gump) {
    if (!gump || !gump->IsCourseGump()) return;
    auto* course = static_cast<CCourseGump*>(gump);
    course->SendPlot(kPinClear, 0, 0, 0);
    if (CMapItem* map = course->Map()) map->EditPins(kPinClear, 0, 0, 0);
    course->RenderMap();
}
