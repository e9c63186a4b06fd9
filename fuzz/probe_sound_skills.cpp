// After each input of the seed corpus of the sound-and-skills target, a sound written into the
// program folder still plays its own samples, a skill written there still gives its name and a
// skill group file still gives its groups, as they do when they come first, and both folders
// hold what they held before the corpus: no input leaves the files, the audio or the
// configuration it changed behind for the next.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "FuzzDataFolders.h"
#include "ReplayCorpus.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/SoundFile.h"
#include "ingame/SkillTables.h"
#include "platform/AudioMixer.h"
#include "platform/headless/Headless.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"

namespace {

const std::string kSamples = "\x11\x22\x33\x44\x55\x66\x77\x08";

struct Reached {
    bool soundPlayed = false;
    bool skillNamed = false;
    bool groupsRead = false;
    // Every file of both folders, with its bytes, as the probe found them.
    std::map<std::string, std::string> files;
};

// skillgrp.mul with two groups, "Probing" holding skill 0.
std::string GroupFile() {
    std::string bytes("\2\0\0\0", 4);
    std::string name = "Probing";
    name.resize(kSkillGroupNameSize, '\0');
    bytes += name;
    for (int32_t s = 0; s < kMaxSkills; ++s)
        bytes += std::string(s == 0 ? "\1" : "\0", 1) + std::string(3, '\0');
    return bytes;
}

Reached RunProbe() {
    Reached reached;
    FuzzDataFolders& folders = FuzzDataFolders::Get(true);
    reached.files = folders.Files();
    const fixtures::IndexedPairBytes sounds =
        fixtures::BuildIndexedPair({fixtures::IndexEntry::Of(fixtures::SoundEntry(kSamples))});
    const fixtures::IndexedPairBytes skills =
        fixtures::BuildIndexedPair({fixtures::IndexEntry::Of(std::string("\1Probing", 8))});
    folders.Write("soundidx.mul", sounds.index);
    folders.Write("sound.mul", sounds.data);
    folders.Write("skills.idx", skills.index);
    folders.Write("skills.mul", skills.data);
    folders.Write("skillgrp.mul", GroupFile());
    folders.Open();

    const ConfigSettings config = g_Config;
    g_Config.soundEnabled = true;
    g_SoundSystem.Construct();
    g_SoundSystem->Init();
    const int32_t channel = g_SoundSystem->PlaySound(0, 0, 0, true, 0, true);
    for (int32_t id = 0; id < platform::AudioMixer::kMaxBuffers && channel >= 0; ++id) {
        const headless::SoundBufferState buffer = headless::SoundBuffer(id);
        const std::string bytes(buffer.bytes.begin(), buffer.bytes.end());
        if (buffer.playing && bytes.find(kSamples) != std::string::npos) reached.soundPlayed = true;
    }
    g_SoundSystem.Destroy();
    g_Config = config;

    LoadSkillNames();
    reached.skillNamed = SkillCount == 1 && std::strcmp(SkillNames[0], "Probing") == 0;
    LoadSkillGroups();
    reached.groupsRead = SkillGroupCount == 2 && std::strcmp(SkillGroupNames[1], "Probing") == 0 &&
                         SkillGroupOf[0] == 1 && SkillGroupOf[1] == 0;
    folders.EndInput();
    return reached;
}

bool Report(const std::string& when, const Reached& reached) {
    if (!reached.soundPlayed) std::fprintf(stderr, "%s: the sound did not play\n", when.c_str());
    if (!reached.skillNamed) std::fprintf(stderr, "%s: the skill has not its name\n", when.c_str());
    if (!reached.groupsRead) std::fprintf(stderr, "%s: the groups were not read\n", when.c_str());
    return reached.soundPlayed && reached.skillNamed && reached.groupsRead;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    headless::ResetAudio();
    const Reached alone = RunProbe();
    if (!Report("alone", alone)) return 1;
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            const bool sameFolders = SameFoldersAsBefore(after.files, alone.files, when);
            return Report(when, after) && sameFolders;
        },
        "the probe plays and reads its files");
}
