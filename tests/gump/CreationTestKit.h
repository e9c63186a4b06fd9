#pragma once
// Every front-end screen over art that a test writes, each art a solid picture of its own
// colour (the art number) large enough for the controls placed on it; block fonts; the
// skin groups of a skinhue.txt the test chooses; an unconnected connection whose send buffer
// shows what went out; and the pointer and keys as a player uses them.
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SimpleGumpTestKit.h"
#include "fixtures/HuesFile.h"
#include "fixtures/SkinHueFile.h"
#include "gump/CCharCreationGump.h"
#include "gump/CCharStatGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CScrollChoiceGump.h"
#include "gump/CWaitingGump.h"
#include "ingame/CHues.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/MachineAddress.h"
#include "world/TileData.h"

class CreationFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        SetMachineAddress(0x0A000001);
        ResetLoginFlow();
        g_ConnectionSettings = ConnectionSettings{};
        g_Config.chestOpening = false;
    }
    void TearDown() override {
        g_GumpManager.Destroy();
        delete g_App->connection;
        g_App->connection = nullptr;
        g_Hues.Destroy();
        g_TileData.Destroy();
        ResetLoginFlow();
        SetMachineAddress(0);
        g_ConnectionSettings = ConnectionSettings{};
        g_Config.loginServers = LoginServerList{};
        g_Config.chestOpening = true;
        g_Config.rememberAcctPW = false;
        SimpleGumpFixture::TearDown();
    }

    // The arts of every screen, the extra ones over them; skinGroups colour lines per skin
    // group in skinhue.txt (none: no file).
    void OpenCreation(const std::map<uint32_t, PictureEntry>& extra = {},
                      const std::vector<int>& skinGroups = {},
                      const std::map<int, FixtureHue>& hues = {}) {
        std::map<uint32_t, PictureEntry> art;
        auto solid = [&art](uint32_t first, uint32_t last, int32_t w, int32_t h) {
            for (uint32_t id = first; id <= last; ++id) art[id] = SolidArt(w, h, ColourOf(id));
        };
        solid(1000, 1060, 24, 12);  // main menu and account login
        solid(1400, 1415, 8, 8);
        solid(1100, 1149, 24, 12);  // character list and its dialogs
        solid(1116, 1130, 120, 16);
        solid(1200, 1279, 24, 12);  // creation screens
        solid(1201, 1208, 120, 16);
        solid(1300, 1312, 24, 12);
        solid(2070, 2076, 24, 12);  // message boxes
        solid(1209, 1210, 8, 8);    // sliders
        solid(1227, 1227, 8, 8);    // the choice lists' thumb
        solid(1041, 1044, 120, 16);
        solid(1055, 1058, 120, 16);
        const struct {
            uint32_t id;
            int32_t w, h;
        } faces[] = {{1000, 640, 480}, {1010, 400, 300}, {1040, 380, 260}, {1100, 300, 220},
                     {1140, 340, 210}, {2070, 180, 100}, {1200, 330, 230}, {1211, 100, 100},
                     {1226, 220, 290}, {1228, 380, 290}, {1230, 350, 230}, {1231, 100, 100},
                     {1260, 380, 320}, {1261, 20, 20},   {1262, 20, 20},   {1300, 310, 190}};
        for (const auto& f : faces) art[f.id] = SolidArt(f.w, f.h, ColourOf(f.id));
        for (const auto& [id, entry] : extra) art[id] = entry;
        if (!skinGroups.empty())
            fixtures::WriteFixtureFile(ProgramFolder(), "skinhue.txt", SkinHueFile(skinGroups));
        fixtures::WriteFixtureFile(ProgramFolder(), "hues.mul", HuesFile(hues));
        Open(art, std::vector<std::optional<FixtureFont>>(6, BlockFont()));
        g_Hues.Construct();
        g_App->connection = new CConnection;
    }
    static uint16_t ColourOf(uint32_t art) { return static_cast<uint16_t>(art); }

    // New on a character list with names in the given server slots, "Jo" and "pw" typed, and
    // Next on the stats and skills screens.
    void WalkToAppearance(const std::vector<uint32_t>& slots) {
        list = new CLoginGump;
        list->AddToParent(nullptr);
        Manager().loginGump = list;
        for (uint32_t slot : slots) list->AddCharacter("Someone", "", slot);
        CharListNew(list);
        stats = static_cast<CCharStatGump*>(Manager().charStatGump.Get());
        stats->nameField->SetText("Jo");
        stats->passwordField->SetText("pw");
        CharStatNext(stats);
        skills = static_cast<CInitSkillGump*>(Manager().initSkillGump.Get());
        InitSkillNext(skills);
        looks = static_cast<CCharCreationGump*>(Manager().charCreationGump.Get());
    }
    // On to the city screen.
    void WalkToCity(const std::vector<uint32_t>& slots) {
        WalkToAppearance(slots);
        CharCreationNext(looks);
        city = static_cast<CCityChoiceGump*>(Manager().cityChoiceGump.Get());
    }

    // Entry k of the open choice list: pressed, and taken on the next idle pass.
    void PickChoice(int32_t entry) {
        auto* list = dynamic_cast<CScrollChoiceGump*>(Manager().modal.Get());
        ASSERT_NE(list, nullptr);
        int32_t lineHeight = 0, width = 0, baseline = 0;
        ASSERT_TRUE(g_FontTable->GetTextExtent(5, "Aq", &width, &lineHeight, &baseline));
        // Between the short texts and the thumb: the blank hue table draws text as holes.
        int32_t x = list->x + (list->textLeft + list->textRight) / 2;
        int32_t y = list->y + list->textTop + lineHeight * entry + lineHeight / 2;
        CGump* hit = Manager().GumpAt(x, y, nullptr, false);
        ASSERT_EQ(hit, list);
        hit->OnLButtonDown(x - list->x, y - list->y);
        hit->OnIdle();
    }

    // What was queued on the connection since the last call.
    std::vector<uint8_t> TakeSent() {
        CConnection& c = *g_App->connection;
        std::vector<uint8_t> sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }

    CLoginGump* list = nullptr;
    CCharStatGump* stats = nullptr;
    CInitSkillGump* skills = nullptr;
    CCharCreationGump* looks = nullptr;
    CCityChoiceGump* city = nullptr;
};
