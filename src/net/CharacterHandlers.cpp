// The player's character: the status record and attribute pairs, the skill list, war mode and
// the combatant, the death and its menu, friends coming and going, effect sequences.
#include <cstdio>

#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CShopGump.h"
#include "ingame/CSkillGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTextInput.h"
#include "ingame/SkillTables.h"
#include "ingame/WarMode.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "shell/DeathFade.h"
#include "world/CEffectSequence.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/ObjectLists.h"

uint32_t g_CombatantSerial = 0;
// 0 means none. A serial is kept rather than a pointer, so a deleted object leaves nothing
// dangling here.
uint32_t g_PlayerRefSerial = 0;

namespace {

constexpr uint32_t kNameFieldLength = 30;
// These two kind bytes select the special forms of the skill list; any other value means a full
// list of values.
constexpr uint8_t kSkillTable = 254;
constexpr uint8_t kOneSkillValue = 255;
constexpr uint8_t kMenuClosed = 1;
constexpr uint16_t kFriendOnlineHue = 368;
constexpr uint16_t kFriendOfflineHue = 902;
constexpr int32_t kSkillGumpX = 100, kSkillGumpY = 100;

// The first top-level status gump, from the back-most, that shows the mobile.
CGump* StatusGumpOf(const CMobile* mobile) {
    if (!g_GumpManager.Exists()) return nullptr;
    for (CGump* gump = g_GumpManager->tail; gump; gump = gump->prev)
        if (gump->IsStatusGump() && gump->owner == mobile) return gump;
    return nullptr;
}

// One message of attribute pairs: `pairs` pairs of (maximum, current) from offset 5, the first
// of them pair `first`.
void TakeAttributes(MsgReader& msg, int32_t first, int32_t pairs) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    // Room for three pairs, so callers must keep first + pairs within 3.
    uint16_t maximum[3] = {}, current[3] = {};
    for (int32_t i = 0; i < pairs; ++i) {
        maximum[i] = f.U16();
        current[i] = f.U16();
    }
    // Tested once after all reads: a message cut short changes neither the player nor a window.
    if (!f.Ok()) return;
    CMobile* mobile = FindMobile(serial);
    if (!mobile) return;
    // The message has the maximum first, the player's record the current value first: 100, 80 is
    // stored as {80, 100}. Other mobiles only have their status gump updated.
    if (mobile == g_Player)
        for (int32_t i = 0; i < pairs; ++i)
            g_Player->attributes[first + i] = {current[i], maximum[i]};
    if (CGump* status = StatusGumpOf(mobile))
        for (int32_t i = 0; i < pairs; ++i)
            static_cast<CStatusGump*>(status)->TakePair(first + i, maximum[i], current[i]);
}

void TakeSkillTable(FieldCursor& f) {
    uint32_t count = f.U16();
    // Entries past the table's size are ignored, since the index below goes straight into
    // SkillFlags and SkillNames.
    if (count > kMaxSkills) count = kMaxSkills;
    int32_t taken = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t flags = f.U8();
        const uint8_t length = f.U8();
        char name[kSkillNameSize];
        f.Text(length, name, sizeof name);
        // The test comes before the tables are written, so an incomplete entry is not stored. The
        // entries before it stay, and SkillCount covers just those.
        if (!f.Ok()) break;
        SkillFlags[i] = flags;
        std::snprintf(SkillNames[i], kSkillNameSize, "%s", name);
        ++taken;
    }
    SkillCount = taken;
}

void TakeSkillValues(FieldCursor& f) {
    // Cleared first, so a skill that the list leaves out ends at 0.
    for (uint16_t& value : SkillValues) value = 0;
    for (int32_t i = 0; i < kMaxSkills; ++i) {
        const uint16_t number = f.U16();
        const uint16_t value = f.U16();
        // Numbers count from 1 and 0 ends the list: pairs (1, 500), (3, 250) and then 0 set
        // SkillValues[0] to 500 and SkillValues[2] to 250. The end of the message stops the loop
        // as well.
        if (!f.Ok() || number == 0) break;
        if (number <= kMaxSkills) SkillValues[number - 1] = value;
    }
}

