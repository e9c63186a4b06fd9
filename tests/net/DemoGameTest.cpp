// The demo server's answers, message by message: the login server's list and relay, the game
// server's list and the entry into the world, the walk rule, the speech echo and the ping.
#include <gtest/gtest.h>

#include <string>

#include "demo-server/DemoGame.h"

namespace {

constexpr uint16_t kGamePort = 0x0FA1;

std::string TextAt(const PeerBytes& m, size_t at) {
    std::string text;
    while (at < m.size() && m[at] != 0) text.push_back(static_cast<char>(m[at++]));
    return text;
}

uint32_t BE(const PeerBytes& m, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | m.at(at + i);
    return value;
}

std::vector<uint8_t> Ids(const DemoSession& s) {
    std::vector<uint8_t> ids;
    for (const PeerBytes& m : s.out) ids.push_back(m[0]);
    return ids;
}

// A small ground for the walk rule around (10, 10): a wall along x = 11, a step of 2 up to the
// north, 3 up to the west, a drop of 20 to the south; flat elsewhere.
bool WallEast(int32_t x, int32_t) {
    return x == 11;
}
int8_t Heights(int32_t x, int32_t y) {
    if (x == 10 && y == 9) return 2;
    if (x == 9 && y == 10) return 3;
    if (x == 10 && y == 11) return -20;
    return 0;
}

TEST(DemoGame, TheLoginServerListsOneServerAndRelaysToTheGameServer) {
    DemoGame game(kGamePort);
    DemoSession s;
    PeerBytes accountLogin(62, 0x00);
    accountLogin[0] = 0x80;
    game.OnMessage(s, accountLogin);
    ASSERT_EQ(s.out.size(), 1u);
    const PeerBytes& list = s.out[0];
    // id, length, count, key, 5 x 60 characters, 1 server of 17, 1 city of 63.
    ASSERT_EQ(list.size(), 3u + 2 + 300 + 1 + 17 + 1 + 63);
    EXPECT_EQ(BE(list, 1, 2), list.size());
    EXPECT_EQ(list[305], 1) << "one server";
    EXPECT_EQ(TextAt(list, 307), demoworld::kServerName);
    EXPECT_EQ(list[323], 1) << "one starting city";

    s.out.clear();
    game.OnMessage(s, {0xA0, 0x00, 0x00});
    game.OnMessage(s, {0xA0, 0x00, 0x00});
    ASSERT_EQ(s.out.size(), 2u);
    const PeerBytes head = {0x8C, 0x7F, 0x00, 0x00, 0x01, 0x0F, 0xA1};
    EXPECT_EQ(PeerBytes(s.out[0].begin(), s.out[0].begin() + 7), head);
    EXPECT_EQ(s.out[0].size(), 11u);
    EXPECT_NE(BE(s.out[0], 7, 4), BE(s.out[1], 7, 4)) << "every relay has a key of its own";
}

TEST(DemoGame, TheGameServerListsTwoCharactersAndPlacesThePlayer) {
    DemoGame game(kGamePort);
    DemoSession s;
    PeerBytes gameLogin(65, 0x00);
    gameLogin[0] = 0x91;
    game.OnMessage(s, gameLogin);
    ASSERT_EQ(s.out.size(), 1u);
    const PeerBytes& list = s.out[0];
    ASSERT_EQ(list.size(), 3u + 2 + 300 + 1 + 1) << "no servers, no cities";
    EXPECT_EQ(TextAt(list, 5), demoworld::kCharacterNames[0]);
    EXPECT_EQ(TextAt(list, 65), demoworld::kCharacterNames[1]);
    EXPECT_EQ(list[125], 0) << "slot 2 is free";

    s.out.clear();
    PeerBytes play(73, 0x00);
    play[0] = 0x5D;
    play[68] = 1;  // slot 1
    game.OnMessage(s, play);
    EXPECT_TRUE(s.inWorld);
    EXPECT_EQ(s.character, demoworld::kCharacterNames[1]);

    // A character made new enters by the name typed for it, whatever its slot.
    DemoSession made;
    PeerBytes create(100, 0x00);
    create[0] = 0x00;
    for (size_t i = 0; i < 4; ++i) create[10 + i] = static_cast<uint8_t>("Wren"[i]);
    create[95] = 2;  // slot 2
    game.OnMessage(made, create);
    EXPECT_TRUE(made.inWorld);
    EXPECT_EQ(made.character, "Wren");
    // Everything of the demo world lies within the program's range of 18 tiles from the start,
    // so all of it is told at once: each ground item, the container followed by its contents,
    // then the creatures and the house. First what the player wears and its status, then the
    // friend lists (permit list, friends, their status, one friend online); the sky is clear at
    // first: no weather message.
    std::vector<uint8_t> ids = {0x1B, 0x55, 0x4F};
    ids.insert(ids.end(), demoworld::WornItems().size(), 0x2E);
    ids.insert(ids.end(), {0x11, 0x69, 0x69, 0x69, 0x6A});
    size_t contentsAt = 0, contained = 0;
    for (const demoworld::Item& item : demoworld::Items()) {
        if (item.container) {
            ++contained;
            continue;
        }
        ids.push_back(0x1A);
        if (item.serial == demoworld::kContainerSerial) {
            ids.push_back(0x3C);
            contentsAt = ids.size() - 1;
        }
    }
    ids.insert(ids.end(), demoworld::Creatures().size(), 0x78);
    ids.push_back(0x1A);  // the house
    EXPECT_EQ(Ids(s), ids);
    const demoworld::Mobile& player = demoworld::Player();
    const PeerBytes& enter = s.out[0];
    EXPECT_EQ(BE(enter, 1, 4), player.serial);
    EXPECT_EQ(BE(enter, 9, 2), player.body);
    EXPECT_EQ(BE(enter, 11, 2), static_cast<uint32_t>(player.x));
    EXPECT_EQ(BE(enter, 13, 2), static_cast<uint32_t>(player.y));
    EXPECT_EQ(enter[17], player.direction);
    EXPECT_EQ(BE(s.out[contentsAt], 3, 2), contained) << "the container's record count";
}

TEST(DemoGame, WalkRequestsFollowTheHeightRule) {
    struct Case {
        const char* name;
        uint8_t facing, direction;
        PeerBytes answer;
        int32_t x, y;
        int8_t z;
    };
    const Case cases[] = {
        {"up 2 to the north", 0, 0, {0x22, 0x05}, 10, 9, 2},
        {"running", 0, 0x80, {0x22, 0x05}, 10, 9, 2},
        {"up 3 to the west", 6, 6, {0x21, 0x05, 0x00, 0x0A, 0x00, 0x0A, 0x06, 0x00}, 10, 10, 0},
        {"into the wall", 2, 2, {0x21, 0x05, 0x00, 0x0A, 0x00, 0x0A, 0x02, 0x00}, 10, 10, 0},
        {"diagonal into the wall",
         3,
         3,
         {0x21, 0x05, 0x00, 0x0A, 0x00, 0x0A, 0x03, 0x00},
         10,
         10,
         0},
        {"a drop of 20", 4, 4, {0x22, 0x05}, 10, 11, -20},
        {"a turn towards the wall", 4, 2, {0x22, 0x05}, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoGame game(kGamePort, {WallEast, Heights});
        DemoSession s;
        s.inWorld = true;
        s.x = s.y = 10;
        s.facing = c.facing;
        game.OnMessage(s, {0x02, c.direction, 0x05});
        ASSERT_EQ(s.out.size(), 1u);
        EXPECT_EQ(s.out[0], c.answer);
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(s.z, c.z);
        EXPECT_EQ(s.facing, c.direction & 7);
    }
}

TEST(DemoGame, AResyncRequestGetsThePlayersPlace) {
    DemoGame game(kGamePort, {WallEast, Heights});
    DemoSession s;
    game.OnMessage(s, {0x22, 0x00});
    game.OnMessage(s, {0x02, 0x00, 0x01});
    EXPECT_TRUE(s.out.empty()) << "nothing before the world is entered";
    s.inWorld = true;
    s.x = s.y = 10;
    game.OnMessage(s, {0x02, 0x00, 0x01});  // north, up to 2
    game.OnMessage(s, {0x22, 0x00});
    ASSERT_EQ(s.out.size(), 2u);
    const PeerBytes& update = s.out[1];
    ASSERT_EQ(update.size(), 19u);
    EXPECT_EQ(update[0], 0x20);
    EXPECT_EQ(BE(update, 1, 4), demoworld::Player().serial);
    EXPECT_EQ(BE(update, 11, 2), 10u);
    EXPECT_EQ(BE(update, 13, 2), 9u);
    EXPECT_EQ(update[17], 0) << "facing north";
    EXPECT_EQ(update[18], 2) << "standing 2 up";
}

TEST(DemoGame, SpeechIsEchoedAsTheSpeechMessageAndPingsAreAnswered) {
    DemoGame game(kGamePort);
    DemoSession s;
    s.inWorld = true;
    s.character = "Maren";
    game.OnMessage(s, {0x03, 0x00, 0x0B, 0x02, 0x04, 0x81, 0x00, 0x03, 'h', 'i', 0x00});
    game.OnMessage(s, {0x73, 0x00});
    ASSERT_EQ(s.out.size(), 2u);
    const PeerBytes& speech = s.out[0];
    // id, length, serial, graphic, type, hue, font, 30-byte name, "hi" and its zero.
    ASSERT_EQ(speech.size(), 47u);
    EXPECT_EQ(speech[0], 0x1C);
    EXPECT_EQ(BE(speech, 1, 2), 47u);
    EXPECT_EQ(BE(speech, 3, 4), demoworld::Player().serial);
    EXPECT_EQ(speech[9], 2) << "the type is the speech mode";
    EXPECT_EQ(BE(speech, 10, 2), 0x0481u);
    EXPECT_EQ(BE(speech, 12, 2), 3u);
    EXPECT_EQ(TextAt(speech, 14), "Maren");
    EXPECT_EQ(TextAt(speech, 44), "hi");
    EXPECT_EQ(s.out[1], (PeerBytes{0x73, 0x00}));
}

// The program drops what lies more than 18 tiles away, so the creatures' steps go only to a
// player near them: one far off in the map's corner hears nothing.
TEST(DemoGame, CreaturesStepOnlyForPlayersInRange) {
    DemoGame game(kGamePort);
    DemoSession near, far;
    PeerBytes play(73, 0x00);
    play[0] = 0x5D;
    game.OnMessage(near, play);
    near.out.clear();
    far.inWorld = true;
    far.x = far.y = 10;
    std::vector<DemoSession*> sessions = {&near, &far};
    for (int i = 0; i < 20; ++i) game.Wander(sessions);
    EXPECT_TRUE(far.out.empty());
    ASSERT_FALSE(near.out.empty());
    for (const PeerBytes& m : near.out) EXPECT_TRUE(m[0] == 0x77 || m[0] == 0x78) << int{m[0]};
}

}  // namespace
