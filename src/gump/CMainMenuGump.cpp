/*
 * Shows the main menu and, if configured, first plays a chest opening over it. The constructor
 * adds the buttons and picks the backdrop; for the animation it also creates a full-view overlay
 * and starts a countdown. Tick advances that countdown and finally swaps the backdrop and removes
 * the overlay. Until the countdown reaches zero, HitTest refuses the pointer.
 */
#include "gump/CMainMenuGump.h"

#include <algorithm>

#include "gump/Backdrop.h"
#include "gump/CButtonGump.h"
#include "gump/CDumbGump.h"
#include "gump/GumpFace.h"
#include "gump/MainMenuCallbacks.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "world/BackBufferRing.h"

namespace {

constexpr int32_t kMenuX = 106, kMenuY = 117;
constexpr int32_t kMenuArt = 1010;
constexpr int32_t kMenuCursor = 17;

struct MenuButton {
    int32_t x, y;  // on the screen
    int32_t art, pressedArt, hoverArt;
    CButtonGump::Callback callback;
};

const MenuButton kMenuButtons[] = {
    {145, 199, 1014, 1015, 1016, MainMenuIntro},       {257, 130, 1020, 1021, 1022, MainMenuDocs},
    {265, 155, 1023, 1024, 1025, MainMenuAccountPage}, {253, 187, 1011, 1012, 1013, MainMenuPlay},
    {415, 199, 1017, 1018, 1019, MainMenuSetup},       {281, 284, 1026, 1027, 1028, QuitGame},
};

}  // namespace

CMainMenuGump::CMainMenuGump() : CFrontEndGump(kMenuX, kMenuY, kMenuArt) {
    name = "MainMenu gump";
    for (const MenuButton& b : kMenuButtons)
        AddButton(b.x, b.y, b.art, b.pressedArt, b.hoverArt, b.callback);
    if (!g_Config.chestOpening) {
        PaintBackdrop(kMainMenuBackdropArt);
        return;
    }
    PaintBackdrop(kChestBackdropArt);
    auto* overlay =
        new CDumbGump(0, 0, nullptr, kViewWidth, kViewHeight, 0, nullptr, kChestFirstArt);
    overlay->AddToParent(nullptr);
    chestOverlay = overlay;
    chestCountdown = kChestTicks;
}

CMainMenuGump::~CMainMenuGump() {
    // Leaving the menu during the animation would otherwise leave the overlay behind, as it is
    // linked at top level and is no child of the menu.
    delete static_cast<CGump*>(chestOverlay);
}

bool CMainMenuGump::HitTest(int32_t x, int32_t y) {
    // The menu takes no clicks while the chest opens.
    if (!visible || chestCountdown != 0) return false;
    return CFrontEndGump::HitTest(x, y);
}

void CMainMenuGump::OnMouseOver(int32_t, int32_t) {
    g_App->SetCursorForKind(kMenuCursor);
}

void CMainMenuGump::Tick() {
    // Bringing the overlay forward can make the frame's walk over the gumps reach the menu a
    // second time: one step per frame.
    if (stepped && lastStepTick == g_FrameTickCount) return;
    stepped = true;
    lastStepTick = g_FrameTickCount;
    CGump* overlay = chestOverlay;
    if (chestCountdown != 0) {
        if (overlay) {
            overlay->BringToFront(false);
            Bitmap16* picture = overlay->CurrentPicture();
            if (chestCountdown < 15 && picture) {
                // Cleared first, since the next picture may not cover all of the overlay.
                std::fill(picture->Pixels(), picture->Pixels() + picture->PixelCount(),
                          uint16_t{0});
                // The art number rises as the countdown falls: 14 draws kChestBackdropArt - 14 and
                // 1 draws kChestBackdropArt - 1. Before that the overlay keeps its first picture.
                DrawArtInto(*picture, kChestBackdropArt - chestCountdown, BlitRowCopy, 0, 0);
            }
        }
        --chestCountdown;
        return;
    }
    // Reached one frame after the countdown hits zero; with the overlay cleared, later ticks do
    // nothing here.
    if (overlay) {
        PaintBackdrop(kMainMenuBackdropArt);
        delete overlay;
        chestOverlay = nullptr;
    }
}
