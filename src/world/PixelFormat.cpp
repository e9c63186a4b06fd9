/*
 * Turns the use565 setting into a pixel layout and its matching blend masks.
 */
#include "world/PixelFormat.h"

#include "shell/Config.h"

PixelFormat ScreenPixelFormat() {
    return g_Config.use565 ? PixelFormat::Rgb565 : PixelFormat::Rgb555;
}

const BlendMasks& ScreenBlendMasks() {
    return BlendMasksOf(ScreenPixelFormat());
}
