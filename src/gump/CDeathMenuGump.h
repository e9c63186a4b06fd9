#pragma once
// The two choices offered after the player's death. The frame renderer makes it the modal
// gump after the death fade.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpFace.h"

class CDeathMenuGump : public CGump {
public:
    // At (180, 190), 280 x 100; not linked.
    CDeathMenuGump();
    ~CDeathMenuGump() override;

    void Draw(const Rect& clip) override { DrawPanel(*this, frames[0].picture.get(), clip); }
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    bool ClosesOnEscape() override { return false; }
};

// The menu's buttons: MsgDeathMenu with 2 and the menu goes; MsgDeathMenu with 1.
void OnPlayAsGhost(CGump* menu);
void OnResurrectWithPenalties(CGump* menu);
