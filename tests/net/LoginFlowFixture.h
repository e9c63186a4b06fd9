#pragma once
// The login flow on a fresh application: its real handlers, the waiting gumps recorded, the
// real character list screen, and the other screens of the front end as plain gumps in the
// gump manager's pointers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fixtures/FontsFile.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "net/LoginFlow.h"
#include "net/MachineAddress.h"
#include "net/MessageLog.h"
#include "net/MsgHandlers.h"
#include "net/NetTestFixture.h"
#include "peer/LoginMessages.h"
#include "platform/headless/HeadlessHardware.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"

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

class LoginFlowTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ResetMsgHandlers();  // the real handlers
        StartMessageLog();
        SetMachineAddress(kMachine);
        accountScreen = Screen(g_GumpManager->acctLoginGump);
        mainMenu = Screen(g_GumpManager->mainMenuGump);
        // Where vn.cfg takes the next login key.
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        std::strcpy(g_App->acctId, "wren");
        std::strcpy(g_App->acctPassword, "sesame");
        std::strcpy(g_App->acctLastName, "Holloway");
        // Font 1, of the character list's names, and font 3, of system lines, with every
        // character.
        FixtureFont font;
        for (int c = 32; c < 256; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, 0x0421);
        folder.Write("fonts.mul", FontsFile({std::nullopt, font, std::nullopt, font}));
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
    // A character list screen open with the given names in slots 0, 1, ..., as the game
    // server's list made it.
    static CLoginGump* OpenCharacterList(std::initializer_list<std::string> names) {
        auto* list = new CLoginGump;
        uint32_t slot = 0;
        for (const std::string& name : names) list->AddCharacter(name.c_str(), "", slot++);
        list->AddToParent(nullptr);
        g_GumpManager->loginGump = list;
        return list;
    }
    // The character list screen that the gump manager holds, or null (a test suite named
    // CharacterList hides the function of that name).
    static CLoginGump* ShownList() { return CharacterList(); }
    // The list's rows from the top, each as "name slot".
    static std::vector<std::string> Rows(const CLoginGump* list) {
        std::vector<std::string> rows;
        for (int32_t row = 0; row < list->count; ++row)
            rows.push_back(std::string(list->nameFields[row]->text) + " " +
                           std::to_string(list->slotOf[row]));
        return rows;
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
    SystemLines systemLines;
};
