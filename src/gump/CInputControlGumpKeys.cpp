// The keyboard of the text field: caret movement, deletion and typing.
#include <algorithm>
#include <cstring>

#include "gump/CInputControlGump.h"
#include "world/CFontTable.h"

namespace {

constexpr int32_t kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13, kKeyEscape = 27;
// Moving left past the view's start moves the view back this many characters.
constexpr int32_t kScrollBack = 8;
// Room kept at the right for the caret: while scrolling, and for a fixed view or wrapped text.
constexpr int32_t kScrollRoom = 12;
// A fixed view or wrapped text of width 100 thus has 94 pixels for its characters; a scrolling
// field of that width has 88.
constexpr int32_t kTypingRoom = 6;

bool IsDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}
bool IsAlphanumeric(uint8_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Moves the view right until the caret fits; fixed and wrapped fields have no view to move. With
// width 112, room is 100. If 20 characters are 10 wide each, scroll is 0 and caret is 13, ten
// characters fit, the caret overflows by 30, and dropping three characters leaves scroll at 3.
void CInputControlGump::ScrollToCaret() {
    if (fixedView || multiline || !g_FontTable.Exists()) return;
    CFontTable& fonts = *g_FontTable;
    char shown[kMaxText + 1];
    Shown(shown);
    const int32_t length = static_cast<int32_t>(std::strlen(shown));
    // The text may have become shorter since the last scroll, and shown + scroll must stay inside
    // the string.
    scroll = std::clamp(scroll, 0, length);
    const int32_t room = width - kScrollRoom;
    int32_t fitting = 0;
    for (int32_t used = 0; scroll + fitting < length; ++fitting) {
        used += fonts.GetCharWidth(font, static_cast<uint8_t>(shown[scroll + fitting]));
        if (used > room) break;
    }
    // A caret left of the view also returns here; CaretBack handles that side.
    if (caret <= scroll + fitting) return;
    int32_t overflow =
        fonts.GetTextWidthN(font, std::min(caret, length) - scroll, shown + scroll) - room;
    // The bound keeps at least two characters in view, even when they are wider than the room.
    while (overflow > 0 && scroll < length - 2) {
        overflow -= fonts.GetCharWidth(font, static_cast<uint8_t>(shown[scroll]));
        ++scroll;
    }
}

// Scrolling back by several characters keeps some text visible before the caret. With scroll and
// caret both 10, the caret becomes 9 and scroll 2; from scroll 5 it stops at 0.
void CInputControlGump::CaretBack() {
    if (caret > 0) --caret;
    if (caret < scroll) scroll = std::max(0, scroll - kScrollBack);
}

void CInputControlGump::RemoveBeforeCaret() {
    int32_t length = static_cast<int32_t>(strnlen(text, kMaxText));
    if (caret <= 0 || caret > length) return;
    // The count includes the terminator: for "abcd" with caret 2, the three bytes of "cd" and its
    // zero move to index 1, giving "acd".
    std::memmove(text + caret - 1, text + caret, static_cast<size_t>(length - caret + 1));
    CaretBack();
}

// Call this after the text or number has been altered, so that the picture is current when the
// parent is told.
void CInputControlGump::Changed() {
    RenderText();
    if (parent) parent->OnChildChanged(this);
}

// Inserts first and measures afterwards, undoing the insertion if the result does not fit. True
// means the character stayed, and the caller must then call Changed.
bool CInputControlGump::InsertTyped(uint8_t c) {
    if (!g_FontTable.Exists() || !g_FontTable->HasGlyph(font, c)) return false;
    if (alphanumericOnly && !IsAlphanumeric(c)) return false;
    int32_t length = static_cast<int32_t>(strnlen(text, kMaxText));
    if (length >= maxLength || length >= kMaxText) return false;
    // Both are saved because ScrollToCaret may move the view before the width test refuses the
    // key.
    const int32_t oldCaret = caret, oldScroll = scroll;
    int32_t at = std::clamp(caret, 0, length);
    std::memmove(text + at + 1, text + at, static_cast<size_t>(length - at + 1));
    text[at] = static_cast<char>(c);
    caret = at + 1;
    ScrollToCaret();

    bool tooWide = false;
    // Scrolling fields skip the measurement: they move their view instead of refusing text.
    if (fixedView || multiline) {
        // Two bytes more than the text limit: one for the underscore, one for the terminator.
        char withCaret[kMaxText + 2];
        Shown(withCaret);
        // The underscore takes the caret's place, so text is refused before it leaves no space for
        // it.
        std::strcat(withCaret, "_");
        int32_t w = 0, h = 0, baseline = 0;
        if (multiline) {
            g_FontTable->GetWrappedTextExtent(font, withCaret, width - kTypingRoom, &w, &h,
                                              &baseline, 0);
            tooWide = h >= height;
        } else {
            g_FontTable->GetTextExtent(font, withCaret, &w, &h, &baseline);
            tooWide = w >= width - kTypingRoom;
        }
    }
    if (tooWide) {
        // Taken back: the field is as it was before the key.
        std::memmove(text + at, text + at + 1, static_cast<size_t>(length - at + 1));
        caret = oldCaret;
        scroll = oldScroll;
        return false;
    }
    return true;
}

// For a number field maxLength is the largest value, not a digit count. With a limit of 500, 50
// followed by 0 is accepted and 50 followed by 1 is refused. The 64-bit product cannot overflow
// before the comparison.
void CInputControlGump::TypeDigit(int32_t digit) {
    int64_t value = int64_t{numberValue} * 10 + digit;
    if (value > maxLength) return;
    numberValue = static_cast<int32_t>(value);
    ++caret;
    Changed();
}

void CInputControlGump::OnKey(int32_t code) {
    if (locked) return;
    switch (code) {
        case kKeyTab:
            if (parent) parent->OnTab();
            return;
        case kKeyEnter:
            if (parent) parent->OnEnter();
            return;
        case kKeyEscape:
            // The parent may delete itself and this field here, as the character list does on
            // Escape, so nothing may touch the field afterwards.
            if (parent) parent->OnEscape();
            return;
        case kGumpKeyHome:
            if (fieldType != kText) return;
            scroll = 0;
            if (caret != 0) {
                caret = 0;
                RenderText();
            }
            return;
        case kGumpKeyEnd:
            caret = Length();
            ScrollToCaret();
            RenderText();
            return;
        case kGumpKeyLeft:
            if (fieldType != kText) return;
            CaretBack();
            RenderText();
            return;
        case kGumpKeyRight:
            if (fieldType != kText) return;
            caret = std::min(caret + 1, Length());
            ScrollToCaret();
            RenderText();
            return;
        case kKeyBackspace:
        case kGumpKeyDelete:
            // Both keys drop the last digit wherever the caret is: 123 becomes 12, and 7 becomes 0
            // with the caret held at 1.
            if (fieldType == kNumber) {
                if (numberValue == 0) return;
                numberValue /= 10;
                caret = std::max(1, caret - 1);
                Changed();
                return;
            }
            if (text[0] == '\0') return;
            // Delete becomes Backspace by first stepping over the character: in "abcd" with caret
            // 1, the caret goes to 2, "b" is removed and the caret returns to 1.
            if (code == kGumpKeyDelete) {
                if (caret >= Length()) return;
                ++caret;
            }
            if (caret <= 0) return;
            RemoveBeforeCaret();
            Changed();
            return;
        default:
            break;
    }
    // The codes of a character table; the navigation keys without a case above (Up, Down,
    // Page Up, Page Down) lie past it and type nothing.
    if (code < 0 || code > 255) return;
    uint8_t c = static_cast<uint8_t>(code);
    // A refused character leaves the field without a redraw or a notice to the parent.
    if (fieldType == kNumber) {
        if (IsDigit(c)) TypeDigit(c - '0');
    } else if (InsertTyped(c)) {
        Changed();
    }
}
