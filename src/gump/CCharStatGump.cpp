/*
 * Runs the first character creation screen, where name, password and three balanced stats are
 * entered. A stat lives in its number field; the slider beside it and the derived field must be
 * brought into line whenever it changes, by a slider move or by a chosen profession. Next checks
 * the name, copies name and password to the application object and hides the screen without
 * deleting it, because the new-character record later reads these fields. Back deletes this screen
 * and the later ones, and with them everything entered.
 */
#include "gump/CCharStatGump.h"
#include "shell/CMouse.h"

#include <cstring>

#include "gump/CCharCreationGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CScrollChoiceGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationBalance.h"
#include "gump/CreationControls.h"
#include "gump/GumpFace.h"
#include "ingame/SkillTables.h"
#include "shell/CApp.h"
#include "shell/NameCheck.h"

namespace {

constexpr int32_t kLeft = 120, kTop = 102;
constexpr int32_t kFrameArt = 1200, kSideArt = 1211, kProfessionListArt = 1226;
constexpr int32_t kTextLength = 16;
constexpr uint16_t kFont = 1, kHue = 902;
constexpr int32_t kSliderTrackEnd = 269;
constexpr int32_t kStatX[3] = {274, 273, 273}, kRowY[3] = {214, 244, 275};
constexpr int32_t kSliderY[3] = {220, 250, 280};
// In the order strength, dexterity, intelligence; 22 + 21 + 22 gives the required total of 65.
constexpr int32_t kStartStats[3] = {22, 21, 22};
// The derived fields repeat strength, intelligence and dexterity.
constexpr int32_t kDerivedStat[3] = {0, 2, 1};

CInputControlGump* AddTextField(CCharStatGump& screen, int32_t x, int32_t y, int32_t art,
                                int32_t hoverArt, int32_t emptyArt, int32_t selectedArt,
                                uint8_t topInset) {
    auto* field =
        new CInputControlGump(x - kLeft, y - kTop, &screen, art, 0, CInputControlGump::kText,
                              kTextLength, kFont, kHue, true, false, 0);
    field->hoverArt = static_cast<uint16_t>(hoverArt);
    field->emptyArt = static_cast<uint16_t>(emptyArt);
    field->highlightArt = static_cast<uint16_t>(selectedArt);
    field->leftMargin = 7;
    field->topMargin = topInset;
    field->RenderText();
    field->AddToParent(&screen);
    return field;
}

// Changes only the look of the two fields; the keyboard focus is left to the caller.
void Select(CInputControlGump* field, CInputControlGump* other) {
    other->highlighted = 0;
    other->RenderText();
    field->highlighted = 1;
    field->RenderText();
}

// A message box over the hidden screen that brings it back.
void Refuse(CGump* screen, const char* text) {
    screen->visible = 0;
    g_GumpManager->ShowMessage(text, screen, true, false);
}

}  // namespace

CCharStatGump::CCharStatGump() {
    name = "CharStat gump";
    x = kLeft;
    y = kTop;
    gumpArtId = kFrameArt;
    AllocateFrames(1);
    TakeArtFace(*this, kFrameArt);

    nameField = AddTextField(*this, 241, 131, 1201, 1202, 1203, 1204, 2);
    passwordField = AddTextField(*this, 242, 151, 1205, 1206, 1207, 1208, 0);
    passwordField->password = 1;
    // AddTextField has already rendered the field, so it is rendered again now that the password
    // flag is set.
    passwordField->RenderText();
    // This field has no parent and belongs to the unique_ptr. It only receives the number of the
    // chosen profession, which OnChildChanged picks up.
    professionHolder = std::make_unique<CInputControlGump>(
        0, 0, nullptr, 1, 1, CInputControlGump::kList, 8, kFont, kHue, false, true, false);
    for (int32_t i = 0; i < 3; ++i)
        derivedFields[i] =
            AddValueField(*this, 342, kRowY[i], 27, 12, CInputControlGump::kNumber, 999);
    for (int32_t i = 0; i < 3; ++i) {
        statFields[i] =
            AddValueField(*this, kStatX[i], kRowY[i], 27, 12, CInputControlGump::kNumber, 35);
        SetNumber(*statFields[i], kStartStats[i]);
    }
    for (int32_t i = 0; i < 3; ++i) {
        statSliders[i] = AddSlider(*this, 179, kSliderY[i], kSliderTrackEnd);
        // The thumb counts from the lowest stat, not from zero: with a lowest value of 10, a stat
        // of 22 sits at 12.
        statSliders[i]->SetThumbPosition(kStartStats[i] - kStatRule.low, kStatRule.scale);
    }
    AddScreenButton(*this, 283, 177, {1212, 1213, 1214}, PickProfession);
    AddScreenButton(*this, 182, 310, {1218, 1219, 1220}, CharStatBack);
    AddScreenButton(*this, 406, 310, {1215, 1216, 1217}, CharStatNext);
    // Copies from the stat fields, so both sets of fields have to exist and hold their starting
    // values by now.
    ShowDerived();
    sidePicture = AddSidePicture(512, 121, kSideArt);
}

