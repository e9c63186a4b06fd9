#pragma once
// A macro's key row in the editor: a delete button, the box of the bound key (it takes the
// next key pressed while it has the keyboard focus) and the Ctrl, Alt and Shift toggles. Its
// command rows stand under it as children of the list.
#include <cstdint>
#include <string>

#include "ingame/CMacroRowGump.h"

class CButtonGump;
class CMacroCmdGump;
class CMacroListGump;
class CToggleControlGump;
struct MacroRowNode;

class CMacroKeyGump : public CMacroRowGump {
public:
    static constexpr int32_t kMaxCommands = 10;

    CMacroKeyGump(int32_t x, int32_t y, int32_t width, int32_t height, CMacroListGump* list);

    // The key box: its bar (lit while the row has the focus) and the key's name.
    void Redraw();
    // Binds the key (the window procedure's key press while the row has the focus). The empty
    // last row of a full list takes no key: no row could follow it.
    void SetKey(uint32_t vk, uint32_t keyData);
    // A command row at the end of this macro's commands.
    void AddCommand(int32_t code, int32_t argument, const std::string& text);
    void RemoveCommand(CMacroCmdGump* command);
    int32_t CommandCount() const;
    CMacroCmdGump* LastCommand() const;
    // The toggles enabled and the delete button shown: the row holds a macro.
    void Activate();

    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnChildChanged(CGump* control) override;
    bool IsMacroKeyGump() override { return true; }

    Rect keyBox{24, 4, 93, 20};  // inclusive edges
    uint32_t vk = 0;
    uint32_t keyData = 0;
    CToggleControlGump* ctrlToggle = nullptr;
    CToggleControlGump* altToggle = nullptr;
    CToggleControlGump* shiftToggle = nullptr;
    CButtonGump* deleteButton = nullptr;
    MacroRowNode* node = nullptr;
    CMacroCmdGump* firstCommand = nullptr;
    CMacroListGump* list = nullptr;
};

// The delete button's callback, with the key row: the macro goes.
void DeleteMacroRow(CGump* keyRow);
