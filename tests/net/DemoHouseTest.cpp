// The demo server's house placing: the deed asks for a place with the house's multi shown under
// the pointer, a good place gets the house (the deed spent), a cancel, a place too far, on
// uneven, blocked or taken ground, or an object picked is answered by a line and places
// nothing; the placed house's walls stop the player's walk. The demo's own house is told of as
// its multi item.
#include <gtest/gtest.h>

#include <string>

#include "net/DemoServerFixture.h"

namespace {

// The deed 0x40004000.
const PeerBytes kUseDeed = {0x06, 0x40, 0, 0x40, 0};

// The program's answer: type 1 (a place), the request's id, serial, x, y, z 0, graphic.
PeerBytes Placed(uint32_t id, uint32_t serial, uint16_t x, uint16_t y) {
    PeerBytes m{0x6C, 1};
    for (const auto& [value, size] :
         {std::pair<uint32_t, int>{id, 4}, {serial, 4}, {x, 2}, {y, 2}, {0, 2}, {0, 2}})
        PutBE(m, value, size);
    return m;
}

// The request's id is the deed's serial.
constexpr uint32_t kId = 0x40004000;
// A good place: flat open grass and road, 2 tiles west and 8 south of the start (1054, 1056).
constexpr uint16_t kGoodX = 1052, kGoodY = 1064;

class DemoHouse : public DemoServerInWorld {
protected:
    bool PackHoldsDeed() {
        for (uint32_t serial : Contents(Answer({0x06, 0x40, 0, 0, 0x30})[1]))
            if (serial == kId) return true;
        return false;
    }
    // A walk request of the direction the player faces, from (x, y).
    std::vector<PeerBytes> StepFrom(int32_t x, int32_t y, uint8_t direction) {
        s.x = x;
        s.y = y;
        s.z = 0;
        s.facing = direction;
        return Answer({0x02, direction, 7});
    }
};

TEST_F(DemoHouse, TheDeedAsksForAPlaceWithTheHouseUnderThePointer) {
    const std::vector<PeerBytes> asked = Answer(kUseDeed);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(SpokenText(asked[0]), "Where do you wish to build the house?");
    // 0x99, type 1, id, twelve unused bytes, multi 0, offsets 0, 0, 0: 26 bytes.
    EXPECT_EQ(asked[1], (PeerBytes{0x99, 1, 0x40, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0,    0, 0,    0, 0,    0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(DemoHouse, AGoodPlaceGetsTheHouseAndSpendsTheDeed) {
    Answer(kUseDeed);
    const std::vector<PeerBytes> placed = Answer(Placed(kId, 0, kGoodX, kGoodY));
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], (PeerBytes{0x1D, 0x40, 0, 0x40, 0})) << "the deed goes";
    // The house: serial 0x40004001, graphic 0x4000 (multi 0), x 0x041C, y 0x0428, z 0.
    EXPECT_EQ(placed[1],
              (PeerBytes{0x1A, 0, 14, 0x40, 0, 0x40, 1, 0x40, 0, 0x04, 0x1C, 0x04, 0x28, 0}));
    EXPECT_EQ(SpokenText(placed[2]), "Your house stands where you chose.");
    EXPECT_FALSE(PackHoldsDeed());
    EXPECT_TRUE(Answer(kUseDeed).empty()) << "no deed, no second house";
    EXPECT_TRUE(Answer(Placed(kId, 0, kGoodX, kGoodY)).empty()) << "no request is armed";
}

TEST_F(DemoHouse, AnythingButAGoodPlaceIsAnsweredByALineAndPlacesNothing) {
    const struct {
        const char* name;
        PeerBytes answer;
        const char* line;
    } cases[] = {
        {"cancelled", Placed(kId, 0, 0xFFFF, 0xFFFF), "You put the deed away."},
        {"13 tiles east", Placed(kId, 0, 1054 + 13, 1056), "That is too far away."},
        {"13 tiles north", Placed(kId, 0, 1054, 1056 - 13), "That is too far away."},
        {"over the notice and its post", Placed(kId, 0, 1053, 1061), "You cannot build there."},
        {"over the demo's house", Placed(kId, 0, 1062, 1064), "You cannot build there."},
        {"over the player", Placed(kId, 0, 1054, 1055), "You cannot build there."},
        {"an object picked", Placed(kId, 0x40000012, kGoodX, kGoodY), "You cannot build there."},
    };
    for (const auto& c : cases) {
        Answer(kUseDeed);
        const std::vector<PeerBytes> answer = Answer(c.answer);
        ASSERT_EQ(answer.size(), 1u) << c.name;
        EXPECT_EQ(SpokenText(answer[0]), c.line) << c.name;
        EXPECT_TRUE(PackHoldsDeed()) << c.name;
    }
}

TEST_F(DemoHouse, AnAnswerToAnotherRequestOrCutShortIsNotThePlacement) {
    Answer(kUseDeed);
    EXPECT_TRUE(Answer(Placed(kId + 1, 0, kGoodX, kGoodY)).empty());
    PeerBytes cut = Placed(kId, 0, kGoodX, kGoodY);
    cut.pop_back();
    EXPECT_TRUE(Answer(cut).empty());
    // The request is still armed: the whole answer places the house.
    EXPECT_EQ(Answer(Placed(kId, 0, kGoodX, kGoodY)).size(), 3u);
}

TEST_F(DemoHouse, ADeedNoLongerInTheBackpackNeitherAsksNorPlaces) {
    // Picked up (0x07 serial, amount 1), then dropped: on the ground at (1055, 1056, 0), or
    // on Odo (0x00003000), which offers it in a trade.
    const PeerBytes pickUp{0x07, 0x40, 0, 0x40, 0, 0, 1};
    const struct {
        const char* name;
        PeerBytes drop;
    } cases[] = {
        {"on the ground",
         {0x08, 0x40, 0, 0x40, 0, 0x04, 0x1F, 0x04, 0x20, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"offered to Odo", {0x08, 0x40, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0x30, 0}},
    };
    for (const auto& c : cases) {
        SetUp();
        Answer(kUseDeed);
        Answer(pickUp);
        ASSERT_FALSE(Answer(c.drop).empty()) << c.name;
        std::vector<PeerBytes> answer = Answer(Placed(kId, 0, kGoodX, kGoodY));
        ASSERT_EQ(answer.size(), 1u) << c.name;
        EXPECT_EQ(SpokenText(answer[0]), "The deed must be in your backpack.") << c.name;
        answer = Answer(kUseDeed);
        ASSERT_EQ(answer.size(), 1u) << c.name << ": no placement asked";
        EXPECT_EQ(SpokenText(answer[0]), "The deed must be in your backpack.") << c.name;
        EXPECT_FALSE(s.house.placed) << c.name;
    }
}

TEST_F(DemoHouse, ASecondRequestWhileOneIsPendingPlacesOneHouse) {
    Answer(kUseDeed);
    EXPECT_EQ(Answer(kUseDeed).size(), 2u) << "asked again";
    EXPECT_EQ(Answer(Placed(kId, 0, kGoodX, kGoodY)).size(), 3u);
    EXPECT_TRUE(Answer(Placed(kId, 0, kGoodX - 3, kGoodY)).empty()) << "no second house";
}

TEST_F(DemoHouse, ThePlacedHousesWallsStopTheWalkButItsDoorLetsThrough) {
    // South from (1054, 1060) onto the north wall at (1054, 1061), open before the house.
    EXPECT_EQ(StepFrom(1054, 1060, 4), (std::vector<PeerBytes>{{0x22, 7}}));
    // Back to the start, off the house's ground, to place it.
    s.y = 1056;
    Answer(kUseDeed);
    ASSERT_EQ(Answer(Placed(kId, 0, kGoodX, kGoodY)).size(), 3u);
    EXPECT_EQ(StepFrom(1054, 1060, 4),
              (std::vector<PeerBytes>{{0x21, 7, 0x04, 0x1E, 0x04, 0x24, 4, 0}}));
    // Out through the door in the middle of the south wall, (1052, 1067).
    EXPECT_EQ(StepFrom(1052, 1066, 4)[0][0], 0x22);
}

TEST_F(DemoHouse, NoCreatureWandersThroughThePlacedHousesWalls) {
    Answer(kUseDeed);
    ASSERT_EQ(Answer(Placed(kId, 0, kGoodX, kGoodY)).size(), 3u);
    // The house covers 1049 to 1055 by 1061 to 1067. Tessa wanders within 4 tiles of
    // (1058, 1062), over its east wall and the room behind it, but the door at (1052, 1067) is
    // beyond her reach: she never stands inside. A step is told as 0x77 with x at 7, y at 9.
    std::vector<DemoSession*> sessions{&s};
    int tessaSteps = 0;
    for (int i = 0; i < 4000; ++i) {
        s.out.clear();
        game.Wander(sessions);
        for (const PeerBytes& m : s.out) {
            if (m[0] != 0x77) continue;
            const int x = m[7] << 8 | m[8], y = m[9] << 8 | m[10];
            EXPECT_FALSE(x >= 1049 && x <= 1055 && y >= 1061 && y <= 1067)
                << "a creature at " << x << "," << y;
            if (m[3] == 0x20 && m[4] == 0x04) ++tessaSteps;
        }
    }
    EXPECT_GT(tessaSteps, 100);
}

TEST_F(DemoHouse, TheDemosOwnHouseIsToldAsItsMultiOnEnteringTheWorld) {
    PeerBytes play(73, 0);
    play[0] = 0x5D;
    const std::vector<PeerBytes> entered = Answer(play);
    // Serial 0x40000001, graphic 0x4000, at (1066, 1066), z 0.
    const PeerBytes house{0x1A, 0, 14, 0x40, 0, 0, 1, 0x40, 0, 0x04, 0x2A, 0x04, 0x2A, 0};
    EXPECT_EQ(std::count(entered.begin(), entered.end(), house), 1);
}

}  // namespace
