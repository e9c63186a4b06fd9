// The demo server's player things: the worn items and the status record as the player enters,
// the paperdoll and the backpack's and bag's windows on a double click, and the pick-up and
// drop of what the player carries, byte by byte.
#include <gtest/gtest.h>

#include "net/DemoServerFixture.h"

namespace {

// Drives the game one client message at a time and compares the raw bytes of its answers. The
// static helpers build big-endian requests, the base fixture's Answer clears the session's output
// and returns what one request produced, and Contents reduces a container listing to its serials.
// Session state carries over between calls within a test, so the order of pick-ups and drops
// matters: an item must be in hand before its drop is answered. GoogleTest builds a new fixture
// for each test, so moved items don't leak from one test into the next.
class DemoServerPack : public DemoServerInWorld {
protected:
    static PeerBytes Use(uint32_t serial) {
        return {0x06, uint8_t(serial >> 24), uint8_t(serial >> 16), uint8_t(serial >> 8),
                uint8_t(serial)};
    }
    // The program asks for the whole of what it picks up unless the player chose part of a pile.
    static PeerBytes PickUp(uint32_t serial, uint16_t amount) {
        // The amount goes high byte first after the serial: 40 coins are sent as 0, 40 and 500 as
        // 1, 244.
        return {0x07,
                uint8_t(serial >> 24),
                uint8_t(serial >> 16),
                uint8_t(serial >> 8),
                uint8_t(serial),
                uint8_t(amount >> 8),
                uint8_t(amount)};
    }
    static PeerBytes Drop(uint32_t serial, uint16_t x, uint16_t y, uint32_t into) {
        // Fourteen bytes: id, item serial, x, y, one byte sent as 0, then the target's serial. An
        // x of 1050 goes out as 0x04, 0x1A.
        return {0x08,
                uint8_t(serial >> 24),
                uint8_t(serial >> 16),
                uint8_t(serial >> 8),
                uint8_t(serial),
                uint8_t(x >> 8),
                uint8_t(x),
                uint8_t(y >> 8),
                uint8_t(y),
                0,
                uint8_t(into >> 24),
                uint8_t(into >> 16),
                uint8_t(into >> 8),
                uint8_t(into)};
    }
    // Comparing a whole answer with this one-message list also checks that nothing else was sent
    // along with the refusal.
    static std::vector<PeerBytes> Rejected() { return {PeerBytes{0x27, 0}}; }
};

// The entry messages are still in s.out from SetUp. They must be examined before the first Answer,
// which clears them.
TEST_F(DemoServerPack, TheEntryDressesThePlayerAndSendsItsStatus) {
    // Read as id, item serial 0x40000032, graphic 0x1517, a zero, layer 5, wearer 0x00001000 and
    // hue 0x0035. The backpack below has the same shape with layer 21 and hue 0.
    const PeerBytes shirt = {0x2E, 0x40, 0, 0, 0x32, 0x15, 0x17, 0, 5, 0, 0, 0x10, 0, 0, 0x35};
    const PeerBytes backpack = {0x2E, 0x40, 0, 0, 0x30, 0x0E, 0x75, 0, 21, 0, 0, 0x10, 0, 0, 0};
    EXPECT_NE(std::find(s.out.begin(), s.out.end(), shirt), s.out.end()) << "the shirt on layer 5";
    EXPECT_NE(std::find(s.out.begin(), s.out.end(), backpack), s.out.end()) << "the backpack";

    const auto status =
        std::find_if(s.out.begin(), s.out.end(), [](const PeerBytes& m) { return m[0] == 0x11; });
    ASSERT_NE(status, s.out.end());
    // Copied, because the Answer calls below clear s.out and would leave the iterator dangling.
    const PeerBytes r = *status;
    ASSERT_EQ(r.size(), 66u);
    // The record's own length, 66, then the player's serial 0x00001000. The name starts right
    // after them at offset 7.
    EXPECT_EQ(PeerBytes(r.begin() + 1, r.begin() + 7), (PeerBytes{0, 66, 0, 0, 0x10, 0}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[7])), "Aldric");
    EXPECT_EQ(PeerBytes(r.begin() + 37, r.begin() + 43), (PeerBytes{0, 60, 0, 72, 0, 1}))
        << "hits 60 of 72, no renaming, the extended fields follow";
    // Four bytes, high byte first: 0x04E2 is 4 * 256 + 226 = 1250.
    EXPECT_EQ(PeerBytes(r.begin() + 58, r.begin() + 62), (PeerBytes{0, 0, 0x04, 0xE2}))
        << "1250 gold";
    EXPECT_EQ(Answer({0x34, 0xED, 0xED, 0xED, 0xED, 4, 0, 0, 0x10, 0}), std::vector<PeerBytes>{r})
        << "the status query answers the same record";
    const std::vector<PeerBytes> skills = Answer({0x34, 0xED, 0xED, 0xED, 0xED, 5, 0, 0, 0x10, 0});
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0][0], 0x3A) << "a skills query is not a status query";
}

