#pragma once
// The death picture of a corpse: the body's last frame of dying and, for people, the items it
// wore (kept among the corpse's contents).
#include <cstdint>

class CCorpse;

// Whether world-screen point (x, y) lies on a run of the corpse's death frame or of a worn
// item's.
bool CorpseFrameHit(CCorpse& corpse, int32_t x, int32_t y);
