#pragma once
// A one-line text prompt opened by the server: it opens small under the pointer, holds a text
// field, and sends the typed answer back with Enter. Closed by its buttons, a right click or
// Escape.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/CInputControlGump.h"

class CTextEntryGump : public CGump {
public:
    // value comes back with the answer; the prompt is the field's first text (cut to the
    // field's 83 characters). Not linked.
    CTextEntryGump(uint32_t value, bool minimised, const char* promptText);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    // The field's Enter: MsgRename with value and the field's text, then the prompt goes.
    void OnEnter() override;

    uint32_t dragging = 0;
    uint32_t buttonDown = 0;
    uint32_t firstClickTick = 0;
    uint32_t clickCount = 0;
    GumpRef<CInputControlGump> editor;
    char promptText[CInputControlGump::kMaxText + 1] = {};

private:
    const Bitmap16* Face() const { return frames[minimised ? 1 : 0].picture.get(); }
};

// A button callback that deletes the button's window.
void DeleteThis(CGump* gump);
