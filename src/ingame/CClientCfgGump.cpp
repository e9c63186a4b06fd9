/*
 * Builds and runs the options window: four tabbed pages whose controls are children of one window,
 * told apart by page number. Draw passes over a child unless its page is 0 or the current one, and
 * controls on kHidden wait to be moved in, as when Unlock opens the filters. The constructor fills
 * the controls from g_App and the sound and music objects. Pressing a tab changes page, after
 * which the tab strip and the rule for the bottom buttons must run again. Buttons call plain
 * functions that receive the window as a CGump.
 */
#include "ingame/CClientCfgGump.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "gump/BackgroundPainters.h"
#include "gump/CButtonGump.h"
#include "gump/CDumbGump.h"
#include "gump/CEditListGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CThumbGump.h"
#include "gump/CToggleControlGump.h"
#include "gump/GumpFace.h"
#include "gump/GumpWalk.h"
#include "ingame/CHueGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"
#include "ingame/Macros.h"
#include "ingame/SkillTables.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kWidth = 380, kHeight = 256;
constexpr int32_t kBackgroundTop = 16;
constexpr int32_t kBackgroundArt = 5100, kMinimisedArt = 5001;
constexpr int32_t kTabArt = 5006, kCurrentTabArt = 5007;
constexpr int32_t kTabsLeft = 10;
constexpr int32_t kToggleOffArt = 5002, kToggleOnArt = 5003;
constexpr int32_t kPasswordArt = 5031, kPasswordLockedArt = 5037, kPasswordLength = 16;
constexpr int32_t kListWidth = 152, kListHeight = 119;
constexpr int32_t kMobileRows = 20, kObsceneRows = 80, kObsceneWordLength = kNameSize - 1;
constexpr int32_t kVolumeBarArt = 5216, kVolumeBarWidth = 106, kThumbArt = 5032;
constexpr int32_t kFriendPictureArt = 5008;
constexpr int32_t kMacroCapacity = 100;
constexpr uint16_t kFont = 1, kHue = 902, kCurrentTabHue = 8;
constexpr char kSampleText[] = "Veldrun";
constexpr char kNewMobileRow[] = "(new)";
const char* const kTabNames[] = {"GENERAL", "MACROS", "FILTERS", "FRIENDS"};

// Measures the art of a tab that is not current. Drawing and hit testing both use this size, so
// they agree on where the tabs lie.
void TabSize(int32_t& w, int32_t& h) {
    w = h = 0;
    GetGumpSize(kTabArt, &w, &h);
}

template <class T>
T* Add(CClientCfgGump* window, T* child, uint8_t page) {
    child->page = page;
    child->AddToParent(window);
    return child;
}

// A plain picture of a text in font 1, as wide as the text (rounded up to an even number).
CDumbGump* Label(CClientCfgGump* window, int32_t x, int32_t y, const char* text, uint8_t page) {
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kFont, text, &w, &h, &baseline);
    w = (w + 1) & ~1;
    auto* label = new CDumbGump(x, y, window, w, h, 0, nullptr, -1);
    if (Bitmap16* picture = label->Picture())
        DrawLineInto(*picture, 0, baseline, kFont, kHue, text, Rect{0, 0, w, h});
    return Add(window, label, page);
}

CToggleControlGump* Toggle(CClientCfgGump* window, int32_t x, int32_t y, const char* text,
                           uint32_t state, uint8_t page) {
    return Add(window,
               new CToggleControlGump(x, y, window, kToggleOffArt, kToggleOnArt, kFont, kHue, text,
                                      state ? 1 : 0, 0, 0),
               page);
}

CButtonGump* Button(CClientCfgGump* window, int32_t x, int32_t y, int32_t art,
                    CButtonGump::Callback callback, uint8_t page) {
    return Add(window,
               new CButtonGump(x, y, window, CButtonGump::kPush, 0, callback, art, art + 1, 0),
               page);
}

CInputControlGump* PasswordField(CClientCfgGump* window, int32_t x, int32_t y, uint8_t page) {
    auto* field = new CInputControlGump(x, y, window, kPasswordArt, kPasswordLockedArt,
                                        CInputControlGump::kText, kPasswordLength, kFont, kHue,
                                        true, false, 0);
    field->password = 1;
    field->RenderText();
    return Add(window, field, page);
}

