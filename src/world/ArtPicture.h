#pragma once
// Art pictures (art.mul through artidx.mul). Ids below 0x4000 are land tiles: 1012 pixels of a
// 44 x 44 diamond. The others are run-length pictures: a u32 header, u16 width and height,
// height u16 row offsets into the run data that follows, and for each row runs {u16 skip,
// u16 count, count pixels} ending with a count of 0.
#include <cstdint>
#include <memory>

constexpr uint32_t kFirstStaticArt = 0x4000;
constexpr int32_t kLandArtSize = 44;
constexpr int32_t kLandArtPixels = 1012;

// An art entry checked against its length once, so that drawing it never reads outside the
// entry nor writes outside its width and height.
class ArtPicture {
public:
    ArtPicture() = default;
    // Empty when the entry is missing, its row table or a row's runs leave the entry, a row
    // has no end, or a run passes the width. An entry at an odd address is read from a copy.
    static ArtPicture FromStaticEntry(const uint8_t* entry, uint32_t length);
    // Empty when the entry is missing or shorter than the diamond.
    static ArtPicture FromLandEntry(const uint8_t* entry, uint32_t length);

    explicit operator bool() const { return entry_ != nullptr; }
    bool IsLand() const { return land_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // A land tile's pixels, row by row of the diamond.
    const uint16_t* LandPixels() const { return Words(); }
    // The runs of row y of a run-length picture (y inside it).
    const uint16_t* Row(int32_t y) const;

private:
    const uint16_t* Words() const { return reinterpret_cast<const uint16_t*>(entry_); }

    // The pixels are read as 16-bit words, so an entry at an odd address is copied.
    void TakeEntry(const uint8_t* entry, uint32_t length);

    const uint8_t* entry_ = nullptr;
    std::shared_ptr<const uint16_t[]> copy_;
    int32_t width_ = 0, height_ = 0;
    bool land_ = false;
};

// The art entry through the data-file layer; empty when missing or malformed.
ArtPicture GetArt(uint32_t artId);

// The colour at (x, y) of a run-length picture; 0 in a gap between runs, before the first,
// after the last, outside the picture, and for a land tile.
uint16_t GetArtPixel(const ArtPicture& picture, int32_t x, int32_t y);

// The server's art update: writes the entry (data holds length bytes) or, with presence -1,
// removes it, then has the world redraw what shows it. An id past 65535 shows an error box;
// data shorter than the entry it announces is dropped.
void UpdateArt(const uint8_t* data, uint32_t length, uint32_t artId, int32_t presence,
               uint32_t extra);
