// The new-character record that the city screen's done button fills from all four screens.
#include <cstring>

#include "gump/CCharCreationGump.h"
#include "gump/CCharStatGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CreationControls.h"
#include "shell/CApp.h"
#include "shell/Config.h"

namespace {

// What a new character speaks and emotes in until the player picks colours.
constexpr uint16_t kNewSpeechHue = 690, kNewEmoteHue = 549;

template <class T>
T* Screen(const GumpRef<>& pointer) {
    return static_cast<T*>(pointer.Get());
}

void TakeAppearance(CApp& app, const CCharCreationGump& looks) {
    app.newSex = looks.sexHolder->numberValue ? 1 : 0;
    app.newSkinHue = static_cast<uint16_t>(looks.skinHue + 1);
    app.newHairStyle = static_cast<uint16_t>(looks.hairField->numberValue);
    app.newHairHue = static_cast<uint16_t>(looks.hairHue + 1);
    app.newBeardStyle = static_cast<uint16_t>(looks.beardField->numberValue);
    app.newBeardHue = static_cast<uint16_t>(looks.beardHue + 1);
}

void TakeNameAndStats(CApp& app, const CCharStatGump& stats) {
    CopyCut(app.playerName, sizeof app.playerName, stats.nameField->text);
    CopyCut(app.password, sizeof app.password, stats.passwordField->text);
    uint8_t* record[3] = {&app.newStrength, &app.newDexterity, &app.newIntelligence};
    for (int32_t i = 0; i < 3; ++i)
        *record[i] = static_cast<uint8_t>(stats.statFields[i]->numberValue);
}

void SaveNameAndPassword(const CApp& app) {
    WriteConfigValue(ConfigKey::PlayerName, app.playerName);
    if (!app.savePassword) return;
    char scrambled[sizeof app.password];
    CopyCut(scrambled, sizeof scrambled, app.password);
    ScrambleString(scrambled);
    WriteConfigValue(ConfigKey::Password, scrambled);
}

void TakeSkills(CApp& app, const CInitSkillGump& skills) {
    for (int32_t i = 0; i < 3; ++i) {
        app.newSkills[i] = static_cast<uint8_t>(skills.skillFields[i]->numberValue);
        app.newSkillValues[i] = static_cast<uint8_t>(skills.skillValueFields[i]->numberValue);
    }
}

// The city whose name the field shows; a text that names none picks the first city.
uint8_t StartingCity(const CApp& app, const char* cityText) {
    int32_t first = -1;
    for (int32_t i = 0; i < app.cityCount && app.cityNames && app.cityValues; ++i) {
        const char* name = app.cityNames[i];
        if (!name || !name[0]) continue;
        if (std::strcmp(name, cityText) == 0) return static_cast<uint8_t>(app.cityValues[i]);
        if (first < 0) first = i;
    }
    return first < 0 ? 0 : static_cast<uint8_t>(app.cityValues[first]);
}

// The lowest slot that no row of the character list holds; without a list, the lowest slot
// without a stored name. When every slot is used the current one stays.
uint32_t FreeSlot(const CApp& app, const CLoginGump* list) {
    bool used[kCharacterSlots] = {};
    if (list) {
        for (int32_t row = 0; row < list->count && row < kCharacterSlots; ++row)
            if (list->slotOf[row] >= 0 && list->slotOf[row] < kCharacterSlots)
                used[list->slotOf[row]] = true;
    } else {
        for (int32_t slot = 0; slot < kCharacterSlots; ++slot)
            used[slot] = app.characterNames[slot][0] != 0;
    }
    for (int32_t slot = 0; slot < kCharacterSlots; ++slot)
        if (!used[slot]) return static_cast<uint32_t>(slot);
    return app.currentSlot;
}

}  // namespace

void FillNewCharacterRecord(const char* cityText) {
    CApp& app = *g_App;
    const CGumpManager& gumps = *g_GumpManager;
    if (const auto* looks = Screen<CCharCreationGump>(gumps.charCreationGump))
        TakeAppearance(app, *looks);
    if (const auto* stats = Screen<CCharStatGump>(gumps.charStatGump))
        TakeNameAndStats(app, *stats);
    SaveNameAndPassword(app);
    if (const auto* skills = Screen<CInitSkillGump>(gumps.initSkillGump)) TakeSkills(app, *skills);
    app.newCityId = StartingCity(app, cityText);
    app.currentSlot = FreeSlot(app, Screen<CLoginGump>(gumps.loginGump));
    app.speechHue = kNewSpeechHue;
    app.emoteHue = kNewEmoteHue;
}
