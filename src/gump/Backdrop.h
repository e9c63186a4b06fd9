#pragma once
// The front-end screens' backdrop: a full-screen picture painted straight into the back
// buffer, under every gump.
#include <cstdint>

// Clears every back-buffer pixel to 0, then copies the art over the screen from (0, 0); a
// missing art leaves the screen black. Nothing while there is no back buffer.
void PaintBackdrop(int32_t art);
