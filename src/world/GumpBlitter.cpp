/*
 * Decodes run-length gump pictures and paints them into 16-bit pixel buffers. GetGump fetches an
 * entry and FromEntry checks every row of it once; ExpandRow and Pixel then follow the runs
 * without bounds checks of their own. The drawing functions all end in DrawGumpPicture, which cuts
 * the picture to the clip, expands each visible row into a stack buffer and hands the visible
 * stretch to the row painter.
 */
#include "world/GumpBlitter.h"

#include <cstddef>

#include "shell/CDataFiles.h"
#include "world/LittleEndian.h"
#include "world/VisiblePart.h"

namespace {

constexpr uint32_t kRunBytes = 4;
constexpr uint32_t kGumpIndexFile = 11, kGumpDataFile = 12;

uint16_t RunColour(uint32_t run) {
    return static_cast<uint16_t>(run & 0xFFFF);
}
int32_t RunLength(uint32_t run) {
    return static_cast<int32_t>(run >> 16);
}

// Whether the row starting at offset ends its runs exactly at the width inside the entry. A
// row needs at most width + 1 runs, which also bounds the check of rows that share their runs.
bool RowFits(const uint8_t* entry, uint32_t length, uint64_t offset, int32_t width) {
    int64_t column = 0;
    for (int32_t runs = 0; column < width; ++runs) {
        // Runs of length 0 do not move the column, so the limit on runs is what ends a row made of
        // them.
        if (runs > width || offset + kRunBytes > length) return false;
        column += RunLength(ReadLE32(entry + offset));
        offset += kRunBytes;
    }
    return column == width;
}

}  // namespace

GumpPicture GumpPicture::FromEntry(const uint8_t* entry, uint32_t length, uint32_t extra) {
    GumpPicture picture;
    // Read as signed, so a width with its top bit set turns negative and is refused below. An
    // extra of 0x002C0016 means 44 x 22.
    int32_t width = static_cast<int16_t>(extra >> 16);
    int32_t height = static_cast<int32_t>(extra & 0xFFFF);
    if (!entry || width < 0 || width > kMaxGumpWidth) return picture;
    // The entry begins with one 4-byte offset per row, and this table must fit before it is read:
    // 22 rows need 88 bytes.
    if (uint64_t{kRunBytes} * height > length) return picture;
    for (int32_t y = 0; y < height; ++y) {
        // Row offsets count 4-byte units from the start of the entry. The product is 64-bit
        // because a large stored value times 4 would wrap in 32 bits and could pass the check.
        uint64_t offset = uint64_t{ReadLE32(entry + kRunBytes * y)} * kRunBytes;
        if (!RowFits(entry, length, offset, width)) return picture;
    }
    // Set only after every row has passed. The picture keeps a pointer, not a copy, so it must not
    // outlive the entry's memory.
    picture.entry_ = entry;
    picture.width_ = width;
    picture.height_ = height;
    picture.valid_ = true;
    return picture;
}

const uint8_t* GumpPicture::RowStart(int32_t y) const {
    return entry_ + size_t{ReadLE32(entry_ + kRunBytes * y)} * kRunBytes;
}

// A run of 20 writes 32 pixels, the last 12 of them excess. As the runs end exactly at the width,
// at most 15 pixels are written past it, which the slack covers.
void GumpPicture::ExpandRow(int32_t y, uint16_t* line) const {
    const uint8_t* run = RowStart(y);
    for (int32_t column = 0; column < width_; run += kRunBytes) {
        uint32_t r = ReadLE32(run);
        uint16_t colour = RunColour(r);
        int32_t length = RunLength(r);
        // Whole blocks, which compile to wide stores; the next run writes over the excess.
        for (int32_t done = 0; done < length; done += kGumpLineSlack)
            for (int32_t k = 0; k < kGumpLineSlack; ++k) line[column + done + k] = colour;
        column += length;
    }
}

uint16_t GumpPicture::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* run = RowStart(y);
    // Needs no end test: x is below the width, and the checked runs add up to the width.
    for (int32_t column = 0;; run += kRunBytes) {
        uint32_t r = ReadLE32(run);
        column += RunLength(r);
        if (x < column) return RunColour(r);
    }
}

GumpPicture GetGump(uint32_t gumpId) {
    if (!g_DataFiles.Exists()) return {};
    uint32_t length = 0, extra = 0;
    const uint8_t* entry =
        g_DataFiles->GetEntry(kGumpIndexFile, kGumpDataFile, gumpId, length, extra);
    return GumpPicture::FromEntry(entry, length, extra);
}

void GetGumpSize(uint32_t gumpId, int32_t* width, int32_t* height) {
    GumpPicture picture = GetGump(gumpId);
    *width = picture.Width();
    *height = picture.Height();
}

void DrawGumpPicture(const RowPainter& painter, const GumpPicture& picture, const Rect& clip,
                     int32_t x, int32_t y, uint16_t* pixels, int32_t width, int32_t height) {
    if (!picture || !pixels) return;
    Rect part =
        VisiblePart(ClipToPicture(clip, width, height), x, y, picture.Width(), picture.Height());
    if (part.IsEmpty()) return;
    RowPaintFn paint = painter.For(ScreenPixelFormat());
    uint16_t line[kMaxGumpWidth + kGumpLineSlack];
    for (int32_t r = part.top; r < part.bottom; ++r) {
        picture.ExpandRow(r, line);
        // The part is in picture coordinates, so x and y are added for the destination; the buffer
        // is indexed by part.left alone.
        paint(pixels + (int64_t{y} + r) * width + x + part.left, line + part.left,
              part.right - part.left);
    }
}

void DrawGump(const RowPainter& painter, uint32_t gumpId, int32_t x, int32_t y, uint16_t* pixels,
              int32_t width, int32_t height) {
    DrawGumpPicture(painter, GetGump(gumpId), Rect{0, 0, width, height}, x, y, pixels, width,
                    height);
}

void DrawGumpInRect(const RowPainter& painter, uint32_t gumpId, const Rect& clip, int32_t x,
                    int32_t y, uint16_t* pixels, int32_t width, int32_t height) {
    DrawGumpPicture(painter, GetGump(gumpId), clip, x, y, pixels, width, height);
}

uint16_t GetGumpPixel(uint32_t gumpId, int32_t x, int32_t y) {
    uint16_t p = GetGump(gumpId).Pixel(x, y);
    return ScreenPixelFormat() == PixelFormat::Rgb565 ? To565(p) : p;
}
