/*
 * Decodes the radar's colour table from raw file bytes, with every entry written whatever the
 * input holds.
 */
#include "ingame/RadarColours.h"

#include <vector>

#include "shell/CApp.h"
#include "world/FileBytes.h"
#include "world/LittleEndian.h"

void ReadRadarColours(const uint8_t* bytes, size_t size, RadarColours& table) {
    // An odd last byte is dropped: 5 bytes give 2 colours.
    const size_t whole = bytes ? size / 2 : 0;
    for (size_t i = 0; i < kRadarColourCount; ++i)
        table.colours[i] = i < whole ? ReadLE16(bytes + 2 * i) : 0;
}

bool LoadRadarColours(RadarColours& table) {
    std::vector<uint8_t> bytes;
    const bool read = ReadFileBytes(g_App->GetDataPath("radarcol.mul"), bytes);
    // Runs after a failed read too, so no old colours stay in the table.
    ReadRadarColours(bytes.data(), bytes.size(), table);
    return read;
}
