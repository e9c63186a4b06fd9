/*
 * Owns the 16-bit back buffer and the steps that fill and show it. RenderFrame either redraws the
 * dirty areas or advances the death fade, then lets the gump manager draw on top; PresentFrame
 * passes the buffer to the platform as pieces cut according to g_RingOffset. The bitmap handle,
 * g_BackBufferPixels and the display's backBuffer describe the same memory and are set and cleared
 * together. g_Display must exist before CreateBackBuffer is called.
 */
#include "shell/CDisplay.h"

#include <cstdio>

#include "gump/CBarkGump.h"
#include "gump/CDeathMenuGump.h"
#include "gump/CGumpManager.h"
#include "gump/CMainMenuGump.h"
#include "ingame/CTextInput.h"
#include "platform/Files.h"
#include "platform/Video.h"
#include "shell/AnimInfo.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/Config.h"
#include "shell/DeathFade.h"
#include "shell/DibSection.h"
#include "shell/RingPieces.h"
#include "world/BackBufferRing.h"
#include "world/CMapGump.h"
#include "world/DirtyRects.h"
#include "world/GumpBlitter.h"
#include "world/PixelFormat.h"
#include "world/RedrawDirtyRects.h"

Global<CDisplay> g_Display;
uint16_t* g_BackBufferPixels = nullptr;

namespace {

BitmapHandle s_backBufferBitmap = nullptr;

constexpr int kRedShift = 10;
constexpr int kGreenShift = 5;
constexpr uint32_t kFirstBackgroundGump = 1415;
constexpr int32_t kDeadBarkStep = 16;
constexpr int32_t kDeathMenuStep = 32;
constexpr Rect kWholeScreen{0, 0, kViewWidth, kViewHeight};

std::string ProgramFile(const char* name) {
    return platform::FindFileNoCase(g_App->installFolder, name);
}

// Taking the array by reference keeps sizeof at the full 768 bytes. Without the file the array is
// left as it was.
void ReadPalette(uint8_t (&colours)[768]) {
    std::FILE* file = std::fopen(ProgramFile("palette.mul").c_str(), "rb");
    if (!file) return;
    // A short file leaves the colours it lacks black.
    std::fread(colours, 1, sizeof colours, file);
    std::fclose(file);
}

void FillGreyTable(uint16_t (&table)[32768]) {
    table[0] = 0;
    for (uint32_t c = 1; c < 32768; ++c) {
        uint32_t r = c >> kRedShift, g = (c >> kGreenShift) & 31, b = c & 31;
        // The weights add up to 800, so the result stays within 0 to 31 and fits each 5-bit field.
        // Pure red, 31, gives 16616 / 800 = 20, stored in all three fields as 21140.
        uint32_t grey = (536 * r + 104 * g + 160 * b) / 800;
        table[c] = static_cast<uint16_t>(grey << kRedShift | grey << kGreenShift | grey);
    }
}

// A screen of which the gump manager keeps one: stored there and linked in front.
void ShowAtTopLevel(CGump* gump, GumpRef<>& slot) {
    if (!gump) return;
    slot = gump;
    gump->AddToParent(nullptr);
}

}  // namespace

CDisplay::CDisplay() {
    ReadPalette(paletteColours);
    FillGreyTable(greyTable);
    ReadAnimInfo(ProgramFile("animinfo.mul"));
}

CDisplay::~CDisplay() = default;

uint16_t CDisplay::MakeColor16(uint8_t r, uint8_t g, uint8_t b) {
    return MakePixel(ScreenPixelFormat(), r, g, b);
}

uint32_t CDisplay::ToColorRef(uint16_t pixel) {
    return PixelToColorRef(ScreenPixelFormat(), pixel);
}

CMapGump* MakeWorldViewGump() {
    auto* view = new CMapGump;
    view->visible = 0;
    view->AddToParent(nullptr);
    return view;
}

void CDisplay::CreateWorldView() {
    worldView = MakeWorldViewGump();
    // The menu is skipped only when automatic log-in also has a player name to use; otherwise it
    // is linked in after the world view.
    if (g_Config.autoLogIn && g_App->playerName[0] != '\0') return;
    ShowAtTopLevel(new CMainMenuGump, g_GumpManager->mainMenuGump);
}

void CDisplay::RenderFrame() {
    if (!g_App->connection) return;
    if (DeathFadeRunning()) {
        // Dirty areas are not redrawn during the fade, so each step darkens the result of the one
        // before.
        if (backBuffer) DarkenPixelsOneStep(backBuffer, kRingSize, g_Config.use565);
        ++g_DeathFadeCounter;
        // The counter rises by one per frame, so neither equality test can be stepped over.
        if (g_DeathFadeCounter == kDeadBarkStep) {
            ShowCentredBark("You are dead.", 0, 3, kViewWidth / 2, kViewHeight / 2);
        } else if (g_DeathFadeCounter == kDeathMenuStep) {
            g_DeathFadeCounter = 0;
            // The fade has darkened the whole buffer, so the view is invalidated to have it drawn
            // afresh once normal redrawing resumes.
            InvalidateView();
            ShowAtTopLevel(new CDeathMenuGump, g_GumpManager->deathMenuGump);
        }
    } else {
        RedrawDirtyRects();
    }
    g_GumpManager->DrawGumpsAndPresent(kWholeScreen, true);
    UpdateFpsDisplay();
}

void CreateBackBuffer() {
    // Releases an earlier bitmap first; if the new one yields no pixels, both pointers stay null
    // and nothing is drawn.
    DeleteBackBuffer();
    uint16_t* pixels = nullptr;
    s_backBufferBitmap = CreateDibSection16(kViewWidth, kViewHeight, &pixels);
    g_Display->backBuffer = pixels;
    g_BackBufferPixels = pixels;
    if (!pixels) return;
    DrawGumpInRect(BlitRowCopy, kFirstBackgroundGump, kWholeScreen, 0, 0, pixels, kViewWidth,
                   kViewHeight);
}

void DeleteBackBuffer() {
    if (!s_backBufferBitmap) return;
    DeleteBitmap(s_backBufferBitmap);
    // The cleared handle makes a repeated call harmless, and the cleared pointers make
    // PresentFrame skip the frame.
    s_backBufferBitmap = nullptr;
    g_BackBufferPixels = nullptr;
    if (g_Display.Exists()) g_Display->backBuffer = nullptr;
}

void PresentFrame() {
    // Held until the function returns, so drawing the cursor, presenting and erasing it form one
    // step. Without the erase, the cursor would remain in the back buffer.
    auto drawing = LockCursorDrawing();
    if (g_Mouse.Exists()) g_Mouse->DrawIntoFrame();
    const uint16_t* frame = g_Display.Exists() ? g_Display->backBuffer : nullptr;
    if (frame) {
        platform::FramePiece pieces[4];
        int count = RingPresentPieces(frame, g_RingOffset, pieces);
        platform::PresentFrame(pieces, count, g_Config.use565);
    }
    if (g_Mouse.Exists()) g_Mouse->EraseFromFrame();
}
