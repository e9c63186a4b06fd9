#include "world/LandRasterisers.h"

#include <algorithm>
#include <array>

#include "world/BackBufferRing.h"
#include "world/RowPainters.h"
#include "world/ShadeTables.h"
#include "world/TexelSpan.h"

namespace {

constexpr int32_t kOne = 4096;  // 12 fractional bits

Rect HeldToView(const Rect& clip) {
    return {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, kViewWidth),
            std::min(clip.bottom, kViewHeight)};
}

// Calls row(destination, source, count) for each visible part of a diamond row.
template <class RowFn>
void ForEachDiamondRow(BackBufferTarget base, uint32_t landArtId, int32_t x, int32_t y,
                       const Rect& clipRect, RowFn row) {
    const ArtPicture art = GetArtOrDefault(landArtId);
    if (!art || !art.IsLand()) return;
    const Rect clip = HeldToView(clipRect);
    const int32_t firstColumn = std::max(0, clip.left - x);
    const int32_t endColumn = std::min(kLandArtSize, clip.right - x);
    const int32_t firstRow = std::max(0, clip.top - y);
    const int32_t endRow = std::min(kLandArtSize - 1, clip.bottom - y);
    if (firstColumn >= endColumn || firstRow >= endRow) return;
    const uint16_t* pixels = art.LandPixels();
    for (int32_t r = firstRow; r < endRow; ++r) {
        const LandRow& d = kLandDiamond[r];
        const int32_t from = std::max(d.first, firstColumn);
        const int32_t to = std::min(d.first + d.count, endColumn);
        if (from >= to) continue;
        row(base.At(x + from, y + r), pixels + d.start + (from - d.first), to - from);
    }
}

// kOne / (length + 1), the share of a row's run that one pixel steps, from a table for the
// lengths a tile's rows have, as a division past them.
int32_t PerPixelStep(int32_t length) {
    constexpr int32_t kTabled = 256;
    static constexpr auto kSteps = [] {
        std::array<int32_t, kTabled> steps{};
        for (int32_t n = 0; n < kTabled; ++n) steps[n] = kOne / (n + 1);
        return steps;
    }();
    return length < kTabled ? kSteps[length] : kOne / (length + 1);
}

// The texture corner of a vertex tag.
void CornerOf(uint8_t tag, int32_t last, int32_t& u, int32_t& v) {
    u = tag == 2 || tag == 3 ? last : 0;
    v = tag == 3 || tag == 4 ? last : 0;
}

// The values an edge carries down the rows, in fixed point.
struct EdgeValues {
    int32_t x, u, v, light;
};

struct Edge {
    EdgeValues at, step;

    void Advance() {
        at.x += step.x;
        at.u += step.u;
        at.v += step.v;
        at.light += step.light;
    }
};

// An edge from a to b; the left edge starts one pixel left of a. An edge without rows does not
// step.
Edge MakeEdge(const EdgeValues& a, const EdgeValues& b, int32_t rows, bool left) {
    Edge e{a, {}};
    if (left) e.at.x -= kOne;
    if (rows > 0) {
        e.step = {(b.x - a.x) / rows, (b.u - a.u) / rows, (b.v - a.v) / rows,
                  (b.light - a.light) / rows};
    }
    return e;
}

