#pragma once
// The display: the 640 x 480 back buffer of 16-bit pixels that the world and the gumps are
// drawn into, the grey table, the palette and the world-view gump; the per-frame render step
// and the presentation of the finished frame.
#include <cstdint>

#include "shell/Global.h"

class CMapGump;

// A new world view gump, hidden (until the login completes) and linked at top level, so that
// every gump linked after it stands in front of it.
CMapGump* MakeWorldViewGump();

class CDisplay {
public:
    // Reads palette.mul and animinfo.mul from the program folder: construct after CApp.
    CDisplay();
    virtual ~CDisplay();
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;

    // The world-view gump and, unless logging in automatically, the main menu; at start-up.
    void CreateWorldView();
    // The last step of each frame tick: redraw the world (or fade it after a death), draw the
    // gumps and present.
    void RenderFrame();

    // A colour of 8-bit channels as a pixel of the screen's layout (5-5-5, or 5-6-5 with
    // "use565"): each channel keeps its top five bits.
    static uint16_t MakeColor16(uint8_t r, uint8_t g, uint8_t b);
    // A pixel of the screen's layout as a 24-bit colour, red in the low byte: each five-bit
    // field times 8.
    static uint32_t ToColorRef(uint16_t pixel);

    // For each 15-bit colour, a grey of the same brightness in 5-5-5; entry 0 is 0.
    uint16_t greyTable[32768];
    // 640 x 480, row pitch 640, used as a ring by the world renderer.
    uint16_t* backBuffer = nullptr;
    CMapGump* worldView = nullptr;
    // palette.mul: 256 x red, green, blue; black when the file is missing.
    uint8_t paletteColours[768] = {};
    // The palette of an 8-bit desktop. The video backend shows 16-bit frames on any desktop,
    // so none is ever made here.
    uint32_t usesPalette = 0;
    void* logPalette = nullptr;
    void* palette = nullptr;
};

extern Global<CDisplay> g_Display;

// The drawing code's address of the back buffer: the gump drawing shifts it by the ring offset
// while it draws, then puts it back.
extern uint16_t* g_BackBufferPixels;

// Makes the back buffer and paints gump 1415 over it as the first background; called when the
// gump manager makes its drawing surface.
void CreateBackBuffer();
// Frees the back buffer when it exists; called by the gump manager's destructor.
void DeleteBackBuffer();

// Shows the whole back buffer as the screen, with the software cursor drawn in, under the
// cursor manager's drawing lock; called by the gump manager once the gumps are drawn.
void PresentFrame();
