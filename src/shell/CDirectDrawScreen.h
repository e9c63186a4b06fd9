#pragma once
// The full-screen state. Full screen is the desktop's own mode with a 640 x 480 logical size,
// so no display mode is ever changed; the flags keep the meaning the presentation reads.
#include <cstdint>

#include "shell/Global.h"

class CDirectDrawScreen {
public:
    CDirectDrawScreen() = default;
    ~CDirectDrawScreen();
    CDirectDrawScreen(const CDirectDrawScreen&) = delete;
    CDirectDrawScreen& operator=(const CDirectDrawScreen&) = delete;

    // Enters full screen; a failure leaves the window as it was, quietly.
    void CreatePrimarySurface();
    // Leaves full screen.
    void Release();

    uint32_t fullScreenActive = 0;
    uint32_t surfaceIs565 = 0;  // from "use565": the presentation accepts either format
    uint32_t pageFlipping = 0;  // "PageFlip" on; "gdi" and other values give none
};

extern Global<CDirectDrawScreen> g_DirectDrawScreen;

// Whether the screen object exists and full screen is on.
bool IsFullScreenActive();
