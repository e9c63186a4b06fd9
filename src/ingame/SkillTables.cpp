/*
 * Fills the global skill tables from the data files and skillgrp.mul, and writes the groups back.
 * LoadSkillGroups first sets placeholder names and one default group, then lets ParseGroups
 * replace the groups if the file is valid. It overwrites SkillNames and SkillCount, so
 * LoadSkillNames has to run after it for the real names to stand. LoadSkillNames ends by
 * rebuilding SkillOrder, which depends on both. SaveSkillGroups writes the layout that ParseGroups
 * checks.
 */
#include "ingame/SkillTables.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"

int32_t SkillCount = 0;
char SkillNames[kMaxSkills][kSkillNameSize] = {};
uint8_t SkillFlags[kMaxSkills] = {};
uint8_t SkillOrder[kMaxSkills] = {};
uint16_t SkillValues[kMaxSkills] = {};
int32_t SkillGroupCount = 1;
char SkillGroupNames[kMaxSkillGroups][kSkillGroupNameSize] = {"Miscellaneous"};
int32_t SkillGroupOf[kMaxSkills] = {};
int32_t LastSkill = -1;
bool SkillWindowWanted = false;

namespace {

constexpr uint32_t kSkillsIndexFile = 15, kSkillsDataFile = 16;
constexpr const char* kGroupFile = "skillgrp.mul";
constexpr uint32_t kNewFileMode = 0644;

const char* const kPlaceholderNames[] = {"Magic Defense", "Battle Defense", "Stealing",
                                         "Hiding",        "First Aid",      "Peek",
                                         "Melee",         "Ranged Weapons", "Alchemy"};

int32_t ReadI32(const uint8_t* at) {
    // Low byte first. Each byte is widened to unsigned before its shift, so a top byte of 0x80 or
    // more never shifts into a sign bit; FF FF FF FF reads as -1.
    return static_cast<int32_t>(uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 |
                                uint32_t{at[3]} << 24);
}

void PutI32(std::string& out, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    // The mirror of ReadI32: 258 is written as 02 01 00 00.
    for (int32_t shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift));
}

// strcmp compares as unsigned characters, byte by byte.
bool NameGreater(int32_t a, int32_t b) {
    return std::strcmp(SkillNames[a], SkillNames[b]) > 0;
}

void SortSkillOrder() {
    std::memset(SkillOrder, 0, sizeof SkillOrder);
    for (int32_t i = 0; i < SkillCount; ++i) SkillOrder[i] = static_cast<uint8_t>(i);
    // Passes repeat until one makes no swap. Only a strictly greater name swaps, so equal names
    // keep their number order and the loop is sure to end. Empty names move to the front.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int32_t i = 0; i + 1 < SkillCount; ++i) {
            if (!NameGreater(SkillOrder[i], SkillOrder[i + 1])) continue;
            std::swap(SkillOrder[i], SkillOrder[i + 1]);
            swapped = true;
        }
    }
}

// The groups of a skillgrp.mul image, or false when any value is out of its range.
bool ParseGroups(const std::string& bytes) {
    if (bytes.size() < 4) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const int32_t count = ReadI32(data);
    // The count is bounded before it enters the size formula or indexes a table.
    if (count < 1 || count > kMaxSkillGroups) return false;
    // With 3 groups the file must hold 4 + 17 * 2 + 4 * 50 = 238 bytes, which keeps every read
    // below inside the buffer.
    if (bytes.size() != static_cast<size_t>(SkillGroupFileSize(count))) return false;
    const uint8_t* names = data + 4;
    // Group 0 has no name in the file, so group g lies in slot g - 1.
    for (int32_t g = 1; g < count; ++g)
        if (!std::memchr(names + kSkillGroupNameSize * (g - 1), 0, kSkillGroupNameSize))
            return false;
    const uint8_t* groups = names + kSkillGroupNameSize * (count - 1);
    for (int32_t s = 0; s < kMaxSkills; ++s) {
        int32_t g = ReadI32(groups + 4 * s);
        if (g < -1 || g >= count) return false;
    }
    // Tables are written only from here on, after every check, so a rejected file leaves the
    // defaults whole.
    SkillGroupCount = count;
    for (int32_t g = 1; g < count; ++g)
        std::memcpy(SkillGroupNames[g], names + kSkillGroupNameSize * (g - 1), kSkillGroupNameSize);
    for (int32_t s = 0; s < kMaxSkills; ++s) SkillGroupOf[s] = ReadI32(groups + 4 * s);
    return true;
}

std::string GroupFilePath() {
    return g_App->GetDataPath(kGroupFile);
}

}  // namespace

void LoadSkillNames() {
    SkillCount = 0;
    std::memset(SkillNames, 0, sizeof SkillNames);
    std::memset(SkillFlags, 0, sizeof SkillFlags);
    if (g_DataFiles.Exists()) {
        for (uint32_t i = 0; i < kMaxSkills; ++i) {
            uint32_t length = 0, extra = 0;
            const uint8_t* entry =
                g_DataFiles->GetEntry(kSkillsIndexFile, kSkillsDataFile, i, length, extra);
            // A gap is skipped but still counted once a later entry exists: entries 0, 1 and 3
            // give a SkillCount of 4.
            if (!entry || length == 0) continue;
            SkillFlags[i] = entry[0];
            // The length is at least 1 here, so the subtraction cannot wrap. The cap of 79 leaves
            // the last zero from the memset as terminator.
            size_t nameLength = std::min<size_t>(length - 1, kSkillNameSize - 1);
            nameLength = strnlen(reinterpret_cast<const char*>(entry + 1), nameLength);
            std::memcpy(SkillNames[i], entry + 1, nameLength);
            SkillCount = static_cast<int32_t>(i) + 1;
        }
    }
    SortSkillOrder();
}

void LoadSkillGroups() {
    std::memset(SkillNames, 0, sizeof SkillNames);
    SkillCount = 0;
    for (const char* placeholder : kPlaceholderNames)
        std::snprintf(SkillNames[SkillCount++], kSkillNameSize, "%s", placeholder);
    SkillGroupCount = 1;
    std::memset(SkillGroupNames, 0, sizeof SkillGroupNames);
    std::snprintf(SkillGroupNames[0], kSkillGroupNameSize, "%s", "Miscellaneous");
    std::memset(SkillGroupOf, 0, sizeof SkillGroupOf);
    if (!g_App.Exists()) return;

    std::ifstream file(GroupFilePath(), std::ios::binary);
    if (!file) return;
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    ParseGroups(bytes);
}

bool SaveSkillGroups() {
    if (!g_App.Exists()) return false;
    // A count out of range is saved as 1, which keeps the loop inside SkillGroupNames.
    const int32_t count =
        SkillGroupCount < 1 || SkillGroupCount > kMaxSkillGroups ? 1 : SkillGroupCount;
    std::string bytes;
    PutI32(bytes, count);
    for (int32_t g = 1; g < count; ++g) {
        // Copying 16 bytes into a zeroed slot of 17 guarantees the terminator that ParseGroups
        // demands.
        char slot[kSkillGroupNameSize] = {};
        std::memcpy(slot, SkillGroupNames[g], kSkillGroupNameSize - 1);
        bytes.append(slot, kSkillGroupNameSize);
    }
    // All 50 entries are written whatever SkillCount is, since the file size depends on the group
    // count alone.
    for (int32_t s = 0; s < kMaxSkills; ++s) PutI32(bytes, SkillGroupOf[s]);
    return platform::ReplaceFileContents(GroupFilePath(), bytes, kNewFileMode);
}