// Only makes the bitmap; DrawColorSamples paints it. The width gets 4 pixels of margin and is
// rounded up to an even number: 41 gives 46 and 40 gives 44. Without a font table the height would
// come to -4, so it is held at 0.
CDumbGump* SamplePicture(CClientCfgGump* window, int32_t x, int32_t y, uint16_t font) {
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(font, kSampleText, &w, &h, &baseline);
    w = (w + 4 + 1) & ~1;
    h = std::max(0, h - 4);
    return Add(window, new CDumbGump(x, y, window, w, h, 0, nullptr, -1), CClientCfgGump::kGeneral);
}

// The list ends with a (new) row of serial 0 even when count is 0. RecolourFriends counts on that
// row being last.
void AddMobileRows(CEditListGump* list, int32_t count, const char (*names)[kNameSize],
                   const uint32_t* serials) {
    for (int32_t i = 0; i < count && i < kMaxFriends; ++i)
        list->AddRow(names[i], static_cast<int32_t>(serials[i]));
    list->AddRow(kNewMobileRow, 0);
}

void ClearRows(CEditListGump* list) {
    while (list->firstRow) list->RemoveRow(list->firstRow);
}

// Gives 33 for a friend without a status, 368 for one online and the normal 902 otherwise. The
// status is tested first, so it wins over the online flag.
uint16_t FriendHue(int32_t i) {
    constexpr uint16_t kOnlineHue = 368, kInvalidHue = 33;
    const CApp& app = *g_App;
    if (!app.friendStatus[i]) return kInvalidHue;
    return app.friendOnline[i] ? kOnlineHue : kHue;
}

}  // namespace

// The order matters. DrawTabStrip needs page and the first frame, ApplyButtonRule needs the
// buttons from BuildButtons, and DrawColorSamples needs the two sample pictures made by
// BuildGeneralPage.
CClientCfgGump::CClientCfgGump(int32_t left, int32_t top) {
    LoadSkillNames();
    if (CGumpManager* manager = CGumpManager::Live()) manager->clientCfgGump = this;
    name = "client cfg gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    width = kWidth;
    height = kHeight;
    stride = kWidth;
    page = kGeneral;
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(kWidth, kHeight);
    DrawTabStrip();
    frames[1].picture = ArtFace(kMinimisedArt);
    minimisedWidth = frames[1].picture->width;
    minimisedHeight = frames[1].picture->height;

    BuildGeneralPage();
    BuildMacrosPage();
    BuildFiltersPage();
    BuildFriendsPage();
    BuildButtons();
    ApplyButtonRule();
    DrawColorSamples();
}

CClientCfgGump::~CClientCfgGump() {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    if (manager->clientCfgGump == this) manager->clientCfgGump = nullptr;
    // The pickers of the two colours close without their choice.
    for (GumpWalk walk(manager->head); CGump* g = walk.Next();) {
        // Closing a picker can take it out of the list during the walk, hence a GumpWalk here and
        // not the bare next pointer used in OpenColourPicker.
        if (!g->IsHueGump()) continue;
        auto* picker = static_cast<CHueGump*>(g);
        if (picker->speechFlag || picker->emoteFlag) picker->OnRButtonUp(0, 0);
    }
}

// Repaints the whole first frame, so it can be run again whenever page changes. The tabs come
// after the background because they may reach down over its top rows.
void CClientCfgGump::DrawTabStrip() {
    Bitmap16& frame = *frames[0].picture;
    std::fill_n(frame.Pixels(), frame.PixelCount(), uint16_t{0});
    // The background starts 16 rows down, so it is painted into a shorter bitmap and copied in.
    // Both bitmaps are kWidth wide, which lets a single run of pixels cover all rows, beginning at
    // 16 * 380 = 6080.
    Bitmap16 background(kWidth, kHeight - kBackgroundTop);
    DrawResizableBackground(kBackgroundArt, background, 0);
    std::copy_n(background.Pixels(), background.PixelCount(),
                frame.Pixels() + kBackgroundTop * kWidth);
    int32_t w = 0, h = 0;
    TabSize(w, h);
    for (int32_t i = 0; i < 4; ++i) {
        const bool current = i + 1 == page;
        const int32_t tabX = kTabsLeft + i * w;
        DrawArtInto(frame, current ? kCurrentTabArt : kTabArt, BlitRowTransparent, tabX, 0);
        int32_t labelW = 0, labelH = 0, baseline = 0;
        if (g_FontTable.Exists())
            g_FontTable->GetTextExtent(kFont, kTabNames[i], &labelW, &labelH, &baseline);
        DrawLineInto(frame, tabX + (w - labelW) / 2, baseline + 3, kFont,
                     current ? kCurrentTabHue : kHue, kTabNames[i], Rect{0, 0, kWidth, kHeight});
    }
}

