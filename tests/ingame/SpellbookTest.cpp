/*
 * Drives a spellbook window and the icons dragged out of it through direct mouse calls, then
 * checks the window's fields, the gumps that exist and the bytes queued for the server. Each test
 * fills a book container first and opens the window second, since most expectations rest on what
 * the book held at that moment. Pages 1 to 8 are the index, one for each circle of eight spells,
 * and the spells found in the book follow from page 9 in ascending order. The last cast spell and
 * the connection are globals shared with the code under test, so the fixture sets and resets them
 * around each test.
 */
#include "ingame/CSpellbookGump.h"

#include <string>
#include <vector>

#include "gump/SimpleGumpTestKit.h"
#include "ingame/CSpellIconGump.h"
#include "ingame/SpellTables.h"
#include "net/CConnection.h"
#include "world/CContainer.h"

namespace {

using Bytes = std::vector<uint8_t>;
// In decimal this is 1073741856, the number that the cast commands below carry as text.
constexpr uint32_t kBookSerial = 0x40000020;

// The open book 360 x 200 (the window 360 x 220), its closed picture 40 x 30, corners and tabs
// 20 x 10, icons 40 x 40; font 9 texts are 6 rows high.
class SpellbookTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        art[2220] = SolidArt(360, 200, 1);
        art[2234] = SolidArt(40, 30, 2);
        for (uint32_t id : {2235u, 2236u}) art[id] = SolidArt(20, 10, 3);
        for (uint32_t id = 2225; id <= 2232; ++id) art[id] = SolidArt(20, 10, 4);
        for (uint32_t id = 2240; id < 2240 + 64; ++id) art[id] = SolidArt(40, 40, 5);
        art[2101] = SolidArt(10, 2, 6);
        Open(art, std::vector<std::optional<FixtureFont>>(10, BlockFont()));
        g_App->connection = new CConnection;
        g_LastSpell = -1;
        book = new CContainer(kBookSerial, kSpellbookGraphic, 0);
    }
    void TearDown() override {
        g_LastSpell = -1;
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
    }

    // The item's amount is the spell number, counted from 1; the graphic is the same for each
    // spell. Serials keep counting up so that no two items in a test share one.
    void AddSpells(std::initializer_list<uint16_t> spells) {
        for (uint16_t spell : spells) {
            CItem* item = CItem::Create(nextSerial++, 0x1F2E, 0);
            item->amount = spell;
            CContainer::AddItem(item, book, 0, 0, 0);
        }
    }
    // The position -1, -1 has the window centre itself on the 640 x 480 screen.
    CSpellbookGump* OpenBook() {
        auto* window = new CSpellbookGump(-1, -1, book);
        window->AddToParent(nullptr);
        return window;
    }
    // Copies all bytes queued so far without removing them, so a test that wants only later ones
    // must first set sendFill to 0.
    static Bytes Sent() {
        const CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
    // The length counts the 4 header bytes, the text and its closing zero. Its high byte is fixed
    // at 0, so the text may have at most 250 characters.
    static Bytes TextCommand(uint8_t type, const std::string& text) {
        const size_t length = 4 + text.size() + 1;
        Bytes out{0x12, 0x00, static_cast<uint8_t>(length), type};
        for (char c : text) out.push_back(static_cast<uint8_t>(c));
        out.push_back(0);
        return out;
    }
    // Either click may delete the gump, so a reference watches it and no call is made once it is
    // gone.
    static void DoubleClick(CGump* gump, int32_t x, int32_t y) {
        GumpRef<> alive(gump);
        for (int i = 0; i < 2 && alive; ++i) {
            gump->OnLButtonDown(x, y);
            if (alive) gump->OnLButtonUp(x, y);
        }
    }

    CContainer* book = nullptr;
    uint32_t nextSerial = 0x40000100;
};

TEST_F(SpellbookTest, TheBookOpensCentredAndLinkedToItsContainer) {
    CSpellbookGump* window = OpenBook();
    EXPECT_EQ(window->width, 360);
    EXPECT_EQ(window->height, 220);
    EXPECT_EQ(window->x, 320 - 180);
    EXPECT_EQ(window->y, 240 - 110);
    EXPECT_EQ(book->openGump.Get(), window);
    delete window;
    EXPECT_EQ(book->openGump.Get(), nullptr);
}

