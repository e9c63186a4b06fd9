// The demo server's dye tub, trader, skills and the grocer's buying: each answer byte by byte
// as the program reads it, and what a program that asks out of turn gets (nothing, or a
// refusal).
#include <gtest/gtest.h>

#include <string>

#include "demo-server/MessageLog.h"
#include "net/DemoServerFixture.h"

namespace {

// Builds trade and use-skill messages, reads speech answers, and holds the expected trade
// messages. Numbers go high byte first, so the byte lists can be read in groups: 0x40, 0, 0x30, 1
// is serial 0x40003001, the player's side of the trade, and 0x40, 0, 0x30, 2 is Odo's.
class DemoTrade : public DemoServerInWorld {
protected:
    // The text of a speech message: after its 44-byte head, up to the zero.
    static std::string Said(const PeerBytes& m) {
        // The 45th byte must exist before its address is taken below; a message with only the
        // head, or of another kind, becomes a text that no test expects.
        if (m.size() < 45 || m[0] != 0x1C) return "(not speech)";
        // Reading stops at the first zero and not at the vector's size, so the message must carry
        // its closing zero.
        return std::string(reinterpret_cast<const char*>(&m[44]));
    }
    // The serial follows the id byte and the two length bytes: 0, 0, 0x20, 0x05 gives 0x00002005.
    // Nothing checks the size, so pass a message of at least 7 bytes.
    static uint32_t Speaker(const PeerBytes& m) {
        return uint32_t(m[3]) << 24 | uint32_t(m[4]) << 16 | uint32_t(m[5]) << 8 | m[6];
    }
    // Always 17 bytes, as its length field says. The container fills bytes 4 to 7 and the flag is
    // the low byte of the four-byte number at 8 to 11. The tests use action 1 to cancel and action
    // 2 to accept (flag 1) or withdraw (flag 0).
    static PeerBytes TradeAnswer(uint8_t action, uint32_t container, uint8_t flag) {
        return {0x6F,
                0,
                17,
                action,
                uint8_t(container >> 24),
                uint8_t(container >> 16),
                uint8_t(container >> 8),
                uint8_t(container),
                0,
                0,
                0,
                flag,
                0,
                0,
                0,
                0,
                0};
    }
    // The 5 counts the id, two length bytes, the type 0x24 and the closing zero. The high length
    // byte is fixed at 0, so the text may have at most 250 characters.
    static PeerBytes UseSkill(const std::string& text) {
        PeerBytes m{0x12, 0, static_cast<uint8_t>(5 + text.size()), 0x24};
        for (char c : text) m.push_back(static_cast<uint8_t>(c));
        m.push_back(0);
        return m;
    }
    // Asks the server by double-clicking the backpack, 0x40000030, and reads the second answer,
    // the one with the contents. The index is unchecked: a server that gave fewer than two answers
    // would make this read past the end.
    std::vector<uint32_t> Backpack() { return Contents(Answer({0x06, 0x40, 0, 0, 0x30})[1]); }

