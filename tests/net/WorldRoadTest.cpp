// The login road over loopback with the scrambler on, then the game server's world traffic:
// objects, mobiles, container contents, walk answers and speech, checked in the real world and
// in the bytes that the program sends back.
#include "net/WorldRoadFixture.h"
#include "peer/WorldMessages.h"
#include "world/TileData.h"

namespace {

constexpr int8_t kGround = 5;  // the land's height around the player's entry at (1500, 1620)
constexpr uint8_t kEast = 2, kSouth = 4;
constexpr uint16_t kChestGraphic = 0x0E43;
constexpr uint32_t kChest = 0x40000200, kCoin = 0x40000201, kShirt = 0x40000300;
constexpr uint32_t kWolf = 0x00000050, kStranger = 0x00000077;

class WorldRoadTest : public WorldRoadFixture {
protected:
    void SetUp() override {
        WorldRoadFixture::SetUp();
        FixtureItem chestTile;
        chestTile.flags = kTileFlagContainer;
        OpenWorld(road.place.x, road.place.y, kGround, {{kChestGraphic, chestTile}});
        road.gamePort = game.Port();
        ScriptLoginServer(login, road);
        ScriptGameServer(game, road);
    }

    // Plays the login road up to the login's end; the game server's script goes on after it.
    void EnterTheWorld() {
        login.Start();
        game.Start();
        LoginServerAt(login.Port());
        LogInAndPickTheServer(road);
        PlayTheCharacter(road);
        EXPECT_EQ(login.Finish(), "");
    }
    // Polls until the game server's script has ended, then reports how it went.
    std::string EndOfScript() {
        PollClientUntil([&] { return game.Done(); });
        return game.Finish();
    }

    LoginRoad road;
    ScriptedPeer game, login;
};

TEST_F(WorldRoadTest, ObjectsMobilesAndContentsArriveInTheWorld) {
    PeerObject chest{kChest, kChestGraphic, 1502, 1621, kGround};
    chest.hue = 0x0021;
    chest.allFields = true;
    PeerMobile wolf{
        kWolf, 0x00E1, 1498, 1619, kGround, 3, 0x0455, 0, {{kShirt, 0x1517, 5, 0x0022}}};
    PeerMobile wolfMoved = wolf;
    wolfMoved.x = 1499;
    wolfMoved.direction = kEast;
    game.Send(ObjectInfoMsg(chest))
        .Send(MobileInfoMsg(wolf))
        .Send(ContainerContentsMsg({{kCoin, 0x0EED, 40, 30, 45, kChest}}))
        .Send(MobileUpdateMsg(wolfMoved))
        .Send(SpeechMsg({kWolf, 0x00E1, 0, 0x0035, 3, "Grey", "Grr"}))
        .Send(SpeechMsg({0xFFFFFFFF, 0, 1, 0, 3, "", "Server up"}))
        // A mobile the program does not hold: it asks for a resynchronisation.
        .Send(MobileUpdateMsg({kStranger, 0x0190, 1503, 1620, kGround, 0, 0, 0, {}}))
        .ExpectBytes({0x22, 0x00});
    EnterTheWorld();
    EXPECT_EQ(EndOfScript(), "");

    CItem* onGround = g_World->FindObject(kChest);
    ASSERT_NE(onGround, nullptr);
    EXPECT_EQ(onGround->graphic, kChestGraphic);
    EXPECT_TRUE(onGround->IsContainer());
    EXPECT_EQ(onGround->x, 1502);
    EXPECT_EQ(onGround->y, 1621);
    EXPECT_EQ(onGround->hue, 0x0021);
    CItem* coin = g_World->FindObject(kCoin);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->amount, 40);
    EXPECT_EQ(coin->x, 30);
    EXPECT_EQ(coin->y, 45);

