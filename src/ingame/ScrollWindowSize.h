#pragma once
// The scroll windows (the journal, the skill window) change only their height: from 220 rows
// to the room above row 460, and never less than 220 however low the window stands.
#include <cstdint>

class CGump;

constexpr int32_t kScrollWindowMinHeight = 220;
constexpr int32_t kScrollWindowLowestBottom = 460;

// The height held to the bounds for the window's normal place (a minimised window's too).
int32_t HeldScrollWindowHeight(const CGump& window, int32_t height);
// Opens the resize frame on the window, its width fixed and its height within the bounds.
void BeginScrollWindowResize(CGump* window);