    // Odo's two offers on layer 29, the window with his name, his lantern 0x40003100 at (20, 20).
    const std::vector<PeerBytes> kTradeOpens = {
        {0x2E, 0x40, 0, 0x30, 0x01, 0x0E, 0x76, 0, 29, 0, 0, 0x10, 0, 0, 0},
        {0x2E, 0x40, 0, 0x30, 0x02, 0x0E, 0x76, 0, 29, 0, 0, 0x30, 0, 0, 0},
        {0x6F, 0,   32,  0,   0,   0,   0x30, 0,   0x40, 0,   0x30, 1,   0x40, 0,   0x30, 2,
         1,    'O', 'd', 'o', ' ', 't', 'h',  'e', ' ',  't', 'r',  'a', 'd',  'e', 'r',  0},
        {0x25, 0x40, 0, 0x31, 0, 0x0A, 0x25, 0, 0, 1, 0, 20, 0, 20, 0x40, 0, 0x30, 0x02, 0, 0},
    };
    // The same message ends a cancelled trade and a completed one, and it names the player's
    // container, not Odo's.
    const PeerBytes kTradeCloses = {0x6F, 0, 17, 1, 0x40, 0, 0x30, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// The tub is 0x40003000. Its double click makes the server wait for one hue answer, and that
// answer uses the wait up.
TEST_F(DemoTrade, TheDyeTubAsksForAHueAndTheShirtTakesIt) {
    EXPECT_EQ(Answer({0x06, 0x40, 0, 0x30, 0}),
              (std::vector<PeerBytes>{{0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0x0F, 0xAB}}));
    // The answer repeats the tub's serial and the number 0x0FAB from the picker, then gives the
    // hue: 0x012C is 300.
    const std::vector<PeerBytes> dyed = Answer({0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0x01, 0x2C});
    ASSERT_EQ(dyed.size(), 2u);
    EXPECT_EQ(dyed[0],
              (PeerBytes{0x2E, 0x40, 0, 0, 0x32, 0x15, 0x17, 0, 5, 0, 0, 0x10, 0, 0x01, 0x2C}))
        << "the shirt on layer 5 in hue 300";
    // Only the first 14 bytes are compared here. The length 100 is the 44-byte head, 55 characters
    // of text and the closing zero.
    EXPECT_EQ(PeerBytes(dyed[1].begin(), dyed[1].begin() + 14),
              (PeerBytes{0x1C, 0, 100, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(Said(dyed[1]), "You dip your shirt in the tub, and it takes the colour.");
    EXPECT_TRUE(Answer({0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0x01, 0x2C}).empty())
        << "a second answer to one picker";
}

// The refused hues are 1 and 0x03EA, which is 1002; hues 33 and 300 are accepted in these tests.
TEST_F(DemoTrade, AHueOutsideThePickerOrForAnotherSerialDyesNothing) {
    for (const PeerBytes& answer : {PeerBytes{0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0, 1},
                                    PeerBytes{0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0x03, 0xEA}}) {
        // A new picker for each round, so that the second refusal does not depend on what the
        // first did to the wait.
        Answer({0x06, 0x40, 0, 0x30, 0});
        const std::vector<PeerBytes> refused = Answer(answer);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(Said(refused[0]), "The dye will not take that colour.");
    }
    Answer({0x06, 0x40, 0, 0x30, 0});
    // The serial here is the shirt's, 0x40000032. Unlike a bad hue, a wrong serial or a message
    // without its last byte gets no words at all, and neither uses up the wait: the good answer
    // that follows still dyes the shirt.
    EXPECT_TRUE(Answer({0x95, 0x40, 0, 0, 0x32, 0x0F, 0xAB, 0, 33}).empty()) << "not the tub";
    EXPECT_TRUE(Answer({0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0}).empty()) << "cut short";
    EXPECT_EQ(Answer({0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0, 33}).size(), 2u)
        << "the picker still waits";
}

// Odo is 0x00003000. An open trade makes a further double click silent, and only a cancel that
// names the player's own container closes it.
TEST_F(DemoTrade, ADoubleClickOnOdoOpensATradeThatACancelCloses) {
    EXPECT_EQ(Answer({0x06, 0, 0, 0x30, 0}), kTradeOpens);
    EXPECT_TRUE(Answer({0x06, 0, 0, 0x30, 0}).empty()) << "one trade at a time";
    EXPECT_TRUE(Answer(TradeAnswer(1, 0x40003002, 0)).empty()) << "Odo's side is not the player's";
    EXPECT_EQ(Answer(TradeAnswer(1, 0x40003001, 0)), std::vector<PeerBytes>{kTradeCloses});
    EXPECT_TRUE(Answer(TradeAnswer(1, 0x40003001, 0)).empty()) << "closed already";
    EXPECT_EQ(Answer({0x06, 0, 0, 0x30, 0}), kTradeOpens) << "the same lantern is offered again";
}

// The two apples, 0x40000036, are dropped on Odo himself with no trade open. The drop opens one
// first, then puts the apples in the player's offer, and the 0x29 comes last.
TEST_F(DemoTrade, AnItemDroppedOnOdoIsOfferedAndComesBackOnCancel) {
    EXPECT_TRUE(Answer({0x07, 0x40, 0, 0, 0x36, 0, 2}).empty());
    std::vector<PeerBytes> expected = kTradeOpens;
    expected.push_back(
        {0x25, 0x40, 0, 0, 0x36, 0x09, 0xD0, 0, 0, 2, 0, 20, 0, 20, 0x40, 0, 0x30, 0x01, 0, 0});
    expected.push_back({0x29});
    EXPECT_EQ(Answer({0x08, 0x40, 0, 0, 0x36, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x30, 0}), expected);
    // While offered, the apples are out of the backpack though the trade is not done.
    EXPECT_EQ(Backpack(), (std::vector<uint32_t>{0x40000035, 0x40000031, 0x40002000, 0x40002001,
                                                 0x40003000, 0x40004000}));

    // Only the container changes on the way back: the apples keep the place (20, 20) they had in
    // the offer.
    EXPECT_EQ(
        Answer(TradeAnswer(1, 0x40003001, 0)),
        (std::vector<PeerBytes>{kTradeCloses, {0x25, 0x40, 0, 0,  0x36, 0x09, 0xD0, 0,    0, 2,
                                               0,    20,   0, 20, 0x40, 0,    0,    0x30, 0, 0}}));
    // They return to their old position in the list, between 0x40000035 and 0x40000031, and not to
    // its end.
    EXPECT_EQ(Backpack(), (std::vector<uint32_t>{0x40000035, 0x40000036, 0x40000031, 0x40002000,
                                                 0x40002001, 0x40003000, 0x40004000}));
}

TEST_F(DemoTrade, AnAcceptedTradeGivesTheOfferForTheLantern) {
    Answer({0x06, 0, 0, 0x30, 0});
    // The gold into the player's offer, from the open window.
    Answer({0x07, 0x40, 0, 0, 0x35, 0, 40});
    // The drop asks for (50, 60) but the gold is placed at (20, 20): the offer window does not use
    // the coordinates sent.
    EXPECT_EQ(Answer({0x08, 0x40, 0, 0, 0x35, 0, 50, 0, 60, 0, 0x40, 0, 0x30, 0x01}),
              (std::vector<PeerBytes>{{0x25, 0x40, 0, 0,  0x35, 0x0E, 0xED, 0,    0, 40,
                                       0,    20,   0, 20, 0x40, 0,    0x30, 0x01, 0, 0},
                                      {0x29}}));
    EXPECT_EQ(
        Answer(TradeAnswer(2, 0x40003001, 0)),
        (std::vector<PeerBytes>{{0x6F, 0, 17, 2, 0x40, 0, 0x30, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}))
        << "withdrawn: neither accepts";
    // One acceptance runs the whole exchange. The order matters to the checks below: both flags
    // set, the window closed, the lantern moved to the backpack, then a line spoken by Odo.
    const std::vector<PeerBytes> done = Answer(TradeAnswer(2, 0x40003001, 1));
    ASSERT_EQ(done.size(), 4u);
    // Byte 11 is the player's flag and byte 15 is Odo's.
    EXPECT_EQ(done[0], (PeerBytes{0x6F, 0, 17, 2, 0x40, 0, 0x30, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}))
        << "both accept";
    EXPECT_EQ(done[1], kTradeCloses);
    EXPECT_EQ(done[2], (PeerBytes{0x25, 0x40, 0, 0x31, 0,    0x0A, 0x25, 0,    0, 1,
                                  0,    40,   0, 110,  0x40, 0,    0,    0x30, 0, 0}))
        << "the lantern into the backpack";
    EXPECT_EQ(Speaker(done[3]), 0x00003000u);
    // The lantern joins at the end of the list, and 0x40000035 is missing.
    EXPECT_EQ(Backpack(), (std::vector<uint32_t>{0x40000036, 0x40000031, 0x40002000, 0x40002001,
                                                 0x40003000, 0x40004000, 0x40003100}))
        << "the gold is Odo's";
    // Message 3 of the opening is the lantern and its byte 4 is the low byte of the serial. A
    // completed trade moves on from 0x00 to 0x01; a cancelled one offers the same serial again.
    EXPECT_EQ(Answer({0x06, 0, 0, 0x30, 0})[3][4], 0x01) << "the next trade offers 0x40003101";
}

// With an empty offer the player's flag is set and Odo's stays 0, so nothing changes hands.
TEST_F(DemoTrade, OdoDoesNotAcceptAnOfferOfNothing) {
    Answer({0x06, 0, 0, 0x30, 0});
    const std::vector<PeerBytes> refused = Answer(TradeAnswer(2, 0x40003001, 1));
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0], (PeerBytes{0x6F, 0, 17, 2, 0x40, 0, 0x30, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}))
        << "the player accepts, Odo does not";
    EXPECT_EQ(Said(refused[1]), "Offer me something first.");
    EXPECT_EQ(Backpack(), (std::vector<uint32_t>{0x40000035, 0x40000036, 0x40000031, 0x40002000,
                                                 0x40002001, 0x40003000, 0x40004000}))
        << "no lantern";
    // A cancel is answered only while a trade is open, so this answer proves that the refusal did
    // not close it.
    EXPECT_EQ(Answer(TradeAnswer(1, 0x40003001, 0)), std::vector<PeerBytes>{kTradeCloses})
        << "the trade is still open";
}

// The bag 0x40000031 is given away with the blue book 0x40000037 inside. The backpack list shows
// only the bag leaving, so the sell list is used to see that the book went too.
TEST_F(DemoTrade, AnOfferedBagGoesWithWhatItHolds) {
    Answer({0x07, 0x40, 0, 0, 0x31, 0, 1});
    Answer({0x08, 0x40, 0, 0, 0x31, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x30, 0});
    Answer(TradeAnswer(2, 0x40003001, 1));
    EXPECT_EQ(Backpack(), (std::vector<uint32_t>{0x40000035, 0x40000036, 0x40002000, 0x40002001,
                                                 0x40003000, 0x40004000, 0x40003100}));
    // The book that was in the bag is not the player's to sell any more: only the apples are.
    EXPECT_EQ(Answer(SpeechRequestMsg({0, 0x3B2, 3, "sell"}))[2],
              (PeerBytes{0x9E, 0,    21,   0,    0, 0x20, 0x05, 0, 1, 0x40, 0,
                         0,    0x36, 0x09, 0xD0, 0, 0,    0,    2, 0, 1}));
}

TEST_F(DemoTrade, OdoKeepsToHisPlace) {
    std::vector<DemoSession*> sessions{&s};
    // Earlier messages are dropped, so that only those sent by wandering are checked.
    s.out.clear();
    for (int i = 0; i < 300; ++i) game.Wander(sessions);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(s.out.empty()) << "the others wander";
    for (const PeerBytes& m : s.out)
        EXPECT_FALSE(m.size() > 4 && m[1] == 0 && m[2] == 0 && m[3] == 0x30 && m[4] == 0)
            << "a message about Odo, 0x" << std::hex << int{m[0]};
}

TEST_F(DemoTrade, TradeAnswersOutOfTurnChangeNothing) {
    for (const PeerBytes& m : {TradeAnswer(1, 0x40003001, 0), TradeAnswer(2, 0x40003001, 1)})
        EXPECT_TRUE(Answer(m).empty()) << "no trade is open";
    Answer({0x06, 0, 0, 0x30, 0});
    PeerBytes cut = TradeAnswer(1, 0x40003001, 0);
    // The length field still says 17 while 12 bytes are left, so the server has to go by the bytes
    // it really got.
    cut.resize(12);
    EXPECT_TRUE(Answer(cut).empty());
    EXPECT_TRUE(Answer(TradeAnswer(7, 0x40003001, 0)).empty()) << "no such action";
    // An item not carried is not offered; dropped into a closed offer it goes back.
    EXPECT_EQ(Answer({0x07, 0x40, 0, 0, 0x11, 0, 1}), (std::vector<PeerBytes>{{0x27, 0}}));
    // The trade must be closed first: the drop below then names an offer container that no longer
    // counts.
    Answer(TradeAnswer(1, 0x40003001, 0));
    Answer({0x07, 0x40, 0, 0, 0x36, 0, 2});
    const std::vector<PeerBytes> back =
        Answer({0x08, 0x40, 0, 0, 0x36, 0, 5, 0, 5, 0, 0x40, 0, 0x30, 0x01});
    ASSERT_EQ(back.size(), 2u);
    // Bytes 14 to 17 are the container. 0x30 is the end of 0x40000030, the backpack; the offer
    // 0x40003001 would end in 0x01.
    EXPECT_EQ(back[0][17], 0x30) << "into the backpack where it lay";
}

TEST_F(DemoTrade, TheSkillQueryAnswersEveryValue) {
    const std::vector<PeerBytes> skills = Answer({0x34, 0xED, 0xED, 0xED, 0xED, 5, 0, 0, 0x10, 0});
    ASSERT_EQ(skills.size(), 1u);
    const PeerBytes& m = skills[0];
    // 24 records of 4 bytes after the 4-byte head, then the closing zero: 102 bytes.
    ASSERT_EQ(m.size(), 102u);
    // A record is a skill number counted from 1 and a value in tenths: 0x0145 is 325, so 32.5.
    EXPECT_EQ(PeerBytes(m.begin(), m.begin() + 12),
              (PeerBytes{0x3A, 0, 102, 0, 0, 1, 0x01, 0x45, 0, 2, 0x01, 0x9A}))
        << "Alchemy 32.5, Anatomy 41.0";
    // The last record starts at 4 + 23 * 4 = 96; its value 0x0186 is 390.
    EXPECT_EQ(PeerBytes(m.begin() + 96, m.end()), (PeerBytes{0, 24, 0x01, 0x86, 0, 0}))
        << "Wrestling 39.0 and the end";
    EXPECT_TRUE(Answer({0x34, 0xED, 0xED, 0xED, 0xED, 5, 0, 0, 0x20, 0x05}).empty())
        << "only the player's own";
}

// The command counts skills from 0 where the skill list counts from 1, so "0" is Alchemy and "1"
// is Anatomy, which cannot be used. With 24 skills, "24" is the first number past the end; it and
// an empty command get the same refusal.
TEST_F(DemoTrade, AUsableSkillAnswersWithALine) {
    const struct {
        std::string command;
        std::string line;
    } cases[] = {
        {"0 0", "You use Alchemy, and feel a little wiser."},
        {"18 0", "You use Swordsmanship, and feel a little wiser."},
        {"1 0", "You cannot use that skill."},
        {"24 0", "You cannot use that skill."},
        {"99999 0", "You cannot use that skill."},
        {"", "You cannot use that skill."},
    };
    for (const auto& c : cases) {
        const std::vector<PeerBytes> answer = Answer(UseSkill(c.command));
        ASSERT_EQ(answer.size(), 1u) << c.command;
        EXPECT_EQ(Said(answer[0]), c.line);
    }
    PeerBytes other = UseSkill("0 0");
    other[3] = 0x56;
    EXPECT_TRUE(Answer(other).empty()) << "not a use-skill command";
}

// "Sell" is found inside a longer sentence and with a capital. The list has 9 bytes of head and 12
// for each entry (serial, picture, hue, amount, price), so two entries make 33.
TEST_F(DemoTrade, SayingSellOpensTheGrocersSellListAndHePays) {
    const std::vector<PeerBytes> offer = Answer(SpeechRequestMsg({0, 0x3B2, 3, "I would Sell"}));
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(Said(offer[1]), "Let me see.");
    EXPECT_EQ(Speaker(offer[1]), 0x00002005u);
    // The apples (2 at 1) and the blue book in the bag (1 at 7); not the gold, the bag that
    // holds things or the dye tub.
    EXPECT_EQ(offer[2], (PeerBytes{0x9E, 0,    33,   0,    0,    0x20, 0x05, 0, 2, 0x40, 0,
                                   0,    0x36, 0x09, 0xD0, 0,    0,    0,    2, 0, 1,    0x40,
                                   0,    0,    0x37, 0x0F, 0xEF, 0,    0x21, 0, 1, 0,    7}));

    // An entry of the answer is a serial and an amount, 6 bytes, so two make 9 + 12 = 21. One of
    // the two apples and the book are sold: 1 + 7 = 8 gold.
    const std::vector<PeerBytes> sold = Answer(
        {0x9F, 0, 21, 0, 0, 0x20, 0x05, 0, 2, 0x40, 0, 0, 0x36, 0, 1, 0x40, 0, 0, 0x37, 0, 1});
    ASSERT_EQ(sold.size(), 5u);
    EXPECT_EQ(sold[0], (PeerBytes{0x25, 0x40, 0, 0,  0x36, 0x09, 0xD0, 0,    0, 1,
                                  0,    100,  0, 70, 0x40, 0,    0,    0x30, 0, 0}))
        << "one apple left";
    EXPECT_EQ(sold[1], (PeerBytes{0x1D, 0x40, 0, 0, 0x37})) << "the book is gone";
    ASSERT_EQ(sold[2].size(), 66u);
    // The gold is a four-byte number at byte 58: 0x04EA is 1258.
    EXPECT_EQ(PeerBytes(sold[2].begin() + 58, sold[2].begin() + 62), (PeerBytes{0, 0, 0x04, 0xEA}))
        << "1250 + 8 gold";
    EXPECT_EQ(sold[3], (PeerBytes{0x3B, 0, 8, 0, 0, 0x20, 0x05, 0})) << "the shop closes";
    EXPECT_EQ(Said(sold[4]), "Brom pays you 8 gold.");
    EXPECT_TRUE(Answer({0x9F, 0, 15, 0, 0, 0x20, 0x05, 0, 1, 0x40, 0, 0, 0x36, 0, 1}).empty())
        << "the list was answered";
}

TEST_F(DemoTrade, ASellListNotForHisGoodsIsRefused) {
    EXPECT_TRUE(Answer({0x9F, 0, 15, 0, 0, 0x20, 0x05, 0, 1, 0x40, 0, 0, 0x36, 0, 1}).empty())
        << "no list was offered";
    // One offer serves all five bad lists below: a refusal leaves it waiting, while a list that is
    // accepted ends it.
    Answer(SpeechRequestMsg({0, 0x3B2, 3, "sell"}));
    // The last byte is 1 here and 0 after a completed sale.
    const PeerBytes goOn = {0x3B, 0, 8, 0, 0, 0x20, 0x05, 1};
    // Three apples of two, the bag, one apple twice, a count the entries do not fill, none.
    for (const PeerBytes& list : {
             PeerBytes{0x9F, 0, 15, 0, 0, 0x20, 0x05, 0, 1, 0x40, 0, 0, 0x36, 0, 3},
             PeerBytes{0x9F, 0, 15, 0, 0, 0x20, 0x05, 0, 1, 0x40, 0, 0, 0x31, 0, 1},
             PeerBytes{0x9F, 0,    21, 0, 0,    0x20, 0x05, 0,    2, 0x40, 0,
                       0,    0x36, 0,  1, 0x40, 0,    0,    0x36, 0, 1},
             PeerBytes{0x9F, 0, 15, 0, 0, 0x20, 0x05, 0, 2, 0x40, 0, 0, 0x36, 0, 1},
             PeerBytes{0x9F, 0, 9, 0, 0, 0x20, 0x05, 0, 0},
         }) {
        const std::vector<PeerBytes> refused = Answer(list);
        ASSERT_EQ(refused.size(), 2u);
        EXPECT_EQ(Said(refused[0]), "Brom will not buy that.");
        EXPECT_EQ(refused[1], goOn);
    }
    // Seven entries are what the backpack held at the start, so no item has left it.
    EXPECT_EQ(Contents(Answer({0x06, 0x40, 0, 0, 0x30})[1]).size(), 7u) << "nothing was sold";
}

TEST_F(DemoTrade, TheServerLogNamesEachOfTheseMessages) {
    const struct {
        PeerBytes message;
        std::string line;
    } cases[] = {
        {{0x95, 0x40, 0, 0x30, 0, 0x0F, 0xAB, 0x01, 0x2C},
         "recv 0x95 hue chosen 0x40003000 echo 4011 hue 300"},
        {TradeAnswer(2, 0x40003001, 1),
         "recv 0x6F secure trade action 2 container 0x40003001 flag 1"},
        {UseSkill("0 0"), "recv 0x12 text command type 36 \"0 0\""},
        {{0x9F, 0, 15, 0, 0, 0x20, 0x05, 0, 1, 0x40, 0, 0, 0x36, 0, 1},
         "recv 0x9F sell items vendor 0x00002005 entries 1"},
        {{0x34, 0xED, 0xED, 0xED, 0xED, 5, 0, 0, 0x10, 0},
         "recv 0x34 mobile query type 5 serial 0x00001000"},
        // Cut short: what is missing reads as zero.
        {{0x6F, 0, 5}, "recv 0x6F secure trade action 0 container 0x00000000 flag 0"},
        {{0x12, 0, 3}, "recv 0x12 text command type 0 \"\""},
    };
    // The line is made from the message bytes alone, with no session or game. Numbers other than
    // serials are in decimal: 0x0FAB is logged as 4011, and type 0x24 as 36.
    for (const auto& c : cases) EXPECT_EQ(DescribeReceived(c.message), c.line);
}

}  // namespace
