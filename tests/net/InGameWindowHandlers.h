#pragma once
// The handlers of the in-game windows under test: the world handlers' setting with the fonts
// 0 to 9 that the windows draw in, every glyph a 4 x 6 block; texts 6 rows high.
#include <optional>
#include <vector>

#include "net/CConnection.h"
#include "net/HandlerTestSupport.h"

class InGameWindowHandlerTest : public HandlerTest {
public:
    void SetUp() override {
        HandlerTest::SetUp();
        g_FontTable.Destroy();
        std::vector<std::optional<FixtureFont>> fonts(10, AnyTextFont());
        fixtures::WriteFixtureFile(g_App->installFolder, "fonts.mul", FontsFile(fonts));
        g_FontTable.Construct();
    }
    static void ClearSent() { g_App->connection->sendFill = 0; }
    // The top-level gumps of a class name, front first.
    static std::vector<CGump*> Named(const char* name) {
        std::vector<CGump*> found;
        for (CGump* g = g_GumpManager->head; g; g = g->next)
            if (std::strcmp(g->name, name) == 0) found.push_back(g);
        return found;
    }
};
