#pragma once
// The first screen of the front end: the menu picture with its six buttons over a full-screen
// backdrop, and, when "ChestOpening" is on, the chest that opens over the screen first.
#include <cstdint>

#include "gump/CFrontEndGump.h"
#include "gump/GumpRef.h"

class CMainMenuGump : public CFrontEndGump {
public:
    // "MainMenu gump": makes the menu and its buttons and paints the backdrop (or starts the
    // chest); the caller links it.
    CMainMenuGump();
    ~CMainMenuGump() override;

    bool HitTest(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    // One step of the chest-opening animation.
    void Tick() override;

    GumpRef<> chestOverlay;  // the full-screen chest picture while it opens
    int32_t chestCountdown = 0;

private:
    bool stepped = false;
    uint32_t lastStepTick = 0;  // the frame of the last step
};

// Main-menu art.
constexpr int32_t kMainMenuBackdropArt = 1000;
constexpr int32_t kChestBackdropArt = 1415;
constexpr int32_t kChestFirstArt = 1400;
constexpr int32_t kChestTicks = 20;
