/*
 * Draws a field into the bitmap of its one frame, which Draw then copies to the screen, so a
 * change of text, caret, focus or art shows after the next RenderText. The focus itself is kept by
 * the gump manager. Press, idle and release share clickCount, buttonDown and longPress to tell a
 * click, a double click and a long press apart. A double click on a pickMobile field starts a
 * chain: the target cursor answers OnTargetAnswer, which asks the server for the name, and
 * OnMobileName puts it into the field.
 */
#include "gump/CInputControlGump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gump/BackgroundPainters.h"
#include "gump/CGumpManager.h"
#include "gump/ControlPicture.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/CItem.h"
#include "world/CRenderObj.h"
#include "world/GumpBlitter.h"
#include "world/TargetCursor.h"

// Shared by all fields, so one field at a time can wait for the cursor and one for a name. Both
// are GumpRefs because the field may be deleted before the answer comes.
GumpRef<CInputControlGump> CInputControlGump::targetReceiver_;
GumpRef<CInputControlGump> CInputControlGump::waitingForName_;

namespace {

constexpr uint16_t kCaretHue = 902;
constexpr int32_t kDropDownArrowArt = 5009;
// The drop-down arrow stands this far left of the right margin.
constexpr int32_t kDropDownArrowWidth = 9;
// The double-click time of the pointer: a second press within it is a double click.
constexpr uint32_t kDoubleClickMs = 500;
constexpr uint16_t kSystemMessageFont = 3;

void ShowSystemMessage(const char* message) {
    ::ShowSystemMessage(0, kSystemMessageFont, message);
}

// Keeps the text as typed (unfiltered) for the whole redraw.
class FilterBypass {
public:
    // Remembers the former value instead of assuming false, so a redraw inside another bypass
    // leaves the outer one in force.
    FilterBypass() : old_(g_FilterBypass) { g_FilterBypass = true; }
    ~FilterBypass() { g_FilterBypass = old_; }

private:
    bool old_;
};

// The target cursor's answer to a field that asked for a mobile: what was picked, and the
// serial of a picked item or mobile.
void AnswerMobilePick(CRenderObj* picked) {
    // The cast to CItem below is valid just for a dynamic object, so this is tested first; a null
    // pick or anything else is passed on with serial 0.
    const bool dynamic = picked && picked->IsObject() && picked->IsDynamic();
    CInputControlGump::OnTargetAnswer(picked, dynamic ? static_cast<CItem*>(picked)->serial : 0);
}

}  // namespace

