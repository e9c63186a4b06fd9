#include "MagicArt.h"

#include <cmath>
#include <string>

#include "demoworld/DemoWorld.h"
#include "ingame/SpellTables.h"

namespace mkdata {
namespace {

constexpr uint32_t kItemArt = 0x4000;
const uint16_t kLeather = Rgb(12, 4, 3);
const uint16_t kPage = Rgb(19, 16, 10);  // old parchment: dark ink and pale letters both read
const uint16_t kGilt = Rgb(29, 23, 9);
const uint16_t kInk = Rgb(2, 2, 3);

// The colour of a circle's tab and icons, from the first circle's pale gold round to violet.
uint16_t CircleColour(int32_t circle) {
    static const uint16_t colours[8] = {Rgb(26, 22, 8), Rgb(10, 22, 10), Rgb(26, 12, 5),
                                        Rgb(8, 16, 28), Rgb(22, 8, 22),  Rgb(8, 24, 24),
                                        Rgb(28, 8, 8),  Rgb(16, 10, 28)};
    return colours[(circle - 1) & 7];
}

// The open book (2220): a leather cover, two parchment pages either side of the spine.
Canvas OpenBook() {
    Canvas c(372, 200);
    c.VerticalGradient(0, 0, 372, 200, Shade(kLeather, 3), Shade(kLeather, -2));
    c.Grain(0, 0, 372, 200, 3, 2220);
    c.Bevel(0, 0, 372, 200, Shade(kLeather, 8), Shade(kLeather, -6));
    c.Bevel(2, 2, 368, 196, kGilt, Shade(kGilt, -10));
    for (const auto& [x, w] : {std::pair<int32_t, int32_t>{52, 140}, {214, 142}}) {
        c.VerticalGradient(x, 5, w, 190, Shade(kPage, 2), Shade(kPage, -1));
        c.Grain(x, 5, w, 190, 2, static_cast<uint32_t>(x));
        c.Bevel(x, 5, w, 190, Shade(kGilt, -12), Shade(kGilt, -6));
    }
    c.VerticalGradient(194, 4, 18, 192, Shade(kLeather, -3), Shade(kLeather, -5));
    c.FillRect(202, 4, 2, 192, Shade(kGilt, -8));
    return c;
}

// The closed book for the minimised window (2234).
Canvas ClosedBook() {
    Canvas c(40, 48);
    c.VerticalGradient(0, 0, 40, 48, Shade(kLeather, 4), Shade(kLeather, -2));
    c.Bevel(0, 0, 40, 48, Shade(kLeather, 8), kInk);
    c.Bevel(3, 3, 34, 42, kGilt, Shade(kGilt, -10));
    c.Disc(20, 24, 7, kGilt);
    c.Disc(20, 24, 4, Shade(kLeather, 2));
    return c;
}

// A circle's tab (2225 to 2232): a coloured ribbon with the circle's number.
Canvas CircleTab(int32_t circle) {
    Canvas c(28, 14);
    const uint16_t colour = CircleColour(circle);
    c.VerticalGradient(0, 0, 28, 14, Shade(colour, 3), Shade(colour, -4));
    c.Bevel(0, 0, 28, 14, Shade(colour, 8), kInk);
    c.TextCentred(14, 3, std::to_string(circle), kInk);
    return c;
}

// A folded page corner: back (2235) on the left page, forward (2236) on the right.
Canvas Corner(bool forward) {
    Canvas c(24, 24);
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24 - y; ++x) {
            const int32_t column = forward ? 23 - x : x;
            c.Put(column, y, x + y >= 22 ? kInk : Shade(kGilt, -4 - (x + y) / 4));
        }
    c.Text(forward ? 14 : 3, 3, forward ? ">" : "<", kInk);
    return c;
}

// The bookmark: its top (2221 left, 2222 right) and its end (2223, 2224).
Canvas BookmarkTop() {
    Canvas c(10, 8, Rgb(24, 3, 4));
    c.Bevel(0, 0, 10, 8, Rgb(30, 8, 8), Rgb(12, 1, 2));
    return c;
}

Canvas BookmarkEnd() {
    Canvas c(10, 14);
    for (int32_t y = 0; y < 14; ++y)
        for (int32_t x = 0; x < 10; ++x)
            if (y < 9 || std::abs(x * 2 - 9) > (y - 8) * 2)
                c.Put(x, y, x == 0 ? Rgb(30, 8, 8) : x == 9 ? Rgb(12, 1, 2) : Rgb(24, 3, 4));
    return c;
}

// A spell's icon (2240 + spell - 1): its circle's colour with the initials of its name.
Canvas SpellIcon(int32_t spell) {
    Canvas c(40, 40);
    const uint16_t colour = CircleColour(SpellCircle(spell));
    c.VerticalGradient(0, 0, 40, 40, Shade(colour, 2), Shade(colour, -9));
    c.Grain(0, 0, 40, 40, 3, static_cast<uint32_t>(spell));
    c.Bevel(0, 0, 40, 40, kGilt, kInk);
    c.Bevel(1, 1, 38, 38, Shade(colour, 8), Shade(colour, -12));
    std::string initials;
    const std::string name = SpellName(spell);
    for (size_t i = 0; i < name.size() && initials.size() < 2; ++i)
        if (name[i] != ' ' && (i == 0 || name[i - 1] == ' ')) initials.push_back(name[i]);
    c.TextCentred(20, 13, initials, Rgb(31, 31, 28), 2, true);
    return c;
}

// Items: the spellbook, the map (a rolled chart) and the lever in its base.
Canvas SpellbookItem() {
    Canvas c(18, 14);
    c.FillRect(1, 2, 16, 11, kLeather);
    c.Bevel(1, 2, 16, 11, Shade(kLeather, 8), kInk);
    c.FillRect(2, 3, 1, 9, kGilt);
    c.Disc(10, 7, 2, kGilt);
    return c;
}

Canvas MapItem() {
    Canvas c(22, 14);
    c.FillRect(2, 3, 18, 8, Rgb(27, 24, 17));
    c.Line(5, 5, 10, 8, Rgb(8, 12, 5));
    c.Line(10, 8, 16, 5, Rgb(8, 12, 5));
    c.FillRect(0, 2, 3, 10, Rgb(22, 18, 11));
    c.FillRect(19, 2, 3, 10, Rgb(22, 18, 11));
    c.Put(12, 6, Rgb(28, 4, 4));
    return c;
}

Canvas Lever() {
    Canvas c(24, 34);
    c.FillRect(4, 26, 16, 7, Rgb(12, 12, 13));
    c.Bevel(4, 26, 16, 7, Rgb(20, 20, 21), Rgb(5, 5, 6));
    for (int32_t t = 0; t < 2; ++t) c.Line(12 + t, 27, 18 + t, 6, Rgb(14, 9, 4));
    c.Disc(19, 5, 3, Rgb(28, 6, 4));
    return c;
}

// The firebolt, frame f: drawn flying to the left (the program turns it to its flight), a
// bright head and a flickering tail.
Canvas Firebolt(int32_t frame) {
    Canvas c(36, 18);
    for (int32_t x = 0; x < 36; ++x) {
        const int32_t half = x < 8 ? 3 + x / 2 : std::max(1, 7 - (x - 8) / 4);
        const int32_t flicker = Noise(x, frame, 31) % 3 - 1;
        for (int32_t dy = -half - flicker; dy <= half + flicker; ++dy) {
            const int32_t heat = std::max(0, 31 - x - std::abs(dy) * 3);
            c.Put(x, 9 + dy, Rgb(31, 8 + heat * 3 / 4, heat / 2));
        }
    }
    c.Disc(6, 9, 3, Rgb(31, 31, 24));
    return c;
}

// The explosion, frame f of 9: a fireball that grows and then burns out.
Canvas Explosion(int32_t frame) {
    Canvas c(64, 64);
    const int32_t r = 6 + frame * 3;
    const int32_t fade = frame > 5 ? (frame - 5) * 6 : 0;
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const int32_t d = static_cast<int32_t>(std::hypot(x - 32, y - 36));
            if (d > r || Noise(x, y + frame * 64, 5) < d * 200 / (r + 1) - 60) continue;
            const int32_t heat = 31 - d * 20 / (r + 1) - fade;
            if (heat < 4) continue;
            c.Put(x, y, Rgb(std::min(31, heat + 10), std::min(31, heat + 2), heat * heat / 40));
        }
    return c;
}

}  // namespace

