// Writes a program folder that the real program can start from: the minimal data files with a
// red gump 1415 and every font, a vn.cfg that starts in a window without the intro, and a settings
// store naming the folder.
#include <cstdio>
#include <fstream>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/FontsFile.h"
#include "fixtures/PictureEntries.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s program-folder config-home\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1], configHome = argv[2];
    fixtures::WriteMinimalDataFiles(folder);
    // The back buffer's first background, gump 1415, a whole screen of plain red, so that a look
    // at the window shows it.
    WriteGumpFiles(
        folder, {{1415, GumpEntryFromPixels(640, 480, std::vector<uint16_t>(640 * 480, 0x7C00))}});
    // Every font, each character a small white block.
    FixtureFont font;
    for (FixtureGlyph& glyph : font.glyphs) glyph = SolidGlyph(4, 6, 0, 0x7FFF);
    std::ofstream(folder + "/fonts.mul", std::ios::binary)
        << FontsFile(std::vector<std::optional<FixtureFont>>(25, font));
    std::ofstream(folder + "/vn.cfg", std::ios::binary) << "FullScreen=off\r\nShowIntroAnim=no\r\n";
    std::ofstream(configHome + "/veldrun/registry.cfg", std::ios::binary)
        << "ExePath=" << folder << "/veldrun\n";
    return 0;
}