TEST_F(SpellbookTest, AnEmptyBookHasItsEightIndexPagesAndTurnsUpToPageSeven) {
    CSpellbookGump* window = OpenBook();
    EXPECT_EQ(window->pageCount, 8);
    // Three turns lead from page 1 to 3, 5 and 7; the other two must leave the last spread in
    // place.
    for (int i = 0; i < 5; ++i) window->NextSpread();
    EXPECT_EQ(window->leftPage, 7);
    EXPECT_EQ(window->IndexLineAt(70, 50), -1);
}

TEST_F(SpellbookTest, SpellsOfThreeCirclesAreIndexedAndHaveAPageEach) {
    // Added out of order on purpose: the book sorts them, so spell 1 gets page 9, spell 9 page 10
    // and spell 17 page 11.
    AddSpells({17, 1, 9});
    CSpellbookGump* window = OpenBook();
    EXPECT_EQ(window->pageCount, 11);
    // Page 1 lists circle 1, page 2 circle 2, page 3 circle 3: one spell each, on line 0.
    EXPECT_EQ(window->IndexLineAt(70, 48), 0);
    // A line is 6 rows high and the first starts at y 48, so 53 is its last row and 54 already
    // belongs to the next.
    EXPECT_EQ(window->IndexLineAt(230, 53), 1);
    EXPECT_EQ(window->IndexLineAt(230, 54), -1);  // line 1 of circle 2: none
    EXPECT_EQ(window->IndexLineAt(70, 47), -1);   // above the first line
    window->NextSpread();
    EXPECT_EQ(window->IndexLineAt(70, 50), 2);

    // A click on an index name turns to its spell's page.
    window->leftPage = 1;
    // Spell 9 is on page 10, a right-hand page, so the spread opens at 9, the same as for spell 1
    // below.
    window->OnPageClick(230, 50);
    EXPECT_EQ(window->leftPage, 9);
    window->leftPage = 1;
    window->OnPageClick(70, 50);
    EXPECT_EQ(window->leftPage, 9);
    // The result is the spell number less one, while IndexLineAt gives the position in this book:
    // spell 17 is 16 here and 2 there.
    EXPECT_EQ(window->SpellIconAt(62, 40), 0);    // page 9: spell 1
    EXPECT_EQ(window->SpellIconAt(265, 80), 8);   // page 10: spell 9
    EXPECT_EQ(window->SpellIconAt(103, 40), -1);  // right of the icon
    window->NextSpread();
    EXPECT_EQ(window->leftPage, 11);
    EXPECT_EQ(window->SpellIconAt(70, 50), 16);   // page 11: spell 17
    EXPECT_EQ(window->SpellIconAt(230, 50), -1);  // no page 12
    window->NextSpread();
    EXPECT_EQ(window->leftPage, 11);
}

TEST_F(SpellbookTest, AmountsThatNameNoSpellAreNoPages) {
    // Valid numbers run from 1 to 64, so 0 and 65 are dropped and 8 + 2 pages remain.
    AddSpells({0, 3, 65, 64});
    CSpellbookGump* window = OpenBook();
    EXPECT_EQ(window->pageCount, 10);
    EXPECT_EQ(window->SpellAt(0)->amount, 3);
    EXPECT_EQ(window->SpellAt(1)->amount, 64);
    EXPECT_EQ(window->SpellAt(2), nullptr);
}

TEST_F(SpellbookTest, ACircleTabShowsTheSpreadOfItsCircle) {
    CSpellbookGump* window = OpenBook();
    struct Case {
        int32_t x;
        uint16_t leftPage;
    } cases[] = {{58, 1}, {164 + 19, 3}, {227, 5}, {332, 7}, {94, 1}};
    // Two circles share a spread, so the tabs at 58 and 94 both lead to page 1. The tab at 164 is
    // 20 wide, which makes 164 + 19 its last column.
    for (const Case& c : cases) {
        window->OnPageClick(c.x, 175);
        EXPECT_EQ(window->leftPage, c.leftPage) << c.x;
    }
}

TEST_F(SpellbookTest, TheBookOpensAtTheCircleOfTheLastSpellItHolds) {
    AddSpells({1, 9, 17});
    struct Case {
        int32_t lastSpell;
        uint16_t leftPage;
    } cases[] = {{8, 1}, {16, 3}, {40, 1}, {-1, 1}};
    // g_LastSpell counts from 0: 16 is spell 17 of circle 3, whose index is on page 3. Spell 41 is
    // not in the book and -1 means none, so both fall back to page 1.
    for (const Case& c : cases) {
        g_LastSpell = c.lastSpell;
        CSpellbookGump* window = OpenBook();
        EXPECT_EQ(window->leftPage, c.leftPage) << c.lastSpell;
        delete window;
    }
}

