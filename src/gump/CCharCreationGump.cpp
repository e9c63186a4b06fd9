/*
 * Lays out the appearance screen's sliders, style fields and buttons and keeps them in step with
 * the chosen sex and styles. The choices live in the numberValue of three fields; OnChildChanged
 * reacts to a change in one of them by showing or hiding the matching sliders, enabling or
 * disabling the beard button and redrawing the figure. The button callbacks get the screen as a
 * plain CGump and cast it back, so they may be attached only to this screen. Going on or back
 * calls SetShown(false) on the screen instead of deleting it.
 */
#include "gump/CCharCreationGump.h"

#include "gump/CButtonGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CScrollChoiceGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationControls.h"

namespace {

constexpr int32_t kLeft = 108, kTop = 0;
constexpr int32_t kFrameArt = 1260;
constexpr int32_t kHairListArt = 1226, kBeardListArt = 1228;
constexpr int32_t kShortHair = 8251;

// The id goes into the field's numberValue, where 0 means none; the name is the text offered in
// the list.
struct Style {
    uint32_t id;
    const char* name;
};
constexpr Style kHairStyles[] = {{0, "NONE"},         {8251, "Short"},  {8252, "Long"},
                                 {8253, "Pony tail"}, {8260, "Mohawk"}, {8261, "Pageboy"},
                                 {8262, "Buns"},      {8263, "Curly"},  {8264, "Receding"},
                                 {8265, "2 Tails"},   {8266, "Topknot"}};
constexpr uint32_t kFemaleOnlyHair = 8262;
constexpr Style kBeardStyles[] = {{0, "NONE"},
                                  {8256, "Goatee"},
                                  {8254, "Long beard"},
                                  {8255, "Short beard"},
                                  {8257, "Moustache"},
                                  {8267, "Short beard/moustache"},
                                  {8268, "Long beard/moustache"},
                                  {8269, "Vandyke"}};

void Show(CGump* gump, bool shown) {
    if (gump) gump->visible = shown ? 1 : 0;
}

bool IsFemale(const CCharCreationGump& screen) {
    return screen.sexHolder->numberValue != 0;
}

// A modal choice list of styles that writes into the field; the side picture stays hidden
// until the choice is made.
template <size_t N>
void PickStyle(CCharCreationGump& screen, CInputControlGump* field, int32_t art,
               const Style (&styles)[N], bool female) {
    auto* list = new CScrollChoiceGump(&screen, field, art);
    // A male's hair list leaves out 8262 and so has 10 of the 11 entries. No beard has that id, so
    // the beard list is complete even though it is asked for with female false.
    for (const Style& style : styles)
        if (style.id != kFemaleOnlyHair || female) list->AddChoice(style.id, style.name, 0);
    ShowChoiceList(list);
}

}  // namespace

CCharCreationGump::CCharCreationGump()
    : CCreationScreenGump(kLeft, kTop, kFrameArt, 80, 133, 505, 129) {
    name = "CharCreation gump";
    sexHolder = AddValueField(*this, kLeft, kTop, 80, 14, CInputControlGump::kList, 10);
    sexHolder->visible = 0;
    skinGroupSlider = AddSlider(*this, 267, 270, 359);
    skinShadeSlider = AddSlider(*this, 262, 290, 364);
    hairShadeSlider = AddSlider(*this, 159, 271, 251);
    hairGroupSlider = AddSlider(*this, 154, 251, 256);
    beardShadeSlider = AddSlider(*this, 376, 271, 467);
    beardGroupSlider = AddSlider(*this, 370, 251, 473);
    // The beard starts as NONE and has nothing to colour, while the hair starts as Short and keeps
    // its sliders.
    ShowBeardSliders(false);
    hairField = AddValueField(*this, 154, 230, 106, 14, CInputControlGump::kList, 10);
    SetChoice(*hairField, kShortHair, "Short");
    beardField = AddValueField(*this, 368, 230, 106, 14, CInputControlGump::kList, 10);
    SetChoice(*beardField, 0, "NONE");
    AddButton(284, 200, 1271, 1272, 1273, CharCreationToggle);
    hairButton = AddButton(160, 204, 1274, 1275, 1276, PickHairStyle);
    beardButton = AddButton(374, 204, 1277, 1278, 1279, PickBeardStyle);
    AddButton(405, 150, 1268, 1269, 1270, CharCreationNext);
    AddButton(168, 151, 1265, 1266, 1267, CharCreationBack);
    // This has to come last: it reads the sex, hair and beard fields, which must all exist by
    // then.
    DrawPreview();
}

