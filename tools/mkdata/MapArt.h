#pragma once
// The demo's map windows: the course map's parchment, buttons, pin and compass, the radar's
// frames, the world picture (multimap.rle), the radar's colours (radarcol.mul) and the key
// that opens the radar (keynames.txt and a macros.txt that binds Alt+R to the overview).
#include <cstdint>
#include <map>
#include <string>

#include "Canvas.h"
#include "fixtures/HuesFile.h"

namespace mkdata {

// The hue the course map draws its land in: from dark olive for land that fills a cell to
// the parchment's tan for a cell that is hardly land.
inline constexpr int kCourseMapHue = 349;
FixtureHue CourseMapHue();

// Gump art by id.
std::map<uint32_t, Canvas> MapGumpArt();

// multimap.rle, radarcol.mul, keynames.txt and macros.txt.
void WriteMapFiles(const std::string& folder);

}  // namespace mkdata
