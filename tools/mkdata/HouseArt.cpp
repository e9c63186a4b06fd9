#include "HouseArt.h"

namespace mkdata {

Canvas Deed() {
    const uint16_t paper = Rgb(28, 25, 18), ink = Rgb(8, 5, 3), wax = Rgb(21, 4, 3);
    Canvas c(30, 22);
    c.FillRect(1, 1, 28, 20, paper);
    c.Grain(1, 1, 28, 20, 3, 0x14F0);
    c.Bevel(0, 0, 30, 22, Shade(paper, 3), Shade(paper, -10));
    // The fold across the middle.
    c.FillRect(1, 11, 28, 1, Shade(paper, -6));
    // The house: a roof over a wall with a door.
    for (int32_t i = 0; i < 6; ++i) c.FillRect(9 - i, 3 + i, 2 * i + 2, 1, ink);
    c.FillRect(4, 9, 12, 7, Shade(paper, -4));
    c.Bevel(4, 9, 12, 7, ink, ink);
    c.FillRect(9, 12, 3, 4, ink);
    // Two lines of writing and the seal.
    c.FillRect(18, 5, 9, 1, Shade(ink, 6));
    c.FillRect(18, 8, 7, 1, Shade(ink, 6));
    c.Disc(22, 16, 3, wax);
    c.Put(21, 15, Shade(wax, 8));
    return c;
}

}  // namespace mkdata