CCharStatGump::~CCharStatGump() {
    CGumpManager* manager = CGumpManager::Live();
    // The manager may already be gone, and its pointer is cleared only if it still names this
    // screen, so another screen's entry is left alone.
    if (manager && manager->charStatGump == this) manager->charStatGump = nullptr;
}

// Has to run after every stat change. The starting stats 22, 21, 22 appear here as 22, 22, 21,
// because the last two change places.
void CCharStatGump::ShowDerived() {
    for (int32_t i = 0; i < 3; ++i) {
        derivedFields[i]->numberValue = statFields[kDerivedStat[i]]->numberValue;
        derivedFields[i]->RenderText();
    }
}

void CCharStatGump::ApplyProfession(uint32_t id) {
    // Ids count from 1, so id 1 is entry 0 of the table. A negative number from the holder arrives
    // as a huge unsigned one and is turned away here too.
    if (id < 1 || id > kProfessionCount) return;
    const Profession& profession = kProfessions[id - 1];
    int32_t stats[3];
    ProfessionStats(profession.weights, stats);
    for (int32_t i = 0; i < 3; ++i) {
        statFields[i]->numberValue = stats[i];
        statFields[i]->RenderText();
        // The number field does not move its slider, so the thumb is set along with it.
        statSliders[i]->SetThumbPosition(stats[i] - kStatRule.low, kStatRule.scale);
    }
    if (auto* skills = static_cast<CInitSkillGump*>(g_GumpManager->initSkillGump.Get()))
        skills->SetSkills(profession.skills, profession.skillValues);
    ShowDerived();
}

bool CCharStatGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CCharStatGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

// Unlike the password dialogs, this screen stays open on a right click.
void CCharStatGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CCharStatGump::OnThumbMove(int32_t position, int32_t range, CGump* thumb) {
    // All three fields and sliders are passed because the total is fixed: if strength goes from 22
    // to 25, the other two must share 40 instead of 43. The derived fields are refreshed only when
    // the call reports true.
    if (MoveBalancedSlider(kStatRule, statFields, statSliders, thumb, position, range))
        ShowDerived();
}

void CCharStatGump::OnChildChanged(CGump* control) {
    if (control == professionHolder.get())
        ApplyProfession(static_cast<uint32_t>(professionHolder->numberValue));
}

void CCharStatGump::OnTab() {
    CGumpManager& gumps = *g_GumpManager;
    CInputControlGump* to = nullptr;
    if (gumps.focus == nameField)
        to = passwordField;
    else if (gumps.focus == passwordField)
        to = nameField;
    // With the focus on neither text field, Tab does nothing.
    if (!to) return;
    Select(to, to == nameField ? passwordField : nameField);
    gumps.SetFocus(to);
    // Select rendered the field before it had the focus, so it is rendered once more.
    to->RenderText();
}

void CCharStatGump::OnChildClick(CGump* control) {
    if (control == nameField)
        Select(nameField, passwordField);
    else if (control == passwordField)
        Select(passwordField, nameField);
}

void CCharStatGump::OnEnter() {
    CharStatNext(this);
}

void CCharStatGump::OnEscape() {
    // This deletes the screen, so nothing may follow the call.
    CharStatBack(this);
}

void CCharStatGump::OnChoiceMade() {
    // Undoes the hiding in PickProfession; the picture may be gone by now, hence the test.
    if (CGump* side = sidePicture) side->visible = 1;
}

void PickProfession(CGump* gump) {
    auto* screen = static_cast<CCharStatGump*>(gump);
    if (CGump* side = screen->sidePicture) side->visible = 0;
    auto* list = new CScrollChoiceGump(screen, screen->professionHolder.get(), kProfessionListArt);
    for (const Profession& profession : kProfessions)
        list->AddChoice(profession.id, profession.name, 0);
    ShowChoiceList(list);
}

void CharStatNext(CGump* gump) {
    auto* screen = static_cast<CCharStatGump*>(gump);
    const char* characterName = screen->nameField->text;
    // One character is refused and two are enough; the length is checked before the name itself.
    if (std::strlen(characterName) < 2) {
        Refuse(screen, "Your character name is too short.");
        return;
    }
    if (IsInvalidName(characterName)) {
        Refuse(screen, "Unacceptable name.");
        return;
    }
    CApp& app = *g_App;
    CopyCut(app.playerName, sizeof app.playerName, characterName);
    CopyCut(app.password, sizeof app.password, screen->passwordField->text);
    ShowInitSkillGump();
    if (CGump* side = screen->sidePicture) side->visible = 0;
    screen->visible = 0;
}

void CharStatBack(CGump* gump) {
    CGumpManager& gumps = *g_GumpManager;
    if (CGump* list = gumps.loginGump) {
        list->visible = 1;
    } else {
        auto* created = new CLoginGump;
        gumps.loginGump = created;
        created->AddToParent(nullptr);
    }
    auto* screen = static_cast<CCharStatGump*>(gump);
    // The picture is reached through the screen, so it has to be deleted first.
    delete screen->sidePicture.Get();
    delete screen;
    // The later screens delete their own side pictures.
    delete gumps.cityChoiceGump.Get();
    delete gumps.charCreationGump.Get();
    delete gumps.initSkillGump.Get();
}
