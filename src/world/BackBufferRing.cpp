/*
 * Holds the ring's shared offsets and pairs the current draw origin with the back buffer.
 */
#include "world/BackBufferRing.h"

#include "shell/CDisplay.h"

int32_t g_RingOffset = 0;
int32_t g_WorldDrawOrigin = 0;

BackBufferTarget WorldDrawTarget() {
    return {g_BackBufferPixels, g_WorldDrawOrigin};
}
