#pragma once
// One header line of a bulletin board: poster, subject and time, with a box at the left of a
// message that has replies. A click on the box shows or hides the replies, a double click asks
// the server for the message, and holding the button moves the board.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/WindowClicks.h"

class CBBGump;
class CItem;

constexpr int32_t kBBLineHeight = 18;

class CBBLineGump : public CGump {
public:
    enum State : int32_t { kNoReplies = -1, kRepliesHidden = 0, kRepliesShown = 1 };

    // The line of message, a reply to the message of parentSerial (0 for a thread's first);
    // the message's view link points to it. The board adds it.
    CBBLineGump(int32_t x, int32_t y, int32_t width, CItem* message, uint32_t parentSerial,
                const char* poster, const char* subject, const char* time);
    ~CBBLineGump() override;

    // Draws the poster, subject and time again (a second header for the same message).
    void SetTexts(const char* poster, const char* subject, const char* time);
    // Shows or hides the replies when (x, y) lies on the box.
    void ToggleReplies(int32_t x, int32_t y);
    void DrawBox();
    CBBGump* Board() const;
    uint32_t MessageSerial() const;
    // A message item's line leaves its board (its board takes it off and deletes it).
    static void Remove(CGump* line);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    bool IsBBLineGump() override { return true; }

    // The serial of the thread's first message, 0 for a first message.
    uint32_t parentSerial = 0;
    int32_t state = kNoReplies;
    WindowClicks clicks;
    uint32_t messageSerial = 0;
};
