/*
 * Writes the whole demo data folder: map, tiles, art, animations, sounds, skills, colour lists and
 * settings. WriteDemoFolder makes the folder, removes the old stamp, runs the writers one after
 * another and writes a new stamp last, so the stamp marks a run that got to its end. The writers
 * share no state here beyond the folder path; most of the helpers in this namespace turn the
 * tables of demoworld into fixture records or bytes, which the fixtures functions put on disk.
 */
#include "DemoFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "Bodies.h"
#include "FontsAndHues.h"
#include "GumpArt.h"
#include "MagicArt.h"
#include "MapArt.h"
#include "OptionsArt.h"
#include "Sounds.h"
#include "Tutorial.h"
#include "WorldArt.h"
#include "demoworld/DemoWorld.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/MapFiles.h"
#include "fixtures/MultiFile.h"
#include "fixtures/SkillsFile.h"
#include "fixtures/TileDataFile.h"

namespace mkdata {
namespace {

using namespace demoworld;

// Land cells and statics are written separately. The land covers the square area plus a margin of
// kSeaMargin cells on each side, with tile and height asked of LandTile and LandZ for each cell.
void WriteMap(const std::string& folder) {
    fixtures::MapFile map;
    const int32_t x0 = kAreaX0 - kSeaMargin, y0 = kAreaY0 - kSeaMargin;
    // The far corner is inclusive, hence the - 1 here and the <= in the loops.
    const int32_t x1 = kAreaX0 + kAreaSize + kSeaMargin - 1,
                  y1 = kAreaY0 + kAreaSize + kSeaMargin - 1;
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) map.SetCell(x, y, LandTile(x, y), LandZ(x, y));
    map.Write(folder);

    // Statics are grouped by blocks of 8 x 8 cells, numbered down the columns with 512 blocks to a
    // column. A static at (17, 9) goes to block 2 * 512 + 1 = 1025, at cell (1, 1) within it.
    std::map<int32_t, std::vector<fixtures::StaticFixture>> blocks;
    for (const Static& s : Statics())
        blocks[(s.x >> 3) * 512 + (s.y >> 3)].push_back(
            {s.graphic, static_cast<int8_t>(s.x & 7), static_cast<int8_t>(s.y & 7), s.z, s.hue});
    fixtures::WriteStatics(folder, blocks);
}

// Both tables are keyed by id, so of two kinds with the same id the later one wins. That also lets
// a land kind with id 0 replace the nodraw entry set first.
void WriteTileData(const std::string& folder) {
    std::map<int, FixtureLand> land;
    land[0] = {0, 0, "nodraw"};
    for (const LandKind& kind : LandKinds()) land[kind.id] = {kind.flags, kind.texture, kind.name};
    std::map<int, FixtureItem> items;
    for (const ItemKind& kind : ItemKinds()) {
        FixtureItem item;
        item.flags = kind.flags;
        item.weight = kind.weight;
        item.height = kind.height;
        item.name = kind.name;
        item.layer = kind.layer;
        item.animation = kind.animation;
        items[kind.graphic] = item;
    }
    fixtures::WriteFixtureFile(folder, "tiledata.mul", TileDataFile(land, items));
    fixtures::WriteFixtureFile(folder, "animdata.mul", AnimDataFile(MagicAnimations()));
}

void WriteMulti(const std::string& folder) {
    const House& house = TheHouse();
    std::vector<fixtures::MultiRecordSpec> records;
    for (const MultiRecord& r : house.records)
        records.push_back({r.graphic, r.dx, r.dy, r.dz, r.flags});
    std::vector<fixtures::IndexEntry> entries;
    // An entry's position in the index is its multi id, so the ids below the house's are filled
    // with absent entries. With multiId 3, three absent entries come first and the house is the
    // fourth.
    for (uint16_t id = 0; id < house.multiId; ++id)
        entries.push_back(fixtures::IndexEntry::Absent());
    entries.push_back(fixtures::IndexEntry::Of(fixtures::MultiEntry(records)));
    fixtures::WriteIndexedPair(folder, "multi.idx", "multi.mul", entries);
}

// Skills: the names the creation screens and the skill window list.
void WriteSkills(const std::string& folder) {
    // A skill's position in this list is its number. WriteSkillGroups walks Skills() in the same
    // order, so the two files agree on which skill is which.
    std::vector<std::optional<fixtures::SkillEntry>> skills;
    for (const Skill& skill : Skills())
        skills.push_back(
            fixtures::SkillEntry{static_cast<uint8_t>(skill.usable ? 1 : 0), skill.name});
    fixtures::WriteSkillsFiles(folder, skills);
}

// skillgrp.mul: the skill window's groups (the player's own to change): crafts, fighting, and
// lore and healing beside the first group, which keeps the rest.
void WriteSkillGroups(const std::string& folder) {
    // A name field holds 16 characters and a closing zero; "Lore and Healing" fills it exactly. A
    // longer name would be cut by the resize and lose its zero.
    constexpr size_t kNameField = 17, kSkillSlots = 50;
    const char* const names[] = {"Crafts", "Fighting", "Lore and Healing"};
    // The numbers are positions in names counted from 1, since 0 is the first group. The keys must
    // match the names in Skills() letter for letter, or the skill falls into group 0.
    const std::map<std::string, int32_t> groupOf = {
        {"Alchemy", 1},   {"Blacksmithy", 1},   {"Carpentry", 1}, {"Lumberjacking", 1},
        {"Mining", 1},    {"Tailoring", 1},     {"Archery", 2},   {"Fencing", 2},
        {"Parrying", 2},  {"Swordsmanship", 2}, {"Tactics", 2},   {"Wrestling", 2},
        {"Anatomy", 3},   {"Animal Lore", 3},   {"Healing", 3},   {"Magery", 3},
        {"Veterinary", 3}};
    std::string bytes;
    // The count includes the first group, though no name is written for it: three names give 4.
    fixtures::PutI32(bytes, static_cast<int32_t>(1 + std::size(names)));
    for (const std::string name : names) {
        std::string field = name;
        field.resize(kNameField, '\0');
        bytes += field;
    }
    const std::vector<Skill>& skills = Skills();
    // The table has a fixed 50 slots however many skills there are. The size check comes before
    // skills[i] is read; slots past the list and skills without an entry in groupOf get 0.
    for (size_t i = 0; i < kSkillSlots; ++i) {
        const auto group = i < skills.size() ? groupOf.find(skills[i].name) : groupOf.end();
        fixtures::PutI32(bytes, group == groupOf.end() ? 0 : group->second);
    }
    fixtures::WriteFixtureFile(folder, "skillgrp.mul", bytes);
}

// palette.mul: a grey ramp.
void WritePalette(const std::string& folder) {
    std::string bytes;
    for (int32_t i = 0; i < 256; ++i)
        for (int32_t c = 0; c < 3; ++c) bytes.push_back(static_cast<char>(i));
    fixtures::WriteFixtureFile(folder, "palette.mul", bytes);
}

// skinhue.txt: 5 groups of 11 skin tones, from pale to dark; hairhue.txt: 6 groups (black,
// brown, auburn, red, blond, grey) of 8 shades. A line of three zeros separates the groups.
void WriteColourLists(const std::string& folder) {
    auto line = [](int32_t r, int32_t g, int32_t b) {
        return "(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) +
               ")\r\n";
    };
    std::string skin;
    for (int32_t group = 0; group < 5; ++group) {
        if (group > 0) skin += line(0, 0, 0);
        for (int32_t shade = 0; shade < 11; ++shade) {
            // A group's last shade equals the next group's first, as 10 * 3 = 30. The darkest
            // tone, at 120 + 30 = 150, is (100,55,20), so no tone can be taken for the separator
            // line of zeros.
            const int32_t dark = group * 30 + shade * 3;
            skin += line(250 - dark, 205 - dark, 170 - dark);
        }
    }
    fixtures::WriteFixtureFile(folder, "skinhue.txt", skin);
    const int32_t hair[6][3] = {{40, 34, 30},  {110, 70, 40},   {150, 60, 30},
                                {200, 70, 30}, {230, 200, 120}, {180, 180, 180}};
    std::string hairs;
    for (int32_t group = 0; group < 6; ++group) {
        if (group > 0) hairs += line(0, 0, 0);
        // The floor of 1 keeps a shade from turning into the separator of three zeros. With these
        // base colours it isn't reached: the lowest channel is 30 - 28 = 2.
        for (int32_t shade = 0; shade < 8; ++shade)
            hairs += line(std::max(1, hair[group][0] - shade * 4),
                          std::max(1, hair[group][1] - shade * 4),
                          std::max(1, hair[group][2] - shade * 4));
    }
    fixtures::WriteFixtureFile(folder, "hairhue.txt", hairs);
}

// The permissions are set after vn.cfg is written because the file must exist by then; this
// overload throws filesystem_error if it fails. Replacing them leaves read and write to the owner
// and takes away the rest.
void WriteSettings(const std::string& folder) {
    fixtures::WriteFixtureFile(folder, "vn.cfg", "FullScreen=off\r\nShowIntroAnim=no\r\n");
    fixtures::WriteFixtureFile(folder, "login.cfg", "LoginServer=127.0.0.1,2593\r\n");
    std::filesystem::permissions(
        folder + "/vn.cfg",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace);
}

}  // namespace