// paint(out, n, span) writes one span from its first pixel inside the clip.
template <class PaintFn>
void Rasterise(BackBufferTarget base, const LandTexture& texture, const LandVertex (&vertex)[3],
               const int32_t (&light)[3], const Rect& clipRect, PaintFn paint) {
    if (!texture.pixels || texture.sizeCode > 1) return;
    const Rect clip = HeldToView(clipRect);
    const int32_t sizeShift = 6 + static_cast<int32_t>(texture.sizeCode);
    const int32_t mask = (1 << sizeShift) - 1;

    EdgeValues p[3];
    for (int i = 0; i < 3; ++i) {
        int32_t u, v;
        CornerOf(vertex[i].tag, mask, u, v);
        p[i] = {vertex[i].x * kOne, u * kOne, v * kOne, std::clamp(light[i], 0, 31) * kOne};
    }
    // Top: the first smallest y; bottom: the first largest y (another vertex when all three
    // share a row); middle: the third.
    int top = 0, bottom = 0;
    for (int i = 1; i < 3; ++i) {
        if (vertex[i].y < vertex[top].y) top = i;
        if (vertex[i].y > vertex[bottom].y) bottom = i;
    }
    if (top == bottom) bottom = top == 0 ? 1 : 0;
    const int middle = 3 - top - bottom;
    const LandVertex &t = vertex[top], &m = vertex[middle], &b = vertex[bottom];

    Edge left, right, second{};  // second: the short side's edge from the middle down
    bool shortOnLeft = false, switches = false;
    if (t.y == m.y) {
        const bool middleLeft = m.x <= t.x;
        const EdgeValues& l = middleLeft ? p[middle] : p[top];
        const EdgeValues& r = middleLeft ? p[top] : p[middle];
        left = MakeEdge(l, p[bottom], b.y - t.y, true);
        right = MakeEdge(r, p[bottom], b.y - t.y, false);
    } else {
        bool middleRight;
        if (t.x == b.x)
            middleRight = m.x > t.x;
        else if (t.x == m.x)
            middleRight = b.x <= t.x;
        else if (m.y == b.y)
            middleRight = b.x < m.x;
        else
            middleRight = (b.x - t.x) * kOne / (b.y - t.y) < (m.x - t.x) * kOne / (m.y - t.y);
        shortOnLeft = !middleRight;
        switches = true;
        Edge longEdge = MakeEdge(p[top], p[bottom], b.y - t.y, shortOnLeft == false);
        Edge shortEdge = MakeEdge(p[top], p[middle], m.y - t.y, shortOnLeft);
        second = MakeEdge(p[middle], p[bottom], b.y - m.y, shortOnLeft);
        second.Advance();
        left = shortOnLeft ? shortEdge : longEdge;
        right = shortOnLeft ? longEdge : shortEdge;
    }

    for (int32_t y = t.y; y <= b.y; ++y) {
        if (y >= clip.top && y < clip.bottom) {
            const int32_t from = left.at.x >> 12, to = right.at.x >> 12;
            const int32_t length = to - from;
            if (length > 0) {
                const int32_t perPixel = PerPixelStep(length);
                const int32_t du = (right.at.u - left.at.u) * perPixel >> 12;
                const int32_t dv = (right.at.v - left.at.v) * perPixel >> 12;
                const int32_t dl = (right.at.light - left.at.light) * perPixel >> 12;
                // Start at the first column inside the clip, as if stepped there.
                const int32_t x0 = std::max(from, clip.left), x1 = std::min(to, clip.right);
                const int32_t skipped = x0 - from;
                if (x0 < x1)
                    paint(base.At(x0, y), x1 - x0,
                          TexelSpan{texture.pixels, texture.sizeCode, left.at.u + skipped * du,
                                    left.at.v + skipped * dv, left.at.light + skipped * dl, du, dv,
                                    dl});
            }
        }
        // Past the middle row the short side goes on along its second edge, from the middle
        // vertex's values plus one step.
        if (switches && y == m.y) {
            (shortOnLeft ? left : right) = second;
            (shortOnLeft ? right : left).Advance();
        } else {
            left.Advance();
            right.Advance();
        }
    }
}

}  // namespace

ArtPicture GetArtOrDefault(uint32_t artId) {
    ArtPicture art = GetArt(artId & 0x7FFF);
    return art ? art : GetArt(0);
}

void DrawLandTile(BackBufferTarget base, uint32_t landArtId, int32_t x, int32_t y,
                  const Rect& clip) {
    ForEachDiamondRow(base, landArtId, x, y, clip,
                      [](uint16_t* d, const uint16_t* s, int32_t n) { BlitRowCopy(d, s, n); });
}

void DrawLandTileGrey(BackBufferTarget base, uint32_t landArtId, int32_t x, int32_t y,
                      const Rect& clip, const uint16_t* greyTable) {
    ForEachDiamondRow(base, landArtId, x, y, clip,
                      [greyTable](uint16_t* d, const uint16_t* s, int32_t n) {
                          for (int32_t i = 0; i < n; ++i) d[i] = greyTable[s[i] & 0x7FFF];
                      });
}

void DrawTexturedTriangle(BackBufferTarget base, const LandTexture& texture,
                          const LandVertex (&v)[3], const int32_t (&light)[3], const Rect& clip) {
    Rasterise(base, texture, v, light, clip, PaintTexelSpan);
}

void DrawTexturedTriangleGrey(BackBufferTarget base, const LandTexture& texture,
                              const LandVertex (&v)[3], const int32_t (&light)[3], const Rect& clip,
                              const uint16_t* greyTable) {
    Rasterise(base, texture, v, light, clip,
              [greyTable](uint16_t* out, int32_t n, const TexelSpan& span) {
                  PaintTexelSpanWith(out, n, span,
                                     [greyTable](uint16_t c) { return greyTable[c & 0x7FFF]; });
              });
}
