/*
 * Bounds the height of the scroll windows, both for a stored height and for a resize by hand.
 */
#include "ingame/ScrollWindowSize.h"

#include <algorithm>

#include "gump/CGump.h"
#include "gump/CResizeGump.h"

namespace {

int32_t MostHeight(int32_t top) {
    // Top 100 allows 360 rows; top 300 would leave 160 and gets 220. std::clamp needs this upper
    // bound never below the lower.
    return std::max(kScrollWindowMinHeight, kScrollWindowLowestBottom - top);
}

}  // namespace

int32_t HeldScrollWindowHeight(const CGump& window, int32_t height) {
    const int32_t top = window.minimised ? window.restoreY : window.y;
    return std::clamp(height, kScrollWindowMinHeight, MostHeight(top));
}

void BeginScrollWindowResize(CGump* window) {
    auto* frame =
        new CResizeGump(window->x, window->y, window->width, window->height, window->width,
                        kScrollWindowMinHeight, window->width, MostHeight(window->y), window);
    frame->AddToParent(nullptr);
}
