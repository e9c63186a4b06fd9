// The demo server against a program that sends what it likes: every message it handles cut
// short, counts and lengths far past what the message holds, and the same request repeated
// thousands of times. What a session keeps stays within fixed bounds, every message it sends
// stays within its 16-bit length, and no password reaches the server's log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "demo-server/MessageLog.h"
#include "net/DemoServerFixture.h"
#include "peer/PeerMessageTable.h"

namespace {

using namespace demoworld;

PeerBytes U32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
PeerBytes Cat(std::initializer_list<PeerBytes> parts) {
    PeerBytes all;
    for (const PeerBytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
PeerBytes Text(const std::string& text) {
    return PeerBytes(text.begin(), text.end());
}
// A variable-length message: id, the length, the body.
PeerBytes Variable(uint8_t id, const PeerBytes& body) {
    const size_t size = 3 + body.size();
    return Cat({{id, uint8_t(size >> 8), uint8_t(size)}, body});
}
// The message cut to size bytes, its length field saying so, as the framer hands it on.
PeerBytes Cut(PeerBytes m, size_t size) {
    m.resize(size);
    m[1] = uint8_t(size >> 8);
    m[2] = uint8_t(size);
    return m;
}

const PeerBytes kSell = SpeechRequestMsg({0, 0x02B2, 3, "sell"});
// One apple of the stock on the bill.
const PeerBytes kBuyApple = Variable(
    0x3B,
    Cat({U32(kVendorSerial), {2, kVendorStockLayer}, U32(VendorGoods()[0].item.serial), {0, 1}}));
// One of the backpack's apples sold.
const PeerBytes kSellApple =
    Variable(0x9F, Cat({U32(kVendorSerial), {0, 1}, U32(0x40000036), {0, 1}}));
// Page 1 of the book by the road written with one line.
const PeerBytes kWritePage =
    Variable(0x66, Cat({U32(kWritableBookSerial), {0, 1, 0, 1, 0, 1}, Text("hi"), {0}}));
// A new post of one line on the board.
const PeerBytes kPost = Variable(
    0x71, Cat({{5}, U32(kBoardSerial), U32(0), {4}, Text("Hey"), {0, 1, 3}, Text("yo"), {0}}));
// The trade's cancel and its accept, both for the player's own offer.
PeerBytes TradeAnswer(uint8_t action, uint8_t flag) {
    return Variable(0x6F, Cat({{action}, U32(kOwnOfferSerial), U32(flag), U32(0), {0}}));
}
PeerBytes Use(uint32_t serial) {
    return Cat({{0x06}, U32(serial)});
}
// A pin appended to the course map, and the request for its edit mode.
PeerBytes Plot(uint8_t command, uint8_t pin) {
    return Cat({{0x56}, U32(kMapSerial), {command, pin, 0, 10, 0, 20}});
}

// What a session keeps that a program's messages can change.
struct Kept {
    uint32_t money;
    std::vector<std::tuple<uint32_t, uint32_t, uint16_t>> pack;  // serial, container, amount
    std::string title, author;
    std::vector<std::vector<std::string>> pages;
    size_t posts;
    size_t pins;
    bool tradeOpen, sellOffered;
    uint32_t held;
    bool operator==(const Kept&) const = default;
};

class DemoServerRobust : public DemoServerInWorld {
protected:
    Kept Now() const {
        Kept k{s.money,
               {},
               s.letters.title,
               s.letters.author,
               {},
               s.letters.posts.size(),
               s.magic.course.size(),
               s.trade.tradeOpen,
               s.trade.sellOffered,
               s.held};
        for (const Item& item : s.pack)
            k.pack.emplace_back(item.serial, item.container, item.amount);
        for (const auto& page : s.letters.pages) k.pages.push_back(page);
        return k;
    }
    // What the session holds in all, in items, lines and pins.
    size_t Footprint() const {
        size_t lines = 0;
        for (const auto& page : s.letters.pages) lines += page.size();
        for (const LettersPost& post : s.letters.posts) lines += post.lines.size() + 1;
        return s.pack.size() + lines + s.magic.course.size() + s.seesItem.size() +
               s.seesCreature.size();
    }
    // Every answer sent so far fits its message: a variable one's length field is its size.
    void ExpectWholeAnswers(const std::vector<PeerBytes>& answers) {
        for (const PeerBytes& m : answers) {
            ASSERT_FALSE(m.empty());
            ASSERT_LE(m.size(), 0xFFFFu) << "message 0x" << std::hex << int(m[0]);
            if (PeerMsgLength(m[0]) == kPeerVariable) {
                EXPECT_EQ(size_t(m[1]) << 8 | m[2], m.size())
                    << "message 0x" << std::hex << int(m[0]);
            }
        }
    }
};

// The state-changing requests, each cut at every length short of whole: nothing changes.
TEST_F(DemoServerRobust, EveryRequestCutShortChangesNothing) {
    Answer(kSell);
    Answer(Use(kTraderSerial));  // the trade with Odo, open
    Answer(Plot(6, 0));          // the course map in edit mode
    const Kept before = Now();
    for (const PeerBytes& whole :
         {kBuyApple, kSellApple, kWritePage, kPost, TradeAnswer(1, 0), TradeAnswer(2, 1)}) {
        ASSERT_EQ(PeerMsgLength(whole[0]), kPeerVariable);
        for (size_t size = 3; size < whole.size(); ++size) {
            SCOPED_TRACE(testing::Message()
                         << "0x" << std::hex << int(whole[0]) << std::dec << " cut to " << size);
            ExpectWholeAnswers(Answer(Cut(whole, size)));
            EXPECT_EQ(Now(), before);
        }
    }
    // The whole requests do change what they should: the cuts were cut, not refused for good.
    Answer(kWritePage);
    EXPECT_EQ(s.letters.pages[0], (std::vector<std::string>{"hi"}));
}

// Every message the table frames, at its length, with every byte 0xFF or 0x00 after its id,
// and the variable ones with bodies of nothing and of one byte: no read past the message (the
// sanitizers watch), no answer out of its length, no item taken from nowhere.
TEST_F(DemoServerRobust, AnyIdWithBytesOfNothingOrAllOnesIsAnsweredWithinBounds) {
    for (int id = 0; id < 256; ++id) {
        const int32_t length = PeerMsgLength(static_cast<uint8_t>(id));
        if (length == kPeerNoRow) continue;
        std::vector<PeerBytes> tries;
        if (length == kPeerVariable) {
            tries = {Variable(uint8_t(id), {}), Variable(uint8_t(id), {0xFF}),
                     Variable(uint8_t(id), PeerBytes(40, 0xFF)),
                     Variable(uint8_t(id), PeerBytes(40, 0))};
        } else {
            for (uint8_t fill : {0x00, 0xFF}) {
                PeerBytes m(size_t(length), fill);
                m[0] = uint8_t(id);
                tries.push_back(m);
            }
        }
        for (const PeerBytes& m : tries) {
            SCOPED_TRACE(testing::Message()
                         << "id 0x" << std::hex << id << std::dec << " size " << m.size());
            const std::vector<PeerBytes> answers = Answer(m);
            ExpectWholeAnswers(answers);
            EXPECT_FALSE(DescribeReceived(m).empty());
        }
    }
    for (const auto& [serial, container, amount] : Now().pack)
        EXPECT_NE(serial, 0xFFFFFFFFu) << "an item of no serial came into the pack";
}

// Counts that the message does not hold: a book page record count of 65535 and a page of 65534
// lines, a sale of 65535 entries, a post of 250 lines of 254 characters, a bill of 9000 lines,
// a pin number past the course, a spell number of 60000 digits.
TEST_F(DemoServerRobust, CountsPastTheMessageAreNotTrusted) {
    Answer(kSell);
    Answer(Plot(6, 0));
    const Kept before = Now();
    Answer(Variable(0x66, Cat({U32(kWritableBookSerial), {0xFF, 0xFF, 0, 1, 0xFF, 0xFE}})));
    Answer(Variable(0x9F, Cat({U32(kVendorSerial), {0xFF, 0xFF}, U32(0x40000036), {0, 1}})));
    PeerBytes bill = Cat({U32(kVendorSerial), {2}});
    for (int i = 0; i < 9000; ++i)
        bill = Cat({bill, {kVendorStockLayer}, U32(VendorGoods()[0].item.serial), {0, 1}});
    EXPECT_EQ(Answer(Variable(0x3B, bill)).size(), 2u) << "refused: 27000 gold of 1250";
    Answer(Plot(2, 255));
    Answer(Plot(3, 200));
    Answer(Plot(4, 99));
    Answer(Variable(0x12, Cat({{86}, PeerBytes(60000, '9'), {0}})));
    EXPECT_EQ(Now(), before);

    PeerBytes post = Cat({{5}, U32(kBoardSerial), U32(0), {255}, PeerBytes(254, 'S'), {0}, {250}});
    for (int i = 0; i < 250; ++i) post = Cat({post, {255}, PeerBytes(254, 'L'), {0}});
    ASSERT_LE(post.size() + 3, 0xFFFFu);
    Answer(Variable(0x71, post));
    ASSERT_EQ(s.letters.posts.size(), before.posts + 1);
    const LettersPost& kept = s.letters.posts.back();
    EXPECT_EQ(kept.lines.size(), kPostLines);
    EXPECT_EQ(kept.subject.size(), kLineLength);
    for (const std::string& line : kept.lines) EXPECT_EQ(line.size(), kLineLength);
    ExpectWholeAnswers(Answer(Use(kBoardSerial)));
}

// The same requests, over and over: the board fills and stays full, the book keeps its pages,
// the course its fifty pins, trades open and close and accepted trades of nothing give nothing;
// the gold runs out and the pack stops growing. What the session holds stops growing, and the
// backpack's contents, the board and the book still fit their messages.
TEST_F(DemoServerRobust, RepeatedRequestsCannotGrowTheSession) {
    const std::vector<PeerBytes> round = {
        kPost,
        kWritePage,
        Variable(0x66, Cat({U32(kWritableBookSerial),
                            {0, 1, 0, 8, 0, 30},
                            [] {
                                PeerBytes lines;
                                for (int i = 0; i < 30; ++i)
                                    lines = Cat({lines, Text("line"), {0}});
                                return lines;
                            }()})),
        Plot(6, 0),
        Plot(1, 0),
        Plot(2, 0),
        Use(kTraderSerial),
        TradeAnswer(2, 1),
        Use(kTraderSerial),
        TradeAnswer(1, 0),
        kBuyApple,
        kSell,
        kSellApple,
        Use(kMapSerial),
        Use(kWritableBookSerial),
        Use(kBoardSerial),
    };
    size_t afterFirst = 0;
    for (int n = 1; n <= 1200; ++n) {
        for (const PeerBytes& m : round) {
            s.out.clear();
            game.OnMessage(s, m);
            ExpectWholeAnswers(s.out);
        }
        if (n == 600) afterFirst = Footprint();
        if (HasFailure()) return;
    }
    EXPECT_EQ(Footprint(), afterFirst) << "the session still grows after 600 rounds";
    EXPECT_EQ(s.letters.posts.size(), kBoardPosts);
    EXPECT_LE(s.magic.course.size(), demomagic::kMaxPins);
    for (const auto& page : s.letters.pages) EXPECT_LE(page.size(), kBookLines);
    EXPECT_EQ(std::count_if(s.pack.begin(), s.pack.end(),
                            [](const Item& item) { return item.graphic == kTraderGift; }),
              0)
        << "no lantern for an offer of nothing";
    ExpectWholeAnswers(Answer(Use(kBackpackSerial)));
}

// The double click, the pick-up, the drop and the bill are logged with their bytes, as many
// as came.
TEST_F(DemoServerRobust, TheLogShowsTheBytesOfUsesPickUpsDropsAndBills) {
    const struct {
        PeerBytes message;
        std::string line;
    } cases[] = {
        {{0x06, 0x80, 0, 0x10, 0}, "recv 0x06 double click 06 80 00 10 00"},
        {{0x07, 0x40, 0, 0, 0x35, 0, 40}, "recv 0x07 pick up 07 40 00 00 35 00 28"},
        {{0x08, 0x40, 0, 0, 0x35, 0x04, 0x1E, 0x04, 0x20, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF},
         "recv 0x08 drop 08 40 00 00 35 04 1E 04 20 FB FF FF FF FF"},
        {kBuyApple, "recv 0x3B buy 3B 00 0F 00 00 20 05 02 1A 40 00 00 41 00 01"},
        {{0x3B, 0, 3}, "recv 0x3B buy 3B 00 03"},
    };
    for (const auto& c : cases) EXPECT_EQ(DescribeReceived(c.message), c.line);
}

// The password fields of the account login, the game login, the play request and a new
// character, each after a name that fills its whole field: the log names the account or the
// character and never the password.
TEST_F(DemoServerRobust, NoPasswordReachesTheLog) {
    const std::string name(30, 'n'), password = "sesame";
    auto at = [](PeerBytes m, size_t offset, const std::string& text) {
        std::copy(text.begin(), text.end(), m.begin() + static_cast<std::ptrdiff_t>(offset));
        return m;
    };
    auto blank = [](uint8_t id) {
        PeerBytes m(size_t(PeerMsgLength(id)), 0);
        m[0] = id;
        return m;
    };
    const PeerBytes messages[] = {
        at(at(blank(0x80), 1, name), 31, password),
        at(at(blank(0x91), 5, name), 35, password),
        at(at(blank(0x5D), 5, name), 35, password),
        at(at(blank(0x00), 10, name), 40, password),
        at(blank(0x83), 1, password),
        at(at(blank(0x84), 1, password), 31, password),
    };
    for (const PeerBytes& m : messages) {
        const std::string line = DescribeReceived(m);
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        Answer(m);
    }
}

}  // namespace