std::map<uint32_t, Canvas> MagicGumpArt() {
    std::map<uint32_t, Canvas> gumps;
    gumps.emplace(2220, OpenBook());
    gumps.emplace(2234, ClosedBook());
    for (int32_t circle = 1; circle <= kCircleCount; ++circle)
        gumps.emplace(2224 + circle, CircleTab(circle));
    gumps.emplace(2235, Corner(false));
    gumps.emplace(2236, Corner(true));
    gumps.emplace(2221, BookmarkTop());
    gumps.emplace(2222, BookmarkTop());
    gumps.emplace(2223, BookmarkEnd());
    gumps.emplace(2224, BookmarkEnd());
    for (int32_t spell = 1; spell <= kSpellCount; ++spell)
        gumps.emplace(2239 + spell, SpellIcon(spell));
    return gumps;
}

std::map<uint32_t, Canvas> MagicItemArt() {
    std::map<uint32_t, Canvas> art;
    art.emplace(kItemArt + demoworld::kGraphicSpellbook, SpellbookItem());
    art.emplace(kItemArt + demoworld::kGraphicMap, MapItem());
    art.emplace(kItemArt + demoworld::kGraphicLever, Lever());
    for (int32_t f = 0; f < kMissileFrames; ++f)
        art.emplace(kItemArt + demoworld::kMissileArt + f, Firebolt(f));
    for (int32_t f = 0; f < kExplosionFrames; ++f)
        art.emplace(kItemArt + kExplosionArt + f, Explosion(f));
    return art;
}

std::map<int, FixtureAnim> MagicAnimations() {
    // Each frame shows for one tick, the first after one tick as well.
    auto frames = [](int32_t count) {
        FixtureAnim anim;
        for (int32_t f = 0; f < count; ++f) anim.frames.push_back(static_cast<char>(f));
        anim.frameCount = static_cast<uint8_t>(count);
        anim.interval = 1;
        anim.startDelay = 1;
        return anim;
    };
    return {{demoworld::kMissileArt, frames(kMissileFrames)},
            {kExplosionArt, frames(kExplosionFrames)}};
}

}  // namespace mkdata
