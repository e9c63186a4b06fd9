#pragma once
// How many to take from a pile: a slider, the amount typed in digits and an OK button. It opens
// at the pointer when a drag of a pile of more than one starts, follows the pointer while the
// button stays down, and OK or Enter picks the chosen amount up.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpFace.h"

class CItem;
class CThumbGump;

class CStackGump : public CGump {
public:
    // The amount text holds the largest amount a pile can have (65535) and its terminator.
    static constexpr int32_t kAmountTextSize = 8;

    // For the pile, starting at its whole amount; takes the keyboard focus. Not linked.
    CStackGump(int32_t x, int32_t y, CItem* pile);

    // The pointer holds the gump at its middle until the button is released.
    void HoldOnPointer();
    // The art, the amount and, while the gump has the keyboard focus, the caret.
    void Redraw();

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t, int32_t) override { drag.End(*this); }
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override { drag.Move(*this, x, y); }
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    void OnKey(int32_t code) override;
    bool IsStackGump() override { return true; }

    uint32_t typed = 0;  // the first digit or Backspace empties the text
    int32_t amount = 0;
    int32_t maximum = 0;
    char amountText[kAmountTextSize] = {};
    CThumbGump* thumb = nullptr;
    GumpDrag drag;

private:
    void TypeKey(int32_t code);
};

// The OK button's callback, also run by Enter: closes the gump and, for a chosen amount of a
// server object, picks that many up.
void StackGumpOk(CGump* gump);
