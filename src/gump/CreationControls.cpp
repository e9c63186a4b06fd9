/*
 * Builds the controls of the creation screens and keeps three sliders in step with their number
 * fields. The functions that add children take screen coordinates and subtract the screen gump's
 * position, because a child is placed relative to its parent. A slider's movement enters through
 * MoveBalancedSlider, which turns it into a value, lets Balance adjust the other two and writes
 * the results back.
 */
#include "gump/CreationControls.h"

#include <cstring>

#include "gump/CDumbGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CThumbGump.h"
#include "gump/CreationBalance.h"
#include "gump/GumpFace.h"
#include "world/GumpBlitter.h"

namespace {
constexpr int32_t kSliderArt = 1209, kSliderHoverArt = 1210;
constexpr uint16_t kValueFont = 1, kValueHue = 902;
}  // namespace

void AddScreenButton(CGump& screen, int32_t x, int32_t y, ButtonArts arts,
                     CButtonGump::Callback callback) {
    auto* button = new CButtonGump(x - screen.x, y - screen.y, &screen, CButtonGump::kPush, 0,
                                   callback, arts.art, arts.pressed, 0);
    button->hoverArt = arts.hover;
    button->AddToParent(&screen);
}

// trackEnd is a screen column like x, so it is shifted as well: on a gump at x = 80, a track from
// 180 to 280 runs from 100 to 200.
CThumbGump* AddSlider(CGump& screen, int32_t x, int32_t y, int32_t trackEnd) {
    auto* slider =
        new CThumbGump(x - screen.x, y - screen.y, false, trackEnd - screen.x, &screen, kSliderArt);
    slider->hoverArt = kSliderHoverArt;
    slider->AddToParent(&screen);
    return slider;
}

CInputControlGump* AddValueField(CGump& screen, int32_t x, int32_t y, int32_t width, int32_t height,
                                 uint8_t type, int32_t maxLength) {
    auto* field = new CInputControlGump(x - screen.x, y - screen.y, &screen, width, height, type,
                                        maxLength, kValueFont, kValueHue, false, true, false);
    field->topMargin = 0;
    field->AddToParent(&screen);
    return field;
}

// The picture has no parent, so its position stays in screen coordinates.
CGump* AddSidePicture(int32_t x, int32_t y, int32_t art) {
    int32_t width = 0, height = 0;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    auto* picture = new CDumbGump(x, y, nullptr, width, height, 0, nullptr, art);
    picture->AddToParent(nullptr);
    return picture;
}

// Drawing comes last, so that the picture shows the new number and the effect of the End key.
void SetNumber(CInputControlGump& field, int32_t value) {
    field.numberValue = value;
    field.OnKey(kGumpKeyEnd);
    field.RenderText();
}

// The number keeps the id of the choice while the text shows its name.
void SetChoice(CInputControlGump& field, int32_t id, const char* text) {
    field.numberValue = id;
    field.SetText(text);
    field.RenderText();
}

void CopyCut(char* to, size_t size, const char* text) {
    // Without this, size - 1 would wrap round to a huge length. A size of 4 cuts "abcdef" to "abc"
    // and the closing zero.
    if (size == 0) return;
    const size_t length = strnlen(text, size - 1);
    std::memcpy(to, text, length);
    to[length] = '\0';
}

// The gump's frames must be allocated already. The size is taken before the face is moved away.
void TakeArtFace(CGump& gump, int32_t art) {
    auto face = ArtFace(art);
    SizeToFace(gump, *face);
    gump.frames[0].picture = std::move(face);
}

bool MoveBalancedSlider(const BalanceRule& rule, CInputControlGump* const fields[3],
                        CThumbGump* const sliders[3], CGump* thumb, int32_t position,
                        int32_t range) {
    int32_t moved = 0;
    while (moved < 3 && sliders[moved] != thumb) ++moved;
    // A thumb that is none of the three changes nothing.
    if (moved == 3) return false;
    int32_t values[3];
    // The fields hold the current values; the sliders are only set from them.
    for (int32_t i = 0; i < 3; ++i) values[i] = fields[i]->numberValue;
    values[moved] = SliderValue(rule, position, range);
    SetNumber(*fields[moved], values[moved]);
    bool changed[3];
    Balance(rule, values, moved, changed);
    for (int32_t i = 0; i < 3; ++i) {
        if (!changed[i]) continue;
        SetNumber(*fields[i], values[i]);
        // The inverse of SliderValue: a stat of 27 puts the thumb at 17 of 35. The dragged slider
        // is left alone, as Balance never flags it.
        sliders[i]->SetThumbPosition(values[i] - rule.offset, rule.scale);
    }
    return true;
}
