/*
 * Sends a used scroll to the server as a text command. BeginScrollCommand stores the scroll in
 * g_Scroll, then either sends at once or arms the target cursor; SendScrollCommand later reads
 * that same state when the pick arrives. There is one slot, so a new scroll replaces one still
 * waiting for its target.
 */
#include "ingame/ScrollCommand.h"

#include <cstdio>

#include "ingame/TextCommand.h"
#include "shell/CApp.h"
#include "world/CItem.h"
#include "world/CRenderObj.h"
#include "world/TargetCursor.h"

namespace {

constexpr uint8_t kScrollObjectCommand = 0x2F;
constexpr uint8_t kScrollWordCommand = 0x27;
constexpr int kScrollTargetCursorKind = 39;
constexpr size_t kWordSize = 32;

struct ScrollCommandState {
    char word[kWordSize] = {};
    int32_t type = 0;
    uint32_t serial = 0;
};
ScrollCommandState g_Scroll;

void SendBy(const char* text, bool withObject) {
    SendTextCommand(withObject ? kScrollObjectCommand : kScrollWordCommand, text);
}

}  // namespace

void BeginScrollCommand(const char* word, int32_t type, uint32_t scrollSerial) {
    // Cuts the word to 31 characters plus the terminator; a null word becomes an empty one. All
    // three fields must be set before the calls below, which may send straight from them.
    std::snprintf(g_Scroll.word, sizeof g_Scroll.word, "%s", word ? word : "");
    g_Scroll.type = type;
    g_Scroll.serial = scrollSerial;
    if (type == kScrollAtOnce) {
        SendScrollCommand(nullptr);
    } else if (type == kScrollPlace || type == kScrollMobile) {
        if (g_App.Exists()) g_App->SetCursorForKind(kScrollTargetCursorKind);
        ArmTarget(static_cast<uint32_t>(type), SendScrollCommand);
    }
}

void SendScrollCommand(CRenderObj* picked) {
    g_TargetCursor.targetCallback = nullptr;
    const ScrollCommandState& s = g_Scroll;
    // A serial names the scroll itself and goes out with the object command; serial 0 falls back
    // to the word and the word command.
    const bool bySerial = s.serial != 0;
    const auto scroll = static_cast<int32_t>(s.serial);
    // Roomy enough for the longest case, a 31-character word with three numbers of up to 11
    // characters each and their spaces.
    char text[96];
    // Stays -1 when nothing was picked or the pick does not suit the type. Then nothing is sent,
    // but target mode is still cleared.
    int written = -1;
    if (s.type == kScrollAtOnce) {
        written = bySerial ? std::snprintf(text, sizeof text, "%d", scroll)
                           : std::snprintf(text, sizeof text, "%s", s.word);
    } else if (s.type == kScrollPlace && picked) {
        written = bySerial ? std::snprintf(text, sizeof text, "%d %d %d %d", scroll, picked->x,
                                           picked->y, picked->z)
                           : std::snprintf(text, sizeof text, "%s %d %d %d", s.word, picked->x,
                                           picked->y, picked->z);
    } else if (s.type == kScrollMobile && picked && picked->IsMobile()) {
        const auto mobile = static_cast<int32_t>(static_cast<CItem*>(picked)->serial);
        written = bySerial ? std::snprintf(text, sizeof text, "%d %d", scroll, mobile)
                           : std::snprintf(text, sizeof text, "%s %d", s.word, mobile);
    }
    if (written >= 0) SendBy(text, bySerial);
    ClearTargetMode();
}
