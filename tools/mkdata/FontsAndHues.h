#pragma once
// The demo's fonts.mul (all 25 fonts, drawn from the demo's letter set) and hues.mul (every hue
// a ramp of 32 shades of one colour).
#include <string>

namespace mkdata {

std::string DemoFonts();
std::string DemoHues();

}  // namespace mkdata
