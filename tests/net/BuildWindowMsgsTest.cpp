/*
 * Compares the messages that windows send (shop lists, map pins, books, friend lists, trades,
 * board posts) with bytes spelled out by hand, and then tries their limits. Books and posts reach
 * the builders through the interfaces BookPageSource and BBPostSource, for which two fakes stand
 * in; shop goods come as a linked list, and friends and permits from the application record. The
 * later tests hand over more than a message may hold and check that the builder cuts it, keeps its
 * length and count fields in step with what it wrote, and stays within its promised buffer size.
 */
#include <cstring>
#include <string>
#include <vector>

#include "net/BuildTestSupport.h"
#include "net/CProtocol.h"
#include "net/MsgWriter.h"

namespace {

// A book with lines on a single page, whose number is in page; for any other page it reports no
// lines.
class FakeBook : public BookPageSource {
public:
    uint32_t serial = 0x40000020;
    uint16_t page = 0;
    // Set apart from lines and never above its size, or PageLine would be asked for a line that is
    // not there.
    int32_t lineCount = 0;
    std::vector<std::string> lines;

    uint32_t BookSerial() const override { return serial; }
    int32_t PageLineCount(uint16_t p) const override { return p == page ? lineCount : 0; }
    const char* PageLine(uint16_t, int32_t line) const override {
        // The use of at makes a builder that reads past the given lines throw instead of reading
        // stray memory. The pointer holds until lines changes.
        return lines.at(static_cast<size_t>(line)).c_str();
    }
};

// A board post whose line count is likewise set by hand next to its lines.
class FakePost : public BBPostSource {
public:
    uint32_t board = 0x40000040;
    uint32_t replyTo = 0;
    std::string subject;
    int32_t lineCount = 0;
    std::vector<std::string> lines;

