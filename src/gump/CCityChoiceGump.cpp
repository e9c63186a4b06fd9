/*
 * Runs the last creation screen, which shows the chosen game server and lets the player pick a
 * starting city. Both fields are filled from the application object's name tables, and a pick
 * opens a scrolling list over the screen. Done fills the new-character record before it goes on to
 * the tutorial or the create request, since both come after the choices are final. Back and Done
 * only hide the screen, so its choices survive.
 */
#include "gump/CCityChoiceGump.h"

#include <cstdlib>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CCharCreationGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CScrollChoiceGump.h"
#include "gump/CTutorialGump.h"
#include "gump/CreationControls.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "shell/CApp.h"

namespace {

constexpr int32_t kLeft = 119, kTop = 113;
constexpr int32_t kFrameArt = 1300;
constexpr int32_t kListArt = 1228;
constexpr int32_t kFieldLength = 30;
constexpr char kUnknownServer[] = "Unknown Server";

void Show(CGump* gump, bool shown) {
    if (gump) gump->visible = shown ? 1 : 0;
}

// Only the upper bound is tested, so the index must not be negative. The result is never null.
const char* ServerName(int32_t index) {
    const CApp& app = *g_App;
    const char* name =
        app.serverNames && index < app.serverCount ? app.serverNames[index] : nullptr;
    return name ? name : kUnknownServer;
}

// The server the player chose in the login server's list, which shows the ids as positive.
const char* ChosenServerName() {
    if (FixedGameServer()) return "Standalone Server";
    for (int32_t i = 0; i < g_LoginFlow.serverIdCount; ++i)
        if (std::abs(static_cast<int8_t>(g_LoginFlow.serverIds[i])) == g_App->newServerId)
            return ServerName(i);
    return kUnknownServer;
}

const char* CityName(int32_t index) {
    const CApp& app = *g_App;
    const char* name = app.cityNames && index < app.cityCount ? app.cityNames[index] : nullptr;
    // An empty name counts as no city, so callers need only test for null.
    return name && name[0] ? name : nullptr;
}

const char* FirstCityName() {
    for (int32_t i = 0; i < g_App->cityCount; ++i)
        if (const char* name = CityName(i)) return name;
    return "";
}

CInputControlGump* AddListField(CCityChoiceGump& screen, int32_t x, int32_t y, const char* text) {
    CInputControlGump* field =
        AddValueField(screen, x, y, 180, 16, CInputControlGump::kList, kFieldLength);
    // The number starts at 0 whichever city is shown; the record is filled from the text, not from
    // this number.
    SetChoice(*field, 0, text);
    return field;
}

}  // namespace

CCityChoiceGump::CCityChoiceGump()
    : CCreationScreenGump(kLeft, kTop, kFrameArt, 85, 121, 503, 116) {
    name = "CityChoice gump";
    serverField = AddListField(*this, 224, 171, ChosenServerName());
    cityField = AddListField(*this, 224, 247, FirstCityName());
    CButtonGump* serverButton = AddButton(253, 134, 1307, 1308, 0, PickServer);
    // The server was settled before this screen, so its button starts disabled.
    serverButton->disabled = 1;
    AddButton(274, 208, 1310, 1311, 1312, PickCity);
    AddButton(391, 281, 1304, 1305, 1306, CityChoiceDone);
    AddButton(180, 281, 1301, 1302, 1303, CityChoiceBack);
}

CCityChoiceGump::~CCityChoiceGump() {
    CGumpManager* manager = CGumpManager::Live();
    if (manager && manager->cityChoiceGump == this) manager->cityChoiceGump = nullptr;
}

void PickServer(CGump* gump) {
    auto* screen = static_cast<CCityChoiceGump*>(gump);
    Show(screen->leftPicture, false);
    auto* list = new CScrollChoiceGump(screen, screen->serverField, kListArt);
    for (int32_t i = 0; i < g_App->serverCount; ++i) {
        const char* name = ServerName(i);
        // Servers marked "(test)" are left out, but the others keep their table index: with entry
        // 1 left out of three, the ids offered are 0 and 2.
        if (!std::strstr(name, "(test)")) list->AddChoice(static_cast<uint32_t>(i), name, 0);
    }
    ShowChoiceList(list);
}

void PickCity(CGump* gump) {
    auto* screen = static_cast<CCityChoiceGump*>(gump);
    Show(screen->rightPicture, false);
    auto* list = new CScrollChoiceGump(screen, screen->cityField, kListArt);
    for (int32_t i = 0; i < g_App->cityCount; ++i)
        if (const char* name = CityName(i)) list->AddChoice(static_cast<uint32_t>(i), name, 0);
    ShowChoiceList(list);
}

void CityChoiceBack(CGump* gump) {
    // The appearance screen was only hidden, so it returns with its choices; if it is gone, this
    // screen is still hidden.
    if (auto* appearance = static_cast<CCharCreationGump*>(g_GumpManager->charCreationGump.Get()))
        appearance->SetShown(true);
    static_cast<CCityChoiceGump*>(gump)->SetShown(false);
}

void CityChoiceDone(CGump* gump) {
    auto* screen = static_cast<CCityChoiceGump*>(gump);
    // The city is looked up by this exact text, and a text that matches none gives the first named
    // city.
    FillNewCharacterRecord(screen->cityField->text);
    if (TutorialPageExists(0)) {
        auto* tutorial = new CTutorialGump(0);
        tutorial->AddToParent(nullptr);
    } else {
        RequestCreateCharacter();
    }
    screen->SetShown(false);
}
