/*
 * Builds the skill screen, fills it with start values and moves between it and its neighbours in
 * character creation. Each of the three rows is a list field, a number field and a slider that
 * share one index, so the arrays must stay in step. PickSkill opens a choice list for a row,
 * OnThumbMove rebalances the values, and InitSkillNext compares the chosen skills before it goes
 * on. The side picture is a separate gump, so it has to be shown, hidden and deleted along with
 * the screen.
 */
#include "gump/CInitSkillGump.h"
#include "shell/CMouse.h"

#include "gump/CCharCreationGump.h"
#include "gump/CCharStatGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CScrollChoiceGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationBalance.h"
#include "gump/CreationControls.h"
#include "gump/GumpFace.h"
#include "ingame/SkillTables.h"

namespace {

constexpr int32_t kLeft = 98, kTop = 101;
constexpr int32_t kFrameArt = 1230, kSideArt = 1231, kSkillListArt = 1228;
constexpr int32_t kSkillFieldY[3] = {150, 194, 239};
constexpr int32_t kValueX[3] = {399, 400, 401}, kValueY[3] = {159, 204, 250};
constexpr int32_t kSliderY[3] = {169, 214, 260};
constexpr int32_t kSliderTrackEnd = 394;
// These add up to 100 (34 + 33 + 33), the sum the sliders start from.
constexpr uint8_t kStartValues[3] = {34, 33, 33};

// The range check comes before the table access, so a number outside 0 to kMaxSkills - 1 gives an
// empty name instead of a read past the table.
const char* SkillName(int32_t skill) {
    return skill >= 0 && skill < kMaxSkills ? SkillNames[skill] : "";
}

// Hides the side picture while the list is open; OnChoiceMade shows it again. Entries follow
// SkillOrder, but each carries its skill number and not its position i, so the display order can
// change without changing what a choice means.
void PickSkill(CGump* gump, int32_t which) {
    auto* screen = static_cast<CInitSkillGump*>(gump);
    if (CGump* side = screen->sidePicture) side->visible = 0;
    auto* list = new CScrollChoiceGump(screen, screen->skillFields[which], kSkillListArt);
    for (int32_t i = 0; i < SkillCount; ++i) {
        const int32_t skill = SkillOrder[i];
        // A slot that skills.mul leaves empty is no skill to choose.
        if (SkillNames[skill][0])
            list->AddChoice(static_cast<uint32_t>(skill), SkillNames[skill], 0);
    }
    ShowChoiceList(list);
}

}  // namespace

CInitSkillGump::CInitSkillGump() {
    name = "InitSkill gump";
    x = kLeft;
    y = kTop;
    gumpArtId = kFrameArt;
    AllocateFrames(1);
    TakeArtFace(*this, kFrameArt);
    // Must come before SetSkills below, which looks the names up in SkillNames.
    LoadSkillNames();

    for (int32_t i = 0; i < 3; ++i) {
        skillFields[i] =
            AddValueField(*this, 229, kSkillFieldY[i], 166, 20, CInputControlGump::kList, 24);
        skillValueFields[i] = AddValueField(*this, kValueX[i], kValueY[i], 36, 14,
                                            CInputControlGump::kNumber, kSkillRule.high);
        skillSliders[i] = AddSlider(*this, 228, kSliderY[i], kSliderTrackEnd);
    }
    const uint8_t firstSkills[3] = {0, 1, 2};
    // Needs the loop above to be finished, as SetSkills dereferences all three fields, value
    // fields and sliders.
    SetSkills(firstSkills, kStartValues);
    AddScreenButton(*this, 190, 153, {1238, 1239, 1240}, PickSkill1);
    AddScreenButton(*this, 188, 198, {1241, 1242, 1243}, PickSkill2);
    AddScreenButton(*this, 188, 242, {1244, 1245, 1246}, PickSkill3);
    AddScreenButton(*this, 191, 304, {1235, 1236, 1237}, InitSkillBack);
    AddScreenButton(*this, 378, 303, {1232, 1233, 1234}, InitSkillNext);
    sidePicture = AddSidePicture(517, 120, kSideArt);
}

