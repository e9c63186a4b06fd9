/*
 * Gives a shop window its size, blank picture and scroll thumb.
 */
#include "ingame/ShopWindowParts.h"

#include <memory>

#include "gump/CGump.h"
#include "gump/CThumbGump.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kThumbArt = 2088;
constexpr int32_t kThumbX = 236, kThumbY = 66;

}  // namespace

CThumbGump* MakeShopFace(CGump& window, int32_t art, int32_t thumbTrack) {
    // Writes the window's width and height, so it must come before the stride and the picture,
    // which are made from them.
    GetGumpSize(static_cast<uint32_t>(art), &window.width, &window.height);
    window.stride = window.width;
    window.frames[0].picture = std::make_unique<Bitmap16>(window.width, window.height);
    auto* thumb = new CThumbGump(kThumbX, kThumbY, true, kThumbY + thumbTrack, &window, kThumbArt);
    thumb->SetThumbPosition(0, 1);
    thumb->AddToParent(&window);
    return thumb;
}
