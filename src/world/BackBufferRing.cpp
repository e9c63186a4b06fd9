#include "world/BackBufferRing.h"

int32_t g_RingOffset = 0;
