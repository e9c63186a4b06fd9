#pragma once
// The art that stands for a mobile in containers and when dragged: a figurine by body.
#include <cstdint>

// The figurine's art id; 0 for a body without one.
uint32_t FigurineArt(uint32_t body);
