// The course-map and picture-menu messages as a server sends them, through the framer and the
// dispatcher.
#include "ingame/CCourseGump.h"
#include "ingame/CObjPickerGump.h"
#include "net/HandlerTestSupport.h"
#include "world/CMapItem.h"

namespace {

constexpr uint32_t kMap = 0x40000070;

class MapAndMenuHandlersTest : public HandlerTest {};

// The first entry has a text of length 0, so "xy" in entry 1 also shows that the reader steps
// correctly over an empty text to the next entry.
TEST_F(MapAndMenuHandlersTest, AMenuOpensAtTheFrontWithTheEntriesItCarries) {
    Feed(MsgBytes(0x7C, true)
             .U32(0x401)
             .U16(7)
             .U8(0)  // no title
             .U8(2)
             .U16(0x5000)
             .U16(0)
             .U8(0)
             .U16(1)
             .U16(2)
             .U8(2)
             .U8('x')
             .U8('y')
             .Done());
    ASSERT_NE(g_GumpManager->head, nullptr);
    EXPECT_STREQ(g_GumpManager->head->name, "objpicker gump");
    auto* menu = static_cast<CObjPickerGump*>(g_GumpManager->head);
    EXPECT_EQ(menu->serial, 0x401u);
    EXPECT_EQ(menu->menuId, 7);
    EXPECT_EQ(menu->count, 2);
    EXPECT_EQ(menu->entries[1].text, "xy");
}

// The map item has to exist before the message that names its serial. The gump opened for it is
// then reachable both as the manager's head and through the item's mapGump, and later messages
// find the map by serial alone.
TEST_F(MapAndMenuHandlersTest, ACourseMapOpensForAMapItemAndTakesTheServersPins) {
    auto* map = new CMapItem(kMap, 0x14EB, 0);
    Feed(MsgBytes(0x90)
             .U32(kMap)
             .U16(5021)
             .U16(0)
             .U16(0)
             .U16(5120)
             .U16(4096)
             .U16(50)
             .U16(40)
             .Done());
    ASSERT_NE(g_GumpManager->head, nullptr);
    EXPECT_TRUE(g_GumpManager->head->IsCourseGump());
    EXPECT_EQ(g_GumpManager->head, map->mapGump.Get());
    Feed(MsgBytes(0x56).U32(kMap).U8(1).U8(0).U16(0).U16(0).Done());
    ASSERT_EQ(map->pinCount, 1);
    // The pin was sent at 0, 0 but is held at 24, 31, so the stored position is not the one on the
    // wire.
    EXPECT_EQ(map->pins->x, 24);
    EXPECT_EQ(map->pins->y, 31);
    // Here the byte after the serial is 7 instead of 1, and the same message id switches edit mode
    // on with the 1 that follows.
    Feed(MsgBytes(0x56).U32(kMap).U8(7).U8(1).U16(0).U16(0).Done());
    EXPECT_EQ(static_cast<CCourseGump*>(map->mapGump.Get())->editMode, 1u);
}

// The two messages differ only in serial and art number: the first has the accepted art 5021 with
// the wrong kind of item, the second a real map item with 5020. One check at the end covers both,
// since either gump would have become the head.
TEST_F(MapAndMenuHandlersTest, NoCourseMapForAPlainItemOrTheSmallArt) {
    Describe(0x40000071, 0x0EED, 101, 101);  // a plain item
    new CMapItem(kMap, 0x14EB, 0);
    Feed(MsgBytes(0x90).U32(0x40000071).U16(5021).U16(0).U16(0).U16(1).U16(1).U16(5).U16(5).Done());
    Feed(MsgBytes(0x90).U32(kMap).U16(5020).U16(0).U16(0).U16(1).U16(1).U16(5).U16(5).Done());
    EXPECT_EQ(g_GumpManager->head, nullptr);
}

}  // namespace