// Sets up what both public constructors share. For a number field maxLength is the largest value
// and is not clamped; for the others a request of 200 becomes 83. Sizes are clamped to 16 bits
// because the bitmap takes its dimensions as uint16_t. Nothing is drawn here, since the delegating
// constructors have yet to set their art and flags.
CInputControlGump::CInputControlGump(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t fieldType,
                                     int32_t maxLength, uint16_t font, uint16_t hue, bool editable,
                                     bool centred)
    : editable(editable ? 1 : 0),
      centred(centred ? 1 : 0),
      fieldType(fieldType),
      // The text buffer holds 83 characters, whatever the window asks.
      maxLength(fieldType == kNumber ? maxLength : std::clamp(maxLength, 0, kMaxText)),
      caret(fieldType == kNumber ? 1 : 0),
      font(font),
      hue(hue) {
    name = "InputControl gump";
    this->x = restoreX = minimisedX = x;
    this->y = restoreY = minimisedY = y;
    width = std::clamp(w, 0, 0xFFFF);
    height = std::clamp(h, 0, 0xFFFF);
    stride = width;
    AllocateFrames(1);
    frames[0].picture =
        std::make_unique<Bitmap16>(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
}

CInputControlGump::CInputControlGump(int32_t x, int32_t y, CGump* /*parent*/, int32_t art,
                                     int32_t lockedArt, uint8_t fieldType, int32_t maxLength,
                                     uint16_t font, uint16_t hue, bool editable, bool centred,
                                     int32_t width)
    : CInputControlGump(x, y, width, 0, fieldType, maxLength, font, hue, editable, centred) {
    // The delegated constructor got height 0, as the art's size is not known until here; the
    // picture is therefore made again below. With width 0 and art of 100 by 20 the field becomes
    // 100 by 21.
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(static_cast<uint32_t>(art), &artWidth, &artHeight);
    this->width = width != 0 ? width : artWidth;
    height = artHeight + 1;
    stride = this->width;
    barBackground = width != 0 ? 1 : 0;
    gumpArtId = art;
    this->lockedArt = lockedArt;
    frames[0].picture = std::make_unique<Bitmap16>(static_cast<uint16_t>(this->width),
                                                   static_cast<uint16_t>(height));
    RenderText();
}

CInputControlGump::CInputControlGump(int32_t x, int32_t y, CGump* /*parent*/, int32_t width,
                                     int32_t height, uint8_t fieldType, int32_t maxLength,
                                     uint16_t font, uint16_t hue, bool editable, bool centred,
                                     bool bar)
    : CInputControlGump(x, y, width, height, fieldType, maxLength, font, hue, editable, centred) {
    // Has to be set before RenderText, which otherwise would go on to draw a background.
    plainBox = 1;
    barBackground = bar ? 1 : 0;
    gumpArtId = 0;
    RenderText();
}

CInputControlGump::~CInputControlGump() {
    // Straight out of the focus: a field being destroyed has nothing left to redraw.
    CGumpManager* manager = CGumpManager::Live();
    if (manager && manager->focus == this) manager->focus = nullptr;
}

bool CInputControlGump::Focused() const {
    CGumpManager* manager = CGumpManager::Live();
    return manager && manager->focus == this;
}

int32_t CInputControlGump::Length() const {
    char shown[kMaxText + 1];
    Shown(shown);
    return static_cast<int32_t>(std::strlen(shown));
}

// The buffer must hold kMaxText + 1 characters, 84 with the terminator. A password gives one star
// per character, so caret and scroll positions count the same in the shown text as in the real
// one.
void CInputControlGump::Shown(char* out) const {
    if (fieldType == kNumber) {
        std::snprintf(out, kMaxText + 1, "%d", numberValue);
        return;
    }
    size_t length = strnlen(text, kMaxText);
    if (password)
        std::fill_n(out, length, '*');
    else
        std::memcpy(out, text, length);
    out[length] = '\0';
}

// Does not redraw and does not touch numberValue; callers follow it with RenderText. The limit is
// clamped to the buffer, so a larger or negative one cannot write outside it.
void CInputControlGump::SetText(const char* newText, int32_t limit) {
    size_t length = strnlen(newText, static_cast<size_t>(std::clamp(limit, 0, kMaxText)));
    std::memcpy(text, newText, length);
    text[length] = '\0';
    caret = static_cast<int32_t>(length);
    scroll = 0;
}

// The order is the priority: highlighted, hovered, empty, locked. A state without art of its own
// falls through to the next, and gumpArtId is the last resort.
int32_t CInputControlGump::BackgroundArt() const {
    if (highlighted && highlightArt) return highlightArt;
    if (hovered && hoverArt) return hoverArt;
    if (text[0] == '\0' && emptyArt) return emptyArt;
    if (locked && lockedArt) return lockedArt;
    return gumpArtId;
}

void CInputControlGump::DrawBackground(Bitmap16& picture) {
    // The bitmap is reused between redraws, so without this the old text and caret would remain
    // under the new ones.
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
    if (plainBox) return;
    int32_t art = BackgroundArt();
    if (barBackground)
        DrawThreePieceBar(art, picture);
    else if (art > 0)
        DrawGump(BlitRowTransparent, static_cast<uint32_t>(art), 0, 0, picture.Pixels(),
                 picture.width, picture.height);
}

void CInputControlGump::RenderText() {
    Bitmap16* picture = frames ? frames[0].picture.get() : nullptr;
    if (!picture) return;
    FilterBypass bypass;
    DrawBackground(*picture);
    // Without the font table the field still gets its background, but no text or caret.
    if (!g_FontTable.Exists()) return;
    CFontTable& fonts = *g_FontTable;
    int32_t unusedWidth = 0, unusedHeight = 0, baseline = 0;
    // Measured on a fixed sample with a capital and a descender, so the text line stays at one
    // height whatever the field contains.
    fonts.GetTextExtent(font, "Aq", &unusedWidth, &unusedHeight, &baseline);

    const Rect clip{0, 0, picture->width, picture->height};
    uint16_t* pixels = picture->Pixels();
    const int32_t pitch = picture->width;
    const int32_t startX = leftMargin, startY = baseline + topMargin;
    const bool focused = Focused();
    char shown[kMaxText + 1];
    Shown(shown);
    const int32_t length = static_cast<int32_t>(std::strlen(shown));
    // Clamped because scroll can be past the end once the text has become shorter.
    const char* fromScroll = shown + std::clamp(scroll, 0, length);
    int32_t shownWidth = 0, shownHeight = 0, shownBaseline = 0;
    fonts.GetTextExtent(font, shown, &shownWidth, &shownHeight, &shownBaseline);

    if (fieldType == kNumber) {
        // A focused number is drawn from the left margin even if centred, because DrawCaret
        // measures from there. Unfocused, a 16 pixel number in a 36 pixel field starts at (36 -
        // 16) / 2 = 10.
        if (focused)
            fonts.DrawText(startX, startY, font, hue, fromScroll, pixels, pitch, clip);
        else if (centred)
            fonts.DrawText((width - shownWidth) / 2, startY, font, hue, shown, pixels, pitch, clip);
        else
            fonts.DrawText(startX, startY, font, hue, shown, pixels, pitch, clip);
    } else if (centred && !focused && !password) {
        // Text that would reach into the margins is shortened. With width 166 and margin 3, text
        // of 160 pixels gets the ellipsis, while 159 still fits and starts at 3.
        if (shownWidth + 2 * leftMargin >= width)
            fonts.DrawTextEllipsis(leftMargin, startY, font, hue, shown, pixels, pitch, clip);
        else
            fonts.DrawText((width - shownWidth) / 2, startY, font, hue, shown, pixels, pitch, clip);
        // Depends on the lock and not on the field type. With width 166 and margin 3 the arrow
        // starts at 166 - 3 - 9 = 154.
        if (!locked)
            DrawGump(BlitRowTransparent, kDropDownArrowArt,
                     width - leftMargin - kDropDownArrowWidth, 1, pixels, picture->width,
                     picture->height);
    } else if (multiline && (focused || !password)) {
        fonts.DrawTextWrapped(leftMargin, topMargin, font, hue, shown, width - 2 * leftMargin,
                              pixels, pitch, clip, 0, 0);
    } else {
        fonts.DrawText(startX, startY, font, hue, fromScroll, pixels, pitch, clip);
    }
    if (focused) DrawCaret(*picture, baseline, shown);
}

void CInputControlGump::DrawCaret(Bitmap16& picture, int32_t baseline, const char* shown) {
    CFontTable& fonts = *g_FontTable;
    int32_t length = static_cast<int32_t>(std::strlen(shown));
    // The caret may lie beyond the shown text, for instance after a number has lost digits, so it
    // is limited before it is used as an index.
    int32_t at = std::clamp(caret, 0, length);
    int32_t caretX = leftMargin, caretY = baseline + topMargin + 2;
    if (multiline) {
        int32_t lineX = 0, lineY = 0;
        // Uses the same wrap width as DrawTextWrapped in RenderText; with another width the caret
        // could land on the wrong line.
        fonts.GetWrappedCharPos(font, at, shown, width - 2 * leftMargin, &lineX, &lineY);
        caretX += lineX;
        caretY += lineY;
    } else {
        // Limiting the start to the caret keeps at - from from going negative. With caret 12 and
        // scroll 8, four characters are measured from index 8.
        int32_t from = std::clamp(scroll, 0, at);
        caretX += fonts.GetTextWidthN(font, at - from, shown + from);
    }
    fonts.DrawText(caretX, caretY, font, kCaretHue, "_", picture.Pixels(), picture.width,
                   Rect{0, 0, picture.width, picture.height});
}

void CInputControlGump::Draw(const Rect& clip) {
    DrawFramePicture(*this, clip);
}

bool CInputControlGump::HitTest(int32_t localX, int32_t localY) {
    return HitFramePicture(*this, localX, localY);
}

void CInputControlGump::OnLButtonDown(int32_t localX, int32_t localY) {
    // The calls to the parent and the manager can end in this field being deleted, so self is
    // tested after each before a member is touched again.
    GumpRef<> self(this);
    if (parent) {
        parent->BringToFront(false);
        if (!self) return;
        if (parent) parent->OnChildClick(this);
        if (!self) return;
    }
    CGumpManager* manager = CGumpManager::Live();
    if (editable && !locked && manager) {
        // The former focus is released before the new one is set, so that its input is finished
        // first. Both come before RenderText, which draws the caret just for the focused field.
        manager->ReleaseFocus();
        if (!self) return;
        manager->SetFocus(this);
        if (!self) return;
        if (fieldType == kNumber) {
            caret = Length();
        } else if (g_FontTable.Exists()) {
            char shown[kMaxText + 1];
            Shown(shown);
            if (multiline) {
                caret = g_FontTable->CountFittingChars(font, shown, width - 6, localX - 1, localY);
            } else {
                // The font counts from the first visible character, so the scroll offset is added
                // back: with scroll 8 and a hit on index 3 the caret becomes 11.
                int32_t from = std::clamp(scroll, 0, Length());
                caret = from + g_FontTable->CharIndexAtX(font, shown + from, localX - 1);
            }
        }
        RenderText();
    } else if (fieldType == kList && !locked && parent) {
        parent->OnListFieldClick(this);
        if (!self) return;
    }
    buttonDown = 1;
    // A count of 1 means an earlier press is still within the double-click time, because OnIdle
    // resets it afterwards. The tick is taken on the first press and not renewed by the second.
    if (clickCount == 1) {
        clickCount = 2;
    } else {
        clickCount = 1;
        firstClickTick = platform::TickCount();
    }
    grabX = localX;
    grabY = localY;
}

void CInputControlGump::OnIdle() {
    // A press at tick 1000 still counts as the first of a pair at 1500 and lapses at 1501; if the
    // button is then still down, it becomes a long press. A count of 2 is left alone, so holding
    // the second press does not spoil the double click.
    if (clickCount != 1 || platform::TickCount() - firstClickTick <= kDoubleClickMs) return;
    clickCount = 0;
    if (buttonDown) longPress = 1;
}

void CInputControlGump::OnLButtonUp(int32_t, int32_t) {
    buttonDown = 0;
    // A long press ends here without reaching the double-click branch, and its count is cleared so
    // the next press starts a new pair.
    if (longPress) {
        longPress = 0;
        clickCount = 0;
        if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
        return;
    }
    if (clickCount == 2) {
        clickCount = 0;
        // A target cursor already armed for something else is not taken over. The receiver is
        // stored before arming so that the answer can find it.
        if (pickMobile && !IsTargetArmed()) {
            ShowSystemMessage("Select a player.");
            targetReceiver_ = this;
            ArmTarget(0, AnswerMobilePick);
        }
        // The parent may close the window on a double click; self tells whether the field outlived
        // the call.
        GumpRef<> self(this);
        if (parent) parent->OnChildDoubleClick(this);
        if (!self) {
            if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
            return;
        }
    }
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CInputControlGump::OnRButtonUp(int32_t x, int32_t y) {
    PassRButtonUp(*this, x, y);
}

void CInputControlGump::OnMouseOver(int32_t x, int32_t y) {
    CGump::OnMouseOver(x, y);
    // Leaves early while the pointer stays on the field, so the picture is redrawn on entry and
    // not on each move.
    if (hovered) return;
    hovered = 1;
    if (hoverArt) RenderText();
}

void CInputControlGump::OnMouseLeave() {
    hovered = 0;
    if (hoverArt) RenderText();
}

// The receiver is copied and cleared first, so one armed cursor gives one answer. If the field was
// deleted meanwhile, the cursor is still disarmed and nothing else happens.
void CInputControlGump::OnTargetAnswer(CRenderObj* picked, uint32_t serial) {
    CInputControlGump* field = targetReceiver_;
    targetReceiver_ = nullptr;
    ClearTargetMode();
    if (!field) return;
    if (!picked || !picked->IsMobile()) {
        ShowSystemMessage("Not a mobile.");
        return;
    }
    // The serial is kept in numberValue whatever the field type, while the text is a placeholder
    // until the name arrives.
    field->numberValue = static_cast<int32_t>(serial);
    std::strcpy(field->text, "(mobile)");
    field->RenderText();
    // Set before the parent is told and the request is sent. After OnChildChanged the field is not
    // used again, just the serial, so the parent may delete it there.
    waitingForName_ = field;
    if (field->parent) field->parent->OnChildChanged(field);
    uint8_t msg[7];
    CProtocol::BuildMsgMobileName(msg, serial);
    if (g_App.Exists() && g_App->connection) g_App->connection->SendMsg(msg);
}

// A name that no field waits for is ignored. SetText cuts it, so with maxLength 20 a name of 30
// characters keeps its first 20, and RenderText then makes it visible.
void CInputControlGump::OnMobileName(const char* name) {
    CInputControlGump* field = waitingForName_;
    if (!field || !name) return;
    waitingForName_ = nullptr;
    // A mobile without a name leaves the field as the pick left it; a name is cut to what the
    // field takes by typing.
    if (!name[0]) return;
    field->SetText(name, field->maxLength);
    field->RenderText();
}
