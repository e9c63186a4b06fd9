#pragma once
// The fighting-style window: two options of which one is chosen, the second showing two
// sliders of 0 to 100. Its buttons store the choice in the application's war-mode state (style,
// value 1, value 2) and send it with the player's war flag. One at a time: the gump manager
// keeps a pointer to it.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/MovableClicks.h"

class CButtonGump;
class CThumbGump;

class CFightingGump : public CGump {
public:
    // The window at (x, y) showing the application's choice.
    CFightingGump(int32_t x, int32_t y);
    ~CFightingGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    // The two options are a radio pair: clicking the chosen one keeps it; the sliders show
    // exactly while the second is chosen.
    void OnChildChanged(CGump* control) override;
    bool IsFightingGump() override { return true; }

    MovableClicks clicks;
    CThumbGump* slider1 = nullptr;
    CThumbGump* slider2 = nullptr;
    CButtonGump* optionA = nullptr;
    CButtonGump* optionB = nullptr;
};

// MsgWarMode with the player's current war flag and the three values, each as a byte, on the
// current connection.
void SendWarMode(uint32_t style, uint32_t value1, uint32_t value2);

// The window's buttons, each called with the window.
void FightApply(CGump* gump);
void FightOk(CGump* gump);
void FightDefault(CGump* gump);
void FightSlider1Left(CGump* gump);
void FightSlider1Right(CGump* gump);
void FightSlider2Left(CGump* gump);
void FightSlider2Right(CGump* gump);
