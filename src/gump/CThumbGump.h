#pragma once
// The thumb of a slider or scroll bar: dragged along its track, it tells its parent window
// where it stands (OnThumbMove while dragged, OnThumbRelease when let go).
#include <cstdint>

#include "gump/CHoverControl.h"

class CThumbGump : public CHoverControl {
public:
    // Its size from the art; the track runs from (x, y) to trackEnd, downwards when vertical,
    // else to the right, so that the thumb's far edge stops at trackEnd.
    CThumbGump(int32_t x, int32_t y, bool vertical, int32_t trackEnd, CGump* parent, int32_t art);

    // Places the thumb along its track for position out of range; a range of 0 or less puts
    // it at the start.
    void SetThumbPosition(int32_t position, int32_t range);
    // Places a scroll thumb for the journal text gump that is its parent.
    void SyncToTextList();

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    bool IsThumbGump() override { return true; }

    uint32_t vertical = 0;
    // The track: the range of the thumb's x and y in its parent.
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    uint16_t hoverArt = 0;
    uint32_t dragging = 0;

private:
    // Where the thumb stands along its track, and the track's length.
    void PositionAndRange(int32_t& position, int32_t& range) const;
};
