/*
 * Lends out back-buffer addresses and keeps the world pixels that gumps cover. BeginPiece must
 * come first, because IndexOf refuses each request outside a piece, and both Pixels and Save go
 * through it. The save buffer uses the same indices as the back buffer, so a record needs only an
 * index and a size.
 */
#include "gump/GumpCanvas.h"

#include <cstring>

#include "world/BackBufferRing.h"

// The save buffer is not cleared: RestoreAll reads only what Save wrote.
GumpCanvas::GumpCanvas() : saveBuffer_(new uint16_t[kRingSize]) {
    saved_.reserve(100);
}

void GumpCanvas::BeginPiece(const Rect& piece, int32_t shift) {
    piece_ = piece;
    shift_ = shift;
    // A piece that would reach outside the ring (a bad ring offset) is not drawn.
    int32_t first = piece.top * kViewWidth + piece.left + shift;
    // Index of the bottom-right pixel: a full 640 x 480 piece with shift 0 gives 479 * 640 + 639 =
    // 307199.
    int32_t last = (piece.bottom - 1) * kViewWidth + piece.right - 1 + shift;
    drawing_ = piece.left >= 0 && piece.top >= 0 && piece.right <= kViewWidth &&
               piece.bottom <= kViewHeight && first >= 0 && last < kRingSize;
}

void GumpCanvas::EndPiece() {
    drawing_ = false;
}

int32_t GumpCanvas::IndexOf(const Rect& part) const {
    if (!drawing_ || !backBuffer_ || part.IsEmpty()) return -1;
    // A part that sticks out is refused whole, not clipped, so callers clip first.
    if (part.left < piece_.left || part.top < piece_.top || part.right > piece_.right ||
        part.bottom > piece_.bottom)
        return -1;
    return part.top * kViewWidth + part.left + shift_;
}

uint16_t* GumpCanvas::Pixels(const Rect& part) const {
    int32_t index = IndexOf(part);
    return index < 0 ? nullptr : backBuffer_ + index;
}

void GumpCanvas::Save(const Rect& part) {
    int32_t index = IndexOf(part);
    if (index < 0) return;
    SaveRecord record{index, part.right - part.left, part.bottom - part.top};
    for (int32_t row = 0; row < record.height; ++row) {
        int32_t i = index + row * kViewWidth;
        std::memcpy(&saveBuffer_[i], &backBuffer_[i], sizeof(uint16_t) * record.width);
    }
    saved_.push_back(record);
}

void GumpCanvas::RestoreAll() {
    // With no buffer to write to, the records are dropped and the loop below has nothing to do.
    if (!backBuffer_) saved_.clear();
    for (auto record = saved_.rbegin(); record != saved_.rend(); ++record) {
        for (int32_t row = 0; row < record->height; ++row) {
            int32_t i = record->index + row * kViewWidth;
            std::memcpy(&backBuffer_[i], &saveBuffer_[i], sizeof(uint16_t) * record->width);
        }
    }
    saved_.clear();
}
