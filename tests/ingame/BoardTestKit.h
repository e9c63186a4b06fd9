/*
 * Plays the server's side against a bulletin board and hands back what the player's side sends. A
 * test builds message bytes, and Receive runs the registered handler on them; Window and LineOf
 * then look at the result. Click and DoubleClick drive a gump, and Sent shows what reached the
 * connection's buffer. The board must be opened before a test asks for a line, since LineOf goes
 * through the window without checking for one.
 */
#pragma once
// A bulletin board in the world under test: the board object (a container) with message items,
// the board handler reached through the handler registry, gump art for the board, its lines and
// the message view, fonts 0 to 9 of blocks, and a connection whose sent bytes a test reads.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gump/SimpleGumpTestKit.h"
#include "ingame/CBBGump.h"
#include "ingame/CBBLineGump.h"
#include "ingame/CBBMsgGump.h"
#include "net/CConnection.h"
#include "net/HandlerTestSupport.h"
#include "net/MsgHandlers.h"
#include "net/WorldHandlers.h"
#include "platform/headless/Headless.h"
#include "world/CContainer.h"
#include "world/CWorld.h"

constexpr uint32_t kBoardSerial = 0x40000050;
// Colour values of art 55 and 56. No other art here uses 7 or 8, so a drawn pixel tells which of
// the two pictures is on view.
constexpr uint16_t kBoxHidden = 7, kBoxShown = 8;

class BoardFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        art[2170] = SolidArt(400, 350, 1);
        art[2088] = SolidArt(16, 16, 2);
        art[5411] = SolidArt(10, 18, 3);
        art[5401] = SolidArt(16, 16, 4);
        art[55] = SolidArt(16, 16, kBoxHidden);
        art[56] = SolidArt(16, 16, kBoxShown);
        art[2080] = SolidArt(272, 40, 5);
        art[2081] = SolidArt(250, 30, 5);
        art[2082] = SolidArt(250, 30, 5);
        art[2083] = SolidArt(272, 40, 5);
        for (uint32_t id : {2084u, 2085u, 2095u}) art[id] = SolidArt(16, 16, 6);
        art[2094] = SolidArt(16, 10, 6);
        art[2091] = SolidArt(200, 4, 6);
        art[2101] = SolidArt(10, 2, 6);
        for (uint32_t id : {2179u, 2180u, 2181u, 2182u}) art[id] = SolidArt(40, 20, 9);
        FixtureFont font = BlockFont();
        for (uint8_t c : {'_', '-', '[', ']', ':', '/'}) font[c] = SolidGlyph(4, 6, 0, kInk);
        Open(art, std::vector<std::optional<FixtureFont>>(10, font));
        g_App->connection = new CConnection;
        std::snprintf(g_App->playerName, sizeof g_App->playerName, "Ana");
        g_World.Construct();
        ResetMsgHandlers();
        RegisterWorldHandlers();
        // The request state lives outside the fixture, so it is cleared here and again in
        // TearDown; otherwise one test could hand it to the next.
        ClearBBRequest();
        board = new CContainer(kBoardSerial, 0x1E5E, 0);
    }
    void TearDown() override {
        ResetMsgHandlers();
        ClearBBRequest();
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
        // The world goes last, so the base's teardown still runs with the world in place.
        g_World.Destroy();
    }

    // The server's message, through the handler registry.
    static void Receive(const Bytes& bytes) {
        MsgHandler handler = FindMsgHandler(bytes.at(0));
        ASSERT_NE(handler, nullptr);
        MsgReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
        handler(reader);
    }
    static MsgBytes Board(uint8_t subType) {
        MsgBytes msg(0x71, true);
        msg.U8(subType);
        return msg;
    }
    // The count in front covers one byte more than the characters: "Ana" goes out with a count of
    // 4. A text of up to 254 characters fits the one-byte count.
    static MsgBytes& BText(MsgBytes& msg, const std::string& text) {
        msg.U8(static_cast<uint32_t>(text.size() + 1));
        return msg.Text(text);
    }
    CBBGump* OpenBoard() {
        Receive(Board(0).U32(kBoardSerial).Text("Town board").Done());
        return Window();
    }
    // Null when nothing is open on the board or the open gump is of another kind; the kind is
    // tested before the cast.
    CBBGump* Window() {
        CGump* open = board->openGump;
        return open && open->IsBBGump() ? static_cast<CBBGump*>(open) : nullptr;
    }
    // A message item on the board, as the server puts it there before its header line.
    CItem* NewMessage(uint32_t serial) {
        CItem* message = CItem::Create(serial, 0x0EB0, 0);
        CContainer::AddItem(message, board, 0, 0, 0);
        return message;
    }
    void Header(uint32_t serial, uint32_t parent, const std::string& poster = "Ana",
                const std::string& subject = "Hello", const std::string& time = "Day 1") {
        MsgBytes msg = Board(1);
        msg.U32(kBoardSerial).U32(serial).U32(parent);
        // The innermost call runs first, so the texts go out as poster, subject, time.
        BText(BText(BText(msg, poster), subject), time);
        Receive(msg.Done());
    }
    void Post(uint32_t serial, uint32_t parent = 0, const std::string& poster = "Ana") {
        NewMessage(serial);
        Header(serial, parent, poster);
    }
    CBBLineGump* LineOf(uint32_t serial) { return Window()->LineOf(serial); }
    static Bytes Sent() {
        const CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
    static void ClearSent() { g_App->connection->sendFill = 0; }
    static Bytes Request(uint8_t subType, uint32_t boardSerial, uint32_t message) {
        return MsgBytes(0x71, true).U8(subType).U32(boardSerial).U32(message).Done();
    }
    static void Click(CGump* gump, int32_t x, int32_t y) {
        // The press may destroy the gump, so the release follows just when the reference still
        // holds.
        GumpRef<> alive(gump);
        gump->OnLButtonDown(x, y);
        if (alive) gump->OnLButtonUp(x, y);
    }
    static void DoubleClick(CGump* gump, int32_t x, int32_t y) {
        GumpRef<> alive(gump);
        Click(gump, x, y);
        if (alive) Click(gump, x, y);
    }

    CContainer* board = nullptr;
};
