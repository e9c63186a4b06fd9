// sound.mul / soundidx.mul, skills.mul / skills.idx and skillgrp.mul over any bytes (a u16 in
// front gives the index files' length, the rest is the data file, and the whole input is also
// skillgrp.mul): every sound plays and refills within its entry, the skill names stay within
// their table and terminated, and the skill groups keep their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzDataFolders.h"
#include "ingame/SkillTables.h"
#include "platform/headless/Headless.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t indexBytes = std::min<size_t>(size - 2, data[0] | size_t(data[1]) << 8);
    const std::string index(reinterpret_cast<const char*>(data) + 2, indexBytes);
    const std::string body(reinterpret_cast<const char*>(data) + 2 + indexBytes,
                           size - 2 - indexBytes);
    headless::ResetAudio();
    FuzzDataFolders& folders = FuzzDataFolders::Get(true);
    for (const char* name : {"soundidx.mul", "skills.idx"}) folders.Write(name, index);
    for (const char* name : {"sound.mul", "skills.mul"}) folders.Write(name, body);
    folders.Write("skillgrp.mul", std::string(reinterpret_cast<const char*>(data), size));
    folders.Open();

    const ConfigSettings config = g_Config;
    g_Config.soundEnabled = true;
    g_SoundSystem.Construct();
    g_SoundSystem->Init();
    for (uint32_t id = 0; id < indexBytes / 12 + 2 && id < 64; ++id)
        g_SoundSystem->PlaySound(id, 0, 0, id & 1, 0, true);
    for (int i = 0; i < 4; ++i) {
        headless::AdvanceClock(400);
        g_SoundSystem->Update();
    }
    g_SoundSystem.Destroy();

    LoadSkillNames();
    if (SkillCount < 0 || SkillCount > kMaxSkills) std::abort();
    for (int32_t i = 0; i < kMaxSkills; ++i)
        if (!std::memchr(SkillNames[i], 0, kSkillNameSize)) std::abort();
    LoadSkillGroups();
    if (SkillGroupCount < 1 || SkillGroupCount > kMaxSkillGroups) std::abort();
    for (int32_t i = 0; i < kMaxSkills; ++i)
        if (SkillGroupOf[i] < -1 || SkillGroupOf[i] >= SkillGroupCount) std::abort();
    g_Config = config;
    folders.EndInput();
    return 0;
}
