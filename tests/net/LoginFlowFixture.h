#pragma once
// The login flow on a fresh application: its real handlers, the waiting gumps recorded, the
// world and the character list screen standing in as recording fakes, and the screens of the
// front end as plain gumps in the gump manager's pointers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fixtures/FontsFile.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "net/LoginFlow.h"
#include "net/LoginWorldHooks.h"
#include "net/MachineAddress.h"
#include "net/MessageLog.h"
#include "net/MsgHandlers.h"
#include "net/NetTestFixture.h"
#include "peer/LoginMessages.h"
#include "platform/headless/HeadlessHardware.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"

// The character list screen: a row text per slot, the selected slot and whether it played.
class FakeLoginGump : public CGump {
public:
    FakeLoginGump() : CGump(0, 0, nullptr, nullptr, 0, 10, 10) {}
    void OnEnter() override { entered = true; }
    std::string rows[5];
    int selected = 0;
    bool entered = false;
};

// The system lines on the screen, oldest first, each as "hue font text": read from the gump
// manager's ownerless barks whenever it is compared or printed.
struct SystemLines {
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        if (!g_GumpManager.Exists()) return lines;
        for (CBarkGump* b = g_GumpManager->ownerlessBarks; b; b = b->older)
            lines.insert(lines.begin(),
                         std::to_string(b->hue) + " " + std::to_string(b->font) + " " + b->text);
        return lines;
    }
    bool operator==(const std::vector<std::string>& other) const { return Lines() == other; }
};
inline void PrintTo(const SystemLines& lines, std::ostream* out) {
    *out << ::testing::PrintToString(lines.Lines());
}

struct WorldRecord {
    std::vector<std::string> calls;  // in order, each with its arguments
    SystemLines systemLines;
    std::vector<FakeLoginGump*> lists;  // made by the flow
};

inline WorldRecord g_WorldRecord;

class LoginFlowTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ResetMsgHandlers();  // the real handlers
        StartMessageLog();
        g_WorldRecord = WorldRecord{};
        InstallRecordingWorld();
        g_LoginFlow.random = [](int) { return 0; };
        SetMachineAddress(kMachine);
        accountScreen = Screen(g_GumpManager->acctLoginGump);
        mainMenu = Screen(g_GumpManager->mainMenuGump);
        // Where vn.cfg takes the next login key.
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        std::strcpy(g_App->acctId, "wren");
        std::strcpy(g_App->acctPassword, "sesame");
        std::strcpy(g_App->acctLastName, "Holloway");
        // Font 3, of system lines, with every character.
        FixtureFont font;
        for (int c = 32; c < 256; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, 0x0421);
        folder.Write("fonts.mul", FontsFile({std::nullopt, std::nullopt, std::nullopt, font}));
        g_FontTable.Construct();
    }
    void TearDown() override {
        g_FontTable.Destroy();
        SetMachineAddress(0);
        headless::ResetHardware();
        ResetLoginFlow();
        NetTest::TearDown();
    }

    static constexpr uint32_t kMachine = 0x7F000101;

    static CGump* Screen(GumpRef<>& slot) {
        CGump* gump = new CGump(0, 0, nullptr, nullptr, 0, 10, 10);
        gump->AddToParent(nullptr);
        slot = gump;
        return gump;
    }
    // A character list screen open with the given rows, as the game server's list made it.
    FakeLoginGump* OpenCharacterList(std::initializer_list<std::string> rows) {
        auto* list = new FakeLoginGump;
        int slot = 0;
        for (const std::string& row : rows) list->rows[slot++] = row;
        list->AddToParent(nullptr);
        g_GumpManager->loginGump = list;
        return list;
    }

    // Hands a message to its registered handler, as the dispatcher does.
    static void Deliver(PeerBytes bytes) {
        MsgHandler handler = FindMsgHandler(bytes[0]);
        ASSERT_NE(handler, nullptr);
        MsgReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
        handler(reader);
    }
    // What the flow queued on the current connection since the last call.
    PeerBytes TakeSent() {
        CConnection& c = *g_App->connection;
        PeerBytes sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
    static MessageRecord LastMessage() {
        return ShownMessages().details.empty() ? MessageRecord{} : ShownMessages().details.back();
    }

    TempFolder folder;
    CGump* accountScreen = nullptr;
    CGump* mainMenu = nullptr;

private:
    static void InstallRecordingWorld() {
        LoginWorldHooks& h = g_LoginWorldHooks;
        h.newLoginGump = []() -> CGump* {
            g_WorldRecord.lists.push_back(new FakeLoginGump);
            return g_WorldRecord.lists.back();
        };
        h.addCharacter = [](CGump* list, const char* name, const char*, uint32_t slot) {
            static_cast<FakeLoginGump*>(list)->rows[slot] = name;
        };
        h.removeCharacter = [](CGump* list, uint32_t slot) {
            static_cast<FakeLoginGump*>(list)->rows[slot].clear();
        };
        h.selectedCharacter = [](CGump* list) -> const char* {
            auto* fake = static_cast<FakeLoginGump*>(list);
            return fake->rows[fake->selected].c_str();
        };
        h.closeAllGumps = [] { g_WorldRecord.calls.push_back("closeAll"); };
        h.restoreDesktop = [](uint32_t slot) {
            g_WorldRecord.calls.push_back("restoreDesktop " + std::to_string(slot));
        };
    }
};
