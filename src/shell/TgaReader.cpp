/*
 * Turns TGA bytes into the 16-bit pixels of a picture sized beforehand. ReadTGA loads the whole
 * file and hands it to ReadTGAData, which checks the header before ReadPixels decodes the data.
 * Each colour goes through ToPixel into a PixelSink, which places it and counts what is left. A
 * last pass replaces the pixels that are still 0.
 */
#include "shell/TgaReader.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gump/Bitmap16.h"
#include "shell/CDisplay.h"
#include "shell/ErrorBox.h"

namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kRunLengthTrueColour = 10;
// The pictures fill gump frames, which hold the screen's layout.
uint16_t ToPixel(const uint8_t* bgr) {
    if (bgr[0] == 0 && bgr[1] == 0 && bgr[2] == 0) return 0;
    // Too dark for 5 bits, but not transparent.
    if ((bgr[0] | bgr[1] | bgr[2]) >> 3 == 0) return 1;
    return CDisplay::MakeColor16(bgr[2], bgr[1], bgr[0]);
}

// The pixels come bottom row first; one run may go on into the next row.
class PixelSink {
public:
    PixelSink(uint16_t width, uint16_t height, uint16_t* pixels)
        : width_(width),
          height_(height),
          total_(static_cast<size_t>(width) * height),
          pixels_(pixels) {}
    size_t Left() const { return total_ - done_; }
    void Put(uint16_t pixel) {
        // In a picture 4 wide and 3 high, the sixth pixel (done_ 5) lands in row 3 - 1 - 1 = 1,
        // column 1.
        size_t row = height_ - 1 - done_ / width_;
        pixels_[row * width_ + done_ % width_] = pixel;
        ++done_;
    }

private:
    size_t width_, height_, total_, done_ = 0;
    uint16_t* pixels_;
};

bool ReadPixels(const uint8_t* data, size_t size, size_t at, bool runLength, PixelSink& sink) {
    while (sink.Left() > 0) {
        size_t count = sink.Left();
        bool repeat = false;
        if (runLength) {
            if (at >= size) return false;
            uint8_t header = data[at++];
            // The low seven bits hold the count less one: 0x82 repeats one colour for 3 pixels.
            // Put checks no bounds, so the cap at Left() keeps an overlong run inside the picture.
            count = std::min<size_t>((header & 0x7F) + 1, count);
            repeat = header & 0x80;
        }
        for (size_t i = 0; i < count; ++i) {
            // A repeated run reads its colour once; at then stays put, so at - 3 keeps pointing to
            // it.
            if (!repeat || i == 0) {
                // The subtraction cannot wrap, because at never exceeds size here.
                if (size - at < 3) return false;
                at += 3;
            }
            sink.Put(ToPixel(data + at - 3));
        }
    }
    return true;
}

}  // namespace

bool ReadTGAData(const uint8_t* data, size_t size, Bitmap16& bitmap) {
    const uint16_t width = bitmap.width, height = bitmap.height;
    uint16_t* pixels = bitmap.Pixels();
    if (size < kHeaderSize) {
        ErrorBox("Invalid TGA file.", "Error", 0);
        return false;
    }
    uint8_t idLength = data[0], colourMapType = data[1], imageType = data[2];
    uint16_t fileWidth = static_cast<uint16_t>(data[12] | data[13] << 8);
    uint16_t fileHeight = static_cast<uint16_t>(data[14] | data[15] << 8);
    // Tested before the format, so a file of another size is refused silently whatever its type.
    if (fileWidth != width || fileHeight != height) return false;
    uint8_t bitsPerPixel = data[16];
    if (colourMapType != 0 || (imageType != kTrueColour && imageType != kRunLengthTrueColour) ||
        bitsPerPixel != 24) {
        ErrorBox("Invalid TGA file.", "Error", 0);
        return false;
    }
    size_t at = kHeaderSize + idLength;
    if (at > size) return false;
    if (width == 0 || height == 0) return true;

    PixelSink sink(width, height, pixels);
    // After a failure the picture keeps the pixels decoded so far.
    if (!ReadPixels(data, size, at, imageType == kRunLengthTrueColour, sink)) return false;

    // Black would be transparent; the pictures have no transparent pixels.
    uint16_t nearBlack = CDisplay::MakeColor16(8, 8, 8);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        if (pixels[i] == 0) pixels[i] = nearBlack;
    return true;
}

bool ReadTGA(const char* path, Bitmap16& bitmap) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // The error state must be read before the file is closed. An empty file is no read error; it
    // fails the header size check instead.
    bool readable = !std::ferror(file);
    std::fclose(file);
    return readable && ReadTGAData(bytes.data(), bytes.size(), bitmap);
}