void CClientCfgGump::BuildGeneralPage() {
    const CApp& app = *g_App;
    Label(this, 20, 36, "Change speech color", kGeneral);
    Label(this, 20, 86, "Change emote color", kGeneral);
    // These are the window's own copies: the pickers start from them and the samples are painted
    // in them.
    speechColour = app.speechHue;
    emoteColour = app.emoteHue;
    speechButton = Button(this, 30, 51, 5004, ClientCfgSpeechColor, kGeneral);
    emoteButton = Button(this, 30, 101, 5004, ClientCfgEmoteColor, kGeneral);
    const bool soundOn = g_SoundSystem.Exists() ? g_SoundSystem->enabled != 0 : true;
    const bool musicOn = g_Music.Exists() ? g_Music->enabled != 0 : true;
    soundToggle = Toggle(this, 70, 166, "Sound On", soundOn, kGeneral);
    musicToggle = Toggle(this, 220, 166, "Music On", musicOn, kGeneral);
    fullScreenToggle = Toggle(this, 220, 136, "Full-Screen", app.fullScreen, kGeneral);
    Label(this, 42, 188, "VOL", kGeneral);
    Label(this, 192, 188, "VOL", kGeneral);
    int32_t barW = 0, barH = 0;
    GetGumpSize(kVolumeBarArt, &barW, &barH);
    // Each bar starts at its slider's x and is 106 wide. The sliders below are given the right
    // ends, 74 + 106 = 180 and 224 + 106 = 330, so these numbers change together.
    for (int32_t barX : {74, 224}) {
        auto* bar = new CDumbGump(barX, 190, this, kVolumeBarWidth, barH, 0, nullptr, -1);
        if (Bitmap16* picture = bar->Picture()) DrawThreePieceBar(kVolumeBarArt, *picture);
        Add(this, bar, kGeneral);
    }
    soundSlider = Add(this, new CThumbGump(74, 188, false, 180, this, kThumbArt), kGeneral);
    soundSlider->SetThumbPosition(g_SoundSystem.Exists() ? g_SoundSystem->volume : 255, 255);
    musicSlider = Add(this, new CThumbGump(224, 188, false, 330, this, kThumbArt), kGeneral);
    musicSlider->SetThumbPosition(g_Music.Exists() ? g_Music->volume : 255, 255);
    speechSample = SamplePicture(this, 70, 56, app.speechFont);
    emoteSample = SamplePicture(this, 70, 106, app.emoteFont);
}

void CClientCfgGump::BuildMacrosPage() {
    macroList =
        Add(this, new CMacroListGump(20, 36, 314, 174, kBackgroundArt, kMacroCapacity), kMacros);
    // One key row stays free for the empty new-macro row.
    for (const MacroRecord* m = g_App->macros; m && macroList->rowCount < kMacroCapacity - 1;
         m = m->next) {
        macroList->AddMacro(m->vk, m->keyData, m->ctrl, m->alt, m->shift);
        CMacroKeyGump* row = macroList->lastNode->keyRow;
        for (int32_t a = 0; a < m->count && a < kMaxMacroActions; ++a)
            row->AddCommand(m->actions[a].code, m->actions[a].argument, m->actions[a].text);
        // A macro with room left gets one blank action at its end, where another can be entered.
        // One that already has kMaxMacroActions gets none.
        if (m->count < kMaxMacroActions) row->AddCommand(0, 0, "");
    }
    macroList->AddMacro(0, 0, 0, 0, 0);
}

