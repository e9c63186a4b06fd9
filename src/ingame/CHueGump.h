#pragma once
// The hue picker: 200 swatches (20 columns by 10 rows of five hues each) with a five-step
// shade slider. The options window opens it for the speech and emote hues, the server for a
// dye; a dye picker sends its choice when it closes.
#include <cstdint>
#include <string>

#include "gump/CGump.h"

class CThumbGump;

class CHueGump : public CGump {
public:
    // The options picker: (100, 100) with a sample text and the hue being edited.
    CHueGump(int32_t x, int32_t y, const char* sampleText, uint16_t hue);
    // The dye picker of the server's request, centred on the screen.
    CHueGump(uint32_t serial, uint16_t echo, uint16_t graphic);
    ~CHueGump() override;

    // The swatches, the marker of the current hue and the preview, drawn into the frame.
    void DrawHueSwatches();
    static void ShadeDown(CGump* picker);
    static void ShadeUp(CGump* picker);

    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    bool IsHueGump() override { return true; }

    CThumbGump* shadeThumb = nullptr;
    uint32_t held = 0;
    int32_t pressX = 0, pressY = 0;
    uint32_t dyeMode = 0;
    uint32_t speechFlag = 0, emoteFlag = 0;
    uint32_t serial = 0;
    uint16_t echo = 0, graphic = 0;
    std::string sampleText;  // empty for a dye picker, which shows the object's art
    uint16_t hue = 0;
    int32_t shade = 0;

    // Set by a right click on an options picker: its destructor keeps its choice to itself.
    static inline uint32_t cancelled = 0;
    // The button went down inside the swatches.
    static inline uint32_t picking = 0;

private:
    void Build();
    // The hue of the swatch cell under a frame point, at the current shade; false outside.
    bool PickAt(int32_t x, int32_t y);
    void DrawPreviewText(Bitmap16& frame);
    void DrawPreviewArt(Bitmap16& frame);
};