// A full list brings the wanted skill window up, or makes it.
void ShowSkillWindow() {
    CGumpManager& manager = *g_GumpManager;
    auto* skills = static_cast<CSkillGump*>(manager.skillGump.Get());
    if (skills && SkillWindowWanted) {
        // Bringing the window to the front may delete it; the reference tells, where the plain
        // pointer would dangle.
        GumpRef<> alive(skills);
        skills->BringToFront(false);
        if (!alive) return;
        if (skills->minimised) CGump::Restore(skills);
    }
    if (!skills && SkillWindowWanted) {
        auto* made = new CSkillGump(kSkillGumpX, kSkillGumpY);
        made->AddToParent(nullptr);
        manager.skillGump = made;
        SkillWindowWanted = false;
    }
    // This is still the pointer read at the top, so a window made just above is not rebuilt here.
    if (skills) skills->Rebuild();
}

void DeleteGump(GumpRef<>& ref) {
    if (CGump* gump = ref) delete gump;
}

}  // namespace

void OnMsgStatusRecord(MsgReader& msg) {
    FieldCursor f(msg, 3);
    StatusBlock block;
    const uint32_t serial = f.U32();
    f.Text(kNameFieldLength, block.name, sizeof block.name);
    block.pair1Current = f.U16();
    block.pair1Maximum = f.U16();
    const uint8_t renameAllowed = f.U8();
    const uint8_t extended = f.U8();
    // The longer part is present only when the flag is set; reading it regardless would run past a
    // short record and reject it.
    if (extended) {
        block.gender = f.U8();
        block.value1 = f.U16();
        block.value2 = f.U16();
        block.value3 = f.U16();
        block.pair3Current = f.U16();
        block.pair3Maximum = f.U16();
        block.pair2Current = f.U16();
        block.pair2Maximum = f.U16();
        block.money = f.U32();
        block.value4 = f.U16();
        block.value5 = f.U16();
    }
    // The fields were gathered in a local block, so a record cut short leaves the manager's last
    // good one untouched.
    if (!f.Ok() || !g_GumpManager.Exists()) return;
    CGumpManager& manager = *g_GumpManager;
    manager.statusBlock = block;
    CMobile* mobile = FindMobile(serial);
    for (GumpWalk walk(manager.tail, GumpWalk::kTowardsFront); CGump* gump = walk.Next();) {
        // The mobile is tested for null as well, or an unknown serial would match status gumps
        // without an owner. Shop gumps take the money only from the player's own record.
        if (gump->IsStatusGump() && mobile && gump->owner == mobile) {
            static_cast<CStatusGump*>(gump)->TakeRecord(manager.statusBlock, renameAllowed != 0);
        } else if (gump->IsShopGump() && mobile && mobile == g_Player) {
            static_cast<CShopGump*>(gump)->SetPlayerMoney(block.money);
        }
    }
}

void OnMsgMobileAttributes(MsgReader& msg) {
    TakeAttributes(msg, 0, 3);
}

void OnMsgAttribute1(MsgReader& msg) {
    TakeAttributes(msg, 0, 1);
}

void OnMsgAttribute2(MsgReader& msg) {
    TakeAttributes(msg, 1, 1);
}

void OnMsgAttribute3(MsgReader& msg) {
    TakeAttributes(msg, 2, 1);
}

void OnMsgSkillList(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint8_t kind = f.U8();
    if (!f.Ok()) return;
    if (kind == kSkillTable) return TakeSkillTable(f);
    if (kind == kOneSkillValue) {
        const uint16_t number = f.U16();
        const uint16_t value = f.U16();
        if (!f.Ok()) return;
        // A single value counts skills from 0, unlike the full list: number 3 sets SkillValues[3]
        // here but SkillValues[2] there.
        if (number < kMaxSkills) SkillValues[number] = value;
        if (g_GumpManager.Exists() && g_GumpManager->skillGump)
            static_cast<CSkillGump*>(g_GumpManager->skillGump.Get())->Rebuild();
        return;
    }
    // The values are taken even without a gump manager; only the window needs one.
    TakeSkillValues(f);
    if (g_GumpManager.Exists()) ShowSkillWindow();
}

