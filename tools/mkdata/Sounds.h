#pragma once
// The demo's sound effects (footsteps, hurt cries, a few more) and MIDI songs.
#include <string>

namespace mkdata {

void WriteSounds(const std::string& folder);
// music/<song>.mid for the peace songs and the war songs.
void WriteMusic(const std::string& folder);

}  // namespace mkdata
