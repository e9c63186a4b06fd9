#pragma once
// Putting an object into the world: the placed list, its cell and the side lists.
#include <cstdint>

class CObject;

// Links the object at the tail of the placed list at (x, y, z) (x in the low 16 bits of xy,
// y in the high ones) and inserts it into its cell; it joins the animated, translucent and
// light lists by its tile flags, and the player's own light joins the global level. An object
// that is placed already is detached first, so that no list holds it twice.
void PlaceObject(CObject* object, uint32_t xy, int32_t z);

inline uint32_t PackXY(int32_t x, int32_t y) {
    return (static_cast<uint32_t>(x) & 0xFFFF) | (static_cast<uint32_t>(y) << 16);
}
