#include "gump/GumpHooks.h"

#include "gump/CBarkGump.h"
#include "gump/CWaitingGump.h"
#include "ingame/CTextInput.h"
#include "ingame/SkillTables.h"
#include "shell/CApp.h"
#include "world/AnimationList.h"

GumpHooks g_GumpHooks;

namespace gumphooks {

uint32_t BarkCreationTick(const CGump* bark) {
    return static_cast<const CBarkGump*>(bark)->creationTick;
}

uint32_t BarkLifetime(const CGump* bark) {
    return static_cast<const CBarkGump*>(bark)->lifetime;
}

CGump* BarkAttachedGump(const CGump* bark) {
    return static_cast<const CBarkGump*>(bark)->attachedGump.Get();
}

bool BarkIsNewest(const CGump* bark) {
    return static_cast<const CBarkGump*>(bark)->IsNewest();
}

void PlaceBarkChain(CGump* newest) {
    ::PlaceBarkChain(static_cast<CBarkGump*>(newest));
}

CGump* NewWaitingGump(int32_t x, int32_t y, const char* text, CGump* showAgain, int32_t buttonKind,
                      bool large, bool exitOnClose) {
    return new CWaitingGump(x, y, text, showAgain, buttonKind, large, exitOnClose);
}

void LoadSkillGroups() {
    ::LoadSkillGroups();
}

void TickAnimations() {
    ::TickAnimations();
}

void EchoTextInput() {
    if (g_App.Exists() && g_App->textInput) g_App->textInput->Echo();
}

}  // namespace gumphooks