// The text of the stamp. Raising kWriterVersion gives folders written from then on a different
// stamp from older ones.
std::string VersionLine() {
    return "veldrun-demo-world " + std::to_string(kWriterVersion);
}

// Returns false, with a message on stderr, when the folder can't be made or the stamp can't be
// written. A folder that already exists is no error and is written into again.
bool WriteDemoFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "mkdata: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    // A folder half written by an older writer must not pass as current.
    std::filesystem::remove(folder + "/" + kStampName, error);

    // Running this first leaves the last word to the demo's own writers wherever they write a file
    // of the same name.
    fixtures::WriteMinimalDataFiles(folder);
    WriteMap(folder);
    fixtures::WriteTextures(folder, Textures());
    WriteArtFiles(folder, WorldArt());
    WriteGumpFiles(folder, GumpArt());
    WriteTileData(folder);
    WriteMulti(folder);
    WriteMapFiles(folder);
    WriteBodies(folder);
    WriteSounds(folder);
    WriteMusic(folder);
    WriteSkills(folder);
    WriteSkillGroups(folder);
    WritePalette(folder);
    WriteTutorial(folder);
    fixtures::WriteFixtureFile(folder, "fonts.mul", DemoFonts());
    fixtures::WriteFixtureFile(folder, "hues.mul", DemoHues());
    WriteColourLists(folder);
    WriteMacroFiles(folder);
    WriteSettings(folder);

    // The stamp must stay the last file written: if a writer above throws or the program stops,
    // the folder is left without one. Binary mode keeps the line end a single byte on each
    // platform.
    std::ofstream stamp(folder + "/" + kStampName, std::ios::binary | std::ios::trunc);
    stamp << VersionLine() << "\n";
    // Closing before the test flushes the buffered text, so a failure to open, write or flush
    // shows up in the stream's state.
    stamp.close();
    if (!stamp) {
        std::fprintf(stderr, "mkdata: cannot write into %s\n", folder.c_str());
        return false;
    }
    return true;
}

}  // namespace mkdata
