/*
 * Maps a body number to an art id by a linear search of a small constant table, with 0 as the
 * answer for no match.
 */
#include "world/Figurines.h"

namespace {

struct Figurine {
    uint32_t body;
    uint32_t art;
};

constexpr Figurine kFigurines[] = {
    {5, 0x611D},   {6, 0x611A},   {200, 0x611F}, {201, 0x611B}, {204, 0x6124},
    {205, 0x6125}, {211, 0x6118}, {212, 0x611E}, {214, 0x6119}, {217, 0x611C},
    {225, 0x6122}, {226, 0x6120}, {228, 0x6121}, {238, 0x6123},
};

}  // namespace

uint32_t FigurineArt(uint32_t body) {
    for (const Figurine& f : kFigurines)
        if (f.body == body) return f.art;
    return 0;
}
