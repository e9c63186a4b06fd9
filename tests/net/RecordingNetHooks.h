/*
 * Plugs lambdas into g_NetHooks that note each call in g_HookRecord and answer from it. The
 * lambdas capture nothing, which is why the record is global. A test installs the hooks first,
 * then sets the answers, since installing wipes the record. Some calls change later answers:
 * setTeardown makes isTeardownSet true, and setMessageGump decides what getMessageGump returns.
 */
#pragma once
// Net hooks that record their calls and answer as a test sets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NetHooks.h"
#include "platform/Clock.h"
#include "shell/Config.h"

struct EnterWorldCall {
    std::string name, password;
    uint32_t slot;
    bool operator==(const EnterWorldCall&) const = default;
};

struct HookRecord {
    // Answers.
    bool teardown = false;
    bool inGame = false;
    bool characterPlayed = false;
    int32_t firstLoginServer = 0;
    // Calls.
    std::vector<std::string> messages;  // texts shown through ShowMessage
    CGump* messageGump = nullptr;
    int renders = 0;
    int teardownsSet = 0;
    std::vector<int32_t> selectIndices;  // the list index at each SelectLoginServer
    std::vector<uint32_t> selectTicks;   // the fake clock at each SelectLoginServer
    std::vector<EnterWorldCall> enterWorld;
};

inline HookRecord g_HookRecord;

inline void InstallRecordingHooks() {
    g_HookRecord = HookRecord{};
    // Serves as the mark of a SelectLoginServer call. Index and tick are pushed together, so
    // entries at the same position in the two lists belong to the same call.
    g_NetHooks.clearKeepAliveFlags = [] {
        g_HookRecord.selectIndices.push_back(g_Config.loginServers.current);
        g_HookRecord.selectTicks.push_back(platform::TickCount());
    };
    g_NetHooks.isTeardownSet = [] { return g_HookRecord.teardown; };
    g_NetHooks.setTeardown = [] {
        g_HookRecord.teardown = true;
        // Counted apart from the flag, because a test may set teardown itself as an answer.
        ++g_HookRecord.teardownsSet;
    };
    g_NetHooks.showMessage = [](const char* text, CGump*, int32_t large,
                                int32_t exitOnClose) -> CGump* {
        g_HookRecord.messages.push_back(text);
        EXPECT_EQ(large, 0);
        EXPECT_EQ(exitOnClose, 1);
        // Only an address that is not null and stays the same between calls. There is no CGump
        // behind it, so it may be compared but not used.
        static int gump;
        return reinterpret_cast<CGump*>(&gump);
    };
    g_NetHooks.getMessageGump = [] { return g_HookRecord.messageGump; };
    g_NetHooks.setMessageGump = [](CGump* gump) { g_HookRecord.messageGump = gump; };
    g_NetHooks.isInGame = [] { return g_HookRecord.inGame; };
    g_NetHooks.characterPlayed = [] { return g_HookRecord.characterPlayed; };
    g_NetHooks.requestEnterWorld = [](const char* name, const char* password, uint32_t slot) {
        g_HookRecord.enterWorld.push_back({name, password, slot});
    };
    g_NetHooks.renderFrame = [] { ++g_HookRecord.renders; };
    // Gives the test's answer whatever the argument is.
    g_NetHooks.firstLoginServer = [](int32_t) { return g_HookRecord.firstLoginServer; };
}