void OnMsgCombatant(MsgReader& msg) {
    uint32_t serial = 0;
    // A message too short to hold the serial leaves the previous combatant in place.
    if (msg.U32(6, serial)) g_CombatantSerial = serial;
}

void OnMsgWarMode(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t warFlag = f.U8();
    const uint8_t style1 = f.U8();
    const uint8_t style2 = f.U8();
    const uint8_t style3 = f.U8();
    if (!f.Ok()) return;
    g_App->warMode = style1;
    g_App->fightingStyle = style2;
    g_App->warModeExtra = style3;
    // Called after the three fields are stored, so whatever it reads from them is already new.
    SetPlayerWarMode(warFlag);
}

void OnMsgDeathMenu(MsgReader& msg) {
    uint8_t action = 0;
    if (!msg.U8(1, action) || !g_GumpManager.Exists()) return;
    CGumpManager& manager = *g_GumpManager;
    // Both kinds of message close the escapable gumps; kMenuClosed then removes only the modal
    // gump and skips the death steps below.
    manager.CloseEscapableGumps();
    if (action == kMenuClosed) return DeleteGump(manager.modal);
    if (g_World.Exists()) DeleteGump(g_World->dragGump);
    DeleteGump(manager.modal);
    g_DeathFadeCounter = 1;
    // Overhead texts of placed objects go first, then the barks without an owner. That second loop
    // rereads the list head each time, so it relies on a deleted bark taking itself off the list.
    for (CObject* object = g_ObjectLists.placedHead; object; object = object->listNext)
        object->DeleteOverheadTexts();
    while (CBarkGump* bark = manager.ownerlessBarks) delete bark;
    // The toggle runs only when war mode is on; unconditionally it would switch a peaceful player
    // into war.
    if (g_Player && g_Player->warMode) ToggleWarMode();
}

void OnMsgSetPlayerRef(MsgReader& msg) {
    uint32_t serial = 0;
    // A serial that matches no known object is stored as 0, so the reference starts out either
    // valid or empty.
    if (msg.U32(1, serial)) g_PlayerRefSerial = FindAnyObject(serial) ? serial : 0;
}

void OnMsgClearPlayerRef(MsgReader&) {
    g_PlayerRefSerial = 0;
}

void OnMsgFriendNotify(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t index = f.U8();
    const uint8_t online = f.U8();
    // The index comes from the message and must be checked before it reaches the friend arrays.
    if (!f.Ok() || index >= kMaxFriends) return;
    CApp& app = *g_App;
    app.friendOnline[index] = online != 0;
    const char* name = app.friendNames[index];
    RecolourFriendRows(name, online ? kFriendOnlineHue : kFriendOfflineHue);
    char line[64];
    // Names are cut to 29 characters, so the longest line is 29 + 16 = 45 characters and fits with
    // its terminator.
    std::snprintf(line, sizeof line, online ? "%.29s is now online." : "%.29s is now offline.",
                  name);
    ShowSystemMessage(0, 3, line);
}

void OnMsgEffectSequence(MsgReader& msg) {
    uint8_t repeat = 0;
    if (!msg.U8(1, repeat)) return;
    // Read before either branch changes the state. A second start leaves the running sequence
    // alone and only sets the complaint, as does a stop with nothing recording.
    const bool recording = EffectSequenceRecording();
    const char* complaint = nullptr;
    if (repeat == 0) {
        if (recording)
            complaint = "already sequencing!";
        else
            StartEffectSequence();
    } else {
        if (!recording)
            complaint = "not sequencing!";
        else
            StopEffectSequence(repeat);
    }
    if (complaint && g_GumpManager.Exists())
        g_GumpManager->ShowMessage(complaint, nullptr, false, false);
}

// Unread bytes do no harm: the framer advances by the message's own length, not by what a handler
// read.
void OnMsgNoop5C(MsgReader&) {}
