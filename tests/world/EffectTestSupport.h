#pragma once
// What the effect tests look at: the effects standing at top level.
#include <vector>

#include "gump/CGumpManager.h"
#include "world/CMissileGump.h"

// The missile gumps at top level, front first.
inline std::vector<CMissileGump*> TopLevelEffects() {
    std::vector<CMissileGump*> effects;
    for (CGump* g = g_GumpManager->head; g; g = g->next)
        if (g->IsMissileGump()) effects.push_back(static_cast<CMissileGump*>(g));
    return effects;
}
