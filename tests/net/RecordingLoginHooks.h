#pragma once
// Login-flow hooks that answer as a test sets them and record what they are asked, and a
// waiting gump of the gump manager's messages that records its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gump/CGump.h"
#include "gump/GumpHooks.h"
#include "net/LoginHooks.h"

struct EnterWorldCall {
    std::string name, password;
    uint32_t slot;
    bool operator==(const EnterWorldCall&) const = default;
};

struct HookRecord {
    // Answers.
    bool inGame = false;
    bool characterPlayed = false;
    // Calls.
    std::vector<std::string> messages;  // texts of the waiting gumps made
    std::vector<CGump*> messageGumps;   // and the gumps
    std::vector<EnterWorldCall> enterWorld;
};

inline HookRecord g_HookRecord;

inline void InstallRecordingHooks() {
    g_HookRecord = HookRecord{};
    g_LoginHooks.inGame = [] { return g_HookRecord.inGame; };
    g_LoginHooks.characterPlayed = [] { return g_HookRecord.characterPlayed; };
    g_LoginHooks.requestEnterWorld = [](const char* name, const char* password, uint32_t slot) {
        g_HookRecord.enterWorld.push_back({name, password, slot});
    };
    // The lost connection's message: centred, small, nothing to show again, closing it ends
    // the program.
    g_GumpHooks.newWaitingGump = [](int32_t x, int32_t y, const char* text, CGump* showAgain,
                                    int32_t, bool large, bool exitOnClose) -> CGump* {
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        EXPECT_EQ(showAgain, nullptr);
        EXPECT_FALSE(large);
        EXPECT_TRUE(exitOnClose);
        g_HookRecord.messages.push_back(text);
        g_HookRecord.messageGumps.push_back(new CGump(0, 0, nullptr, nullptr, 0, 10, 10));
        return g_HookRecord.messageGumps.back();
    };
}