// With a password set, the filter controls are still built but placed on kHidden, and only the
// password label and field show on the page. Unlock later moves the controls over, so nothing has
// to be built a second time.
void CClientCfgGump::BuildFiltersPage() {
    const CApp& app = *g_App;
    const bool locked = app.filterPassword[0] != '\0';
    const uint8_t filters = locked ? kHidden : kFilters;
    if (locked) {
        unlockLabel = Label(this, 80, 76, "Password", kFilters);
        unlockField = PasswordField(this, 80, 96, kFilters);
    }
    passwordProtectLabel = Label(this, 0, 190, "Password Protect:", filters);
    // The label is made at 0 because its width is known only afterwards. It then ends at 196, 4
    // pixels before the field: a width of 110 gives x = 86.
    passwordProtectLabel->x = 196 - passwordProtectLabel->width;
    filterPasswordField = PasswordField(this, 200, 188, filters);
    // OnChildChanged compares the typed password with this field, so it has to be filled even
    // while it is hidden.
    filterPasswordField->SetText(app.filterPassword);
    filterPasswordField->RenderText();
    ignoreLabel = Label(this, 0, 40, "Ignore Players", filters);
    ignoreLabel->x = 190 + (kListWidth - ignoreLabel->width) / 2;
    ignoreList =
        Add(this, new CEditListGump(190, 60, kListWidth, kListHeight, kBackgroundArt, kMobileRows),
            filters);
    AddMobileRows(ignoreList, app.ignoreCount, app.ignoreNames, app.ignoreSerials);
    obscenityToggle = Toggle(this, 26, 40, "Filter Obscenity", app.obscenityFilter, filters);
    // The word list starts hidden with or without a password. The hot spot covers the same area,
    // to 20 + 152 = 172 and 60 + 119 = 179, until ClientCfgEditProfanity swaps them.
    obsceneList = Add(this,
                      new CEditListGump(20, 60, kListWidth, kListHeight, kBackgroundArt,
                                        kObsceneRows, kObsceneWordLength),
                      kHidden);
    for (int32_t i = 0; i < app.obsceneCount && i < kMaxObsceneWords; ++i)
        obsceneList->AddRow(app.obsceneWords[i], 0);
    obsceneList->AddRow("", 0);
    profanityHotSpot = Add(
        this,
        new CButtonGump(20, 60, 172, 179, this, CButtonGump::kPush, 0, ClientCfgEditProfanity, 0),
        filters);
    constexpr char kHint[] = "Click to edit Profanity List";
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists())
        g_FontTable->GetWrappedTextExtent(kFont, kHint, kListWidth, &w, &h, &baseline, 2);
    w = (std::max(w, 0) + 1) & ~1;
    h = std::max(h, 0);
    profanityHint = new CDumbGump(20 + (kListWidth - w) / 2, 110, this, w, h, 0, nullptr, -1);
    if (Bitmap16* picture = profanityHint->Picture(); picture && g_FontTable.Exists())
        g_FontTable->DrawTextWrapped(0, std::max(baseline, 0), kFont, kHue, kHint, kListWidth,
                                     picture->Pixels(), picture->width, Rect{0, 0, w, h}, 2, 0);
    Add(this, profanityHint, filters);
}

void CClientCfgGump::BuildFriendsPage() {
    const CApp& app = *g_App;
    Label(this, 24, 42, "Friend Notification", kFriends);
    friendsList =
        Add(this, new CEditListGump(20, 60, kListWidth, kListHeight, kBackgroundArt, kMobileRows),
            kFriends);
    RebuildFriendRows();
    int32_t w = 0, h = 0;
    GetGumpSize(kFriendPictureArt, &w, &h);
    if (w > 0 && h > 0) {
        auto face = ArtFace(kFriendPictureArt);
        Add(this, new CDumbGump(24, 186, this, w, h, 0, face->Pixels(), -1), kFriends);
    }
    Label(this, 204, 42, "Permit Notification", kFriends);
    permitList =
        Add(this, new CEditListGump(190, 60, kListWidth, kListHeight, kBackgroundArt, kMobileRows),
            kFriends);
    RebuildPermitRows();
    permitAllToggle = Toggle(this, 215, 190, "Permit All", app.permitAll, kFriends);
}

// Page 0 puts these buttons on all four tabs. ApplyButtonRule hides some of the first four; the
// minimise button is not stored, so that rule does not reach it.
void CClientCfgGump::BuildButtons() {
    closeButton = Button(this, 30, 216, 5200, CloseClientCfg, 0);
    okButton = Button(this, 110, 216, 5202, ClientCfgSave, 0);
    defaultsButton = Button(this, 190, 216, 5206, ClientCfgDefaults, 0);
    applyButton = Button(this, 270, 216, 5204, ClientCfgApply, 0);
    Button(this, 344, 26, 5004, CGump::Minimize, 0);
}

void CClientCfgGump::RebuildPermitRows() {
    const CApp& app = *g_App;
    ClearRows(permitList);
    AddMobileRows(permitList, app.permitCount, app.permitNames, app.permitSerials);
}

// Rows go in by the order of the application's friend arrays. RecolourFriends relies on this when
// it takes a row's position as the index.
void CClientCfgGump::RebuildFriendRows() {
    const CApp& app = *g_App;
    ClearRows(friendsList);
    AddMobileRows(friendsList, app.friendCount, app.friendNames, app.friendSerials);
    RecolourFriends();
}

