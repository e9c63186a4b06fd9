#pragma once
// What the controls that draw themselves into their one frame picture share (the text field,
// the check box, the list box): drawing that picture, hitting its box and handing a right
// release on to the window.
#include <cstdint>

#include "gump/CGump.h"

// Frame 0's picture at the gump's screen position, clipped, zero transparent; the children
// are not drawn. Nothing while the gump is hidden.
void DrawFramePicture(CGump& gump, const Rect& clip);
// Whether a local point lies in the box of frame 0's picture.
bool HitFramePicture(const CGump& gump, int32_t x, int32_t y);
// Lets go of the mouse and passes the right release to the gump's parent.
void PassRButtonUp(CGump& gump, int32_t x, int32_t y);
