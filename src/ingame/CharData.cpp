/*
 * Packs the saved hues into one byte string and writes it in a single call; the order of the two
 * loops is the file's layout.
 */
#include "ingame/CharData.h"

#include <string>

#include "platform/Files.h"
#include "shell/CApp.h"

namespace {

constexpr uint32_t kNewFileMode = 0644;

// Low byte first: 946 (0x03B2) becomes B2 03.
void PutU16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

}  // namespace

void SaveCharData() {
    const CApp& app = *g_App;
    std::string bytes;
    for (uint16_t hue : app.slotSpeechHues) PutU16(bytes, hue);
    for (uint16_t hue : app.slotEmoteHues) PutU16(bytes, hue);
    platform::ReplaceFileContents(platform::FindFileNoCase(app.installFolder, "chardata.mul"),
                                  bytes, kNewFileMode);
}
