/*
 * Answers two lookups from constant tables: item graphic to gump id, and gump id to the rectangle
 * for the contents. Both functions scan from the start, take the first match and fall back to a
 * default. The results chain: graphic 0x0E76 gives gump 61, whose contents lie in {29, 34, 137,
 * 128}.
 */
#include "gump/ContainerGumpArt.h"

namespace {

// Both ends belong to the range, so a single graphic has first equal to last. The ranges in the
// table do not overlap, which makes their order free.
struct GraphicRange {
    uint16_t first, last;
    int32_t gumpId;
};

// One line per container gump.
// clang-format off
constexpr GraphicRange kContainerGumps[] = {
    {0x09B0, 0x09B0, 60}, {0x09B2, 0x09B2, 60}, {0x0E75, 0x0E75, 60}, {0x0E79, 0x0E79, 60},
    {0x0E76, 0x0E76, 61},
    {0x0E77, 0x0E78, 62}, {0x0E7B, 0x0E7B, 62}, {0x0E7F, 0x0E7F, 62}, {0x0E83, 0x0E83, 62},
        {0x0FAB, 0x0FAB, 62}, {0x0FAE, 0x0FAE, 62}, {0x1008, 0x1008, 62}, {0x154D, 0x154D, 62},
        {0x1940, 0x1940, 62}, {0x1AD6, 0x1AD7, 62},
    {0x0E7A, 0x0E7A, 63},
    {0x0990, 0x0990, 65}, {0x09AC, 0x09AC, 65}, {0x09B1, 0x09B1, 65},
    {0x0E40, 0x0E41, 66},
    {0x09AA, 0x09AA, 67}, {0x0E7D, 0x0E7D, 67},
    {0x09A9, 0x09A9, 68}, {0x0E3C, 0x0E3F, 68}, {0x0E7E, 0x0E7E, 68},
    {0x2AF8, 0x2AF8, 71},
    {0x0A30, 0x0A33, 72}, {0x0A38, 0x0A3B, 72},
    {0x0E42, 0x0E43, 73},
    {0x09AB, 0x09AB, 74}, {0x0E7C, 0x0E7C, 74},
    {0x09A8, 0x09A8, 75}, {0x0E80, 0x0E80, 75},
    {0x3E65, 0x3E65, 76}, {0x3E93, 0x3E93, 76}, {0x3EAE, 0x3EAE, 76}, {0x3EB9, 0x3EB9, 76},
    {0x0A97, 0x0A9E, 77},
    {0x0A4C, 0x0A4D, 78}, {0x0A50, 0x0A51, 78},
    {0x0A4E, 0x0A4F, 79}, {0x0A52, 0x0A53, 79},
    {0x0A2C, 0x0A2F, 81}, {0x0A34, 0x0A37, 81}, {0x0A3C, 0x0A4B, 81},
    {0x1E5E, 0x1E5E, 82},
};
// clang-format on
constexpr int32_t kDefaultContainerGump = 9;

// The rectangle is left, top, right, bottom: gump 60 has room for 142 by 94 pixels.
struct ContentRect {
    int32_t gumpId;
    Rect rect;
};

constexpr ContentRect kContentRects[] = {
    {7, {30, 30, 270, 170}},   {9, {20, 85, 124, 196}},   {60, {44, 65, 186, 159}},
    {61, {29, 34, 137, 128}},  {62, {33, 36, 142, 148}},  {63, {19, 47, 182, 123}},
    {64, {16, 38, 152, 125}},  {65, {35, 38, 145, 116}},  {66, {18, 105, 162, 178}},
    {73, {18, 105, 162, 178}}, {74, {18, 105, 162, 178}}, {67, {16, 51, 184, 124}},
    {75, {16, 51, 184, 124}},  {68, {20, 10, 170, 100}},  {71, {16, 10, 148, 138}},
    {72, {16, 10, 154, 94}},   {76, {46, 74, 196, 184}},  {77, {76, 12, 140, 68}},
    {78, {24, 96, 196, 152}},  {82, {0, 0, 110, 62}},
};
// Gumps 79 and 81 appear in the graphic table but have no rectangle above, so they take this one.
constexpr Rect kDefaultContentRect{0, 0, 200, 200};

}  // namespace

int32_t GetContainerGumpId(uint16_t graphic) {
    for (const GraphicRange& range : kContainerGumps)
        if (graphic >= range.first && graphic <= range.last) return range.gumpId;
    return kDefaultContainerGump;
}

// Writes out on every path, so the caller need not set it first.
void GetGumpContentRect(int32_t gumpId, Rect& out) {
    for (const ContentRect& entry : kContentRects) {
        if (entry.gumpId == gumpId) {
            out = entry.rect;
            return;
        }
    }
    out = kDefaultContentRect;
}
