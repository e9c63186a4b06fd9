#pragma once
// A 16-bit (5-5-5) picture that the demo art is drawn on, with the few shapes it needs: filled
// rectangles, gradients, bevels, discs, lines and text in the demo's letter set.
#include <cstdint>
#include <string>
#include <vector>

namespace mkdata {

// A 5-5-5 colour from channels 0 to 31 (clamped).
uint16_t Rgb(int32_t r, int32_t g, int32_t b);
// a blended towards b by t / 256.
uint16_t Mix(uint16_t a, uint16_t b, int32_t t);
// The colour made lighter (amount > 0) or darker (amount < 0) by amount / 32 of each channel.
uint16_t Shade(uint16_t c, int32_t amount);
// A small fixed noise value 0 to 255 for the point (x, y) and a seed.
int32_t Noise(int32_t x, int32_t y, uint32_t seed);

class Canvas {
public:
    Canvas(int32_t width, int32_t height, uint16_t fill = 0);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const std::vector<uint16_t>& Pixels() const { return pixels_; }
    uint16_t At(int32_t x, int32_t y) const;
    void Put(int32_t x, int32_t y, uint16_t c);

    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t c);
    void VerticalGradient(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t top,
                          uint16_t bottom);
    // A one-pixel frame: light on the top and left edges, dark on the bottom and right.
    void Bevel(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t light, uint16_t dark);
    void Disc(int32_t cx, int32_t cy, int32_t r, uint16_t c);
    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t c);
    // Every pixel of the rectangle made lighter or darker by a little noise.
    void Grain(int32_t x, int32_t y, int32_t w, int32_t h, int32_t strength, uint32_t seed);

    // Text with its top row at y, each letter cell scale x scale pixels, one column apart;
    // with a shadow, a dark copy one scale step down and right.
    void Text(int32_t x, int32_t y, const std::string& text, uint16_t c, int32_t scale = 1,
              bool shadow = false);
    void TextCentred(int32_t cx, int32_t y, const std::string& text, uint16_t c, int32_t scale = 1,
                     bool shadow = false);

private:
    int32_t width_, height_;
    std::vector<uint16_t> pixels_;
};

int32_t TextWidth(const std::string& text, int32_t scale = 1);

}  // namespace mkdata