    uint32_t BoardSerial() const override { return board; }
    uint32_t ReplyTo() const override { return replyTo; }
    const char* Subject() const override { return subject.c_str(); }
    int32_t LineCount() const override { return lineCount; }
    const char* Line(int32_t line) const override {
        return lines.at(static_cast<size_t>(line)).c_str();
    }
};

using BuildWindowMsgs = BuildTest;

TEST_F(BuildWindowMsgs, LayoutsAreExact) {
    // Static, because the lambdas below capture nothing and refer to these objects directly. An
    // entry points to the one after it, so the tail of each list is declared first.
    static ShopListEntry single{27, 0x40000002, 0, 1, nullptr};
    static ShopListEntry bought{26, 0x40000001, 0, 3, &single};
    // The third value is 1 here and 0 in the other entries; it appears in neither shop message.
    // 999 goes out as 03 E7.
    static ShopListEntry sellLast{0, 0x40000004, 1, 999, nullptr};
    static ShopListEntry sold{0, 0x40000003, 0, 10, &sellLast};
    static FakeBook book;
    // Page 2 has the lines, so that asking for page 5 gives a page without any.
    book.page = 2;
    book.lineCount = 2;
    book.lines = {"Once", "upon"};
    static FakePost post;
    post.subject = "Hi";
    post.lineCount = 2;
    // The empty second line must still be sent, as length byte 1 and a terminator.
    post.lines = {"a", ""};
    g_App->friendCount = 2;
    std::strcpy(g_App->friendNames[0], "Ana");
    std::strcpy(g_App->friendNames[1], "Bo");
    g_App->friendSerials[0] = 0x101;
    g_App->friendSerials[1] = 0x202;
    g_App->permitCount = 0;
    // A name is left in the list although its count is 0, so the empty permit list shows that the
    // count decides what is sent.
    std::strcpy(g_App->permitNames[0], "Cy");

    // Lengths follow from the entries: buying two goods takes 8 + 2 x 7 = 22 (0x16), selling two 9
    // + 2 x 6 = 21 (0x15). Map pins lose the picture's corner (24, 31): 100 and 200 become 76
    // (0x4C) and 169 (0xA9), and 10 and 10 become -14 and -21, sent as FF F2 and FF EB. A friend
    // takes the name, a terminator and four bytes of serial, so "Ana" and "Bo" give 5 + 8 + 7 = 20
    // (0x14). A board text's length byte counts its terminator, so "Hi" has 3.
    const LayoutCase cases[] = {
        {"buy with an empty list",
         [](uint8_t* m) { CProtocol::BuildMsgBuyItems(m, 10, 2, nullptr); },
         Bytes{0x3B, 0x00, 0x08, 0x00, 0x00, 0x00, 0x0A, 0x02}},
        {"buy two goods in list order",
         [](uint8_t* m) { CProtocol::BuildMsgBuyItems(m, 10, 2, &bought); },
         Bytes{0x3B, 0x00, 0x16, 0x00, 0x00, 0x00, 0x0A, 0x02, 0x1A, 0x40, 0x00,
               0x00, 0x01, 0x00, 0x03, 0x1B, 0x40, 0x00, 0x00, 0x02, 0x00, 0x01}},
        {"sell with an empty list",
         [](uint8_t* m) { CProtocol::BuildMsgSellItems(m, 10, nullptr); },
         Bytes{0x9F, 0x00, 0x09, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00}},
        {"sell two goods", [](uint8_t* m) { CProtocol::BuildMsgSellItems(m, 10, &sold); },
         Bytes{0x9F, 0x00, 0x15, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x02, 0x40, 0x00,
               0x00, 0x03, 0x00, 0x0A, 0x40, 0x00, 0x00, 0x04, 0x03, 0xE7}},
        {"pin at the map picture's corner",
         [](uint8_t* m) { CProtocol::BuildMsgMapPlot(m, 0x40000010, 1, 3, 24, 31); },
         Bytes{0x56, 0x40, 0x00, 0x00, 0x10, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00}},
        {"pin left of and above the picture wraps",
         [](uint8_t* m) { CProtocol::BuildMsgMapPlot(m, 0x40000010, 2, 0, 10, 10); },
         Bytes{0x56, 0x40, 0x00, 0x00, 0x10, 0x02, 0x00, 0xFF, 0xF2, 0xFF, 0xEB}},
        {"pin inside the picture",
         [](uint8_t* m) { CProtocol::BuildMsgMapPlot(m, 5, 3, 1, 100, 200); },
         Bytes{0x56, 0x00, 0x00, 0x00, 0x05, 0x03, 0x01, 0x00, 0x4C, 0x00, 0xA9}},
        {"book header",
         [](uint8_t* m) { CProtocol::BuildMsgBookHeader(m, 0x40000020, "My Tale", "Ann"); },
         Bytes{0x93, 0x40, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00} + Chars("My Tale") + Zeros(53) +
             Chars("Ann") + Zeros(27)},
        {"book page request",
         [](uint8_t* m) { CProtocol::BuildMsgBookPageRequest(m, 0x40000020, 3); },
         Bytes{0x66, 0x00, 0x0D, 0x40, 0x00, 0x00, 0x20, 0x00, 0x01, 0x00, 0x03, 0xFF, 0xFF}},
        {"book page with its lines", [](uint8_t* m) { CProtocol::BuildMsgBookPage(m, book, 2); },
         Bytes{0x66, 0x00, 0x17, 0x40, 0x00, 0x00, 0x20, 0x00, 0x01, 0x00, 0x02, 0x00, 0x02} +
             Chars("Once") + Bytes{0x00} + Chars("upon") + Bytes{0x00}},
        {"book page without lines", [](uint8_t* m) { CProtocol::BuildMsgBookPage(m, book, 5); },
         Bytes{0x66, 0x00, 0x0D, 0x40, 0x00, 0x00, 0x20, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00}},
        {"everybody permitted", [](uint8_t* m) { CProtocol::BuildMsgFriendList(m, 0); },
         Bytes{0x69, 0x00, 0x05, 0x00, 0x00}},
        {"empty permit list", [](uint8_t* m) { CProtocol::BuildMsgFriendList(m, 1); },
         Bytes{0x69, 0x00, 0x05, 0x01, 0x00}},
        {"friends", [](uint8_t* m) { CProtocol::BuildMsgFriendList(m, 2); },
         Bytes{0x69, 0x00, 0x14, 0x02, 0x02} + Chars("Ana") + Bytes{0x00, 0x00, 0x00, 0x01, 0x01} +
             Chars("Bo") + Bytes{0x00, 0x00, 0x00, 0x02, 0x02}},
        {"trade accepted",
         [](uint8_t* m) { CProtocol::BuildMsgSecureTrade(m, 2, 0x40000030, 1, 0); },
         Bytes{0x6F, 0x00, 0x11, 0x02, 0x40, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
               0x00, 0x00, 0x00}},
        {"board body request",
         [](uint8_t* m) { CProtocol::BuildMsgBulletinBoardRequest(m, 3, 0x40000040, 0x40000041); },
         Bytes{0x71, 0x00, 0x0C, 0x03, 0x40, 0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x41}},
        {"board post", [](uint8_t* m) { CProtocol::BuildMsgBulletinBoardPost(m, 5, post); },
         Bytes{0x71, 0x00, 0x16, 0x05, 0x40, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x03} +
             Chars("Hi") + Bytes{0x00, 0x02, 0x02} + Chars("a") + Bytes{0x00, 0x01, 0x00}},
        {"rename", [](uint8_t* m) { CProtocol::BuildMsgRename(m, 5, "Rex"); },
         Bytes{0x75, 0x00, 0x00, 0x00, 0x05} + Chars("Rex") + Zeros(27)},
        {"item menu choice",
         [](uint8_t*
                m) { CProtocol::BuildMsgItemMenuChoice(m, 0x40000050, 0x0102, 3, 0x0EED, 0x21); },
         Bytes{0x7D, 0x40, 0x00, 0x00, 0x50, 0x01, 0x02, 0x00, 0x03, 0x0E, 0xED, 0x00, 0x21}},
        {"hue picked",
         [](uint8_t* m) { CProtocol::BuildMsgHuePicker(m, 0x40000060, 0x1234, 0x0481); },
         Bytes{0x95, 0x40, 0x00, 0x00, 0x60, 0x12, 0x34, 0x04, 0x81}},
        {"mobile name", [](uint8_t* m) { CProtocol::BuildMsgMobileName(m, 0x99); },
         Bytes{0x98, 0x00, 0x07, 0x00, 0x00, 0x00, 0x99}},
    };
    ExpectLayouts(cases);
}

// The lists below are longer than any window keeps; each message is built into a buffer of
// exactly the size its builder promises, so a write past it is caught.

TEST_F(BuildWindowMsgs, BookPageStaysInItsBufferWithOverlongPages) {
    FakeBook book;
    book.page = 1;
    // Five lines and 21 characters a line more than a page message carries.
    book.lineCount = 25;
    book.lines.assign(25, std::string(100, 'w'));
    Bytes sent =
        Sent([&](uint8_t* m) { CProtocol::BuildMsgBookPage(m, book, 1); }, kMaxBookPageMsgLength);

    // A line is cut to 79 characters and takes 80 bytes with its terminator.
    Bytes line = Chars(std::string(79, 'w')) + Bytes{0x00};
    // The length is 13 + 20 x 80 = 1,613 (0x064D), and the line count is 0x14, the 20 lines
    // written rather than the 25 offered.
    Bytes expected =
        Bytes{0x66, 0x06, 0x4D, 0x40, 0x00, 0x00, 0x20, 0x00, 0x01, 0x00, 0x01, 0x00, 0x14};
    for (int i = 0; i < 20; ++i) expected = expected + line;
    EXPECT_EQ(sent, expected);
}

// Counts beyond the application's lists, and names that fill their whole slot without a
// terminator, still give at most 20 entries of 29 characters.
TEST_F(BuildWindowMsgs, FriendListStaysInItsBufferWithOverlongLists) {
    // List 1 is the permits and list 2 the friends; both have to keep the same limits.
    for (uint8_t list : {1, 2}) {
        const bool permits = list == 1;
        (permits ? g_App->permitCount : g_App->friendCount) = 30;
        for (int i = 0; i < kMaxFriends; ++i) {
            // Permits are filled with 'b' and friends with 'c', so names from the wrong list would
            // show. With no terminator in the slot, a builder that looked for one would run on
            // into the next name.
            std::memset(permits ? g_App->permitNames[i] : g_App->friendNames[i], 'a' + list,
                        kNameSize);
            (permits ? g_App->permitSerials : g_App->friendSerials)[i] = 0x100u * list + i;
        }
        Bytes sent = Sent([list](uint8_t* m) { CProtocol::BuildMsgFriendList(m, list); },
                          kMaxFriendListMsgLength);

        // The length is 5 + 20 x (29 + 1 + 4) = 685 (0x02AD), and the count is 20, not the 30 set
        // above.
        Bytes expected = {0x69, 0x02, 0xAD, list, 0x14};
        for (uint8_t i = 0; i < 20; ++i) {
            // Each serial is 0x100 x list + i, so its last two bytes are the list and the entry's
            // place in it.
            expected = expected + Chars(std::string(29, static_cast<char>('a' + list))) +
                       Bytes{0x00, 0x00, 0x00, list, i};
        }
        EXPECT_EQ(sent, expected) << int(list);
    }
}

TEST_F(BuildWindowMsgs, FriendListOfANegativeCountIsEmpty) {
    // Cut down to a byte, -3 would announce 253 entries; the count has to be 0 instead.
    g_App->friendCount = -3;
    EXPECT_EQ(Sent([](uint8_t* m) { CProtocol::BuildMsgFriendList(m, 2); }),
              (Bytes{0x69, 0x00, 0x05, 0x02, 0x00}));
}

TEST_F(BuildWindowMsgs, BoardPostLengthBytesNeverWrap) {
    struct Case {
        // Used for the subject and for the one body line, which follow the same rule.
        size_t textLength;
        uint8_t lengthByte;
        size_t sentLength;
    };
    // The length byte is the text plus its terminator: 253 gives 254 (0xFE) and 254 gives 255. A
    // text of 255 would need 256, which wraps to 0 in a byte, so from there on the text is cut to
    // 254 characters.
    const Case cases[] = {
        {0, 0x01, 0}, {253, 0xFE, 253}, {254, 0xFF, 254}, {255, 0xFF, 254}, {400, 0xFF, 254}};
    for (const Case& c : cases) {
        FakePost post;
        post.replyTo = 0x40000041;
        post.subject = std::string(c.textLength, 's');
        post.lineCount = 1;
        post.lines = {std::string(c.textLength, 'l')};
        Bytes sent = Sent([&](uint8_t* m) { CProtocol::BuildMsgBulletinBoardPost(m, 5, post); });

        // In order: the fixed part with the two serials, the subject's length byte, the subject,
        // its terminator, the line count, the line's length byte, the line and its terminator.
        // Texts of 254 characters give 525 (0x020D).
        size_t length = 12 + 1 + c.sentLength + 1 + 1 + 1 + c.sentLength + 1;
        Bytes expected = Bytes{0x71,
                               static_cast<uint8_t>(length >> 8),
                               static_cast<uint8_t>(length),
                               0x05,
                               0x40,
                               0x00,
                               0x00,
                               0x40,
                               0x40,
                               0x00,
                               0x00,
                               0x41,
                               c.lengthByte} +
                         Chars(std::string(c.sentLength, 's')) + Bytes{0x00, 0x01, c.lengthByte} +
                         Chars(std::string(c.sentLength, 'l')) + Bytes{0x00};
        EXPECT_EQ(sent, expected) << c.textLength;
    }
}

TEST_F(BuildWindowMsgs, BoardPostStaysInItsBufferWithAnOverlongBody) {
    FakePost post;
    post.subject = std::string(300, 's');
    // 300 lines do not fit the one-byte line count, where they would wrap to 44.
    post.lineCount = 300;
    post.lines.assign(300, std::string(300, 'l'));
    Bytes sent = Sent([&](uint8_t* m) { CProtocol::BuildMsgBulletinBoardPost(m, 5, post); },
                      kMaxBBPostMsgLength);

    // The head is 12 + 1 + 255 + 1 = 269 bytes, and 80 lines of 256 bytes (length byte, 254
    // characters, terminator) add 20,480.
    ASSERT_EQ(sent.size(), 20749u);
    EXPECT_EQ(sent[12], 0xFF);
    // The subject starts at byte 13 and takes 255 bytes with its terminator, so the line count
    // follows at byte 268. It has to name the 80 lines written, not the 300 offered.
    EXPECT_EQ(sent[13 + 255], 80) << "line count";
    EXPECT_EQ(sent[13 + 255 + 1], 0xFF) << "first line's length byte";
}

// Longer than one message can carry: each list is cut where the u16 length would wrap.
TEST_F(BuildWindowMsgs, ShopListsLongerThanAMessageAreCut) {
    // More entries than either message can carry, so that one list serves both builders.
    std::vector<ShopListEntry> goods(11000);
    for (size_t i = 0; i < goods.size(); ++i) {
        // The entries point to each other inside the vector, so it must not grow after this loop.
        // The serial holds the entry's index, which tells below where each message was cut.
        goods[i] = {26, 0x40000000u + static_cast<uint32_t>(i), 0, 1,
                    i + 1 < goods.size() ? &goods[i + 1] : nullptr};
    }
    Bytes bought = Sent([&](uint8_t* m) { CProtocol::BuildMsgBuyItems(m, 10, 2, goods.data()); },
                        kMaxShopMsgLength);
    // 8 + 7 x 9,361 entries = 65,535; the last is entry 9,360 (0x2490).
    ASSERT_EQ(bought.size(), 65535u);
    // The length field is at its highest value; one more entry would make 65,542 and wrap it to 6.
    EXPECT_EQ(Bytes(bought.begin(), bought.begin() + 3), (Bytes{0x3B, 0xFF, 0xFF}));
    // The last entry is whole: its layer byte, the serial and the amount 1. The cut falls between
    // entries, not within one.
    EXPECT_EQ(Bytes(bought.end() - 7, bought.end()),
              (Bytes{26, 0x40, 0x00, 0x24, 0x90, 0x00, 0x01}));

    // A sell entry has no layer byte and takes 6 bytes instead of 7, so more of the same list
    // fits.
    Bytes sold = Sent([&](uint8_t* m) { CProtocol::BuildMsgSellItems(m, 10, goods.data()); },
                      kMaxShopMsgLength);
    // 9 + 6 x 10,921 (0x2AA9) entries = 65,535; the last is entry 10,920 (0x2AA8).
    ASSERT_EQ(sold.size(), 65535u);
    // The entry count stands before the entries, yet it has to give the number that fitted,
    // 0x2AA9, and not the 11,000 (0x2AF8) of the list.
    EXPECT_EQ(Bytes(sold.begin(), sold.begin() + 9),
              (Bytes{0x9F, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x0A, 0x2A, 0xA9}));
    EXPECT_EQ(Bytes(sold.end() - 6, sold.end()), (Bytes{0x40, 0x00, 0x2A, 0xA8, 0x00, 0x01}));
}

}  // namespace
