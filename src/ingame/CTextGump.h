#pragma once
// The journal window: the journal's lines on a stretched scroll, word-wrapped, with a scroll
// bar, arrows, a follow toggle and a resize button. It follows new lines until the player
// scrolls; releasing the follow toggle jumps back to the newest line.
#include <cstdint>

#include "gump/CGump.h"
#include "shell/Rect.h"

class CButtonGump;
class CThumbGump;
struct JournalEntry;

class CTextGump : public CGump {
public:
    static constexpr int32_t kGumpId = 7;

    // The window at (x, y), scrolled to the newest line. The caller links it.
    CTextGump(int32_t x, int32_t y);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    // The width stays; the height is held from 220 to the room above row 460.
    void Resize(int32_t width, int32_t height) override;
    bool IsTextGump() override { return true; }

    // Redraws the open face: the scroll, its ornaments and the lines from the top entry on.
    void Layout();
    // The newest line's last row 4 pixels above the text area's foot, or the whole journal.
    void ScrollToEnd();
    // From the journal: a line was added (follow it when following, place the thumb, redraw).
    void OnJournalLine();
    // From the journal: the oldest entry is about to go.
    void OnOldestDropped(const JournalEntry* oldest);

    // Button callbacks, each with the window.
    static void ScrollUp(CGump* gump);
    static void ScrollDown(CGump* gump);
    static void OnFollowToggle(CGump* gump);
    static void BeginResize(CGump* gump);

    // Rows that the entry's text takes wrapped in the text area.
    int32_t EntryHeight(const JournalEntry* entry) const;
    bool Follows() const;

    JournalEntry* topEntry = nullptr;
    int32_t rowOffset = 0;  // rows of the top entry above the text area
    Rect textArea;          // right and bottom inclusive
    CThumbGump* thumb = nullptr;
    CButtonGump* followToggle = nullptr;

    // The click state.
    int32_t buttonHeld = 0;
    int32_t pressX = 0, pressY = 0;
    int32_t idleCount = 0;
    int32_t clickPhase = 0;  // 0 none, 1 first click pending, 2 second click
    uint32_t firstClickTime = 0;
    int32_t dragging = 0;

private:
    void SetTextArea();
    void Pin();
    void PlaceThumb();
    void TrackClick(int32_t x, int32_t y);
    void ScrollBy(int32_t rows);
};
