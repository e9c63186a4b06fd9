/*
 * Renders a line of text into a picture of the text's own size and places it on the bottom edge of
 * the view. The constructor allocates the frame and links the gump before calling SetText, which
 * draws into that frame. Later calls repeat the measuring, placing and drawing.
 */
#include "gump/CInputGump.h"

#include <algorithm>
#include <cstdio>

#include "platform/Clock.h"
#include "shell/Config.h"
#include "world/BackBufferRing.h"
#include "world/CFontTable.h"

CInputGump::CInputGump(const char* text, uint16_t hue, uint16_t font) {
    name = "input gump";
    x = 0;
    y = kViewHeight;
    AllocateFrames(1);
    AddToParent(nullptr);
    SetText(text, hue, font);
}

void CInputGump::SetText(const char* text, uint16_t hue, uint16_t font) {
    BringToFront(true);
    if (!text) text = "";
    if (g_Config.frameCounter) {
        uint32_t now = platform::TickCount();
        uint32_t elapsed = now - previousCall_;
        // Calls 40 ticks apart show 25 fps; two calls within one tick show 0 instead of dividing
        // by zero.
        std::snprintf(shown_, sizeof shown_, "%3d fps %s",
                      static_cast<int>(elapsed ? 1000 / elapsed : 0), text);
        previousCall_ = now;
        text = shown_;
    }
    int32_t textWidth = 0, textHeight = 0, baseline = 0;
    bool measured = g_FontTable.Exists() &&
                    g_FontTable->GetTextExtent(font, text, &textWidth, &textHeight, &baseline);
    if (measured) {
        // The lower bounds keep an empty line from asking for a picture without pixels.
        width = std::clamp(textWidth, 2, 0xFFFF);
        height = std::clamp(textHeight, 1, 0xFFFF);
    }
    x = 0;
    y = kViewHeight - height;
    stride = width;
    // The line changes with every key and, with the frame counter, every frame: a picture of
    // the same size is cleared and used again.
    std::unique_ptr<Bitmap16>& picture = frames[0].picture;
    if (picture && picture->width == width && picture->height == height)
        std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
    else
        picture = std::make_unique<Bitmap16>(width, height);
    if (!measured) return;
    // The previous setting is put back after drawing, because a caller may already have had the
    // filter bypassed.
    bool bypass = g_FilterBypass;
    g_FilterBypass = true;
    g_FontTable->DrawText(0, baseline, font, hue, text, picture->Pixels(), width,
                          Rect{0, 0, width, height});
    g_FilterBypass = bypass;
}
