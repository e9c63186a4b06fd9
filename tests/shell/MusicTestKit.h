#pragma once
// A program folder whose music folder holds every song of the table, and a music object on the
// headless music backend, which records what it is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/MidiFile.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CMusic.h"
#include "shell/Config.h"
#include "shell/SongTable.h"
#include "shell/WindowMessagePump.h"
#include "world/CPlayer.h"

class MusicTest : public ::testing::Test {
protected:
    MusicTest() {
        headless::ResetMusic();
        headless::SetTickCount(100000);
        const std::string song = fixtures::BuildMidiFile({{60, 0, 96}});
        for (const char* name : kSongNames)
            fixtures::WriteFixtureFile(env.ProgramFolder() + "/music", name, song);
    }
    ~MusicTest() override {
        g_Music.Destroy();
        headless::ResetMusic();
        g_Config = ConfigSettings{};
        g_Player = nullptr;
        ResetWindowMessages();
    }

    CMusic& Start() { return g_Music.Construct(); }
    // Calls() gives the calls from here on.
    void ForgetCalls() { mark_ = headless::MusicCalls().size(); }
    std::vector<std::string> Calls() const {
        const auto& all = headless::MusicCalls();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, all.size())), all.end()};
    }
    std::string Open(int index) const {
        return "open " + env.ProgramFolder() + "/music/" + kSongNames[index];
    }
    bool Called(const std::string& call) const {
        const auto calls = Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Makes the player object exist, in war mode or in peace.
    void SetPlayer(bool exists, bool war) {
        player_.warMode = war ? 1 : 0;
        g_Player = exists ? &player_ : nullptr;
    }

    fixtures::DataFilesEnvironment env;

private:
    size_t mark_ = 0;
    CPlayer player_{1, 400, 0};
};
