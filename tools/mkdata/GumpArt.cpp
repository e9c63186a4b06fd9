/*
 * Draws the demo's gump pictures in code and gathers them in a map from gump id to encoded
 * picture. Small builders (panel, button, sign, field, row, toggle) return a finished Canvas; one
 * function per window puts them together and hands them to an Art under fixed ids. GumpArt owns
 * the map, runs the window functions over a single Art and then adds the magic, map, trade,
 * options and letters gumps. The ids are the contract between these parts: most buttons take a run
 * of consecutive ids, and a canvas added under an id already in use stops the program.
 */
#include "GumpArt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Canvas.h"
#include "Clothes.h"
#include "LettersArt.h"
#include "MagicArt.h"
#include "MapArt.h"
#include "OptionsArt.h"
#include "TradeArt.h"
#include "demoworld/DemoWorld.h"

namespace mkdata {

// Encodes the canvas before storing it, so the caller may go on changing or reusing the canvas
// afterwards. emplace leaves an existing entry alone and reports the clash through its bool, which
// is what leads to the abort.
void Art::Add(uint32_t id, const Canvas& canvas) {
    // Each id is drawn by one window's art; a second drawing is a slip that would hide one.
    if (!gumps_.emplace(id, GumpEntryFromPixels(canvas.Width(), canvas.Height(), canvas.Pixels()))
             .second) {
        std::fprintf(stderr, "mkdata: gump %u drawn twice\n", id);
        std::abort();
    }
}

// Paints from the back to the front: gradient, grain, then the bevels of the frame, then the
// title. Callers draw their own labels and wells on the returned canvas, so those land on top.
Canvas Panel(int32_t w, int32_t h, const std::string& title, uint16_t base) {
    Canvas c(w, h);
    c.VerticalGradient(0, 0, w, h, Shade(base, 3), Shade(base, -2));
    // The seed comes from the size alone, so a panel has the same grain on each run; 400 by 230
    // gives 12400 + 230 = 12630. Two panels of one size share their grain.
    c.Grain(0, 0, w, h, 4, static_cast<uint32_t>(w * 31 + h));
    c.Bevel(0, 0, w, h, Shade(kBronze, 6), Shade(kBronze, -8));
    c.Bevel(1, 1, w - 2, h - 2, kBronze, Shade(kBronze, -5));
    // The inner edge takes its dark colour first, the reverse of the two bronze bevels outside it,
    // so the face looks sunk into the frame.
    c.Bevel(3, 3, w - 6, h - 6, Shade(base, -4), Shade(base, 5));
    // The title band lies between rules at rows 7 and 30: letters of 9 rows at scale 2 fill rows
    // 10 to 27. An empty title leaves the band out, and the window can use those rows itself.
    if (!title.empty()) {
        c.FillRect(8, 7, w - 16, 1, Shade(kBronze, -3));
        c.TextCentred(w / 2, 10, title, kGold, 2, true);
        c.FillRect(8, 30, w - 16, 1, Shade(kBronze, -3));
    }
    return c;
}

// The three states have the same size and differ in face colour, bevel direction, ink and label
// position, so one can replace another on screen without moving anything. An empty label gives a
// bare face, which SignButton draws on.
Canvas Button(int32_t w, int32_t h, const std::string& label, State state, int32_t scale) {
    Canvas c(w, h);
    const uint16_t face = state == State::Hover     ? Shade(kBronze, 4)
                          : state == State::Pressed ? Shade(kBronze, -4)
                                                    : kBronze;
    c.VerticalGradient(0, 0, w, h, Shade(face, 4), Shade(face, -4));
    c.Bevel(0, 0, w, h, kInk, kInk);
    if (state == State::Pressed)
        c.Bevel(1, 1, w - 2, h - 2, Shade(face, -6), Shade(face, 5));
    else
        c.Bevel(1, 1, w - 2, h - 2, Shade(face, 7), Shade(face, -7));
    // A pressed label moves one pixel right and down, together with the swapped bevel, so that the
    // face seems to sink.
    const int32_t push = state == State::Pressed ? 1 : 0;
    const uint16_t ink = state == State::Hover ? Rgb(31, 31, 24) : Rgb(31, 28, 18);
    // Centres the 7 rows above the base line, not the full 9, so descenders hang below the middle.
    // With h 40 and scale 3 the text starts at (40 - 21) / 2 = 9, or at 10 when pressed.
    c.TextCentred(w / 2 + push, (h - 7 * scale) / 2 + push, label, ink, scale, true);
    return c;
}

// Draws the sign over an unlabelled Button, scaled by r, a third of the shorter side: a 50 by 22
// button has r = 7, a 10 by 14 one r = 3. The sign stays put when pressed; the state shows in the
// face and bevel.
Canvas SignButton(int32_t w, int32_t h, Sign sign, State state) {
    Canvas c = Button(w, h, "", state);
    const int32_t cx = w / 2, cy = h / 2, r = std::min(w, h) / 3;
    const uint16_t ink = sign == Sign::Tick    ? Rgb(12, 28, 10)
                         : sign == Sign::Cross ? Rgb(30, 8, 6)
                                               : Rgb(31, 28, 18);
    // Three passes, each a row lower, thicken the strokes of the tick and the cross to three
    // pixels. Arrows fall through to the default here and are filled by the next loop.
    for (int32_t t = -1; t <= 1; ++t) {
        switch (sign) {
            case Sign::Tick:
                c.Line(cx - r, cy + t, cx - r / 3, cy + r + t, ink);
                c.Line(cx - r / 3, cy + r + t, cx + r, cy - r + t, ink);
                break;
            case Sign::Cross:
                c.Line(cx - r, cy - r + t, cx + r, cy + r + t, ink);
                c.Line(cx - r, cy + r + t, cx + r, cy - r + t, ink);
                break;
            default:
                break;
        }
    }
    // Fills an arrow in r + 1 strips, rows for up and down, columns for left and right. On a 14 by
    // 14 button r is 4: Up draws widths 1, 3, 5, 7, 9 and Down the reverse. The test on Sign::Up
    // depends on the arrows not being declared before Up in the enum.
    for (int32_t i = 0; sign >= Sign::Up && i <= r; ++i) {
        const int32_t a = i, b = r - i;  // a row of the triangle and its half width
        switch (sign) {
            case Sign::Up:
                c.FillRect(cx - a, cy - r / 2 + i, 2 * a + 1, 1, ink);
                break;
            case Sign::Down:
                c.FillRect(cx - b, cy - r / 2 + i, 2 * b + 1, 1, ink);
                break;
            case Sign::Left:
                c.FillRect(cx - r / 2 + i, cy - a, 1, 2 * a + 1, ink);
                break;
            case Sign::Right:
                c.FillRect(cx - r / 2 + i, cy - b, 1, 2 * b + 1, ink);
                break;
            default:
                break;
        }
    }
    return c;
}

// A dark well with a sunken rim. Looks other than Selected and Hover share the bronze rim, so
// Plain and Empty give the same picture; windows still add both, because they use separate ids.
Canvas Field(int32_t w, int32_t h, FieldLook look) {
    Canvas c(w, h);
    c.FillRect(0, 0, w, h, Rgb(3, 3, 4));
    const uint16_t rim = look == FieldLook::Selected ? kGold
                         : look == FieldLook::Hover  ? Shade(kBronze, 6)
                                                     : kBronze;
    c.Bevel(0, 0, w, h, Shade(rim, -6), rim);
    c.Bevel(1, 1, w - 2, h - 2, kInk, Shade(rim, -3));
    return c;
}

Canvas Toggle(bool on, bool hover) {
    Canvas c(16, 16);
    c.FillRect(0, 0, 16, 16, Rgb(3, 3, 4));
    c.Bevel(0, 0, 16, 16, hover ? kGold : kBronze, Shade(kBronze, -6));
    // The tick is two strokes meeting at (6, 11), drawn twice one row apart to make it two pixels
    // thick.
    if (on)
        for (int32_t t = 0; t < 2; ++t) {
            c.Line(3, 8 + t, 6, 11 + t, kGold);
            c.Line(6, 11 + t, 12, 4 + t, kGold);
        }
    return c;
}

namespace {

// The night-sky scene behind the front end: stars, a moon, mountains and the title.
Canvas Backdrop() {
    Canvas c(640, 480);
    // The sky needs only 300 rows: the far ridge's waves add up to at most 42 either way, so its
    // top stays between rows 198 and 282 and the hills cover everything below. Larger waves would
    // need a taller sky.
    c.VerticalGradient(0, 0, 640, 300, Rgb(1, 2, 7), Rgb(9, 7, 14));
    // The factors spread the noise over the sky: a value of 255 gives x 637 and y 258. Red and
    // green use the same noise against full blue, so stars run from bluish to white. They are
    // drawn first, so that the moon and hills hide those behind them.
    for (int32_t i = 0; i < 160; ++i) {
        const int32_t x = Noise(i, 1, 7) * 640 / 256, y = Noise(i, 2, 7) * 260 / 256;
        c.Put(x, y, Rgb(24 + Noise(i, 3, 7) % 8, 24 + Noise(i, 3, 7) % 8, 31));
    }
    c.Disc(520, 70, 26, Rgb(28, 28, 24));
    // A slightly smaller disc close to the sky's colour, shifted right and up, covers most of the
    // moon and leaves a crescent.
    c.Disc(530, 62, 24, Shade(Rgb(1, 2, 7), 3));
    // Two ridges of hills, each a sum of slow waves, the far one bluish, the near one green.
    for (int32_t x = 0; x < 640; ++x) {
        const double t = x;
        const int32_t far = static_cast<int32_t>(
            240 + 26 * std::sin(t * 0.012) + 12 * std::sin(t * 0.037 + 1) + 4 * std::sin(t * 0.13));
        c.VerticalGradient(x, far, 1, 480 - far, Rgb(5, 5, 11), Rgb(2, 2, 6));
        // The near ridge goes over the far one, so it must come second in each column. Its top
        // stays within 335 plus or minus 20.
        const int32_t nearY =
            static_cast<int32_t>(335 + 14 * std::sin(t * 0.018 + 2) + 6 * std::sin(t * 0.061));
        c.VerticalGradient(x, nearY, 1, 480 - nearY, Rgb(3, 7, 4), Rgb(1, 2, 1));
    }
    // A few dark pines along the near ridge.
    for (int32_t i = 0; i < 18; ++i) {
        const int32_t x = 10 + i * 36 + Noise(i, 8, 2) % 20;
        // Repeats the near ridge's formula at the tree's x and adds 4, so the foot of the pine is
        // sunk into the hill. The two formulas must change together, or the trees float or drown.
        const int32_t base =
            static_cast<int32_t>(335 + 14 * std::sin(x * 0.018 + 2) + 6 * std::sin(x * 0.061)) + 4;
        const int32_t height = 24 + Noise(i, 9, 2) % 20;
        // The pine widens by one pixel on each side every third row: rows 0 to 2 are 1 wide, rows
        // 3 to 5 are 3 wide, and so on down to the base.
        for (int32_t y = 0; y < height; ++y)
            c.FillRect(x - y / 3, base - height + y, 2 * (y / 3) + 1, 1, Rgb(1, 4, 2));
    }
    // The darker copy, two pixels right and down, is the title's shadow and has to be drawn before
    // the gold one.
    c.TextCentred(320, 24, "VELDRUN", Shade(kGold, -10), 6, false);
    c.TextCentred(318, 22, "VELDRUN", kGold, 6, true);
    c.TextCentred(320, 82, "The Realm of Eldmere", Rgb(24, 22, 18), 2, true);
    return c;
}

// One frame of the chest-opening overlay: a chest whose lid rises with the frame number, the
// rest transparent.
Canvas ChestFrame(int32_t frame) {
    Canvas c(640, 480);
    const int32_t x = 220, y = 220, w = 200, h = 110;
    c.VerticalGradient(x, y, w, h, Rgb(16, 9, 4), Rgb(9, 5, 2));
    c.Bevel(x, y, w, h, kGold, Shade(kBronze, -8));
    for (int32_t band : {x + 30, x + w - 40}) c.FillRect(band, y, 10, h, Shade(kBronze, 3));
    // The lid rises 6 pixels a frame: it is shut in frame 0 and 84 pixels up in frame 14, the last
    // one MainMenu asks for, where its top edge is at row 96.
    const int32_t lift = frame * 6;
    c.VerticalGradient(x, y - 40 - lift, w, 40, Rgb(18, 10, 5), Rgb(12, 7, 3));
    c.Bevel(x, y - 40 - lift, w, 40, kGold, Shade(kBronze, -8));
    // The glow fills exactly the gap between the bottom of the raised lid and the top of the box.
    // In frame 0 there is no gap, so nothing is drawn.
    if (lift > 0) c.VerticalGradient(x + 4, y - lift, w - 8, lift, Rgb(31, 28, 12), Rgb(20, 14, 4));
    // The clasp comes last and at a fixed place, so it covers the seam when the chest is shut and
    // stays with the box when the lid goes up.
    c.FillRect(x + w / 2 - 8, y - 8, 16, 16, kGold);
    return c;
}

}  // namespace

// A raised list row. Unlike Field, its whole face changes with the look; the rim turns gold only
// when the row is selected, so hover shows in the face alone.
Canvas Row(int32_t w, int32_t h, FieldLook look) {
    Canvas c(w, h);
    const uint16_t base = look == FieldLook::Selected ? Rgb(12, 9, 4)
                          : look == FieldLook::Hover  ? Rgb(8, 7, 6)
                                                      : Rgb(5, 5, 6);
    c.VerticalGradient(0, 0, w, h, Shade(base, 2), Shade(base, -2));
    c.Bevel(0, 0, w, h, look == FieldLook::Selected ? kGold : Shade(kBronze, -2),
            Shade(kBronze, -6));
    return c;
}

namespace {

// A bare panel with a head and a robe, all sized from w and h. At 110 by 220 the head is centred
// on row 61 with radius 15, and the robe starts at row 76, where the head ends.
Canvas Portrait(int32_t w, int32_t h, uint16_t robe) {
    Canvas c = Panel(w, h, "");
    const int32_t cx = w / 2;
    c.VerticalGradient(8, 8, w - 16, h - 16, Rgb(4, 5, 9), Rgb(2, 2, 4));
    c.Disc(cx, h / 4 + 6, w / 7, Rgb(27, 21, 16));
    for (int32_t y = h / 4 + 6 + w / 7; y < h - 10; ++y) {
        // The robe grows one pixel wider on each side every 4 rows; rows divisible by 9 are darker
        // and read as folds.
        const int32_t half = w / 8 + (y - h / 4) / 4;
        c.FillRect(cx - half, y, 2 * half, 1, Shade(robe, (y % 9 == 0) ? -3 : 0));
    }
    return c;
}

// A piece of the parchment scroll behind the journal: the top roll, a middle piece or the
// bottom roll.
Canvas Scroll(int32_t w, int32_t h, int32_t piece) {
    Canvas c(w, h);
    const uint16_t paper = Rgb(26, 23, 16);
    c.FillRect(6, 0, w - 12, h, paper);
    // The seed depends on the piece, so the two middle pieces, 1 and 2, differ in grain although
    // they are otherwise drawn alike.
    c.Grain(6, 0, w - 12, h, 4, static_cast<uint32_t>(piece + 40));
    c.FillRect(6, 0, 1, h, Shade(paper, -8));
    c.FillRect(w - 7, 0, 1, h, Shade(paper, -8));
    // Only the end pieces carry a roll, at the top of piece 0 and at the bottom of piece 3. The
    // paper is inset by 6 on both sides, so the full-width roll sticks out past it.
    if (piece == 0 || piece == 3) {
        const int32_t y = piece == 0 ? 0 : h - 14;
        c.VerticalGradient(0, y, w, 14, Rgb(20, 15, 8), Rgb(12, 8, 4));
        c.Bevel(0, y, w, 14, Rgb(24, 19, 11), Rgb(8, 5, 2));
    }
    return c;
}

}  // namespace

// Takes three ids in the order normal, pressed, hover; the next picture may start at first + 3.
// Play at 1011 fills 1011 to 1013, and Intro follows at 1014.
void AddButtonStates(Art& art, uint32_t first, int32_t w, int32_t h, const std::string& label,
                     int32_t scale) {
    art.Add(first, Button(w, h, label, State::Normal, scale));
    art.Add(first + 1, Button(w, h, label, State::Pressed, scale));
    art.Add(first + 2, Button(w, h, label, State::Hover, scale));
}

// The same id order as AddButtonStates, with a sign in place of the label.
void AddSignStates(Art& art, uint32_t first, int32_t w, int32_t h, Sign sign) {
    art.Add(first, SignButton(w, h, sign, State::Normal));
    art.Add(first + 1, SignButton(w, h, sign, State::Pressed));
    art.Add(first + 2, SignButton(w, h, sign, State::Hover));
}

namespace {

void MainMenu(Art& art) {
    art.Add(1000, Backdrop());
    // The same scene again, on the id right after the last chest frame, 1400 + 14 = 1414.
    art.Add(1415, Backdrop());
    for (int32_t frame = 0; frame < 15; ++frame)
        art.Add(1400 + static_cast<uint32_t>(frame), ChestFrame(frame));
    Canvas menu = Panel(428, 260, "");
    menu.TextCentred(214, 236, "Eldmere awaits", Shade(kGold, -6), 1, true);
    art.Add(1010, menu);
    AddButtonStates(art, 1011, 134, 40, "Play", 3);
    AddButtonStates(art, 1014, 100, 24, "Intro");
    AddButtonStates(art, 1017, 100, 24, "Setup");
    AddButtonStates(art, 1020, 126, 20, "Documentation");
    AddButtonStates(art, 1023, 110, 20, "Account");
    AddButtonStates(art, 1026, 78, 24, "Quit");
}

void AccountLogin(Art& art) {
    // Frame at (128, 108); its labels line up with the controls' screen positions.
    Canvas frame = Panel(384, 160, "Account Login");
    // Subtracting the frame's origin turns screen positions into places on the panel: a control at
    // row 138 has its label at 138 - 108 + 4 = 34. If the frame moves, the origin in these sums
    // must follow.
    frame.Text(14, 138 - 108 + 4, "Account", kGold, 1, true);
    frame.Text(14, 173 - 108 + 4, "Password", kGold, 1, true);
    frame.Text(261 - 128 + 22, 212 - 108 + 4, "Remember password", Rgb(26, 24, 20), 1, true);
    art.Add(1040, frame);
    // The order of looks differs from window to window, so a field's ids can't be worked out from
    // another's: here the pairs are Empty and Hover, from 1055 they are Plain and Selected, and
    // the character dialog has Plain, Hover, Selected.
    for (uint32_t base : {1041u, 1043u}) {
        art.Add(base, Field(190, 18, FieldLook::Empty));
        art.Add(base + 1, Field(190, 18, FieldLook::Hover));
    }
    art.Add(1055, Field(190, 18, FieldLook::Plain));
    art.Add(1056, Field(190, 18, FieldLook::Selected));
    art.Add(1057, Field(190, 18, FieldLook::Plain));
    art.Add(1058, Field(190, 18, FieldLook::Selected));
    AddButtonStates(art, 1045, 80, 28, "Back");
    AddButtonStates(art, 1048, 80, 28, "OK");
    // The toggle ids run off, off with hover, on, on with hover.
    art.Add(1051, Toggle(false, false));
    art.Add(1052, Toggle(false, true));
    art.Add(1053, Toggle(true, false));
    art.Add(1054, Toggle(true, true));
}

void CharacterList(Art& art) {
    // Frame at (124, 104).
    Canvas frame = Panel(392, 220, "");
    frame.Text(14, 12, "Characters", kGold, 2, true);
    art.Add(1100, frame);
    AddButtonStates(art, 1101, 80, 24, "Delete");
    AddButtonStates(art, 1104, 96, 24, "Password");
    AddButtonStates(art, 1107, 80, 24, "New");
    AddButtonStates(art, 1110, 72, 16, "Back");
    AddButtonStates(art, 1113, 80, 24, "Play");
    // Five rows of three looks, filling 1116 to 1130.
    for (uint32_t row = 1116; row <= 1128; row += 3) {
        art.Add(row, Row(200, 18, FieldLook::Plain));
        art.Add(row + 1, Row(200, 18, FieldLook::Hover));
        art.Add(row + 2, Row(200, 18, FieldLook::Selected));
    }
    // The large message box and the character dialogs share 1140 and its buttons.
    art.Add(1140, Panel(400, 230, ""));
    art.Add(1141, Field(200, 18, FieldLook::Plain));
    art.Add(1142, Field(200, 18, FieldLook::Hover));
    art.Add(1143, Field(200, 18, FieldLook::Selected));
    AddButtonStates(art, 1144, 80, 28, "Cancel");
    AddButtonStates(art, 1147, 80, 28, "OK");
}

void Creation(Art& art) {
    // Name and stats, frame at (120, 102).
    Canvas stats = Panel(392, 250, "Your Character");
    stats.Text(131 - 102 > 0 ? 14 : 14, 131 - 102 + 3, "Name", kGold, 1, true);
    stats.Text(14, 151 - 102 + 3, "Password", kGold, 1, true);
    stats.Text(14, 177 - 102 + 5, "Profession", kGold, 1, true);
    const char* statNames[3] = {"Strength", "Dexterity", "Intelligence"};
    // Both tables hold screen rows, so the drawing below takes off the frame's top, 102: the first
    // slider at 220 has its track at 220 - 102 + 6 = 124.
    const int32_t rowY[3] = {214, 244, 275}, sliderY[3] = {220, 250, 280};
    for (int32_t i = 0; i < 3; ++i) {
        stats.Text(8, rowY[i] - 102 - 4, statNames[i], kGold, 1, true);
        // The track reaches 10 pixels beyond the slider's last position: it starts at 179 - 120 =
        // 59 and is 90 + 10 = 100 wide.
        stats.FillRect(179 - 120, sliderY[i] - 102 + 6, 269 - 179 + 10, 2, Shade(kBronze, -4));
    }
    art.Add(1200, stats);
    for (uint32_t base : {1201u, 1205u}) {
        art.Add(base, Field(180, 18, FieldLook::Plain));
        art.Add(base + 1, Field(180, 18, FieldLook::Empty));
        art.Add(base + 2, Field(180, 18, FieldLook::Hover));
        art.Add(base + 3, Field(180, 18, FieldLook::Selected));
    }
    // Only two states, normal and hover. AddSignStates would also take 1211, which belongs to the
    // portrait below, and the clash would stop the program.
    art.Add(1209, SignButton(10, 14, Sign::Down, State::Normal));
    art.Add(1210, SignButton(10, 14, Sign::Down, State::Hover));
    art.Add(1211, Portrait(110, 220, Rgb(6, 10, 20)));
    AddButtonStates(art, 1212, 100, 20, "Choose");
    AddButtonStates(art, 1215, 80, 24, "Next");
    AddButtonStates(art, 1218, 80, 24, "Back");

    // Skills, frame at (98, 101).
    Canvas skills = Panel(416, 240, "Skills");
    for (int32_t sliderY : {169, 214, 260})  // the value sliders' tracks, 228 to 394 on screen
        skills.FillRect(228 - 98, sliderY - 101 + 6, 394 - 228 + 10, 2, Shade(kBronze, -4));
    art.Add(1230, skills);
    art.Add(1231, Portrait(110, 220, Rgb(18, 6, 6)));
    AddButtonStates(art, 1232, 80, 24, "Next");
    AddButtonStates(art, 1235, 80, 24, "Back");
    for (uint32_t pick : {1238u, 1241u, 1244u}) AddSignStates(art, pick, 30, 20, Sign::Right);

    // The scroll lists: server choice and professions (1226, thumb 1227), skills (1228).
    Canvas servers = Panel(214, 290, "");
    servers.FillRect(30, 30, 178, 228, Rgb(3, 3, 4));
    // The scroll track goes on after the dark list area, which reaches x 207 and would otherwise
    // paint over the track at x 198.
    servers.FillRect(198, 22, 6, 240, Shade(kBronze, -5));
    art.Add(1226, servers);
    art.Add(1227, SignButton(12, 14, Sign::Right, State::Normal));
    Canvas skillList = Panel(380, 292, "");
    skillList.FillRect(30, 30, 334, 228, Rgb(3, 3, 4));
    skillList.FillRect(362, 24, 6, 236, Shade(kBronze, -5));
    art.Add(1228, skillList);
}

// The appearance screen (1260 at (108, 0)): the figure stands on its pedestal (1263, 1264 for a
// woman) at (177, 221); the hair controls on the left, the skin's in the middle, the beard's on
// the right, each slider's track under it. The side pictures (1261, 1262) flank it, and the
// home-town screen.
void Appearance(Art& art) {
    Canvas frame = Panel(424, 320, "");
    frame.Text(46, 190, "Hair", kGold, 1, true);
    frame.Text(159, 256, "Skin", kGold, 1, true);
    frame.Text(262, 190, "Beard", kGold, 1, true);
    // These positions already count from the frame's corner, so no origin is taken off. A track
    // runs 8 pixels past its end: 46 to 148 gives a width of 148 + 8 - 46 = 110. The first entry
    // names its tuple type so that the type of the whole list can be deduced.
    for (const auto& [x, y, end] : {std::tuple<int32_t, int32_t, int32_t>{46, 251, 148},
                                    {159, 270, 251},
                                    {154, 290, 256},
                                    {51, 271, 143},
                                    {262, 251, 365},
                                    {268, 271, 359}})
        frame.FillRect(x, y + 7, end + 8 - x, 2, Shade(kBronze, -4));
    for (int32_t x : {46, 260}) frame.Bevel(x - 1, 229, 108, 16, Shade(kBronze, -6), kBronze);
    art.Add(1260, frame);
    art.Add(1261, Portrait(56, 200, Rgb(6, 14, 8)));
    art.Add(1262, Portrait(56, 200, Rgb(16, 8, 18)));
    // The two pedestals differ only in their rim, gold for 1264 and bronze for 1263.
    for (uint32_t sex : {0u, 1u}) {
        Canvas pedestal(70, 14);
        pedestal.VerticalGradient(0, 0, 70, 14, Shade(kStone, 8), Shade(kStone, -2));
        pedestal.Bevel(0, 0, 70, 14, sex ? Shade(kGold, -6) : kBronze, kInk);
        art.Add(1263 + sex, pedestal);
    }
    AddButtonStates(art, 1265, 60, 22, "Back");
    AddButtonStates(art, 1268, 60, 22, "Next");
    AddButtonStates(art, 1271, 56, 18, "Sex");
    AddButtonStates(art, 1274, 64, 18, "Style");
    AddButtonStates(art, 1277, 64, 18, "Style");

    // The home-town screen (1300 at (119, 113)): the server's field at (105, 58) under its
    // button, the town's at (105, 134) under its own, Back and Done at the foot.
    Canvas towns = Panel(402, 200, "");
    for (int32_t y : {57, 133}) {
        towns.FillRect(104, y, 182, 18, kInk);
        towns.Bevel(103, y - 1, 184, 20, Shade(kBronze, -6), kBronze);
    }
    art.Add(1300, towns);
    AddButtonStates(art, 1301, 70, 22, "Back");
    AddButtonStates(art, 1304, 70, 22, "Done");
    // This button has no hover picture, so it is added by hand and not through AddButtonStates;
    // 1309 stays free in this window and the next set starts at 1310.
    art.Add(1307, Button(120, 20, "Server", State::Normal));
    art.Add(1308, Button(120, 20, "Server", State::Pressed));
    AddButtonStates(art, 1310, 110, 20, "Home town");
}

void SmallBoxes(Art& art) {
    art.Add(2070, Panel(182, 110, ""));
    AddSignStates(art, 2071, 50, 22, Sign::Cross);
    AddSignStates(art, 2074, 50, 22, Sign::Tick);
    // How many of a pile (2140): the slider's track from (28, 16) to its end at 136, the amount
    // typed at (29, 42), and the OK button at (102, 37), whose hover picture is 2076.
    Canvas stack = Panel(160, 66, "");
    // The track ends at 30 + 114 = 144, 8 pixels past the slider's end at 136.
    stack.FillRect(30, 23, 114, 2, Shade(kBronze, -4));
    stack.FillRect(24, 38, 70, 20, kInk);
    stack.Bevel(23, 37, 72, 22, Shade(kBronze, -6), kBronze);
    art.Add(2140, stack);
    art.Add(2141, SignButton(50, 22, Sign::Tick, State::Normal));
    art.Add(2142, SignButton(50, 22, Sign::Tick, State::Pressed));
}

void Journal(Art& art) {
    art.Add(31, SignButton(14, 14, Sign::Right, State::Normal));
    art.Add(2080, Scroll(260, 30, 0));
    art.Add(2081, Scroll(260, 32, 1));
    art.Add(2082, Scroll(260, 32, 2));
    art.Add(2083, Scroll(260, 30, 3));
    art.Add(2084, SignButton(14, 14, Sign::Up, State::Normal));
    art.Add(2085, SignButton(14, 14, Sign::Down, State::Normal));
    // The header has no ground of its own, so the parchment can show around the letters. Nine rows
    // at scale 2 take 18 pixels, which from row 6 just fit the 24 rows.
    Canvas header(220, 24);
    header.TextCentred(110, 6, "Journal", Rgb(10, 5, 2), 2, false);
    art.Add(2090, header);
    Canvas rule(200, 4);
    rule.FillRect(0, 1, 200, 2, Rgb(14, 9, 4));
    art.Add(2091, rule);
    // These arrows don't follow the normal, pressed, hover order: for the down arrow the pressed
    // picture comes first, and the right arrow has normal and hover.
    art.Add(2092, SignButton(14, 14, Sign::Down, State::Pressed));
    art.Add(2093, SignButton(14, 14, Sign::Down, State::Normal));
    art.Add(2094, SignButton(14, 14, Sign::Right, State::Normal));
    art.Add(2095, SignButton(14, 14, Sign::Right, State::Hover));
    Canvas minimised = Button(80, 20, "Journal", State::Normal);
    art.Add(2096, minimised);
}

void Controls(Art& art) {
    // The nine pieces of the list box and dialog background, and the list highlight.
    const uint32_t first = 5100;
    // Sizes in reading order, three to a row: 10 by 10 corners, edges 16 long and 10 thick, and a
    // 16 by 16 middle.
    const int32_t size[9][2] = {{10, 10}, {16, 10}, {10, 10}, {10, 16}, {16, 16},
                                {10, 16}, {10, 10}, {16, 10}, {10, 10}};
    for (uint32_t i = 0; i < 9; ++i) {
        Canvas piece(size[i][0], size[i][1], kStone);
        piece.Grain(0, 0, piece.Width(), piece.Height(), 4, i);
        // Works out which outer edges a piece has from its place in the grid, so that rims join up
        // when the pieces are laid side by side. Piece 5 has 5 % 3 == 2 and is in the middle row,
        // so it gets a right rim only.
        const bool top = i < 3, bottom = i >= 6, left = i % 3 == 0, right = i % 3 == 2;
        if (top) piece.FillRect(0, 0, piece.Width(), 2, kBronze);
        if (bottom) piece.FillRect(0, piece.Height() - 2, piece.Width(), 2, Shade(kBronze, -6));
        if (left) piece.FillRect(0, 0, 2, piece.Height(), kBronze);
        if (right) piece.FillRect(piece.Width() - 2, 0, 2, piece.Height(), Shade(kBronze, -6));
        art.Add(first + i, piece);
    }
    art.Add(5109, Canvas(16, 16, Rgb(12, 9, 3)));
    art.Add(5009, SignButton(16, 16, Sign::Down, State::Normal));
    art.Add(5208, SignButton(16, 16, Sign::Up, State::Normal));
    art.Add(5209, SignButton(16, 16, Sign::Down, State::Normal));
    art.Add(5050, Button(200, 22, "", State::Normal));
    art.Add(5000, Panel(500, 380, "Options"));
}

// Container gumps: a wooden box for every gump id the containers name.
void Containers(Art& art) {
    for (uint32_t id = 60; id <= 81; ++id) {
        Canvas box(180, 140);
        box.VerticalGradient(0, 0, 180, 140, Rgb(15, 9, 4), Rgb(9, 5, 2));
        // Seeding with the id gives the boxes different grain; otherwise they are all alike.
        box.Grain(0, 0, 180, 140, 5, id);
        box.Bevel(0, 0, 180, 140, kGold, Shade(kBronze, -8));
        box.Bevel(8, 8, 164, 124, Shade(kBronze, -6), Shade(kBronze, 4));
        art.Add(id, box);
    }
}

// The paperdoll: its own face with the column of buttons (2000), another's (2001), the sizes
// that place it (10, 11), the guide emblem, the minimised face, the bodies and the worn art.
void Paperdoll(Art& art) {
    constexpr int32_t kW = 262, kH = 300;
    Canvas own = Panel(kW, kH, "");
    own.FillRect(6, 14, 176, 248, Rgb(3, 3, 4));
    own.FillRect(223, 258, 23, 23, Shade(kBronze, -3));  // the minimise corner
    own.TextCentred(234, 266, "_", kGold);
    Canvas other = Panel(kW, kH, "");
    other.FillRect(6, 14, 176, 248, Rgb(3, 3, 4));
    art.Add(2000, own);
    art.Add(2001, other);
    // Gumps 10 and 11 reuse the finished canvases, so their sizes always match those of 2000 and
    // 2001.
    art.Add(10, own);
    art.Add(11, other);
    Canvas emblem(20, 20);
    emblem.Disc(10, 10, 9, kGold);
    emblem.TextCentred(10, 7, "V", kInk);
    art.Add(2002, emblem);
    art.Add(2030, Button(90, 20, "Paperdoll", State::Normal));
    // Each first id stands for three pictures. Status ends at 2029, which leaves 2030 to the
    // minimised face, and Help therefore starts at 2031.
    const struct {
        uint32_t first;
        const char* label;
    } buttons[] = {{2006, "Options"}, {2009, "Log Out"}, {2012, "Journal"},
                   {2015, "Skills"},  {2018, "Style"},   {2021, "Peace"},
                   {2024, "War"},     {2027, "Status"},  {2031, "Help"}};
    for (const auto& b : buttons) AddButtonStates(art, b.first, 70, 22, b.label);
    art.Add(12, BodyPicture(false));
    art.Add(13, BodyPicture(true));
    // Kinds whose animation is 0 have no worn picture and are skipped. The rest go to 50000 plus
    // the animation, so two kinds sharing one animation would clash in Add.
    for (const demoworld::ItemKind& kind : demoworld::ItemKinds())
        if (kind.animation) art.Add(50000u + kind.animation, WornPicture(kind.graphic));
}

// The status window (2050), its minimised bars (2051 own, 2052 another's, 2055 own at war) and
// the gauges (2053 empty, 2054 full).
void Status(Art& art) {
    Canvas full = Panel(270, 140, "Status");
    const char* left[] = {"Name", "Str", "Dex", "Int", "Sex", "Armor"};
    const char* right[] = {"Hits", "Stam", "Mana", "Gold", "Weight"};
    // Rows matched by index to the labels above. The right column starts at 62, beside Str, which
    // leaves the Name row free across the window. A new label needs a row here and a higher loop
    // count.
    const int32_t leftY[] = {43, 62, 74, 86, 98, 110}, rightY[] = {62, 74, 86, 98, 110};
    for (int32_t i = 0; i < 6; ++i) full.Text(14, leftY[i], left[i], kGold);
    for (int32_t i = 0; i < 5; ++i) full.Text(128, rightY[i], right[i], kGold);
    full.FillRect(240, 112, 24, 25, Shade(kBronze, -3));  // the minimise corner
    art.Add(2050, full);
    for (const auto& [id, base] : {std::pair<uint32_t, uint16_t>{2051, kStone},
                                   {2052, Rgb(6, 6, 10)},
                                   {2055, Rgb(14, 3, 3)}}) {
        Canvas bar = Panel(152, 54, "", base);
        // The bar for others carries no gauge letters; the player's two bars get theirs at the
        // gauge's row plus 2.
        if (id != 2052)
            for (const auto& [y, label] :
                 {std::pair<int32_t, const char*>{12, "H"}, {25, "M"}, {38, "S"}})
                bar.Text(20, y + 2, label, kGold);
        art.Add(id, bar);
    }
    Canvas empty(109, 11, Rgb(4, 2, 2));
    empty.Bevel(0, 0, 109, 11, Rgb(1, 1, 1), Shade(kBronze, -4));
    art.Add(2053, empty);
    // Drawn at the same 109 by 11 as the empty gauge, so that it covers that one exactly when laid
    // over it.
    Canvas gauge(109, 11);
    gauge.VerticalGradient(0, 0, 109, 11, Rgb(8, 14, 30), Rgb(3, 6, 18));
    art.Add(2054, gauge);
}

// The shop (2160) and its bill (2161), the selling shop (2162) and its bill (2163), the scroll
// thumb, the bill's more and less arrows and the three pieces of the shop's separator rule.
void Shop(Art& art) {
    // The buying form and its bill, then the selling form (what the vendor would buy) and its.
    for (const auto& [id, goods, sum] :
         {std::tuple<uint32_t, const char*, const char*>{2160, "Goods", "Bill"},
          {2162, "Your Goods", "Sale"}}) {
        Canvas shop = Panel(262, 230, goods);
        shop.FillRect(14, 44, 216, 172, Rgb(3, 3, 4));
        shop.FillRect(238, 62, 8, 134, Shade(kBronze, -5));
        art.Add(id, shop);
        Canvas bill = Panel(262, 230, sum);
        // The bill's sheet is 140 rows high against the shop's 172 and ends at row 183, leaving
        // room for the Sign and X labels beneath it.
        bill.FillRect(14, 44, 216, 140, Rgb(24, 22, 17));
        bill.Text(14, 192, "Sign", kGold);
        bill.FillRect(34, 206, 20, 2, kGold);
        bill.TextCentred(215, 204, "X", kGold);
        // The bill sits on the id after its form, so the forms are two ids apart: 2160 with 2161,
        // 2162 with 2163.
        art.Add(id + 1, bill);
    }
    art.Add(2088, SignButton(12, 14, Sign::Right, State::Normal));
    art.Add(55, SignButton(16, 14, Sign::Up, State::Normal));
    art.Add(56, SignButton(16, 14, Sign::Down, State::Normal));
    // The three pieces take 57 to 59, right up against the container boxes, which begin at 60; the
    // middle one is brighter than the ends.
    for (uint32_t i = 0; i < 3; ++i) {
        Canvas rule(8, 3, Shade(kBronze, i == 1 ? 0 : -4));
        art.Add(57 + i, rule);
    }
}

// Snow flakes: three small white stars, drawn opaque over the world, so their ground is the
// sky's dark grey.
void SnowFlakes(Art& art) {
    for (uint32_t i = 0; i < 3; ++i) {
        // Sizes 5, 7 and 9 are odd, so mid is a true centre pixel (2, 3, 4) and the arms come out
        // equally long. The diagonals stop one pixel short of the corners, which keeps them
        // shorter than the arms.
        const int32_t size = 5 + 2 * static_cast<int32_t>(i), mid = size / 2;
        Canvas flake(size, size, Rgb(4, 4, 5));
        const uint16_t white = Rgb(30, 30, 31);
        flake.Line(0, mid, size - 1, mid, white);
        flake.Line(mid, 0, mid, size - 1, white);
        flake.Line(1, 1, size - 2, size - 2, white);
        flake.Line(size - 2, 1, 1, size - 2, white);
        art.Add(6000 + i, flake);
    }
}

}  // namespace

// Builds the whole set anew on each call. The windows use separate ids, so a new window can be
// added anywhere in the list as long as its ids are free.
std::map<uint32_t, PictureEntry> GumpArt() {
    std::map<uint32_t, PictureEntry> gumps;
    Art art(gumps);
    MainMenu(art);
    AccountLogin(art);
    CharacterList(art);
    Creation(art);
    Appearance(art);
    SmallBoxes(art);
    Journal(art);
    Controls(art);
    Containers(art);
    Paperdoll(art);
    Status(art);
    Shop(art);
    SnowFlakes(art);
    // These two return their pictures by id instead of drawing into the Art, so they are copied
    // over one by one; the three after them are given the Art itself.
    for (const auto& [id, picture] : MagicGumpArt()) art.Add(id, picture);
    for (const auto& [id, picture] : MapGumpArt()) art.Add(id, picture);
    TradeGumps(art);
    OptionsGumps(art);
    AddLettersGumps(art);
    return gumps;
}

}  // namespace mkdata
