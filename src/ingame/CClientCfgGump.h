#pragma once
// The options window: four pages behind tabs (GENERAL, MACROS, FILTERS, FRIENDS) whose controls
// work on copies of the application's settings until Apply or OK. At most one exists; the gump
// manager's clientCfgGump points to it.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/WindowPress.h"

class CButtonGump;
class CDumbGump;
class CEditListGump;
class CInputControlGump;
class CMacroListGump;
class CThumbGump;
class CToggleControlGump;

class CClientCfgGump : public CGump {
public:
    enum Page : uint8_t { kGeneral = 1, kMacros = 2, kFilters = 3, kFriends = 4, kHidden = 99 };

    CClientCfgGump(int32_t x, int32_t y);
    ~CClientCfgGump() override;

    // The speech and emote samples drawn again in their fonts and hues.
    void DrawColorSamples();
    // The MACROS page's defaults: the editor refilled from default.mac.
    void RestoreDefaultMacros();
    // The friends list's rows drawn again from the friends' online and status flags.
    void RecolourFriends();
    // The permit list's or the friends list's rows rebuilt from the application's lists.
    void RebuildPermitRows();
    void RebuildFriendRows();
    bool FiltersUnlocked() const;

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    void OnChildChanged(CGump* control) override;
    void Tick() override;
    bool IsClientCfgGump() override { return true; }

    WindowPress press;
    CButtonGump* speechButton = nullptr;
    CButtonGump* emoteButton = nullptr;
    uint16_t speechColour = 0, emoteColour = 0;
    CToggleControlGump* soundToggle = nullptr;
    CToggleControlGump* musicToggle = nullptr;
    CToggleControlGump* fullScreenToggle = nullptr;
    CToggleControlGump* obscenityToggle = nullptr;
    CInputControlGump* filterPasswordField = nullptr;
    CInputControlGump* unlockField = nullptr;
    CEditListGump* ignoreList = nullptr;
    CEditListGump* obsceneList = nullptr;
    CDumbGump* ignoreLabel = nullptr;
    CDumbGump* passwordProtectLabel = nullptr;
    CDumbGump* unlockLabel = nullptr;
    CDumbGump* profanityHint = nullptr;
    CThumbGump* soundSlider = nullptr;
    CThumbGump* musicSlider = nullptr;
    CEditListGump* friendsList = nullptr;
    CEditListGump* permitList = nullptr;
    CToggleControlGump* permitAllToggle = nullptr;
    CButtonGump* closeButton = nullptr;
    CButtonGump* okButton = nullptr;
    CButtonGump* defaultsButton = nullptr;
    CButtonGump* applyButton = nullptr;
    CButtonGump* profanityHotSpot = nullptr;
    CDumbGump* speechSample = nullptr;
    CDumbGump* emoteSample = nullptr;
    CMacroListGump* macroList = nullptr;

private:
    void BuildGeneralPage();
    void BuildMacrosPage();
    void BuildFiltersPage();
    void BuildFriendsPage();
    void BuildButtons();
    // The tabs along the top edge of frame 0, the current one lit.
    void DrawTabStrip();
    // The bottom buttons shown by the page and the lock of the FILTERS page.
    void ApplyButtonRule();
    void Unlock();
};

// Button callbacks, each with the options window.
void ClientCfgApply(CGump* options);
void ClientCfgSave(CGump* options);
void ClientCfgDefaults(CGump* options);
void ClientCfgEditProfanity(CGump* options);
void ClientCfgSpeechColor(CGump* options);
void ClientCfgEmoteColor(CGump* options);
void CloseClientCfg(CGump* options);

// Apply's first half: the macro check, then the settings, the macros and the lists taken from
// the controls; false when a macro key was refused (nothing is taken then).
bool ApplyClientCfg(CClientCfgGump& options);

// The server says friend i came or went: the open options window's friend rows of that name.
void RecolourFriendRows(const char* name, uint16_t hue);
