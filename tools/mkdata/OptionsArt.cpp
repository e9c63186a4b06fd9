#include "OptionsArt.h"

#include "demoworld/DemoWorld.h"
#include "fixtures/FixtureBytes.h"
#include "ingame/Macros.h"
#include "platform/KeyNames.h"

namespace mkdata {
namespace {

// A check box of the options window and the macro rows: plain (also the list arrow that can
// do nothing), ticked, and the two of a row that is not being edited.
Canvas CheckBox(bool on, bool dim) {
    const uint16_t rim = dim ? Shade(kBronze, -6) : kBronze, tick = dim ? Shade(kGold, -12) : kGold;
    Canvas c(16, 16, Rgb(3, 3, 4));
    c.Bevel(0, 0, 16, 16, rim, Shade(rim, -6));
    if (on)
        for (int32_t t = 0; t < 2; ++t) {
            c.Line(3, 8 + t, 6, 11 + t, tick);
            c.Line(6, 11 + t, 12, 4 + t, tick);
        }
    return c;
}

// The three pieces of a field bar, 18 high: the left end, the middle and the right end.
void AddBar(Art& art, uint32_t first, uint16_t rim, uint16_t fill) {
    const int32_t widths[3] = {4, 8, 4};
    for (uint32_t i = 0; i < 3; ++i) {
        Canvas piece(widths[i], 18, fill);
        piece.FillRect(0, 0, widths[i], 1, rim);
        piece.FillRect(0, 17, widths[i], 1, Shade(rim, -6));
        if (i == 0) piece.FillRect(0, 0, 1, 18, rim);
        if (i == 2) piece.FillRect(widths[i] - 1, 0, 1, 18, Shade(rim, -6));
        art.Add(first + i, piece);
    }
}

// The options window: 380 x 256, the tabs along its top from x 10, its background the nine
// pieces from 5100, its buttons along y 216.
void Options(Art& art) {
    art.Add(5001, Button(90, 20, "Options", State::Normal));
    art.Add(5002, CheckBox(false, false));
    art.Add(5003, CheckBox(true, false));
    art.Add(5230, CheckBox(false, true));
    art.Add(5231, CheckBox(true, true));
    // The colour buttons and the minimise button.
    art.Add(5004, SignButton(20, 20, Sign::Right, State::Normal));
    art.Add(5005, SignButton(20, 20, Sign::Right, State::Pressed));
    for (const auto& [id, face] :
         {std::pair<uint32_t, uint16_t>{5006, Shade(kStone, -2)}, {5007, Shade(kBronze, -2)}}) {
        Canvas tab(90, 20);
        tab.VerticalGradient(0, 0, 90, 20, Shade(face, 4), face);
        tab.Bevel(0, 0, 90, 20, kBronze, Shade(kBronze, -8));
        art.Add(id, tab);
    }
    const struct {
        uint32_t first;
        const char* label;
    } buttons[] = {{5200, "Close"}, {5202, "OK"}, {5204, "Apply"}, {5206, "Defaults"}};
    for (const auto& b : buttons) {
        art.Add(b.first, Button(72, 22, b.label, State::Normal));
        art.Add(b.first + 1, Button(72, 22, b.label, State::Pressed));
    }
    // A list row (the friends, the ignored players, the words), a locked one and an empty slot;
    // the lists are 152 wide with their arrows at 126.
    art.Add(5031, Row(112, 18, FieldLook::Plain));
    art.Add(5037, Row(112, 18, FieldLook::Selected));
    art.Add(5038, Row(112, 18, FieldLook::Empty));
    // The volume bars and their thumb.
    const int32_t volumeWidths[3] = {4, 8, 4};
    for (uint32_t i = 0; i < 3; ++i) {
        Canvas piece(volumeWidths[i], 8, Rgb(3, 3, 4));
        piece.FillRect(0, 3, volumeWidths[i], 2, Shade(kBronze, -3));
        art.Add(5216 + i, piece);
    }
    Canvas thumb(8, 14);
    thumb.VerticalGradient(0, 0, 8, 14, Shade(kBronze, 6), Shade(kBronze, -4));
    thumb.Bevel(0, 0, 8, 14, kGold, kInk);
    art.Add(5032, thumb);
    // The macro editor's fields: plain, locked and the key box with the focus.
    AddBar(art, 5210, kBronze, Rgb(3, 3, 4));
    AddBar(art, 5213, Shade(kBronze, -6), Rgb(6, 5, 4));
    AddBar(art, 5220, kGold, Rgb(5, 4, 2));
}

// The fighting-style window (2110): the two options at (85, 64) and (151, 64), the sliders'
// tracks from 92 to 205 at y 107 and 150 with arrows at their ends, the minimise corner at
// (254, 20) and the four buttons along y 177.
void Fighting(Art& art) {
    Canvas face = Panel(290, 210, "Fighting Style");
    face.FillRect(254, 20, 24, 24, Shade(kBronze, -3));
    face.TextCentred(266, 28, "_", kGold);
    for (int32_t y : {114, 157}) {
        face.FillRect(92, y - 1, 114, 2, Shade(kBronze, -4));
        for (int32_t i = 0; i <= 4; ++i) {
            face.FillRect(82 + 4 - i + 2, y - i, 1, 2 * i + 1, kGold);
            face.FillRect(199 + i + 2, y - (4 - i), 1, 2 * (4 - i) + 1, kGold);
        }
    }
    face.Text(20, 96, "Custom style: the two values", Rgb(26, 24, 20));
    face.Text(20, 110, "First", Rgb(26, 24, 20));
    face.Text(20, 153, "Second", Rgb(26, 24, 20));
    art.Add(2110, face);
    for (const auto& [id, label] :
         {std::pair<uint32_t, const char*>{2114, "Normal"}, {2111, "Custom"}}) {
        art.Add(id, Button(56, 20, label, State::Normal));
        art.Add(id + 1, Button(56, 20, label, State::Pressed));
        art.Add(id + 2, Button(56, 20, label, State::Hover));
    }
    const struct {
        uint32_t first;
        const char* label;
    } buttons[] = {{2119, "Cancel"}, {2122, "Apply"}, {2125, "Default"}, {2128, "OK"}};
    for (const auto& b : buttons) AddButtonStates(art, b.first, 56, 22, b.label);
    art.Add(2131, Button(90, 20, "Fighting", State::Normal));
}

}  // namespace

void OptionsGumps(Art& art) {
    Options(art);
    Fighting(art);
}

void WriteMacroFiles(const std::string& folder) {
    std::string names;
    for (uint32_t scanCode = 0; scanCode < static_cast<uint32_t>(kKeyNameCount); ++scanCode) {
        char name[20] = {};
        platform::KeyNameText(scanCode << 16, name, sizeof name);
        names += std::string(name) + "\r\n";
    }
    fixtures::WriteFixtureFile(folder, "keynames.txt", names);
    fixtures::WriteFixtureFile(folder, "macros.txt", kDemoMacros);
    // The first character's desktop: the fighting-style window, minimised at the bottom right
    // (a double click opens it), since nothing else in the program opens it.
    // Little-endian: the player's serial, then the record: type 7, x 548, y 440, minimised.
    std::string desktop;
    for (int32_t shift = 0; shift < 32; shift += 8)
        desktop.push_back(static_cast<char>(demoworld::Player().serial >> shift));
    desktop += std::string{7, 0x24, 0x02, static_cast<char>(0xB8), 0x01, 1};
    fixtures::WriteFixtureFile(folder, "desktop.vn1", desktop);
}

}  // namespace mkdata
