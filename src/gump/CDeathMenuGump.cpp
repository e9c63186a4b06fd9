/*
 * Builds a fixed panel with two push buttons and sends the chosen number to the server. The
 * constructor draws the background and both captions once into the single frame, so drawing only
 * needs that picture. The button callbacks send the message, and the destructor takes the menu out
 * of the manager's modal slot.
 */
#include "gump/CDeathMenuGump.h"

#include "gump/BackgroundPainters.h"
#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"

namespace {

constexpr int32_t kBackgroundArt = 5100;
constexpr int32_t kChoiceArt = 5050;
constexpr uint16_t kDialogHue = 902;
// The pointer's look over the menu.
constexpr int32_t kMenuCursor = 17;
constexpr uint8_t kPlayAsGhost = 2, kResurrectWithPenalties = 1;

void SendDeathChoice(uint8_t choice) {
    uint8_t msg[MsgTable[MsgDeathMenu].length];
    CProtocol::BuildMsgDeathMenu(msg, choice);
    // Without a connection the choice is dropped silently.
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

}  // namespace

CDeathMenuGump::CDeathMenuGump() {
    name = "DeathMenu gump";
    gumpArtId = kBackgroundArt;
    x = 180;
    y = 190;
    width = stride = 280;
    height = 100;
    AllocateFrames(1);
    auto picture = std::make_unique<Bitmap16>(width, height);
    DrawResizableBackground(kBackgroundArt, *picture, 0);
    int32_t baseline = DialogBaseline();
    Rect whole{0, 0, width, height};
    // The caption offsets 20 and 60 match the y of the two buttons below, so both must change
    // together.
    DrawLineInto(*picture, 60, baseline + 20, 1, kDialogHue, "Play As Ghost", whole);
    DrawLineInto(*picture, 60, baseline + 60, 1, kDialogHue, "Resurrect With Penalties", whole);
    frames[0].picture = std::move(picture);
    struct Choice {
        int32_t y;
        CButtonGump::Callback callback;
    };
    for (const Choice& c : {Choice{20, OnPlayAsGhost}, Choice{60, OnResurrectWithPenalties}})
        (new CButtonGump(20, c.y, this, CButtonGump::kPush, 0, c.callback, kChoiceArt,
                         kChoiceArt + 1, 0))
            ->AddToParent(this);
}

CDeathMenuGump::~CDeathMenuGump() {
    CGumpManager* manager = CGumpManager::Live();
    // Another gump may be modal by now; its entry is left alone.
    if (manager && manager->modal == this) manager->modal = nullptr;
}

bool CDeathMenuGump::HitTest(int32_t localX, int32_t localY) {
    return visible && FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CDeathMenuGump::OnLButtonDown(int32_t, int32_t) {
    BringToFront(false);
}

void CDeathMenuGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CDeathMenuGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CDeathMenuGump::OnMouseOver(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->SetCursor(kMenuCursor);
}

void OnPlayAsGhost(CGump* menu) {
    SendDeathChoice(kPlayAsGhost);
    // The menu goes at once, without waiting for an answer from the server.
    delete menu;
}

// The menu stays open here, since only the message is sent.
void OnResurrectWithPenalties(CGump*) {
    SendDeathChoice(kResurrectWithPenalties);
}
