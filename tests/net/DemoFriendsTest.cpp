// The demo server's friend lists, mobile names and ping: the lists told on entering the world,
// the program's lists kept and its friends answered with their status and who is online, the
// name of a picked mobile, and the ping echoed.
#include <gtest/gtest.h>

#include <string>

#include "demo-server/MessageLog.h"
#include "net/DemoServerFixture.h"

namespace {

// MsgFriendList from the program: 0x69, length, sub-type, count, then name, zero, serial.
PeerBytes FriendList(uint8_t subType, const std::vector<std::pair<std::string, uint32_t>>& list) {
    PeerBytes m{0x69, 0, 0, subType, static_cast<uint8_t>(list.size())};
    for (const auto& [name, serial] : list) {
        m.insert(m.end(), name.begin(), name.end());
        m.push_back(0);
        PutBE(m, serial, 4);
    }
    PutLength(m);
    return m;
}

using DemoFriends = DemoServerInWorld;

TEST_F(DemoFriends, EnteringTheWorldTellsThePermitListTheFriendsTheirStatusAndWhoIsOnline) {
    std::vector<PeerBytes> told;
    for (const PeerBytes& m : s.out)
        if (m[0] == 0x69 || m[0] == 0x6A) told.push_back(m);
    ASSERT_EQ(told.size(), 4u);
    // Permitted: Tessa (0x00002004). 5 + 6 + 4 bytes.
    EXPECT_EQ(told[0], (PeerBytes{0x69, 0, 15, 1, 1, 'T', 'e', 's', 's', 'a', 0, 0, 0, 0x20, 4}));
    // Friends: Tessa and Maren (0x00004000). 5 + 10 + 10 bytes.
    EXPECT_EQ(told[1], (PeerBytes{0x69, 0, 25,  2,   2,   'T', 'e', 's', 's', 'a', 0,    0, 0,
                                  0x20, 4, 'M', 'a', 'r', 'e', 'n', 0,   0,   0,   0x40, 0}));
    // Both are known; Tessa, friend 0, is in the world.
    EXPECT_EQ(told[2], (PeerBytes{0x69, 0, 7, 3, 2, 1, 1}));
    EXPECT_EQ(told[3], (PeerBytes{0x6A, 0, 1}));
}

TEST_F(DemoFriends, TheProgramsFriendsAreKeptAndAnsweredWithStatusAndWhoIsOnline) {
    const std::vector<PeerBytes> answer = Answer(FriendList(2, {{"Maren", 0x00004000},
                                                                {"Tessa", 0x00002004},
                                                                {"Nobody", 0x00001234},
                                                                {"ysolde THE mage", 0}}));
    // Maren is away, Nobody is no one, Ysolde is found by her name typed in any case.
    ASSERT_EQ(answer.size(), 3u);
    EXPECT_EQ(answer[0], (PeerBytes{0x69, 0, 9, 3, 4, 1, 1, 0, 1}));
    EXPECT_EQ(answer[1], (PeerBytes{0x6A, 1, 1}));
    EXPECT_EQ(answer[2], (PeerBytes{0x6A, 3, 1}));
    ASSERT_EQ(s.friends.friends.size(), 4u);
    EXPECT_EQ(s.friends.friends[3].name, "ysolde THE mage");
}

TEST_F(DemoFriends, ThePermitListAndPermitAllAreKeptWithoutAnswer) {
    EXPECT_TRUE(Answer(FriendList(0, {})).empty());
    EXPECT_TRUE(s.friends.permitAll);
    EXPECT_EQ(s.friends.permitted.size(), 1u) << "permit all leaves the list";
    EXPECT_TRUE(Answer(FriendList(1, {{"Odo", 0x00003000}, {"Brom", 0x00002005}})).empty());
    EXPECT_FALSE(s.friends.permitAll);
    ASSERT_EQ(s.friends.permitted.size(), 2u);
    EXPECT_EQ(s.friends.permitted[1].serial, 0x00002005u);
}

TEST_F(DemoFriends, AListCutShortOrTooLongChangesNothingAndANameIsCutTo29) {
    PeerBytes cut = FriendList(2, {{"Tessa", 0x00002004}, {"Odo", 0x00003000}});
    cut.resize(cut.size() - 1);
    PutLength(cut);
    EXPECT_TRUE(Answer(cut).empty());
    std::vector<std::pair<std::string, uint32_t>> many(21, {"Odo", 0x00003000});
    EXPECT_TRUE(Answer(FriendList(2, many)).empty());
    EXPECT_TRUE(Answer(PeerBytes{0x69, 0, 4, 2}).empty()) << "no count";
    EXPECT_EQ(s.friends.friends[1].name, "Maren") << "the entering lists stand";
    Answer(FriendList(2, {{std::string(40, 'x'), 0}}));
    EXPECT_EQ(s.friends.friends[0].name, std::string(29, 'x'));
}

TEST_F(DemoFriends, AnEmptyListAndAFullOneAreKeptAndRepeatingOneGrowsNothing) {
    // No friends: a status of none, no one online.
    EXPECT_EQ(Answer(FriendList(2, {})), (std::vector<PeerBytes>{{0x69, 0, 5, 3, 0}}));
    EXPECT_TRUE(s.friends.friends.empty());
    // Twenty, each 29 letters, nobody known: twenty clear flags, sent again and again.
    const std::vector<std::pair<std::string, uint32_t>> full(20, {std::string(29, 'q'), 0});
    PeerBytes status{0x69, 0, 25, 3, 20};
    status.resize(25, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Answer(FriendList(2, full)), (std::vector<PeerBytes>{status}));
        EXPECT_EQ(s.friends.friends.size(), 20u);
        Answer(FriendList(1, full));
        EXPECT_EQ(s.friends.permitted.size(), 20u);
    }
}

