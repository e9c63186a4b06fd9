#pragma once
// What the art update calls in the world: the redraw of what shows the art. Each hook is named
// after the function it stands for; the defaults do nothing.
#include <cstdint>

struct PictureHooks {
    // Marks dirty every land tile that shows the land art id.
    void (*invalidateLandArt)(uint32_t landArtId) = [](uint32_t) {};
    // Inserts again every object that shows the graphic.
    void (*reinsertStaticsWithArt)(uint32_t graphic) = [](uint32_t) {};
};

extern PictureHooks g_PictureHooks;
