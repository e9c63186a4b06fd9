/*
 * Checks two table lookups: from a container's graphic to its gump id, and from a gump id to the
 * rectangle that holds the contents. Graphics outside the known ranges give gump 9, and unknown
 * gump ids give {0, 0, 200, 200}.
 */
#include <gtest/gtest.h>

#include "gump/ContainerGumpArt.h"

namespace {

TEST(ContainerGumpArt, GumpIdsAtTheEdgesOfTheirRanges) {
    struct Case {
        uint16_t graphic;
        int32_t gumpId;
    };
    // The rows sit on both sides of a boundary: 0x0E3B still gives 9, 0x0E3C and 0x0E3F are the
    // ends of the range for 68, and 0x0E40 starts 66.
    const Case cases[] = {
        {0x0E76, 61}, {0x0E77, 62}, {0x0E78, 62}, {0x0E84, 9},  {0x09B0, 60}, {0x09B1, 65},
        {0x09B2, 60}, {0x09B3, 9},  {0x0E3B, 9},  {0x0E3C, 68}, {0x0E3F, 68}, {0x0E40, 66},
        {0x0E41, 66}, {0x0E42, 73}, {0x0E43, 73}, {0x0E44, 9},  {0x0A2B, 9},  {0x0A2C, 81},
        {0x0A2F, 81}, {0x0A30, 72}, {0x0A33, 72}, {0x0A34, 81}, {0x0A37, 81}, {0x0A38, 72},
        {0x0A3B, 72}, {0x0A3C, 81}, {0x0A4B, 81}, {0x0A4C, 78}, {0x0A4D, 78}, {0x0A4E, 79},
        {0x0A4F, 79}, {0x0A50, 78}, {0x0A51, 78}, {0x0A52, 79}, {0x0A53, 79}, {0x0A54, 9},
        {0x0A96, 9},  {0x0A97, 77}, {0x0A9E, 77}, {0x0A9F, 9},  {0x1AD5, 9},  {0x1AD6, 62},
        {0x1AD7, 62}, {0x1AD8, 9},  {0x2AF8, 71}, {0x3EB9, 76}, {0x1E5E, 82}, {0x0000, 9},
        {0xFFFF, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetContainerGumpId(c.graphic), c.gumpId) << std::hex << c.graphic;
}

TEST(ContainerGumpArt, ContentRectangles) {
    struct Case {
        int32_t gumpId;
        Rect rect;
    };
    const Case cases[] = {
        {7, {30, 30, 270, 170}},   {9, {20, 85, 124, 196}},   {60, {44, 65, 186, 159}},
        {66, {18, 105, 162, 178}}, {73, {18, 105, 162, 178}}, {74, {18, 105, 162, 178}},
        {67, {16, 51, 184, 124}},  {75, {16, 51, 184, 124}},  {82, {0, 0, 110, 62}},
        {79, {0, 0, 200, 200}},    {81, {0, 0, 200, 200}},    {0, {0, 0, 200, 200}},
        {83, {0, 0, 200, 200}},    {-1, {0, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        // Starts with a rectangle that no row expects, so a call that leaves it unwritten fails,
        // even for gump -1.
        Rect out{1, 1, 1, 1};
        GetGumpContentRect(c.gumpId, out);
        EXPECT_EQ(out, c.rect) << c.gumpId;
    }
}

}  // namespace
