#pragma once
// The macro editor of the options window: a scrolling column of key rows (one per macro) with
// the command rows of each macro under it, 26 pixels a line. It always ends with an empty key
// row for a new macro, and each macro with fewer than 10 actions ends with an empty command row.
#include <cstdint>
#include <vector>

#include "gump/CGump.h"
#include "gump/GumpRef.h"
#include "ingame/WindowPress.h"

class CButtonGump;
class CMacroCmdGump;
class CMacroKeyGump;

struct MacroRowNode {
    CMacroKeyGump* keyRow = nullptr;  // owned through the list's children
    MacroRowNode* next = nullptr;
    MacroRowNode* prev = nullptr;
};

class CMacroListGump : public CGump {
public:
    static constexpr int32_t kLineHeight = 26;
    static constexpr int32_t kLinesTop = 8;
    static constexpr int32_t kRowX = 10, kRowWidth = 270;

    CMacroListGump(int32_t x, int32_t y, int32_t width, int32_t height, int32_t backgroundArt,
                   int32_t capacity);
    ~CMacroListGump() override;

    // A key row at the end; nothing at capacity.
    void AddMacro(uint32_t vk, uint32_t keyData, uint32_t ctrl, uint32_t alt, uint32_t shift);
    // A macro with its command rows.
    void RemoveMacro(MacroRowNode* node);
    // The arrows' callbacks, called with the list: one line.
    static void ScrollUp(CGump* list);
    static void ScrollDown(CGump* list);

    // Every row's place and visibility, and the arrows' arts, from the top line.
    void Layout();
    // A row that left the lines from inside its own handler: hidden at once, deleted later.
    void Retire(CGump* row);
    // Deletes the retired rows.
    void DeleteRetired();
    // The number of the node's key row among the key rows, from 0; -1 when it is not here.
    int32_t IndexOf(const MacroRowNode* node) const;

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnChildChanged(CGump* row) override;

    GumpRef<CButtonGump> upButton, downButton;
    WindowPress press;
    MacroRowNode* firstNode = nullptr;
    MacroRowNode* lastNode = nullptr;
    MacroRowNode* topNode = nullptr;
    CMacroCmdGump* topCommand = nullptr;  // null: the top line is topNode's key row
    int32_t rowCount = 0;
    int32_t capacity = 0;
    int32_t topIndex = 0;

private:
    std::vector<GumpRef<>> retired_;
};
