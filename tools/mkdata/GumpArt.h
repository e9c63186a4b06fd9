#pragma once
// The gump art of the demo: every picture the front-end screens and the in-game windows ask for,
// drawn in one look (dark stone panels, bronze buttons, gold letters).
#include <cstdint>
#include <map>
#include <string>

#include "Canvas.h"
#include "fixtures/PictureEntries.h"

namespace mkdata {

std::map<uint32_t, PictureEntry> GumpArt();

// The pieces the gump art is drawn from, for the art files of each group of windows.
inline const uint16_t kStone = Rgb(7, 7, 8);
inline const uint16_t kBronze = Rgb(17, 11, 5);
inline const uint16_t kGold = Rgb(31, 26, 12);
inline const uint16_t kInk = Rgb(2, 2, 3);

// The gump entries being drawn, by id.
class Art {
public:
    explicit Art(std::map<uint32_t, PictureEntry>& gumps) : gumps_(gumps) {}
    void Add(uint32_t id, const Canvas& canvas);

private:
    std::map<uint32_t, PictureEntry>& gumps_;
};

enum class State { Normal, Pressed, Hover };
// A stone panel with a bronze rim and, when given, a title in its top edge.
Canvas Panel(int32_t w, int32_t h, const std::string& title, uint16_t base = kStone);
Canvas Button(int32_t w, int32_t h, const std::string& label, State state, int32_t scale = 1);
// A small square button with a drawn sign: a tick (yes, OK) or a cross (no, cancel), or an
// arrow pointing up, down, left or right.
enum class Sign { Tick, Cross, Up, Down, Left, Right };
Canvas SignButton(int32_t w, int32_t h, Sign sign, State state);
enum class FieldLook { Plain, Empty, Hover, Selected };
Canvas Field(int32_t w, int32_t h, FieldLook look);
// A check box, ticked when on, with a brighter rim under the pointer.
Canvas Toggle(bool on, bool hover);
// A row of the character list, or a list row of the macro editor.
Canvas Row(int32_t w, int32_t h, FieldLook look);
// A button's three pictures (normal, pressed, under the pointer) from the first id on.
void AddButtonStates(Art& art, uint32_t first, int32_t w, int32_t h, const std::string& label,
                     int32_t scale = 1);
void AddSignStates(Art& art, uint32_t first, int32_t w, int32_t h, Sign sign);

}  // namespace mkdata
