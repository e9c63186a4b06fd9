#pragma once
// Where the gumps are drawn: the 640 x 480 back buffer, used as a ring by the world renderer,
// and the save buffer that keeps the world pixels under the gumps until they are put back.
// Pixels are reached by ring index, never by a pointer shifted before the buffer.
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/Rect.h"

class GumpCanvas {
public:
    GumpCanvas();

    void SetBackBuffer(uint16_t* pixels) { backBuffer_ = pixels; }

    // Between these, the screen rectangle piece is drawn: it does not cross the ring's wrap,
    // so screen pixel (x, y) is back-buffer index y * 640 + x + shift throughout.
    void BeginPiece(const Rect& piece, int32_t shift);
    void EndPiece();

    // The back-buffer address of the part's top-left pixel while the part lies inside the
    // piece being drawn (rows 640 pixels apart), else null.
    uint16_t* Pixels(const Rect& part) const;

    // Copies the part's pixels to the save buffer and records them for RestoreAll.
    void Save(const Rect& part);
    // Puts every saved part back, the last saved first, and empties the list.
    void RestoreAll();
    int32_t SavedCount() const { return static_cast<int32_t>(saved_.size()); }

private:
    struct SaveRecord {
        int32_t index;  // back-buffer and save-buffer index of the top-left pixel
        int32_t width, height;
    };

    int32_t IndexOf(const Rect& part) const;

    uint16_t* backBuffer_ = nullptr;
    std::unique_ptr<uint16_t[]> saveBuffer_;
    // Room for 100 parts a frame; it grows past that, and never shrinks.
    std::vector<SaveRecord> saved_;
    Rect piece_;
    int32_t shift_ = 0;
    bool drawing_ = false;
};
