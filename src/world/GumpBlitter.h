#pragma once
// Gump art (gumpart.mul through gumpidx.mul): each row a list of runs {colour, length} that
// covers the picture's width; the size is the index record's extra word, width << 16 | height.
// The blitters draw through a row painter into a 16-bit picture of the screen's layout,
// converting the 5-5-5 colours in 5-6-5 mode.
#include <cstdint>

#include "shell/Rect.h"
#include "world/RowPainters.h"

constexpr int32_t kMaxGumpWidth = 1024;
// Room that an expanded row may write past its width.
constexpr int32_t kGumpLineSlack = 16;

// A gump entry whose rows have been checked against the entry's length once, so that drawing
// it never reads outside the entry.
class GumpPicture {
public:
    GumpPicture() = default;
    // Empty when the entry is missing, its width is negative or over 1024 pixels, a row
    // offset or a run lies outside the entry, or a row's runs do not end at the width.
    static GumpPicture FromEntry(const uint8_t* entry, uint32_t length, uint32_t extra);

    explicit operator bool() const { return valid_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Row y (inside the picture) as Width() 5-5-5 pixels; line has room for Width() +
    // kGumpLineSlack.
    void ExpandRow(int32_t y, uint16_t* line) const;
    // The 5-5-5 colour at (x, y); 0 where it is transparent or outside the picture.
    uint16_t Pixel(int32_t x, int32_t y) const;

private:
    const uint8_t* RowStart(int32_t y) const;

    const uint8_t* entry_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    bool valid_ = false;
};

// The gump entry through the data-file layer; empty when missing or malformed.
GumpPicture GetGump(uint32_t gumpId);

// Both 0 when the entry is missing or malformed.
void GetGumpSize(uint32_t gumpId, int32_t* width, int32_t* height);

// Draws the picture with its top-left at (x, y), limited to the clip and to the destination
// (width x height pixels, row length width).
void DrawGumpPicture(const RowPainter& painter, const GumpPicture& picture, const Rect& clip,
                     int32_t x, int32_t y, uint16_t* pixels, int32_t width, int32_t height);

void DrawGump(const RowPainter& painter, uint32_t gumpId, int32_t x, int32_t y, uint16_t* pixels,
              int32_t width, int32_t height);
void DrawGumpInRect(const RowPainter& painter, uint32_t gumpId, const Rect& clip, int32_t x,
                    int32_t y, uint16_t* pixels, int32_t width, int32_t height);

// The colour of one pixel for hit tests, in the screen's layout; 0 outside the picture, where
// it is transparent, or when the entry is missing.
uint16_t GetGumpPixel(uint32_t gumpId, int32_t x, int32_t y);
