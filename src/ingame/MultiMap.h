#pragma once
// multimap.rle, the picture of the whole world (5120 x 4096 tiles) that the world map of a
// course map is drawn from: u32 width, u32 height, then run bytes to the end of the file. A
// byte b counts b & 0x7F pixels: below 0x80 they are skipped, from 0x80 up they are land. Runs
// go on across the ends of the rows.
#include <cstdint>
#include <vector>

#include "gump/Bitmap16.h"

// The world rectangle of a course map and the size of its picture in pixels.
struct WorldPictureArea {
    uint32_t mapX1 = 0, mapY1 = 0, mapX2 = 0, mapY2 = 0;
    int32_t width = 0, height = 0;
};

// The land pixels of the file that fall into each picture cell, counted up to 255, row by row
// (width x height counts, a size the caller has bounded); max is the highest count (at least 1).
// The walk ends when the runs have covered the file's width x height pixels or the bytes run
// out.
struct LandCounts {
    std::vector<uint8_t> counts;
    int32_t max = 1;
};
LandCounts CountMultiMapLand(const uint8_t* file, uint64_t size, const WorldPictureArea& area);

// The counts of multimap.rle, mapped from the program folder for the walk; false (no counts)
// when it cannot be.
bool LoadWorldPicture(const WorldPictureArea& area, LandCounts& land);
// The counts drawn into the picture with their top-left at (x, y): a count c of max takes
// colour 31 x (max - c) / max of the ramp of hue-table entry 348; cells of 0 are left as they
// are.
void DrawWorldPicture(Bitmap16& picture, int32_t x, int32_t y, const WorldPictureArea& area,
                      const LandCounts& land);
