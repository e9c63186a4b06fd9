#pragma once
// One action of a macro in the editor: the action field (a drop-down list of the actions) and,
// by action, a drop-down list of directions, window kinds, skills or spells, or a free text.
#include <cstdint>
#include <string>

#include "ingame/CMacroRowGump.h"

class CInputControlGump;
class CMacroKeyGump;

class CMacroCmdGump : public CMacroRowGump {
public:
    // The action field's value for "(NONE)", which removes the row.
    static constexpr int32_t kNoneChoice = 99;

    CMacroCmdGump(int32_t x, int32_t y, int32_t width, int32_t height, CMacroKeyGump* keyRow,
                  int32_t code, int32_t argument, const std::string& text);

    // The argument field of the action field's value, empty, in place of the old one.
    void RebuildArgumentFields();
    int32_t Code() const;
    int32_t Argument() const;
    const char* Text() const;

    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnChildChanged(CGump* field) override;
    void OnListFieldClick(CGump* field) override;
    bool IsMacroCmdGump() override { return true; }

    CMacroKeyGump* keyRow = nullptr;
    CInputControlGump* actionField = nullptr;
    CInputControlGump* argumentListField = nullptr;
    CInputControlGump* argumentTextField = nullptr;
    CMacroCmdGump* next = nullptr;
    CMacroCmdGump* prev = nullptr;
};

// The text a list field shows for an action's argument.
const char* MacroArgumentText(int32_t code, int32_t argument);
