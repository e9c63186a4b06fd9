/*
 * Runs the two side pictures as gumps of their own, which the screen has to show, hide and delete
 * itself. Each is checked through its reference first, so a picture that is already gone is
 * skipped.
 */
#include "gump/CCreationScreenGump.h"

#include "gump/CScrollChoiceGump.h"
#include "gump/CreationControls.h"

namespace {

constexpr int32_t kLeftSideArt = 1261, kRightSideArt = 1262;

void Show(CGump* gump, bool shown) {
    if (gump) gump->visible = shown ? 1 : 0;
}

}  // namespace

CCreationScreenGump::CCreationScreenGump(int32_t left, int32_t top, int32_t art, int32_t leftX,
                                         int32_t leftY, int32_t rightX, int32_t rightY)
    : CFrontEndGump(left, top, art) {
    leftPicture = AddSidePicture(leftX, leftY, kLeftSideArt);
    rightPicture = AddSidePicture(rightX, rightY, kRightSideArt);
}

CCreationScreenGump::~CCreationScreenGump() {
    if (!CGumpManager::Live()) return;
    delete leftPicture.Get();
    delete rightPicture.Get();
}

void CCreationScreenGump::SetShown(bool shown) {
    Show(this, shown);
    Show(leftPicture, shown);
    Show(rightPicture, shown);
}

// Only the side pictures come back here; the screen's own visible flag stays as it is.
void CCreationScreenGump::OnChoiceMade() {
    Show(leftPicture, true);
    Show(rightPicture, true);
}

void ShowChoiceList(CScrollChoiceGump* list) {
    list->Redraw();
    list->AddToParent(nullptr);
    g_GumpManager->modal = list;
}
