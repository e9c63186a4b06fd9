// The Walk action on flat land: the macro's direction names are one step round from the map's.
#include "ingame/Macros.h"
#include "world/WalkerTestSupport.h"

namespace {

using MacroWalk = WalkerTest;

TEST_F(MacroWalk, EachNameWalksItsWay) {
    struct Case {
        const char* line;
        uint8_t direction;  // of the walk request
    };
    const Case cases[] = {{"Walk N", 0}, {"Walk NW", 7}, {"Walk E", 2}, {"Walk SW", 5}};
    Start();
    g_WorldEnteredFlag = 1;
    for (const Case& c : cases) {
        g_Walker->SetPlayerPosition(0, 100, 100, 0);
        g_App->connection->sendFill = 0;
        auto* macro = new MacroRecord;
        ParseMacroAction(c.line, macro->actions[0]);
        macro->count = 1;
        DeleteMacroList(g_App->macros);
        g_App->macros = macro;
        g_App->ExecuteMacro(0);
        const Bytes sent = TakeSent();
        ASSERT_GE(sent.size(), 2u) << c.line;
        EXPECT_EQ(sent[0], 0x02) << c.line;
        EXPECT_EQ(sent[1] & 0x07, c.direction) << c.line;
    }
    g_WorldEnteredFlag = 0;
}

}  // namespace
