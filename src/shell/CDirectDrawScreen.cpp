/*
 * Switches full screen on and off through the platform layer. The page-flip and 565 settings are
 * copied into the flags only after the switch succeeds, and destruction leaves full screen if it
 * is still on.
 */
#include "shell/CDirectDrawScreen.h"

#include "platform/Video.h"
#include "shell/Config.h"

Global<CDirectDrawScreen> g_DirectDrawScreen;

CDirectDrawScreen::~CDirectDrawScreen() {
    if (fullScreenActive) Release();
}

void CDirectDrawScreen::CreatePrimarySurface() {
    if (!platform::SetFullScreen(true)) return;
    pageFlipping = g_Config.pageFlip == PageFlipMode::Flip;
    surfaceIs565 = g_Config.use565;
    fullScreenActive = 1;
}

void CDirectDrawScreen::Release() {
    if (fullScreenActive) platform::SetFullScreen(false);
    fullScreenActive = 0;
}

bool IsFullScreenActive() {
    return g_DirectDrawScreen.Exists() && g_DirectDrawScreen->fullScreenActive;
}
