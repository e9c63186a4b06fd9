/*
 * Builds a small question box in the middle of the screen, with the text painted into its art and
 * two buttons that run the callbacks handed in. The constructor makes the box the manager's modal
 * gump and the destructor withdraws it.
 */
#include "gump/CYesNoGump.h"

#include "gump/CGumpManager.h"
#include "shell/CMouse.h"

namespace {

constexpr int32_t kQuestionArt = 2070;
constexpr uint16_t kDialogHue = 902;

// The three looks are consecutive arts: 2074 is followed by 2075 pressed and 2076 under the mouse.
CButtonGump* AddButton(CGump* parent, int32_t x, int32_t y, int32_t art,
                       CButtonGump::Callback callback) {
    auto* button = new CButtonGump(x, y, parent, CButtonGump::kPush, 0, callback, art, art + 1, 0);
    button->hoverArt = art + 2;
    button->AddToParent(parent);
    return button;
}

}  // namespace

CYesNoGump::CYesNoGump(const char* text, CButtonGump::Callback yes, CButtonGump::Callback no,
                       uint32_t /*unused*/) {
    name = "YesNo gump";
    if (CGumpManager* manager = CGumpManager::Live()) manager->modal = this;
    gumpArtId = kQuestionArt;
    AllocateFrames(1);
    auto face = ArtFace(kQuestionArt);
    SizeToFace(*this, *face);
    // Must follow SizeToFace, which sets the size: a box 200 wide stands at x = 220.
    x = 320 - width / 2;
    y = 240 - height / 2;
    DrawWrappedInto(*face, 33, 30, 1, kDialogHue, text, 115, Rect{33, 30, 148, 63});
    frames[0].picture = std::move(face);
    AddButton(this, 100, 75, 2074, yes);
    AddButton(this, 37, 75, 2071, no);
}

CYesNoGump::~CYesNoGump() {
    CGumpManager* manager = CGumpManager::Live();
    // A gump that became modal later keeps its place.
    if (manager && manager->modal == this) manager->modal = nullptr;
}

bool CYesNoGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CYesNoGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}
