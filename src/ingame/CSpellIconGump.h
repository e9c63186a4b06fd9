#pragma once
// A spell's icon on the screen, dragged out of the spellbook: a double click casts the spell, a
// right click closes it, and the desktop file keeps where it stands.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/WindowClicks.h"

class CSpellIconGump : public CGump {
public:
    // The icon of spell (its number - 1, 0 to 63) at (x, y); the caller adds it.
    CSpellIconGump(int32_t x, int32_t y, int32_t spell);

    // The open icon of a spell (number - 1), or null.
    static CSpellIconGump* Find(int32_t spell);
    // The number (1 to 64) of the spell.
    int32_t SpellNumber() const { return spell + 1; }

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool IsSpellIconGump() override { return true; }

    int32_t spell = 0;
    WindowClicks clicks;
};

// Sends the casting of a spell (number 1 to 64) from an icon: text command 86 with the number.
void CastSpellFromIcon(int32_t spellNumber);