CCharCreationGump::~CCharCreationGump() {
    CGumpManager* manager = CGumpManager::Live();
    // The manager's pointer is cleared only if it still names this screen, so another screen
    // stored there is left alone.
    if (manager && manager->charCreationGump == this) manager->charCreationGump = nullptr;
}

void CCharCreationGump::ShowHairSliders(bool shown) {
    Show(hairShadeSlider, shown);
    Show(hairGroupSlider, shown);
}

void CCharCreationGump::ShowBeardSliders(bool shown) {
    Show(beardShadeSlider, shown);
    Show(beardGroupSlider, shown);
}

void CCharCreationGump::OnChildChanged(CGump* control) {
    if (control == sexHolder) {
        // Each change of sex puts the hair back to Short, so a male cannot keep style 8262, which
        // only the female list offers.
        SetChoice(*hairField, kShortHair, "Short");
        if (IsFemale(*this)) {
            // The beard is cleared as well as its button disabled; otherwise DrawPreview would go
            // on drawing the old beard on the female figure.
            SetChoice(*beardField, 0, "NONE");
            beardButton->disabled = 1;
            ShowBeardSliders(false);
        } else {
            beardButton->disabled = 0;
            // The turn to female set the field to 0, so coming back to male leaves the sliders
            // hidden until a beard is picked again.
            if (beardField->numberValue != 0) ShowBeardSliders(true);
        }
        DrawPreview();
        // Runs the hair branch once, which brings the hair sliders back if the hair had been NONE
        // before the reset.
        OnChildChanged(hairField);
    } else if (control == hairField) {
        ShowHairSliders(hairField->numberValue != 0);
        DrawPreview();
    } else if (control == beardField) {
        ShowBeardSliders(beardField->numberValue != 0);
        DrawPreview();
    }
}

void CCharCreationGump::OnEnter() {
    CharCreationNext(this);
}

void CCharCreationGump::OnEscape() {
    CharCreationBack(this);
}

void CharCreationToggle(CGump* gump) {
    auto* screen = static_cast<CCharCreationGump*>(gump);
    // Flips 0 to 1 and 1 to 0. A plain assignment notifies nobody, so the screen's handler is
    // called directly afterwards.
    screen->sexHolder->numberValue = 1 - screen->sexHolder->numberValue;
    screen->OnChildChanged(screen->sexHolder);
}

void PickHairStyle(CGump* gump) {
    auto* screen = static_cast<CCharCreationGump*>(gump);
    Show(screen->leftPicture, false);
    PickStyle(*screen, screen->hairField, kHairListArt, kHairStyles, IsFemale(*screen));
}

void PickBeardStyle(CGump* gump) {
    auto* screen = static_cast<CCharCreationGump*>(gump);
    Show(screen->rightPicture, false);
    PickStyle(*screen, screen->beardField, kBeardListArt, kBeardStyles, false);
}

void CharCreationNext(CGump* gump) {
    // The city screen's pointer in the manager is handed over, and that screen is brought up
    // before this one is hidden.
    ShowCreationScreen<CCityChoiceGump>(g_GumpManager->cityChoiceGump);
    static_cast<CCharCreationGump*>(gump)->SetShown(false);
}

void CharCreationBack(CGump* gump) {
    ShowInitSkillGump();
    static_cast<CCharCreationGump*>(gump)->SetShown(false);
}