CInitSkillGump::~CInitSkillGump() {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    // Cleared just when it still names this screen, so destroying an older one does not unregister
    // another.
    if (manager->initSkillGump == this) manager->initSkillGump = nullptr;
    delete sidePicture.Get();
}

void CInitSkillGump::SetShown(bool shown) {
    visible = shown ? 1 : 0;
    if (CGump* side = sidePicture) side->visible = visible;
}

// The values are taken as given and not checked, so the caller has to pass three that sum to 100.
// The number is written straight into the field, which is why RenderText must follow before it
// shows.
void CInitSkillGump::SetSkills(const uint8_t skills[3], const uint8_t values[3]) {
    for (int32_t i = 0; i < 3; ++i) {
        SetChoice(*skillFields[i], skills[i], SkillName(skills[i]));
        skillValueFields[i]->numberValue = values[i];
        skillValueFields[i]->RenderText();
        skillSliders[i]->SetThumbPosition(values[i], kSkillRule.scale);
    }
}

bool CInitSkillGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CInitSkillGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

// Does not go on to the base handler or a parent; a right click here merely gives up the mouse
// capture.
void CInitSkillGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

// Passes all three rows, not just the moved one, because a change to one value has to be balanced
// by the others.
void CInitSkillGump::OnThumbMove(int32_t position, int32_t range, CGump* thumb) {
    MoveBalancedSlider(kSkillRule, skillValueFields, skillSliders, thumb, position, range);
}

void CInitSkillGump::OnEnter() {
    InitSkillNext(this);
}

void CInitSkillGump::OnEscape() {
    InitSkillBack(this);
}

void CInitSkillGump::OnChoiceMade() {
    if (CGump* side = sidePicture) side->visible = 1;
}

void PickSkill1(CGump* screen) {
    PickSkill(screen, 0);
}
void PickSkill2(CGump* screen) {
    PickSkill(screen, 1);
}
void PickSkill3(CGump* screen) {
    PickSkill(screen, 2);
}

void InitSkillNext(CGump* gump) {
    auto* screen = static_cast<CInitSkillGump*>(gump);
    const int32_t a = screen->skillFields[0]->numberValue, b = screen->skillFields[1]->numberValue,
                  c = screen->skillFields[2]->numberValue;
    // Compares all three pairs: skills 0, 1 and 0 are stopped by a == c. The message gets this
    // screen as the gump to show again, and the screen is hidden meanwhile.
    if (a == b || a == c || b == c) {
        g_GumpManager->ShowMessage("You have two of the same skill.", screen, true, false);
        screen->visible = 0;
        return;
    }
    ShowCreationScreen<CCharCreationGump>(g_GumpManager->charCreationGump);
    // Hidden rather than deleted, so the choices are still there when the screen is shown again.
    screen->SetShown(false);
}

// Creates the screen on the first call and registers it with the manager; later calls find that
// one and show it with its values kept.
void ShowInitSkillGump() {
    CGumpManager& gumps = *g_GumpManager;
    auto* skills = static_cast<CInitSkillGump*>(gumps.initSkillGump.Get());
    if (!skills) {
        skills = new CInitSkillGump;
        gumps.initSkillGump = skills;
        skills->AddToParent(nullptr);
    }
    skills->SetShown(true);
}

// Shows the stat screen and its side picture if that screen still exists; this screen is hidden in
// either case.
void InitSkillBack(CGump* gump) {
    auto* screen = static_cast<CInitSkillGump*>(gump);
    if (auto* stats = static_cast<CCharStatGump*>(g_GumpManager->charStatGump.Get())) {
        stats->visible = 1;
        if (CGump* side = stats->sidePicture) side->visible = 1;
    }
    screen->SetShown(false);
}
