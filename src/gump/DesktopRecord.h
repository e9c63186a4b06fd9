#pragma once
// A saved window layout that waits until the server opens the window (the player's paperdoll,
// type 0, or the skill gump, type 4).
#include <cstdint>

struct DesktopRecord {
    uint8_t type = 0;
    uint32_t minimised = 0;
    int16_t x = 0, y = 0;            // windows may stand partly off the screen
    uint16_t width = 0, height = 0;  // the skill gump only
};

constexpr int kMaxPendingDesktopRecords = 50;
