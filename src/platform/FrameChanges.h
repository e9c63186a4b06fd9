#pragma once
// What a new frame changes on the screen: the window is sent only the pixels that differ from
// the frame it shows, and nothing at all when the frame is the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Video.h"

namespace platform {

// A rectangle of the screen; empty when width or height is 0.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The screen as last shown, width x height pixels row after row, black at first.
class ShownScreen {
public:
    ShownScreen(int width, int height);
    // The smallest rectangle of the piece (cut to the screen) whose pixels differ from the
    // screen as shown; those pixels are taken in as shown. Empty when nothing differs. With
    // whole set, the piece's whole rectangle on the screen counts as changed.
    ScreenRect TakeChanges(const FramePiece& piece, bool whole);
    const uint16_t* Row(int y) const { return &pixels_[static_cast<size_t>(y) * width_]; }

private:
    int width_, height_;
    std::vector<uint16_t> pixels_;
};

}  // namespace platform