    CMobile* mobile = Mobile(kWolf);
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(mobile->graphic, 0x00E1);
    EXPECT_EQ(mobile->hue, 0x0455);
    CItem* shirt = g_World->FindObject(kShirt);
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->hue, 0x0022);
    // The update queues a step east to (1499, 1619), which the world's movement plays later.
    ASSERT_EQ(mobile->stepCount, 1);
    EXPECT_EQ(mobile->steps[0].x, 1499);
    EXPECT_EQ(mobile->steps[0].y, 1619);
    EXPECT_EQ(mobile->steps[0].direction, kEast);
    EXPECT_EQ(Overhead(mobile), std::vector<std::string>{"Grr"});
    EXPECT_EQ(JournalLines(2), (std::vector<std::string>{"Grey: Grr", "[System]: Server up"}));
    EXPECT_NE(Mobile(kStranger), nullptr) << "the update also made the stranger";
    EXPECT_EQ(g_Walker->resync, 1u);
}

// One step acknowledged, the next one refused, then an acknowledgement of nothing pending: the
// program asks for a resynchronisation and the server's player update ends it.
TEST_F(WorldRoadTest, WalkRequestsAreAcknowledgedRefusedAndResynchronised) {
    const uint16_t x = road.place.x, y = road.place.y;
    PeerMobile player{road.place.serial,
                      road.place.body,
                      static_cast<uint16_t>(x + 1),
                      y,
                      kGround,
                      kSouth,
                      0,
                      0,
                      {}};
    game.ExpectBytes({0x02, kEast, 0x00})
        .Send(MoveAckMsg(0x00))
        .ExpectBytes({0x02, kEast, 0x01})
        .Send(MoveRejectMsg(0x01, x + 1, y, kSouth, kGround))
        .Send(MoveAckMsg(0x09))
        .ExpectBytes({0x22, 0x00})
        .Send(PlayerUpdateMsg(player));
    EnterTheWorld();
    ASSERT_EQ(road.place.direction, kEast);

    g_Walker->RequestWalk(kEast + 1);
    ASSERT_TRUE(PollClientUntil([] { return g_WorldMap->centreX == 1501; }))
        << "the acknowledged step moves the map's centre";
    EXPECT_EQ(g_Walker->pending, 1);
    EXPECT_EQ(g_Walker->records[0].confirmed, 1u) << "acknowledged before the picture walked it";
    for (int32_t frame = 0; frame < 50 && g_Walker->pending > 0; ++frame) g_Walker->Update();
    EXPECT_EQ(g_Walker->pending, 0);
    EXPECT_EQ(g_Player->x, 1501);

    g_Walker->RequestWalk(kEast + 1);
    ASSERT_TRUE(PollClientUntil([] { return g_Walker->resync != 0; }));
    EXPECT_EQ(g_Walker->pending, 0) << "the refusal forgot the step";
    EXPECT_EQ(g_Player->x, 1501);
    EXPECT_EQ(g_Player->direction, kSouth);
    g_Walker->RequestWalk(kEast + 1);  // nothing goes out while resynchronising
    EXPECT_EQ(EndOfScript(), "");
    ASSERT_TRUE(PollClientUntil([] { return g_Walker->resync == 0; }));
    EXPECT_EQ(g_WorldMap->centreX, 1501);
    EXPECT_EQ(g_WorldMap->centreY, 1620);
}

TEST_F(WorldRoadTest, TypedSpeechGoesOutCollapsedAndTheEchoShowsOverThePlayer) {
    PeerSpeechRequest said{0, 0x0481, 3, "hail there"};
    PeerSpeechRequest emote{2, 0x0022, 1, "*waves*"};
    game.ExpectBytes(SpeechRequestMsg(said))
        .Send(SpeechMsg({road.place.serial, road.place.body, 0, 0x0481, 3, "Ash", "hail there"}))
        .ExpectBytes(SpeechRequestMsg(emote));
    g_App->speechHue = 0x0481;
    g_App->speechFont = 3;
    g_App->emoteHue = 0x0022;
    g_App->emoteFont = 1;
    EnterTheWorld();

    char typed[] = "hail   there";
    g_App->SendSpeech(typed, static_cast<int32_t>(std::strlen(typed)), 0);
    ASSERT_TRUE(PollClientUntil([] { return !Overhead(g_Player).empty(); }));
    EXPECT_EQ(Overhead(g_Player), std::vector<std::string>{"hail there"});
    EXPECT_STREQ(NewestJournalLine(), "Ash: hail there");
    char waved[] = "waves";
    g_App->SendSpeech(waved, 5, 2);
    EXPECT_EQ(EndOfScript(), "");
}

}  // namespace
