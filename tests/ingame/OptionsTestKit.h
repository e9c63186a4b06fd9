#pragma once
// The options window over a live gump manager: the tabs, buttons, toggles and list rows as
// small pictures, block fonts, the program folder with keynames.txt, an unscrambled connection
// whose sent bytes a test reads, and the sound and music objects the sliders drive.
#include <cstring>
#include <string>
#include <vector>

#include "MacroTestKit.h"
#include "gump/CEditListGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CToggleControlGump.h"
#include "gump/SimpleGumpTestKit.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CMacroCmdGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"
#include "net/CConnection.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"

using Bytes = std::vector<uint8_t>;

class OptionsFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        art[5006] = SolidArt(60, 16, 0x0010);  // a tab
        art[5007] = SolidArt(60, 16, 0x0200);
        art[5001] = SolidArt(40, 20, 0x0011);  // the minimised window
        art[5031] = SolidArt(130, 18, 0x0012);
        art[5032] = SolidArt(8, 8, 0x0013);
        for (uint32_t id : {5002u, 5003u, 5004u, 5005u}) art[id] = SolidArt(12, 12, 0x0014);
        for (uint32_t id = 5200; id <= 5207; ++id) art[id] = SolidArt(20, 10, 0x0015);
        Open(art);
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      ProgramFolder().c_str());
        fixtures::WriteFixtureFile(ProgramFolder(), "keynames.txt", KeyNamesText());
        g_App->connection = new CConnection;
        g_SoundSystem.Construct();
        g_Music.Construct();
    }
    void TearDown() override {
        delete static_cast<CGump*>(options);
        g_Music.Destroy();
        g_SoundSystem.Destroy();
        delete g_App->connection;
        g_App->connection = nullptr;
        ClearSkills();
        g_KeyNames = KeyNameTable{};
        SimpleGumpFixture::TearDown();
    }

    CClientCfgGump& OpenOptions() {
        delete static_cast<CGump*>(options);
        auto* o = new CClientCfgGump(150, 150);
        o->AddToParent(nullptr);
        options = o;
        return *o;
    }
    // What went out on the connection since the last call.
    static Bytes TakeSent() {
        CConnection& c = *g_App->connection;
        Bytes sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
    static std::vector<std::string> RowTexts(const CEditListGump* list) {
        std::vector<std::string> texts;
        for (const CEditListGump::Row* r = list->firstRow; r; r = r->next)
            texts.push_back(r->control->text);
        return texts;
    }
    // A file of the program folder, whole; empty when it is missing.
    std::string ReadFile(const std::string& name) {
        std::ifstream file(ProgramFolder() + "/" + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool FileExists(const std::string& name) {
        return std::ifstream(ProgramFolder() + "/" + name).good();
    }
    static void Toggle(CToggleControlGump* toggle, uint32_t state) {
        toggle->state = state;
        toggle->SetState();
    }

    GumpRef<CClientCfgGump> options;
};
