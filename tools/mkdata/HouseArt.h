#pragma once
// The item art of the house deed in the backpack.
#include "Canvas.h"

namespace mkdata {

// A folded parchment with a little house drawn on it and a red seal.
Canvas Deed();

}  // namespace mkdata
