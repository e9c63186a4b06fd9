// Speech and system lines, and the remarks over the player and others about grouping and
// following.
#include <cstdio>

#include "world/CWalker.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "ingame/CJournal.h"
#include "ingame/CTextInput.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "shell/DeathFade.h"
#include "shell/WordLists.h"
#include "world/CItem.h"
#include "world/CPlayer.h"

namespace {

// The serial that marks a line as the system's own; Speaker does not look it up as an object.
constexpr uint32_t kSystemSerial = 0xFFFFFFFF;
constexpr uint16_t kRemarkHue = 0;
constexpr uint16_t kRemarkFont = 3;
// The text follows the fixed fields: the 3 bytes of the header, then 4 + 2 + 1 + 2 + 2 up to the
// name at 14, and 30 for the name make 44.
constexpr uint32_t kSpeechTextOffset = 44;
constexpr uint32_t kNameFieldLength = 30;

enum IncomingSpeechType : uint8_t {
    kHeardSay = 0,
    kHeardSystem = 1,
    kHeardEmote = 2,
    kHeardWhisper = 3,
    kHeardYell = 4,
    kHeardLabel = 6,
    kHeardReplace = 7,
};

// Takes null, so the result of a lookup can be passed straight in and an unknown object gets no
// remark.
void Remark(CObject* object, const char* text) {
    if (object) object->AddOverheadText(text, kRemarkHue, kRemarkFont, nullptr);
}

// A speaker that the world holds and the player does not ignore; null when there is none.
CItem* Speaker(uint32_t serial, bool* ignored) {
    CItem* speaker = serial == kSystemSerial ? nullptr : FindAnyObject(serial);
    *ignored = speaker && IsIgnored(serial);
    return speaker;
}

}  // namespace

// The fields are read in order up to the end of the name, the text is copied and filtered, and the
// type then picks between the speaker's overhead, the journal and a system message. A type outside
// the enum, such as 5, is dropped.
void OnMsgSpeech(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    f.Skip(2);
    const uint8_t type = f.U8();
    const uint16_t hue = f.U16();
    const uint16_t font = f.U16();
    char name[kNameFieldLength + 1];
    f.Text(kNameFieldLength, name, sizeof name);
    // The check comes before f.Left() is used below: only a cursor that read the whole name stands
    // at the start of the text.
    if (!f.Ok() || DeathFadeRunning()) return;
    // The text is the handler's own bounded copy; the filter masks the copy, never the message.
    char text[CBarkGump::kTextSize];
    msg.Text(kSpeechTextOffset, f.Left(), text, sizeof text);
    if (g_App->obscenityFilter) FilterProfanity(text);

    bool ignored = false;
    CItem* speaker = Speaker(serial, &ignored);
    switch (type) {
        case kHeardSay:
        case kHeardEmote:
        case kHeardWhisper:
        case kHeardYell:
        case kHeardReplace:
            // A speaker the world does not hold has no head to show the line over, so the text
            // goes out as a system message without the name.
            if (!speaker) {
                ShowSystemMessage(hue, font, text);
            } else if (!ignored) {
                // Set before the overhead text is added, since it applies to the line that comes
                // next; the remarks in OnMsgFollow keep the same order.
                g_Journal.SetNextLine(kJournalSpeaker, name);
                if (type == kHeardReplace) {
                    speaker->SetOverheadText(text, hue, font, nullptr);
                } else {
                    speaker->AddOverheadText(text, hue, font, nullptr);
                }
            }
            break;
        case kHeardSystem: {
            // Room for the prefix and the whole text; the bark keeps what fits.
            char line[CBarkGump::kTextSize + kNameFieldLength + 16];
            if (serial == kSystemSerial) {
                std::snprintf(line, sizeof line, "[System]: %s", text);
            } else {
                // The name takes at most 30 characters and the separator 2, so the 46 spare bytes
                // hold them beside a full text.
                std::snprintf(line, sizeof line, "%s: %s", name, text);
            }
            ShowSystemMessage(hue, font, line);
            break;
        }
        case kHeardLabel:
            if (!speaker) {
                ShowSystemMessage(hue, font, text);
            } else if (!ignored) {
                g_Journal.SetNextLine(kJournalSeen, name);
                // A label also passes the gump that FindHolderGump gives for the speaker, where
                // speech passes null.
                speaker->AddOverheadText(text, hue, font, FindHolderGump(speaker));
            }
            break;
        default:
            break;
    }
}

void OnMsgGroup(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t a = f.U32();
    const uint32_t b = f.U32();
    if (!f.Ok()) return;
    // The pair (0, 0) is a refusal and (0, 1) a removal, both remarked over the player. Otherwise
    // the first serial must be the player's, and the remark goes over the second.
    if (a == 0 && b == 0) {
        Remark(g_Player, "Illegal group.");
    } else if (a == 0 && b == 1) {
        Remark(g_Player, "Removed from group.");
    } else if (IsPlayerSerial(a)) {
        Remark(FindAnyObject(b), "Now grouped.");
    }
}

void OnMsgFollow(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t a = f.U32();
    const uint32_t b = f.U32();
    if (!f.Ok()) return;
    if (a == 0 || b == 0) {
        g_Journal.SetNextLine(kJournalSpeaker, "YOU");
        Remark(g_Player, "No longer following.");
        if (g_Walker.Exists()) g_Walker->running = 0;
    }
    // Tested apart from the block above, so both can run: with a at 0 and b a known object,
    // running is cleared first and ends at 1.
    if (CItem* followed = FindAnyObject(b)) {
        g_Journal.SetNextLine(kJournalSpeaker, "???");
        Remark(followed, "Now following.");
        if (g_Walker.Exists()) g_Walker->running = 1;
    }
}