// Stops before the last row, the (new) one, which has no friend behind it. RenderText follows each
// hue so that the row is redrawn in it.
void CClientCfgGump::RecolourFriends() {
    int32_t i = 0;
    for (CEditListGump::Row* row = friendsList->firstRow; row && row != friendsList->lastRow;
         row = row->next, ++i) {
        if (i >= kMaxFriends) break;
        row->control->hue = FriendHue(i);
        row->control->RenderText();
    }
}

// There is no separate flag. The obscenity toggle sits on kFilters when no password was set or
// after Unlock, and on kHidden otherwise, so moving it elsewhere would change this answer.
bool CClientCfgGump::FiltersUnlocked() const {
    return obscenityToggle->page == kFilters;
}

// Shows all four buttons before hiding any, so nothing carries over from the previous tab. It has
// to run after each change of page or lock. A locked filter page keeps only Close; the friends
// page loses only Apply.
void CClientCfgGump::ApplyButtonRule() {
    for (CButtonGump* button : {closeButton, okButton, defaultsButton, applyButton})
        button->visible = 1;
    if (page == kFilters && !FiltersUnlocked())
        okButton->visible = defaultsButton->visible = applyButton->visible = 0;
    if (page == kFriends) applyButton->visible = 0;
}

// Swaps the password prompt for the filter controls. obsceneList is not among them, as it stays
// hidden until the hint is clicked. The focus is released because the prompt that may hold it is
// now hidden.
void CClientCfgGump::Unlock() {
    unlockField->page = unlockLabel->page = kHidden;
    for (CGump* control :
         std::initializer_list<CGump*>{ignoreList, profanityHint, profanityHotSpot, obscenityToggle,
                                       ignoreLabel, passwordProtectLabel, filterPasswordField})
        control->page = kFilters;
    if (CGumpManager* manager = CGumpManager::Live()) manager->ReleaseFocus();
    ApplyButtonRule();
}

// Uses the colours held in the window, not the application's, so a choice can be seen before it is
// stored there. Each picture is wiped first, or the new text would be drawn over the old.
void CClientCfgGump::DrawColorSamples() {
    const CApp& app = *g_App;
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kFont, "Aq", &w, &h, &baseline);
    const struct {
        CDumbGump* sample;
        uint16_t font, hue;
    } samples[] = {{speechSample, app.speechFont, speechColour},
                   {emoteSample, app.emoteFont, emoteColour}};
    for (const auto& s : samples) {
        Bitmap16* picture = s.sample ? s.sample->Picture() : nullptr;
        if (!picture) continue;
        std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
        DrawLineInto(*picture, 2, baseline + 2, s.font, s.hue, kSampleText,
                     Rect{0, 0, picture->width, picture->height});
    }
}

void CClientCfgGump::Draw(const Rect& clip) {
    const Bitmap16* face = frames[minimised ? 1 : 0].picture.get();
    Rect part;
    if (!DrawFace(*this, face, clip, part)) return;
    for (CGump* child = lastChild; child; child = child->prev) {
        if (child->page != 0 && child->page != page) continue;
        // A button is drawn only in the state, full or minimised, that its mode names; other
        // controls are drawn only in the full window.
        const bool shown = child->IsButtonGump() ? ButtonMode(child) == minimised : !minimised;
        if (shown) child->Draw(part);
    }
}

bool CClientCfgGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[minimised ? 1 : 0].picture.get(), localX, localY);
}

void CClientCfgGump::OnLButtonDown(int32_t localX, int32_t localY) {
    // Raising the window or changing the focus can run code that closes it, so self is tested
    // again before members are used.
    GumpRef<> self(this);
    BringToFront(false);
    if (!self) return;
    if (!minimised) {
        int32_t w = 0, h = 0;
        TabSize(w, h);
        CGumpManager* manager = CGumpManager::Live();
        // The test of w keeps the division below from meeting zero. With tabs 80 wide, x = 175
        // gives (175 - 10) / 80 + 1 = 3, the third tab.
        if (w > 0 && localX >= kTabsLeft && localX < 4 * w + kTabsLeft && localY < h) {
            page = static_cast<uint8_t>((localX - kTabsLeft) / w + 1);
            DrawTabStrip();
            ApplyButtonRule();
            if (manager) manager->ReleaseFocus();
        } else if (manager) {
            manager->SetFocus(this);
        }
        if (!self) return;
    }
    press.Down(localX, localY);
}

