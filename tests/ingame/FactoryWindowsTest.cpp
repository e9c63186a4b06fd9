// The gump factory's own windows: status, paperdoll, stack picker and container, each made at
// its place by gump id.
#include <cstring>

#include "ItemWindowsKit.h"
#include "ingame/CPaperdollGump.h"
#include "ingame/CStackGump.h"
#include "ingame/CStatusGump.h"

namespace {

using FactoryWindows = ItemWindowFixture;

TEST_F(FactoryWindows, TheItemWindowsAreMadeAtTheirPlacesAndLinkedAtTheFront) {
    auto* mobile = new CMobile(0x00000055, 400, 0);
    CContainer* pack = NewContainer(0x40000100, kBackpackGraphic);
    CItem* pile = Put(pack, 0x40000200, kCoins, 10, 10, 20);
    // The stack picker is placed from the pointer, so the pointer is set before the table is run.
    PointAt(300, 200);
    struct Case {
        CRenderObj* owner;
        int32_t id;
        bool isContainer;
        const char* name;
        int32_t x, y, width;
        uint32_t minimised;
    };
    const Case cases[] = {
        {mobile, 10, false, "paperdoll gump", 378, 0, 262, 0},  // 640 - the width of art 10
        {player, 8, false, "status gump", 220, 175, 272, 0},
        {mobile, 8, false, "status gump", 225, 175, 272, 1},
        {pack, 60, true, "container gump", 430, 10, 200, 0},  // 630 - 200
        {pile, 49, false, "stack gump", 250, 163, 152, 0},    // the pointer less (50, 37)
    };
    for (const Case& c : cases) {
        // The container flag is set just for the pack; the same mobile opens both a paperdoll and
        // a status gump, so the id decides the kind of window.
        CGump* made = Manager().OpenGump(c.owner, c.id, nullptr, c.isContainer);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(Manager().head, made) << c.name;
        EXPECT_STREQ(made->name, c.name);
        EXPECT_EQ(made->owner, c.owner) << c.name;
        EXPECT_EQ(made->x, c.x) << c.name;
        EXPECT_EQ(made->y, c.y) << c.name;
        EXPECT_EQ(made->width, c.width) << c.name;
        // Status gump 8 opens full for the player and minimised for another mobile, and both
        // report a width of 272.
        EXPECT_EQ(made->minimised, c.minimised) << c.name;
        // Each window goes before the next is made, so none is left over as the mobile's paperdoll
        // when its status gump is opened.
        delete made;
    }
    // A stack picker needs a pile.
    EXPECT_EQ(Manager().OpenGump(mobile, 49, nullptr, false), nullptr);
    // A null owner is refused in the same way as an owner of the wrong kind.
    EXPECT_EQ(Manager().OpenGump(nullptr, 49, nullptr, false), nullptr);
    mobile->Release();
}

}  // namespace
