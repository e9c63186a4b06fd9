#pragma once
// The arithmetic of a mobile's movement that needs no object: where the server's positions lie
// relative to the player across the map's wrap, how far a stepping picture is drawn from its
// tile, which idle animation a body plays and which way a mobile faces another.
#include <cstdint>

// Moves an incoming x and y across the wrap (x 5120, y 4096) to the player's side, while the
// player (the terrain map's centre) is in the part of the map that wraps.
void WrapIncomingPosition(int32_t centreX, int32_t centreY, int32_t& x, int32_t& y);

// The picture's pixel offset with framesLeft frames of a step still to go, for a step of
// framesPerTile frames (at least 1) in direction 0 to 7; a direction above 7 gives (0, 0).
void StepOffset(uint8_t direction, int32_t framesLeft, int32_t framesPerTile, int32_t& offsetX,
                int32_t& offsetY);

// The idle animation of a body for a draw r of 0 or 1: the action, its frame count and the
// last argument of PlayAnimation. False for any other r.
struct IdleAnimationChoice {
    int32_t action = 0;
    int32_t frameCount = 0;
    int32_t last = 0;
};
bool ChooseIdleAnimation(uint16_t body, int32_t r, IdleAnimationChoice& choice);

// The direction (0 north, clockwise to 7 north-west) whose unit step has the signs of dx, dy;
// 7 when they are both 0.
int32_t DirectionOfSigns(int32_t dx, int32_t dy);
