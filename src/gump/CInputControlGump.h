#pragma once
// The text field of every window: a one-line (or word-wrapped) text, a number or a drop-down
// list field. It keeps its own text or number, a caret and a horizontal scroll, draws itself
// into its one frame picture and reports to its parent window (OnChildClick,
// OnChildDoubleClick, OnListFieldClick, OnChildChanged, OnTab, OnEnter, OnEscape).
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpRef.h"

class CRenderObj;

class CInputControlGump : public CGump {
public:
    enum FieldType : uint8_t { kText = 0, kNumber = 1, kList = 2 };
    // The most characters a field holds.
    static constexpr int32_t kMaxText = 83;

    // A field on gump art (its size, one row taller); a non-zero width replaces the art's
    // and makes the background a three-piece bar of that width.
    CInputControlGump(int32_t x, int32_t y, CGump* parent, int32_t art, int32_t lockedArt,
                      uint8_t fieldType, int32_t maxLength, uint16_t font, uint16_t hue,
                      bool editable, bool centred, int32_t width);
    // A field without art, its picture cleared to 0 behind the text.
    CInputControlGump(int32_t x, int32_t y, CGump* parent, int32_t width, int32_t height,
                      uint8_t fieldType, int32_t maxLength, uint16_t font, uint16_t hue,
                      bool editable, bool centred, bool bar);
    ~CInputControlGump() override;

    // Redraws the picture: background, text, and the caret while the field has the focus.
    void RenderText();
    // Scrolls right until the caret is shown.
    void ScrollToCaret();
    // Replaces the text, cut to limit characters; the caret goes to its end. maxLength limits
    // typing only: a text the program sets keeps what the buffer holds.
    void SetText(const char* newText, int32_t limit = kMaxText);

    // The target cursor's answer for the field that armed it: a picked mobile's serial and
    // "(mobile)" go into the field and its name is asked of the server; anything else gives
    // "Not a mobile.". The cursor is disarmed either way.
    static void OnTargetAnswer(CRenderObj* picked, uint32_t serial);
    // The server's answer to the name request: it becomes the waiting field's text (cut to the
    // field's length) and no field waits any more; an empty name leaves the text as it was.
    static void OnMobileName(const char* name);
    // The field that armed the target cursor, and the one waiting for a mobile's name.
    static CInputControlGump* TargetReceiver() { return targetReceiver_; }
    static CInputControlGump* FieldWaitingForName() { return waitingForName_; }

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseOver(int32_t x, int32_t y) override;
    void OnMouseLeave() override;
    void OnIdle() override;
    void OnKey(int32_t code) override;
    bool IsInputControlGump() override { return true; }

    uint32_t longPress = 0;  // held past the double-click time: the release is no click
    uint32_t buttonDown = 0;
    uint32_t firstClickTick = 0;
    uint32_t clickCount = 0;
    uint32_t editable = 0;
    uint32_t password = 0;
    uint32_t locked = 0;
    uint32_t centred = 0;
    uint32_t alphanumericOnly = 0;
    uint32_t barBackground = 0;
    uint32_t plainBox = 0;
    uint32_t multiline = 0;
    uint32_t fixedView = 0;  // typing stops at the right edge instead of scrolling
    uint32_t pickMobile = 0;
    uint32_t hovered = 0;
    uint32_t highlighted = 0;
    uint16_t emptyArt = 0, hoverArt = 0, highlightArt = 0;
    uint8_t leftMargin = 3, topMargin = 2;
    uint8_t fieldType = kText;
    int32_t numberValue = 0;
    char text[kMaxText + 1] = {};
    int32_t lockedArt = 0;
    // The most characters of a text field; the largest value of a number field.
    int32_t maxLength = 0;
    int32_t caret = 0;
    int32_t scroll = 0;
    uint16_t font = 0, hue = 0;

private:
    CInputControlGump(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t fieldType,
                      int32_t maxLength, uint16_t font, uint16_t hue, bool editable, bool centred);

    bool Focused() const;
    int32_t Length() const;
    // What the field shows: the number's digits, one "*" per character, or the text.
    void Shown(char* out) const;
    int32_t BackgroundArt() const;
    void DrawBackground(Bitmap16& picture);
    void DrawCaret(Bitmap16& picture, int32_t baseline, const char* shown);
    // The caret moves back one; past the scroll position the view moves back 8 characters.
    void CaretBack();
    // Removes the character before the caret.
    void RemoveBeforeCaret();
    bool InsertTyped(uint8_t character);
    void TypeDigit(int32_t digit);
    // RenderText, then the parent's OnChildChanged.
    void Changed();

    static GumpRef<CInputControlGump> targetReceiver_;
    static GumpRef<CInputControlGump> waitingForName_;
};