TEST_F(DemoFriends, APickedMobileIsNamedWhenTheServerKnowsIt) {
    // Ysolde 0x00002010: 7 + 16 bytes.
    EXPECT_EQ(
        Answer({0x98, 0, 7, 0, 0, 0x20, 0x10}),
        (std::vector<PeerBytes>{{0x98, 0,   23,  0,   0,   0x20, 0x10, 'Y', 's', 'o', 'l', 'd',
                                 'e',  ' ', 't', 'h', 'e', ' ',  'm',  'a', 'g', 'e', 0}}));
    // The player by the character played.
    EXPECT_EQ(
        Answer({0x98, 0, 7, 0, 0, 0x10, 0}),
        (std::vector<PeerBytes>{{0x98, 0, 14, 0, 0, 0x10, 0, 'A', 'l', 'd', 'r', 'i', 'c', 0}}));
    EXPECT_TRUE(Answer({0x98, 0, 7, 0, 0, 0x55, 0x55}).empty()) << "no such mobile";
    EXPECT_TRUE(Answer({0x98, 0, 7, 0, 0, 0x40, 0}).empty()) << "Maren is not in the world";
    EXPECT_TRUE(Answer({0x98, 0, 7, 0, 0, 0, 0}).empty()) << "serial 0";
    EXPECT_TRUE(Answer({0x98, 0, 6, 0, 0, 0x20}).empty()) << "cut short";
}

TEST_F(DemoFriends, ThePingIsEchoed) {
    EXPECT_EQ(Answer({0x73, 0}), (std::vector<PeerBytes>{{0x73, 0}}));
    EXPECT_EQ(Answer({0x73, 9}), (std::vector<PeerBytes>{{0x73, 9}}));
}

TEST(DemoFriendsLog, TheServerLogNamesFriendListsAndNameRequests) {
    EXPECT_EQ(DescribeReceived({0x69, 0, 15, 2, 1, 'O', 'd', 'o', 0, 0, 0, 0x30, 0}),
              "recv 0x69 friend list type 2 entries 1");
    EXPECT_EQ(DescribeReceived({0x69, 0, 3}), "recv 0x69 friend list type 0 entries 0");
    EXPECT_EQ(DescribeReceived({0x98, 0, 7, 0, 0, 0x20, 0x10}),
              "recv 0x98 mobile name request 0x00002010");
}

}  // namespace
