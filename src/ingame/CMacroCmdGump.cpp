/*
 * Runs one command row of the macro editor: an action field and, depending on the action, a second
 * field for free text or for a choice from a list. A click on a list field opens a drop-down box
 * tied to that field. A changed field arrives in OnChildChanged, which informs the macro list
 * first and then, if the action changed, removes the row or rebuilds the second field. The fields
 * themselves hold the command's values, and Code, Argument and Text read them back.
 */
#include "ingame/CMacroCmdGump.h"

#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CListBoxControlGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"
#include "ingame/Macros.h"
#include "ingame/SkillTables.h"
#include "ingame/SpellTables.h"
#include "shell/CMouse.h"

namespace {

constexpr int32_t kFieldArt = 5210, kLockedFieldArt = 5213;
constexpr int32_t kListFieldLength = 16, kTextFieldLength = 80;
constexpr int32_t kActionFieldWidth = 90;
constexpr int32_t kFieldGap = 4;
constexpr uint16_t kRowFont = 1, kRowHue = 902;
constexpr int32_t kScrollingRows = 10;
constexpr uint8_t kUsableSkillFlag = 0x01;
constexpr char kNoneText[] = "(NONE)";

bool TakesText(int32_t code) {
    return code == kMacroSay || code == kMacroEmote;
}

// No action is in both this set and that of TakesText, so a row has at most one argument field; an
// action in neither set has none.
bool TakesListArgument(int32_t code) {
    switch (code) {
        case kMacroWalk:
        case kMacroOpen:
        case kMacroClose:
        case kMacroMinimize:
        case kMacroMaximize:
        case kMacroUseSkill:
        case kMacroCastSpell:
            return true;
        default:
            return false;
    }
}

// How many rows a field's drop-down list shows: 0 all, -1 for a field without a list.
int32_t ListRows(int32_t code, bool actionList) {
    if (actionList) return 0;
    if (code == kMacroUseSkill || code == kMacroCastSpell) return kScrollingRows;
    return TakesListArgument(code) ? 0 : -1;
}

// The items of a field's drop-down list, in order.
void FillList(CListBoxControlGump& box, int32_t code, bool actionList) {
    if (actionList) {
        // Code 0 is not offered. Each item carries the action code itself, the same number that
        // Code reads from the field's numberValue.
        for (int32_t c = 1; c < kMacroActionCount; ++c)
            box.AddItem(static_cast<uint32_t>(c), kMacroActionNames[c]);
        box.AddItem(CMacroCmdGump::kNoneChoice, kNoneText);
        return;
    }
    switch (code) {
        case kMacroWalk:
            for (int32_t d = 0; d < kMacroDirectionCount; ++d)
                box.AddItem(static_cast<uint32_t>(d), kMacroDirectionDisplayNames[d]);
            return;
        case kMacroOpen:
        case kMacroClose:
        case kMacroMinimize:
        case kMacroMaximize: {
            // Minimize and maximize offer just the kinds numbered below kMacroOverview, so the
            // order of the window kinds matters here.
            const int32_t kinds =
                code == kMacroOpen || code == kMacroClose ? kMacroWindowKindCount : kMacroOverview;
            for (int32_t k = 0; k < kinds; ++k)
                box.AddItem(static_cast<uint32_t>(k), kMacroWindowKindNames[k]);
            return;
        }
        case kMacroUseSkill:
            // The list follows the display order in SkillOrder, but each item carries the skill's
            // own number, so a stored argument does not depend on that order. Skills without the
            // usable flag are left out.
            for (int32_t i = 0; i < SkillCount && i < kMaxSkills; ++i) {
                const int32_t skill = SkillOrder[i];
                if (skill < kMaxSkills && (SkillFlags[skill] & kUsableSkillFlag))
                    box.AddItem(static_cast<uint32_t>(skill), SkillNames[skill]);
            }
            return;
        case kMacroCastSpell:
            // The list ends at the first spell whose table entry starts with zero. Items count
            // from 0 while SpellName is given numbers from 1, hence the + 1.
            for (int32_t s = 0; s < kSpellCount && SpellTable[s][0]; ++s)
                box.AddItem(static_cast<uint32_t>(s), SpellName(s + 1));
            return;
        default:
            return;
    }
}

CInputControlGump* NewField(CGump* row, int32_t x, uint8_t type, int32_t length, bool editable,
                            bool centred, int32_t width) {
    auto* field = new CInputControlGump(x, 4, row, kFieldArt, kLockedFieldArt, type, length,
                                        kRowFont, kRowHue, editable, centred, width);
    field->AddToParent(row);
    return field;
}

}  // namespace

const char* MacroArgumentText(int32_t code, int32_t argument) {
    switch (code) {
        case kMacroWalk:
            return argument >= 0 && argument < kMacroDirectionCount
                       ? kMacroDirectionDisplayNames[argument]
                       : "";
        case kMacroOpen:
        case kMacroClose:
        case kMacroMinimize:
        case kMacroMaximize:
            // The full range of kinds is accepted for all four actions, including kinds that the
            // minimize and maximize lists do not offer.
            return argument >= 0 && argument < kMacroWindowKindCount
                       ? kMacroWindowKindNames[argument]
                       : "";
        case kMacroUseSkill:
            return argument >= 0 && argument < kMaxSkills ? SkillNames[argument] : "";
        case kMacroCastSpell:
            return SpellName(argument + 1);
        default:
            return "";
    }
}

