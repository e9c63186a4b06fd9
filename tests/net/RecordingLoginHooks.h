#pragma once
// A waiting gump for the gump manager's messages that records how each was made, and a fresh
// login flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gump/CGump.h"
#include "gump/GumpHooks.h"
#include "net/LoginFlow.h"

struct MessageRecord {
    std::string text;
    CGump* showAgain;
    bool large, exitOnClose;
    bool operator==(const MessageRecord&) const = default;
};

struct HookRecord {
    std::vector<std::string> messages;  // texts of the waiting gumps made
    std::vector<MessageRecord> details;
    std::vector<CGump*> messageGumps;  // and the gumps
};

inline HookRecord g_HookRecord;

inline void InstallRecordingHooks() {
    g_HookRecord = HookRecord{};
    ResetLoginFlow();
    g_GumpHooks.newWaitingGump = [](int32_t x, int32_t y, const char* text, CGump* showAgain,
                                    int32_t, bool large, bool exitOnClose) -> CGump* {
        // Every message of the connection and the login is centred.
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        g_HookRecord.messages.push_back(text);
        g_HookRecord.details.push_back({text, showAgain, large, exitOnClose});
        g_HookRecord.messageGumps.push_back(new CGump(0, 0, nullptr, nullptr, 0, 10, 10));
        return g_HookRecord.messageGumps.back();
    };
}
