#pragma once
// The controls that the character creation screens share: buttons of three arts, sliders,
// read-only value fields and the side pictures beside a screen. Positions are screen
// positions; the screen's own position is taken off for its children.
#include <cstddef>
#include <cstdint>

#include "gump/CButtonGump.h"

class CGump;
class CInputControlGump;
class CThumbGump;

struct ButtonArts {
    int32_t art, pressed, hover;
};
void AddScreenButton(CGump& screen, int32_t x, int32_t y, ButtonArts arts,
                     CButtonGump::Callback callback);
// A horizontal slider (art 1209, 1210 under the pointer) whose track ends at screen x trackEnd.
CThumbGump* AddSlider(CGump& screen, int32_t x, int32_t y, int32_t trackEnd);
// A centred read-only plain box showing a number (kNumber) or a text with an id (kList).
CInputControlGump* AddValueField(CGump& screen, int32_t x, int32_t y, int32_t width, int32_t height,
                                 uint8_t type, int32_t maxLength);
// A picture gump the size of the art, at top level.
CGump* AddSidePicture(int32_t x, int32_t y, int32_t art);
// A new value for a number field: stored, caret to the end, redrawn.
void SetNumber(CInputControlGump& field, int32_t value);
// A new id and text for a list field, redrawn.
void SetChoice(CInputControlGump& field, int32_t id, const char* text);
// Frame 0 (allocated already) becomes a copy of the art, and the gump takes its size.
void TakeArtFace(CGump& gump, int32_t art);
// A slider of the three was moved to position of range: its field takes the value, the two
// others are balanced by the rule and their sliders follow. False when thumb is none of them.
struct BalanceRule;
bool MoveBalancedSlider(const BalanceRule& rule, CInputControlGump* const fields[3],
                        CThumbGump* const sliders[3], CGump* thumb, int32_t position,
                        int32_t range);
// Copies text into a buffer of size bytes, cut to fit and terminated.
void CopyCut(char* to, size_t size, const char* text);
