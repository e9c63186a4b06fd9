#pragma once
// The windows that show a world object: the top-level gumps whose owner it is.
#include "gump/CGump.h"
#include "gump/CGumpManager.h"

// Calls visit(gump) for every top-level gump owned by owner, front to back; visit must not
// delete gumps.
template <class Visit>
void ForEachWindowOf(const CRenderObj* owner, Visit visit) {
    if (!owner || !g_GumpManager.Exists()) return;
    for (CGump* g = g_GumpManager->head; g; g = g->next)
        if (g->owner == owner) visit(g);
}
