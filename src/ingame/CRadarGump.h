#pragma once
// The overview map: the terrain, statics and multi components around the player drawn one
// pixel per tile with a height buffer, turned by 45 degrees into the frame art wherever the art
// holds the key colour, redrawn every 500 ms, with the player's pixel blinking. One at a time:
// the gump manager keeps a pointer to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "gump/CGump.h"
#include "ingame/MovableClicks.h"
#include "ingame/RadarColours.h"

class CRadarGump : public CGump {
public:
    // The radar of gump art art at (x, y); it becomes the manager's radar and is rendered.
    CRadarGump(int32_t x, int32_t y, int32_t art);
    ~CRadarGump() override;

    // The manager's radar, or null while none is open.
    static CRadarGump* Open();

    // Frame 0 (the straight map) and the heights from the map around the player, then Compose.
    void Render();
    // The map turned into the composed picture, then the centre turns white.
    void Compose();
    // Every fifth call the centre pixel toggles between white and its colour.
    void BlinkPlayer();
    // Render when 500 ms or more have passed since the last.
    void Update();

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool IsRadarGump() override { return true; }

    // Map pixels are drawn only over this colour of the frame art: 0x0421, or 0x0841 in 5-6-5.
    static uint16_t KeyColour();

    MovableClicks clicks;
    std::unique_ptr<RadarColours> colours;
    int16_t mapWidth = 0, mapHeight = 0;  // half the art's size: the map in tiles
    std::unique_ptr<Bitmap16> composed;   // what the radar shows
    std::vector<uint8_t> heights;         // z + 128 of the highest thing drawn at each pixel
    uint16_t blinkSaved = 0;
    uint16_t blinkCount = 0;
    uint32_t lastRender = 0;

private:
    // One thing drawn at map pixel (c, r) when it stands at least as high as what is there.
    void PlotObject(int32_t c, int32_t r, int32_t z, uint32_t graphic, uint16_t hue);
    void RenderLand(int32_t left, int32_t top);
    void RenderStatics(int32_t left, int32_t top);
    void RenderComponents(int32_t left, int32_t top);
    // A radar colour as a pixel of frame 0.
    uint16_t ScreenColour(uint16_t colour) const;

    int32_t art_ = 0;
};
