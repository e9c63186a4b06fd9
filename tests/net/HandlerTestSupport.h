#pragma once
// The world handlers under test: the small world of the world tests (the player at 100, 100),
// the gump manager with fonts so that system lines become ownerless barks, the handlers plugged
// into the registry and the handler hooks recorded. Messages go through the framer and the
// dispatcher as a server would send them.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "gump/CWaitingGump.h"
#include "ingame/CJournal.h"
#include "ingame/SkillTables.h"
#include "net/MsgHandlers.h"
#include "net/WorldHandlers.h"
#include "shell/CDisplay.h"
#include "shell/DeathFade.h"
#include "world/CEffectSequence.h"
#include "world/CFontTable.h"
#include "world/CWalker.h"
#include "world/CWorldMap.h"
#include "world/WorldTestSupport.h"

// A message as a server writes it; a variable one gets its length when it is done.
class MsgBytes {
public:
    explicit MsgBytes(uint8_t id, bool variable = false) : variable_(variable) {
        bytes_.push_back(id);
        if (variable) bytes_.resize(3, 0);
    }
    MsgBytes& U8(uint32_t v) {
        bytes_.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    MsgBytes& U16(uint32_t v) { return U8(v >> 8).U8(v); }
    MsgBytes& U32(uint32_t v) { return U16(v >> 16).U16(v); }
    // The characters of text in a field of width bytes, zero-filled; width 0: text and a zero.
    MsgBytes& Text(const std::string& text, size_t width = 0) {
        const size_t field = width ? width : text.size() + 1;
        for (size_t i = 0; i < field; ++i) U8(i < text.size() ? text[i] : 0);
        return *this;
    }
    // The message with its last `cut` bytes left off (the length field says so too).
    Bytes Done(size_t cut = 0) const {
        Bytes out(bytes_.begin(), bytes_.end() - static_cast<std::ptrdiff_t>(cut));
        if (variable_) {
            out[1] = static_cast<uint8_t>(out.size() >> 8);
            out[2] = static_cast<uint8_t>(out.size());
        }
        return out;
    }

private:
    Bytes bytes_;
    bool variable_;
};

class HandlerTest : public WorldTest {
public:
    static inline std::vector<std::string> hookCalls;

    void SetUp() override {
        WorldTest::SetUp();
        hookCalls.clear();
        SkillCount = 0;
        std::memset(SkillNames, 0, sizeof SkillNames);
        std::memset(SkillFlags, 0, sizeof SkillFlags);
        std::memset(SkillValues, 0, sizeof SkillValues);
        g_CombatantSerial = g_PlayerRefSerial = 0;
        g_DeathFadeCounter = 0;
        g_Journal.SetNextLine(kJournalPlain, "");

        std::vector<std::optional<FixtureFont>> fonts(4, AnyTextFont());
        fixtures::WriteFixtureFile(g_App->installFolder, "fonts.mul", FontsFile(fonts));
        g_FontTable.Construct();
        g_Display.Construct();
        g_GumpManager.Construct();
        g_GumpManager->RecreateMemoryDC();
        g_Walker.Construct();
        ResetMsgHandlers();
        RegisterWorldHandlers();
    }
    void TearDown() override {
        if (EffectSequenceRecording()) StopEffectSequence(1);
        ResetMsgHandlers();
        g_Walker.Destroy();
        g_WorldMap.Destroy();
        g_GumpManager.Destroy();
        g_Display.Destroy();
        g_FontTable.Destroy();
        g_DeathFadeCounter = 0;
        g_WorldEnteredFlag = 0;
        g_Journal.SetNextLine(kJournalPlain, "");
        WorldTest::TearDown();
    }

    static void Call(const std::string& call) { hookCalls.push_back(call); }
    // The texts of the message boxes standing at top level, front first.
    static std::vector<std::string> MessageBoxes() {
        std::vector<std::string> texts;
        for (CGump* g = g_GumpManager->head; g; g = g->next)
            if (g->IsWaitingGump()) texts.push_back(static_cast<CWaitingGump*>(g)->text);
        return texts;
    }

    // Every glyph a 4 x 6 block, so that any text can be shown.
    static FixtureFont AnyTextFont() {
        FixtureFont font;
        for (int c = 32; c < 256; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, 0x0421);
        return font;
    }

    // Receives the bytes as a server's stream and dispatches every whole message.
    static void Feed(const Bytes& bytes) {
        CConnection& c = *g_App->connection;
        ASSERT_LE(static_cast<int32_t>(bytes.size()), c.ReceiveRoomSize());
        if (!bytes.empty()) std::memcpy(c.ReceiveRoom(), bytes.data(), bytes.size());
        c.AcceptReceived(static_cast<int32_t>(bytes.size()));
        c.SplitMsgs();
    }

    // The ownerless barks, newest first: the system lines shown.
    static std::vector<std::string> SystemLines() {
        std::vector<std::string> lines;
        for (CBarkGump* b = g_GumpManager->ownerlessBarks; b; b = b->older)
            lines.push_back(b->text);
        return lines;
    }
    // The overhead texts of an object, newest first.
    static std::vector<std::string> Overhead(const CObject* object) {
        std::vector<std::string> texts;
        for (auto* b = static_cast<CBarkGump*>(object->overheadTexts.Get()); b; b = b->older)
            texts.push_back(b->text);
        return texts;
    }
};
