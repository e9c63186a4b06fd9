#pragma once
// The art of the options window (its tabs, check boxes, buttons, lists, volume bars and the
// macro editor's fields) and of the fighting-style window.
#include "GumpArt.h"

namespace mkdata {

void OptionsGumps(Art& art);

}  // namespace mkdata
