#include "TradeArt.h"

#include "GumpArt.h"
#include "demoworld/DemoWorld.h"

namespace mkdata {
namespace {

const uint16_t kParchmentInk = Rgb(10, 5, 2);

// The secure-trade window (2150): the player's side at the top left (accept box at (52, 29),
// name at (84, 40), offer at (46, 88)), the partner's at the bottom right (offer at (192, 71),
// accept box at (266, 160), name ending at x 260 from y 170).
void Trade(Art& art) {
    Canvas trade = Panel(300, 200, "");
    trade.TextCentred(150, 10, "Secure Trade", kGold, 1, true);
    trade.FillRect(8, 22, 284, 1, Shade(kBronze, -3));
    trade.FillRect(164, 26, 1, 166, Shade(kBronze, -3));
    trade.Text(46, 77, "Your offer", Rgb(26, 24, 20));
    trade.Text(192, 60, "Their offer", Rgb(26, 24, 20));
    trade.Text(20, 186, "Right-click: cancel", Shade(kGold, -10));
    art.Add(2150, trade);
    art.Add(2151, Toggle(false, false));
    art.Add(2152, Toggle(false, true));
    art.Add(2153, Toggle(true, false));
    art.Add(2154, Toggle(true, true));
    // Each offer's box (82), small enough for the two to stand side by side.
    Canvas offer(90, 80);
    offer.VerticalGradient(0, 0, 90, 80, Rgb(15, 9, 4), Rgb(9, 5, 2));
    offer.Grain(0, 0, 90, 80, 5, 82);
    offer.Bevel(0, 0, 90, 80, kGold, Shade(kBronze, -8));
    offer.Bevel(5, 5, 80, 70, Shade(kBronze, -6), Shade(kBronze, 4));
    art.Add(82, offer);
}

// The hue picker (2310): the swatches at (34, 34) to (193, 113), the preview at (200, 50) to
// (254, 100), the shade slider from (38, 142) with its arrows at 26-39 and 184-197, and the OK
// button at (208, 138). The slider's thumb (2117, 2118) is the fighting-style window's too.
void HuePicker(Art& art) {
    Canvas picker = Panel(270, 170, "");
    picker.TextCentred(135, 12, "Choose a Colour", kGold, 1, true);
    picker.FillRect(32, 32, 164, 84, kInk);
    picker.Bevel(31, 31, 166, 86, Shade(kBronze, -6), kBronze);
    picker.FillRect(200, 50, 54, 50, kInk);
    picker.Bevel(199, 49, 56, 52, Shade(kBronze, -6), kBronze);
    picker.Text(38, 126, "Shade", Rgb(26, 24, 20));
    picker.FillRect(40, 149, 154, 2, Shade(kBronze, -4));
    for (int32_t i = 0; i <= 5; ++i) {
        picker.FillRect(28 + 5 - i, 150 - i, 1, 2 * i + 1, kGold);           // the left arrow
        picker.FillRect(190 + i, 150 - (5 - i), 1, 2 * (5 - i) + 1, kGold);  // the right
    }
    art.Add(2310, picker);
    AddButtonStates(art, 2311, 50, 22, "OK");
    for (const auto& [id, face] :
         {std::pair<uint32_t, uint16_t>{2117, kBronze}, {2118, Shade(kBronze, 6)}}) {
        Canvas thumb(8, 16);
        thumb.VerticalGradient(0, 0, 8, 16, Shade(face, 6), Shade(face, -4));
        thumb.Bevel(0, 0, 8, 16, kGold, kInk);
        art.Add(id, thumb);
    }
}

// The skill window's own pieces on the journal's scroll: the group arrows (2086 open, 2087
// folded), the title, the rule beside a group's name, the foot, the use button (2103, 2104:
// also the macro editor's delete button), the minimised face and the New Group button.
void SkillPieces(Art& art) {
    Canvas open(11, 11), folded(11, 11);
    for (int32_t i = 0; i <= 4; ++i) {
        open.FillRect(1 + i, 3 + i, 9 - 2 * i, 1, kParchmentInk);
        folded.FillRect(3 + i, 1 + i, 1, 9 - 2 * i, kParchmentInk);
    }
    art.Add(2086, open);
    art.Add(2087, folded);
    Canvas title(40, 14);
    title.TextCentred(20, 2, "Skills", kParchmentInk, 1, false);
    art.Add(2100, title);
    art.Add(2101, Canvas(8, 1, Shade(kParchmentInk, 6)));
    Canvas foot(140, 12);
    foot.Text(0, 2, "Click a group to open it", Shade(kParchmentInk, 4));
    art.Add(2102, foot);
    for (const auto& [id, rim] : {std::pair<uint32_t, uint16_t>{2103, kBronze}, {2104, kGold}}) {
        Canvas use(12, 12);
        use.Disc(6, 6, 5, rim);
        use.Disc(6, 6, 3, Rgb(6, 12, 24));
        use.Put(5, 4, Rgb(24, 28, 31));
        art.Add(id, use);
    }
    art.Add(2105, Button(80, 20, "Skills", State::Normal));
    Canvas newGroup(70, 16);
    newGroup.Bevel(0, 0, 70, 16, Shade(kParchmentInk, 8), kParchmentInk);
    newGroup.TextCentred(35, 4, "New Group", kParchmentInk);
    art.Add(2106, newGroup);
}

// A wooden tub with a rim of dye.
Canvas DyeTub() {
    Canvas c(24, 20);
    c.VerticalGradient(2, 5, 20, 14, Rgb(17, 10, 5), Rgb(10, 6, 3));
    for (int32_t band : {8, 14}) c.FillRect(2, band, 20, 1, Rgb(8, 8, 9));
    c.FillRect(1, 3, 22, 3, Rgb(14, 8, 4));
    c.FillRect(3, 3, 18, 2, Rgb(8, 4, 24));
    c.Put(8, 3, Rgb(20, 16, 31));
    return c;
}

}  // namespace

void TradeGumps(Art& art) {
    Trade(art);
    HuePicker(art);
    SkillPieces(art);
}

void AddTradeItemArt(std::map<uint32_t, PictureEntry>& art) {
    const Canvas tub = DyeTub();
    art[0x4000u + demoworld::kGraphicDyeTub] =
        PictureEntry{StaticArtFromPixels(static_cast<uint16_t>(tub.Width()),
                                         static_cast<uint16_t>(tub.Height()), tub.Pixels()),
                     0};
}

}  // namespace mkdata