CMacroCmdGump::CMacroCmdGump(int32_t left, int32_t top, int32_t w, int32_t h, CMacroKeyGump* key,
                             int32_t code, int32_t argument, const std::string& text)
    : CMacroRowGump("macro cmd gump", left, top, w, h), keyRow(key) {
    actionField = NewField(this, 4, CInputControlGump::kList, kListFieldLength, false, true,
                           kActionFieldWidth);
    // Must be set before RebuildArgumentFields, which reads the action through Code to decide
    // which field to create.
    actionField->numberValue = code;
    // An action code outside the table shows an empty field, but its number is kept and Code still
    // returns it.
    const bool known = code > 0 && code < kMacroActionCount;
    actionField->SetText(known ? kMacroActionNames[code] : "");
    actionField->RenderText();
    RebuildArgumentFields();
    // A rebuilt list field starts at choice 0, so the command's own argument is put in afterwards.
    if (argumentListField) {
        argumentListField->numberValue = argument;
        argumentListField->SetText(MacroArgumentText(code, argument));
        argumentListField->RenderText();
    }
    if (argumentTextField) {
        argumentTextField->SetText(text.c_str());
        argumentTextField->RenderText();
    }
}

int32_t CMacroCmdGump::Code() const {
    return actionField ? actionField->numberValue : 0;
}

// A result of 0 has two meanings: the first choice of a list, or an action that has no list
// argument. The action code tells them apart.
int32_t CMacroCmdGump::Argument() const {
    return argumentListField ? argumentListField->numberValue : 0;
}

// Null means that the action takes no text. Otherwise this is the field's own buffer, which goes
// away with the field, at the latest on the next rebuild.
const char* CMacroCmdGump::Text() const {
    return argumentTextField ? argumentTextField->text : nullptr;
}

void CMacroCmdGump::RebuildArgumentFields() {
    delete argumentListField;
    delete argumentTextField;
    // Cleared at once, because an action without an argument creates no new field and Argument and
    // Text would otherwise read a deleted one.
    argumentListField = argumentTextField = nullptr;
    const int32_t code = Code();
    // The second field takes the rest of the row with a gap of 4 on both sides: after an action
    // field at 4 that is 90 wide it starts at 98, and in a row 300 wide it gets 300 - 98 - 4 =
    // 198.
    const int32_t fieldX = actionField->x + actionField->width + kFieldGap;
    const int32_t fieldWidth = width - fieldX - kFieldGap;
    if (TakesText(code)) {
        argumentTextField = NewField(this, fieldX, CInputControlGump::kText, kTextFieldLength, true,
                                     false, fieldWidth);
        argumentTextField->RenderText();
    } else if (TakesListArgument(code)) {
        argumentListField = NewField(this, fieldX, CInputControlGump::kList, kListFieldLength,
                                     false, true, fieldWidth);
        argumentListField->numberValue = 0;
        argumentListField->SetText(MacroArgumentText(code, 0));
        argumentListField->RenderText();
    }
}

void CMacroCmdGump::OnLButtonDown(int32_t, int32_t) {
    pressed = 1;
    if (keyRow && keyRow->list) keyRow->list->BringToFront(false);
}

void CMacroCmdGump::OnChildChanged(CGump* field) {
    // The list's handler may delete this row or detach it from its key row, so both are checked
    // again after the call before any member is used.
    GumpRef<> self(this);
    CMacroKeyGump* row = keyRow;
    if (!row || !row->list) return;
    row->list->OnChildChanged(this);
    // A changed argument needs nothing beyond the notice to the list; only a new action alters
    // which fields the row has.
    if (!self || field != actionField || keyRow != row) return;
    if (Code() == kNoneChoice)
        row->RemoveCommand(this);  // retired: deleted once this handler has returned
    else
        RebuildArgumentFields();
}

void CMacroCmdGump::OnListFieldClick(CGump* control) {
    auto* field = static_cast<CInputControlGump*>(control);
    const bool actionList = field == actionField;
    if (!actionList && field != argumentListField) return;
    int32_t sx = 0, sy = 0;
    // The box is added without a parent, so it needs the field's position on the screen rather
    // than within the row.
    CGump::LocalToScreen(field, sx, sy);
    const int32_t rows = ListRows(Code(), actionList);
    if (rows < 0) return;
    // The box overhangs the field by 2 pixels on each side and starts 1 below it: a field at (100,
    // 50), 90 wide and 20 high, gives a box at (98, 71), 94 wide.
    auto* box = new CListBoxControlGump(sx - 2, sy + field->height + 1, field->width + 4, nullptr,
                                        kRowFont, kRowHue, rows);
    FillList(*box, Code(), actionList);
    // Ties the box to the field that was clicked; both fields of a row share this handler.
    box->targetField = field;
    box->Redraw(-1);
    box->visible = 1;
    box->AddToParent(nullptr);
    if (!g_Mouse.Exists()) return;
    // With the capture moved to the box, the press that opened it can continue as a drag over its
    // items.
    g_Mouse->captureGump = box;
    int32_t px = 0, py = 0;
    g_Mouse->GetPosition(px, py);
    // The box is given the current mouse position in its own coordinates, so it need not wait for
    // the next movement.
    box->OnMouseMove(px - box->x, py - box->y);
}
