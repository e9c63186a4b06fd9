#pragma once
// The message box with one button: the boxes shown while connecting, the server's refusals and
// every message of CGumpManager::ShowMessage. It holds the keyboard focus while it is up and
// gives it back when it goes; Enter does what its button does.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpFace.h"

class CWaitingGump : public CGump {
public:
    static constexpr int32_t kTextSize = 512;

    // x = -1 centres the small box; the large one always stands at (121, 102). A button kind
    // other than 0 shows the other button art.
    CWaitingGump(int32_t x, int32_t y, const char* text, CGump* showAgain, int32_t buttonKind,
                 bool large, bool exitOnClose);
    // Gives the focus back to the gump that had it, when that one is still there.
    ~CWaitingGump() override;

    // Hides the button of a box that waits for an answer: neither a click nor Enter closes it
    // while the answer is pending.
    void HideButton();

    void Draw(const Rect& clip) override { DrawPanel(*this, frames[0].picture.get(), clip); }
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t, int32_t) override { drag.End(*this); }
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnKey(int32_t code) override;
    bool IsWaitingGump() override { return true; }
    bool ClosesOnEscape() override { return false; }

    GumpDrag drag;
    uint32_t large = 0;
    uint32_t exitOnClose = 0;
    char text[kTextSize] = {};
    GumpRef<> button;         // the box's one button, a child
    GumpRef<> showAgain;      // made visible again when the box closes
    GumpRef<> previousFocus;  // the focus gump when the box was made
};

// The box's button, and Enter: shows the hidden gump again, forgets the box as the message
// gump, then ends the program (exit code 1) or deletes the box.
void CloseMessageGump(CGump* box);
