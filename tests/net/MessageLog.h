#pragma once
// The message boxes that the connection and the login flow show, as the player saw them: every
// waiting gump found at top level, noted when a frame is presented and whenever a test reads
// the log, oldest first.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "gump/CGumpManager.h"
#include "gump/CWaitingGump.h"
#include "net/LoginFlow.h"
#include "platform/headless/Headless.h"

struct MessageRecord {
    std::string text;
    CGump* showAgain;
    bool large, exitOnClose;
    bool operator==(const MessageRecord&) const = default;
};

struct MessageLog {
    std::vector<std::string> messages;  // texts of the boxes seen
    std::vector<MessageRecord> details;
    std::vector<CGump*> messageGumps;  // and the boxes
};

inline MessageLog g_MessageLog;
// The boxes noted so far that still stand; a box deleted since is forgotten, so a new one made
// at its address is noted again.
inline std::list<GumpRef<>> g_NotedBoxes;

// Notes every box at top level that was not noted before, from the back.
inline void NoteMessageBoxes() {
    if (!g_GumpManager.Exists()) return;
    for (CGump* g = g_GumpManager->tail; g; g = g->prev) {
        if (!g->IsWaitingGump()) continue;
        bool noted = false;
        for (const GumpRef<>& ref : g_NotedBoxes) noted = noted || ref.Get() == g;
        if (noted) continue;
        g_NotedBoxes.emplace_back(g);
        auto* box = static_cast<CWaitingGump*>(g);
        // Every message of the connection and the login is centred (the boxes' art is missing
        // here: 0 x 0); the large box stands at its own place.
        EXPECT_EQ(box->x, box->large ? 121 : 320) << box->text;
        EXPECT_EQ(box->y, box->large ? 102 : 240) << box->text;
        g_MessageLog.messages.push_back(box->text);
        g_MessageLog.details.push_back(
            {box->text, box->showAgain.Get(), box->large != 0, box->exitOnClose != 0});
        g_MessageLog.messageGumps.push_back(box);
    }
}

// Whether the box shows a button that the player can press.
inline bool ButtonShown(CGump* box) {
    for (CGump* child = box ? box->firstChild : nullptr; child; child = child->next)
        if (child->IsButtonGump() && child->visible) return true;
    return false;
}

// The log up to now.
inline const MessageLog& ShownMessages() {
    NoteMessageBoxes();
    return g_MessageLog;
}

// An empty log and a fresh login flow; every presented frame is looked at from now on.
inline void StartMessageLog() {
    g_MessageLog = MessageLog{};
    g_NotedBoxes.clear();
    ResetLoginFlow();
    headless::SetPresentListener(NoteMessageBoxes);
}
