#pragma once
// The white outline that follows the pointer while a window is resized; releasing the button
// resizes the window to the outline and ends the resize.
#include <cstdint>

#include "gump/CGump.h"

class CResizeGump : public CGump {
public:
    // The outline starts at the target's grab point (where the press on it fell) and holds the
    // mouse capture until the release. Widths are kept even.
    CResizeGump(int32_t x, int32_t y, int32_t width, int32_t height, int32_t minWidth,
                int32_t minHeight, int32_t maxWidth, int32_t maxHeight, CGump* target);

    // The outline at a local point, within the limits.
    void SizeTo(int32_t x, int32_t y);

    void SaveUnder(const Rect& clip) override;
    void RestoreUnder(const Rect& clip) override;
    void Draw(const Rect& clip) override;
    bool HitTest(int32_t, int32_t) override { return false; }
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override { SizeTo(x, y); }
    bool ClosesOnEscape() override { return false; }

    int32_t currentWidth = 0, currentHeight = 0;
    int32_t minWidth = 0, minHeight = 0;
    int32_t maxWidth = 0, maxHeight = 0;
    // Forgotten when the window goes first.
    GumpRef<> target;
};

// The edge that a resize-frame child draws (its value).
enum ResizeEdge : uint32_t { kEdgeTop = 1, kEdgeRight = 2, kEdgeBottom = 3, kEdgeLeft = 4 };
