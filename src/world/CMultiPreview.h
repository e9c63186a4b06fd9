#pragma once
// The ghost picture of a multi (a house, a ship) that follows the pointer while the server waits
// for the player to choose where it goes: its components are loaded from multi.mul when the
// server asks for the placement, put into the world at the tile under the pointer for each
// redraw of the world and taken out again after it.
#include <cstdint>
#include <vector>

#include "shell/Global.h"

struct PreviewComponent {
    int16_t dx = 0, dy = 0;  // from the reference point given at loading
    uint16_t graphic = 0;
};

class CMultiPreview {
public:
    // Every record of multi entry multiId becomes a component at its offset less (ox, oy), in
    // place of any earlier list; false, and nothing changed, when the entry is missing.
    bool LoadMulti(int32_t multiId, int32_t ox, int32_t oy, int32_t oz);
    // A part for every component at (x, y) plus its offset, at the top height of its tile.
    void PlaceAt(int32_t x, int32_t y);
    // Takes every part out of the world again, newest first.
    void RemoveParts();
    // Forgets the component list.
    void Clear();
    bool HasComponents() const { return hasList_; }

    uint32_t active = 0;  // a multi is loaded and not yet dropped

private:
    std::vector<PreviewComponent> components_;
    bool hasList_ = false;
};

extern Global<CMultiPreview> g_MultiPreview;

// Around each redraw of the world: while the preview has components and the pointer is over
// the world view, its parts stand at the land tile under the pointer.
void PlaceMultiPreviewUnderPointer();
void RemoveMultiPreviewParts();