TEST_F(DemoServerPack, ADoubleClickOpensThePaperdollTheBackpackAndTheBag) {
    // The player's serial is tried plain and with its top bit set. Both must open the same
    // paperdoll, whose answer carries the serial without that bit.
    for (uint32_t serial : {0x00001000u, 0x80001000u}) {
        const std::vector<PeerBytes> paperdoll = Answer(Use(serial));
        ASSERT_EQ(paperdoll.size(), 1u) << serial;
        const PeerBytes& m = paperdoll[0];
        ASSERT_EQ(m.size(), 66u);
        EXPECT_EQ(PeerBytes(m.begin(), m.begin() + 5), (PeerBytes{0x88, 0, 0, 0x10, 0}));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[5])), "Aldric the Traveller");
        // The title's field runs from offset 5 to 64, so a zero in its last byte keeps the string
        // read above inside the field.
        EXPECT_EQ(m[64], 0) << "the title ends in its field";
        EXPECT_EQ(m[65], 0) << "in peace";
    }

    const std::vector<PeerBytes> pack = Answer(Use(0x40000030));
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack[0], (PeerBytes{0x24, 0x40, 0, 0, 0x30, 0, 60}));
    // Only what lies directly in the backpack is listed: the bag 0x40000031 appears, but its own
    // contents 0x40000037 and 0x40000038 don't.
    EXPECT_EQ(Contents(pack[1]),
              (std::vector<uint32_t>{0x40000035, 0x40000036, 0x40000031, 0x40002000, 0x40002001,
                                     0x40003000, 0x40004000}));
    const std::vector<PeerBytes> bag = Answer(Use(0x40000031));
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0], (PeerBytes{0x24, 0x40, 0, 0, 0x31, 0, 61}));
    EXPECT_EQ(Contents(bag[1]), (std::vector<uint32_t>{0x40000037, 0x40000038}));
    EXPECT_TRUE(Answer(Use(0x40000011)).empty()) << "the barrel on the ground opens nothing";
}

TEST_F(DemoServerPack, APickedUpItemGoesWhereItIsDropped) {
    // The apple into the bag at (20, 30).
    EXPECT_TRUE(Answer(PickUp(0x40000036, 2)).empty()) << "the pick-up is accepted";
    EXPECT_EQ(Answer(Drop(0x40000036, 20, 30, 0x40000031)),
              (std::vector<PeerBytes>{{0x25, 0x40, 0, 0,  0x36, 0x09, 0xD0, 0,    0, 2,
                                       0,    20,   0, 30, 0x40, 0,    0,    0x31, 0, 0},
                                      {0x29}}));
    // The apple is listed first although it was dropped last, so the listing doesn't follow the
    // order of the drops.
    EXPECT_EQ(Contents(Answer(Use(0x40000031))[1]),
              (std::vector<uint32_t>{0x40000036, 0x40000037, 0x40000038}));
    EXPECT_EQ(Contents(Answer(Use(0x40000030))[1]),
              (std::vector<uint32_t>{0x40000035, 0x40000031, 0x40002000, 0x40002001, 0x40003000,
                                     0x40004000}));

    // The gold onto the ground at (1050, 1051).
    Answer(PickUp(0x40000035, 40));
    // A target of 0xFFFFFFFF means the ground, and x and y are then world coordinates instead of a
    // place in a container's window.
    const std::vector<PeerBytes> ground = Answer(Drop(0x40000035, 1050, 1051, 0xFFFFFFFF));
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_EQ(ground[0][0], 0x1A);
    // The serial 0x40000035 arrives with its top bit set, as 0xC0000035, which marks that an
    // amount follows the graphic.
    EXPECT_EQ(PeerBytes(ground[0].begin() + 3, ground[0].begin() + 7),
              (PeerBytes{0xC0, 0, 0, 0x35}))
        << "with its amount";
    EXPECT_EQ(ground[1], (PeerBytes{0x29}));
    EXPECT_EQ(Contents(Answer(Use(0x40000030))[1]),
              (std::vector<uint32_t>{0x40000031, 0x40002000, 0x40002001, 0x40003000, 0x40004000}));

    // The bag into itself goes back where it lay in the backpack; onto the player, into it.
    Answer(PickUp(0x40000031, 1));
    // The requested (5, 5) is ignored: the answer names the backpack 0x40000030 and the old place
    // (130, 90).
    EXPECT_EQ(Answer(Drop(0x40000031, 5, 5, 0x40000031))[0],
              (PeerBytes{0x25, 0x40, 0, 0,  0x31, 0x0E, 0x76, 0,    0, 1,
                         0,    130,  0, 90, 0x40, 0,    0,    0x30, 0, 0}));
    // The gold now lies on the ground from the drop above, and can be taken from there again. A
    // refused pick-up would leave the next drop unanswered, with no first message to index.
    Answer(PickUp(0x40000035, 40));
    // Bytes 14 to 17 hold the container's serial, so 0x30 at 17 is the low byte of the backpack's
    // 0x40000030.
    EXPECT_EQ(Answer(Drop(0x40000035, 40, 50, 0x00001000))[0][17], 0x30) << "into the backpack";
}