TEST_F(SpellbookTest, DoubleClickingAnIndexNameCastsItAndClosesTheBook) {
    AddSpells({1, 9, 17});
    CSpellbookGump* window = OpenBook();
    DoubleClick(window, 230, 50);
    // Spell 9 and the book's serial, separated by a blank.
    EXPECT_EQ(Sent(), TextCommand(39, "9 1073741856"));
    EXPECT_EQ(window->minimised, 1u);
    EXPECT_EQ(g_LastSpell, 8);
    // A double click on the small picture opens it again and casts nothing.
    g_App->connection->sendFill = 0;
    DoubleClick(window, 5, 5);
    EXPECT_EQ(window->minimised, 0u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SpellbookTest, DoubleClickingASpellPagesIconCastsIt) {
    AddSpells({1, 9});
    CSpellbookGump* window = OpenBook();
    window->leftPage = 9;
    // leftPage was set directly, without a page turn, so the pages have to be drawn again by hand.
    window->RedrawPages();
    DoubleClick(window, 230, 45);
    EXPECT_EQ(Sent(), TextCommand(39, "9 1073741856"));
}

TEST_F(SpellbookTest, AnIconDraggedOutOfTheBookIsOneWindowPerSpellAndCastsOnADoubleClick) {
    AddSpells({1, 9});
    CSpellbookGump* window = OpenBook();
    window->leftPage = 9;
    window->RedrawPages();
    window->OnLButtonDown(70, 50);
    // 3 across and 4 down is 5 in a straight line, yet no icon appears: each axis is measured on
    // its own, and the next move reaches 5 across.
    window->OnMouseMove(73, 54);  // not yet 5 pixels
    EXPECT_TRUE(Named("spellicon gump").empty());
    window->OnMouseMove(75, 50);
    auto icons = Named("spellicon gump");
    ASSERT_EQ(icons.size(), 1u);
    auto* icon = static_cast<CSpellIconGump*>(icons[0]);
    EXPECT_EQ(icon->SpellNumber(), 1);
    EXPECT_EQ(icon->x, window->x + 75 - 20);
    EXPECT_EQ(icon->y, window->y + 50 - 20);
    EXPECT_EQ(Captured(), icon);
    // The press has passed to the icon, so the book no longer counts as held.
    EXPECT_EQ(window->clicks.held, 0u);
    // The icon follows the pointer from its centre until the button goes up.
    icon->OnMouseMove(30, 25);
    EXPECT_EQ(icon->x, window->x + 75 - 20 + 10);
    EXPECT_EQ(icon->y, window->y + 50 - 20 + 5);
    icon->OnLButtonUp(30, 25);
    EXPECT_EQ(Captured(), nullptr);
    EXPECT_TRUE(Sent().empty());

    // A second drag of the same spell takes the same icon.
    window->clicks = WindowClicks{};
    // Starts from a fresh click state, so that the earlier press cannot pair with this one.
    window->OnLButtonDown(70, 50);
    window->OnMouseMove(90, 50);
    EXPECT_EQ(Named("spellicon gump").size(), 1u);
    icon->OnLButtonUp(0, 0);

    icon->clicks = WindowClicks{};
    DoubleClick(icon, 10, 10);
    // An icon sends the spell number alone, under another command type and without a book serial.
    EXPECT_EQ(Sent(), TextCommand(86, "1"));
    icon->OnRButtonUp(0, 0);
    EXPECT_TRUE(Named("spellicon gump").empty());
}

TEST_F(SpellbookTest, TheServersSpellbookRequestOpensOneBookAndRedrawsAnOpenOne) {
    AddSpells({1});
    OpenSpellbookForServer(book);
    auto books = Named("spellbook gump");
    ASSERT_EQ(books.size(), 1u);
    auto* window = static_cast<CSpellbookGump*>(books[0]);
    EXPECT_EQ(window->spellCount, 1);
    // A spell that reached the book unseen shows when the server asks again.
    CItem* item = CItem::Create(nextSerial++, 0x1F2E, 0);
    // 70 names no spell, so adding the item gives no page. Changing the amount to 5 afterwards
    // tells the window nothing, which leaves its count at 1 until the request.
    item->amount = 70;
    CContainer::AddItem(item, book, 0, 0, 0);
    item->amount = 5;
    OpenSpellbookForServer(book);
    EXPECT_EQ(Named("spellbook gump").size(), 1u);
    EXPECT_EQ(window->spellCount, 2);
}

}  // namespace
