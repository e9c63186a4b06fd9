#pragma once
// The player's clothes and bags: their cloth, their small pictures on the ground and in
// containers, and the paperdoll's figure and worn pictures, all drawn on one figure's outline.
#include <cstdint>

#include "Canvas.h"

namespace mkdata {

// The size of the paperdoll's body and worn pictures.
inline constexpr int32_t kFigureWidth = 170, kFigureHeight = 240;

// The cloth of a garment graphic (its worn pictures take the hue through the red channel, as
// every hued picture does); 0 for any other graphic.
uint16_t GarmentColour(uint16_t graphic);
// The item picture of a garment or bag graphic of the demo world.
Canvas ClothesIcon(uint16_t graphic);
// The paperdoll's body (gump art 12, or 13 for a woman's figure).
Canvas BodyPicture(bool female);
// The worn picture of a garment or the backpack (gump art 50000 + its animation number).
Canvas WornPicture(uint16_t graphic);

}  // namespace mkdata