// The coins in hand keep the serial 0x40000035 and the remainder gets a new one, so the later drop
// still names the old serial.
TEST_F(DemoServerPack, PartOfAPileIsPickedUpAndTheRestStaysWhereItLay) {
    // 10 of the backpack's 40 coins at (60, 80): the other 30 stay there as pile 0x40000100.
    EXPECT_EQ(Answer(PickUp(0x40000035, 10)),
              (std::vector<PeerBytes>{{0x25, 0x40, 0, 1,  0,    0x0E, 0xED, 0,    0, 30,
                                       0,    60,   0, 80, 0x40, 0,    0,    0x30, 0, 0}}));
    const std::vector<PeerBytes> ground = Answer(Drop(0x40000035, 1050, 1051, 0xFFFFFFFF));
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_EQ(PeerBytes(ground[0].begin() + 3, ground[0].begin() + 11),
              (PeerBytes{0xC0, 0, 0, 0x35, 0x0E, 0xED, 0, 10}))
        << "the 10 on the ground";
    // The remainder, as a new item, comes last in the listing, and the old serial is gone with the
    // 10 coins.
    EXPECT_EQ(Contents(Answer(Use(0x40000030))[1]),
              (std::vector<uint32_t>{0x40000036, 0x40000031, 0x40002000, 0x40002001, 0x40003000,
                                     0x40004000, 0x40000100}));
    // An amount of nothing, or of more than the pile, takes the whole pile.
    EXPECT_TRUE(Answer(PickUp(0x40000100, 0)).empty());
    // Byte 9 is the low byte of the amount: asking for 0 took the full 30. The drop also empties
    // the hand, which the next pick-up needs.
    EXPECT_EQ(Answer(Drop(0x40000100, 1, 2, 0x40000031))[0][9], 30);
    EXPECT_TRUE(Answer(PickUp(0x40000038, 500)).empty());
    EXPECT_EQ(Answer(Drop(0x40000038, 1, 2, 0x40000030))[0][9], 3);
}

TEST_F(DemoServerPack, WhatThePlayerDoesNotCarryIsNotPickedUpOrDropped) {
    EXPECT_EQ(Answer(PickUp(0x40000011, 1)), Rejected()) << "the barrel";
    EXPECT_EQ(Answer(PickUp(0x40000032, 1)), Rejected()) << "the worn shirt";
    EXPECT_TRUE(Answer(Drop(0x40000036, 1, 1, 0x40000031)).empty()) << "the apple, not held";
    // The apple stays in hand for the two checks below: it causes the refusal of a second item,
    // and it means the short drop goes unanswered for its length and not for an empty hand.
    Answer(PickUp(0x40000036, 2));
    EXPECT_EQ(Answer(PickUp(0x40000038, 3)), Rejected()) << "one item at a time";
    EXPECT_TRUE(Answer({0x08, 0x40, 0, 0, 0x36}).empty()) << "a drop cut short";
}

}  // namespace
