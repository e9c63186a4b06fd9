// The demo server's vendor: its stock worn on layer 26, the shop opened on a double click, and
// a bill paid, refused for want of money, or refused for naming what is not sold.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/DemoServerFixture.h"

namespace {

class DemoServerShop : public DemoServerInWorld {
protected:
    // A bill from the program: vendor 0x00002005, flag 2, then layer, serial, quantity each.
    static PeerBytes Bill(const std::vector<std::pair<uint32_t, uint16_t>>& entries,
                          uint8_t layer = 26) {
        PeerBytes m{0x3B, 0, 0, 0, 0, 0x20, 0x05, 2};
        for (const auto& [serial, quantity] : entries)
            m.insert(m.end(),
                     {layer, uint8_t(serial >> 24), uint8_t(serial >> 16), uint8_t(serial >> 8),
                      uint8_t(serial), uint8_t(quantity >> 8), uint8_t(quantity)});
        m[2] = static_cast<uint8_t>(m.size());
        return m;
    }
    // The money field of a status record.
    static uint32_t Money(const PeerBytes& r) {
        return uint32_t(r[58]) << 24 | uint32_t(r[59]) << 16 | uint32_t(r[60]) << 8 | r[61];
    }
};

TEST_F(DemoServerShop, TheVendorWearsItsStockOnLayer26) {
    const auto vendor = std::find_if(s.out.begin(), s.out.end(), [](const PeerBytes& m) {
        return m.size() > 7 && m[0] == 0x78 && m[3] == 0 && m[4] == 0 && m[5] == 0x20 &&
               m[6] == 0x05;
    });
    ASSERT_NE(vendor, s.out.end());
    // After the 18-byte head: serial, graphic (no hue bit), layer 26, then the closing zero.
    EXPECT_EQ(PeerBytes(vendor->begin() + 18, vendor->end()),
              (PeerBytes{0x40, 0, 0, 0x40, 0x0E, 0x75, 26, 0, 0, 0, 0}));
}

TEST_F(DemoServerShop, ADoubleClickOnTheVendorOpensItsShop) {
    const std::vector<PeerBytes> shop = Answer({0x06, 0, 0, 0x20, 0x05});
    ASSERT_EQ(shop.size(), 4u);
    EXPECT_EQ(shop[0][0], 0x3C);
    EXPECT_EQ(shop[0][4], 3) << "three goods";
    // The program holds the contents newest first, so the names and prices go bag, book, apple.
    const PeerBytes prices = {0x74, 0,   43,  0x40, 0,   0,   0x40, 3,   0,   0,  0,
                              8,    4,   'b', 'a',  'g', 0,   0,    0,   0,   15, 10,
                              'b',  'l', 'u', 'e',  ' ', 'b', 'o',  'o', 'k', 0,  0,
                              0,    0,   3,   6,    'a', 'p', 'p',  'l', 'e', 0};
    EXPECT_EQ(shop[1], prices);
    EXPECT_EQ(shop[2], (PeerBytes{0x24, 0, 0, 0x20, 0x05, 0, 48}));
    EXPECT_EQ(shop[3][0], 0x11) << "the money for the shop";
    EXPECT_EQ(Money(shop[3]), 1250u);
}

TEST_F(DemoServerShop, APaidBillGoesIntoTheBackpackAndClosesTheShop) {
    // 4 apples at 3 and 2 books at 15: 42 of 1250.
    const std::vector<PeerBytes> paid = Answer(Bill({{0x40000041, 4}, {0x40000042, 2}}));
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(paid[0], (PeerBytes{0x25, 0x40, 0, 1,   0,    0x09, 0xD0, 0,    0, 4,
                                  0,    40,   0, 100, 0x40, 0,    0,    0x30, 0, 0}));
    EXPECT_EQ(PeerBytes(paid[1].begin(), paid[1].begin() + 10),
              (PeerBytes{0x25, 0x40, 0, 1, 1, 0x0F, 0xEF, 0, 0, 2}));
    EXPECT_EQ(Money(paid[2]), 1208u);
    EXPECT_EQ(paid[3], (PeerBytes{0x3B, 0, 8, 0, 0, 0x20, 0x05, 0}));
    const std::vector<PeerBytes> pack = Answer({0x06, 0x40, 0, 0, 0x30});
    EXPECT_EQ(pack[1][4], 9) << "the backpack holds the two bought";
}

TEST_F(DemoServerShop, ABillNotPaidOrNotForSaleLeavesTheShopOpen) {
    const PeerBytes goOn = {0x3B, 0, 8, 0, 0, 0x20, 0x05, 1};
    // More than the vendor has, a serial it does not sell, the wrong layer, quantity 0, a
    // cut entry, an empty bill.
    PeerBytes cut = Bill({{0x40000041, 1}});
    cut.pop_back();
    for (const PeerBytes& bill :
         {Bill({{0x40000041, 21}}), Bill({{0x40000036, 1}}), Bill({{0x40000041, 1}}, 27),
          Bill({{0x40000041, 0}}), cut, Bill({})}) {
        const std::vector<PeerBytes> refused = Answer(bill);
        ASSERT_EQ(refused.size(), 2u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&refused[0][44])),
                  "That is not for sale.");
        EXPECT_EQ(refused[1], goOn);
    }
    // Spend 1250 down to 45: 5 books and 10 bags (155), then 14 times 5 books (1050).
    EXPECT_EQ(Answer(Bill({{0x40000042, 5}, {0x40000043, 10}})).back()[7], 0);
    for (int i = 0; i < 14; ++i) Answer(Bill({{0x40000042, 5}}));
    const std::vector<PeerBytes> poor = Answer(Bill({{0x40000042, 1}, {0x40000043, 5}}));  // 55
    ASSERT_EQ(poor.size(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&poor[0][44])), "You cannot afford that.");
    EXPECT_EQ(poor[1], goOn);
    EXPECT_EQ(Answer(Bill({{0x40000041, 15}})).back()[7], 0) << "45 buys 15 apples at 3";
}

TEST_F(DemoServerShop, BromKeepsToHisStall) {
    std::vector<DemoSession*> sessions{&s};
    s.out.clear();
    for (int i = 0; i < 300; ++i) game.Wander(sessions);
    ASSERT_FALSE(s.out.empty()) << "the others wander";
    for (const PeerBytes& m : s.out)
        EXPECT_FALSE(m.size() > 4 && m[1] == 0 && m[2] == 0 && m[3] == 0x20 && m[4] == 0x05)
            << "a message about Brom, 0x" << std::hex << int{m[0]};
}

}  // namespace