void CClientCfgGump::OnMouseMove(int32_t localX, int32_t localY) {
    g_App->SetCursorForKind(0);
    int32_t dx = 0, dy = 0;
    if (press.Move(localX, localY, dx, dy)) MoveBy(dx, dy, true);
}

void CClientCfgGump::OnIdle() {
    press.Idle();
}

void CClientCfgGump::OnLButtonUp(int32_t, int32_t) {
    const bool doubleClick = press.Up();
    if (doubleClick && minimised) CGump::Restore(this);
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

// Closes the window without storing the settings; CloseClientCfg comes here too. The capture is
// released first because the window cannot be used after the delete.
void CClientCfgGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CClientCfgGump::OnMouseOver(int32_t, int32_t) {
    g_App->SetCursorForKind(0);
}

// Takes effect at once, without waiting for OK or Apply. The position is scaled to 0..255:
// halfway, 53 of 106, gives 53 * 256 / 106 = 128, and the far end gives 256, cut to 255. A range
// of 0 or less is turned away before the division.
void CClientCfgGump::OnThumbMove(int32_t position, int32_t range, CGump* thumb) {
    if (range <= 0) return;
    const int32_t v = std::min(position * 256 / range, 255);
    const auto volume = static_cast<uint8_t>(std::max(v, 0));
    if (thumb == soundSlider && g_SoundSystem.Exists()) g_SoundSystem->SetVolume(volume);
    if (thumb == musicSlider && g_Music.Exists()) g_Music->SetVolume(volume);
}

// unlockField is created only when a password was set, so a null control must not count as a
// match. The page test prevents a second unlocking, since Unlock moves the field to kHidden. Upper
// and lower case compare as equal.
void CClientCfgGump::OnChildChanged(CGump* control) {
    if (control && control == unlockField && unlockField->page == kFilters &&
        strcasecmp(unlockField->text, filterPasswordField->text) == 0)
        Unlock();
}

void CClientCfgGump::Tick() {
    macroList->DeleteRetired();
}

// The window deletes itself here, so the caller must not use options afterwards.
void CloseClientCfg(CGump* options) {
    options->OnRButtonUp(0, 0);
}

// Puts the word list where the hot spot and its hint were. They share one area, so the list must
// not be on the page together with them.
void ClientCfgEditProfanity(CGump* gump) {
    auto* options = static_cast<CClientCfgGump*>(gump);
    options->obsceneList->page = CClientCfgGump::kFilters;
    options->profanityHotSpot->page = options->profanityHint->page = CClientCfgGump::kHidden;
}

// Recolours rows in the open options window with a hue the caller already knows, and does nothing
// when no window is open. Names compare without regard to case, and the search goes on after a
// match, so equal names all change.
void RecolourFriendRows(const char* name, uint16_t hue) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager || !manager->clientCfgGump || !name) return;
    auto* options = static_cast<CClientCfgGump*>(manager->clientCfgGump.Get());
    for (CEditListGump::Row* row = options->friendsList->firstRow; row; row = row->next) {
        if (strcasecmp(row->control->text, name) != 0) continue;
        row->control->hue = hue;
        row->control->RenderText();
    }
}

namespace {

// The picker of one colour: the open one brought to the front, or a new one.
void OpenColourPicker(CClientCfgGump& options, bool speech) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    CHueGump* open = nullptr;
    // An open picker for the same colour is reused, so pressing the button again does not open a
    // second one. The flags tell the two kinds apart.
    for (CGump* g = manager->head; g; g = g->next) {
        if (!g->IsHueGump()) continue;
        auto* picker = static_cast<CHueGump*>(g);
        if (speech ? picker->speechFlag : picker->emoteFlag) open = picker;
    }
    if (open) {
        open->BringToFront(false);
        return;
    }
    // The flag set on the new picker is how later calls and the window's destructor find it.
    auto* picker = new CHueGump(100, 100, speech ? "Speech Sample" : "Emote Sample",
                                speech ? options.speechColour : options.emoteColour);
    (speech ? picker->speechFlag : picker->emoteFlag) = 1;
    // Added without a parent, the picker is not a child of the options window, which is why the
    // destructor has to close it itself.
    picker->AddToParent(nullptr);
}

}  // namespace

void ClientCfgSpeechColor(CGump* options) {
    OpenColourPicker(*static_cast<CClientCfgGump*>(options), true);
}

void ClientCfgEmoteColor(CGump* options) {
    OpenColourPicker(*static_cast<CClientCfgGump*>(options), false);
}
