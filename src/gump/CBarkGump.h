#pragma once
// Text shown over a world object (speech, names, emotes) or, without an owner, at the bottom
// left of the screen (system lines). Each bark enters the journal when it is made, stacks with
// the other barks of its chain and expires after a lifetime that grows with its height.
//
// A chain runs from its newest bark through older. The gump manager holds the newest ownerless
// bark; a world object holds the newest of its own.
#include <cstdint>

#include "gump/CGump.h"

class CBarkGump : public CGump {
public:
    static constexpr int32_t kTextSize = 1024;

    // Logs the journal line, then makes the bark, places it, stacks it on its chain and links
    // it at top level. Null (the journal line kept) when the bark cannot be shown: its font is
    // missing.
    static CBarkGump* Create(CRenderObj* owner, const char* text, uint16_t hue, uint16_t font,
                             CGump* attached);
    ~CBarkGump() override;

    // Re-places the bark over its owner after the view scrolled; nothing for an ownerless bark.
    void Place();
    // Trims the chain to the screen's height (never this bark) and lays it out.
    void Restack();
    // Older than its lifetime at tick now: the manager's tick deletes it.
    bool IsExpired(uint32_t now) const { return now - creationTick > lifetime; }
    bool IsNewest() const { return newer == nullptr; }

    bool IsBarkGump() override { return true; }
    bool ClosesOnEscape() override { return false; }

    uint32_t creationTick = 0;
    uint32_t lifetime = 0;  // 4,000 ms for each whole 15 pixels of height
    int32_t anchorX = 0, anchorY = 0;
    int32_t layoutX = 0, layoutY = 0;  // the position before it was kept on the screen
    CBarkGump* older = nullptr;
    CBarkGump* newer = nullptr;
    GumpRef<> attachedGump;  // the bark moves and comes to the front with it
    char text[kTextSize] = {};
    uint16_t hue = 0;
    uint16_t font = 0;

private:
    CBarkGump() = default;
    CBarkGump* Newest();
    CBarkGump* Oldest();
};

// The manager's re-placing of a chain after the view scrolled: every bark from the newest is
// placed again, then the chain of a world object is restacked.
void PlaceBarkChain(CBarkGump* newest);
// An ownerless bark moved so that its centre is (centreX, centreY).
CBarkGump* ShowCentredBark(const char* text, uint16_t hue, uint16_t font, int32_t centreX,
                           int32_t centreY);
