#pragma once
// The front-end screens over art that a test writes: every art of the main menu and the
// account login as a small solid picture of its own colour (the art number), full-screen
// backdrops, and message boxes that are real waiting gumps.
#include <map>
#include <string>

#include "SimpleGumpTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CWaitingGump.h"

class FrontEndFixture : public SimpleGumpFixture {
protected:
    void SetUp() override { SimpleGumpFixture::SetUp(); }
    void TearDown() override {
        g_Config.chestOpening = true;
        g_Config.rememberAcctPW = false;
        SimpleGumpFixture::TearDown();
    }

    // Art 1000 and 1415 fill the screen; the menu face 1010 is 400 x 300; the login face 1040
    // 380 x 260; the rest are 24 x 12 (the fields 120 x 16).
    void OpenFrontEndArt(std::vector<std::optional<FixtureFont>> fonts = {}) {
        std::map<uint32_t, PictureEntry> art;
        for (uint32_t id = 1000; id <= 1060; ++id) art[id] = SolidArt(24, 12, ColourOf(id));
        for (uint32_t id = 1400; id <= 1415; ++id) art[id] = SolidArt(8, 8, ColourOf(id));
        art[1000] = SolidArt(640, 480, ColourOf(1000));
        art[1415] = SolidArt(640, 480, ColourOf(1415));
        art[1010] = SolidArt(400, 300, ColourOf(1010));
        art[1040] = SolidArt(380, 260, ColourOf(1040));
        for (uint32_t id : {1041u, 1042u, 1043u, 1044u, 1055u, 1056u, 1057u, 1058u})
            art[id] = SolidArt(120, 16, ColourOf(id));
        // The message boxes, large and small, and their buttons.
        art[1140] = SolidArt(400, 200, ColourOf(1140));
        art[2070] = SolidArt(180, 100, ColourOf(2070));
        for (uint32_t id :
             {1144u, 1145u, 1146u, 1147u, 1148u, 1149u, 2071u, 2072u, 2073u, 2074u, 2075u, 2076u})
            art[id] = SolidArt(24, 12, ColourOf(id));
        Open(art, std::move(fonts));
    }
    static uint16_t ColourOf(uint32_t art) { return static_cast<uint16_t>(art); }
    static uint16_t ScreenAt(int32_t x, int32_t y) { return At(x, y); }

    // The text of the front message box, or "" when the front gump is none.
    std::string FrontMessage() {
        CGump* front = Manager().head;
        return front && front->IsWaitingGump() ? static_cast<CWaitingGump*>(front)->text : "";
    }
};
