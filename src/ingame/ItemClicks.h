#pragma once
// The press, drag and double-click state that the movable in-game windows share (containers,
// the trade's containers, paperdolls, status bars). A press starts a click; a second press
// within the desktop's double-click time makes it a double click; moving 5 pixels or more
// while pressed, or holding the first press past that time, turns it into a drag: of the
// thing pressed (an item, a worn layer) when there is one, else of the window.
#include <cstdint>

class CGump;
class CItem;

// What a window does at each turn of its clicks. Any of these may delete the window: the
// machine touches nothing of its own after calling one.
class ItemClickClient {
public:
    virtual ~ItemClickClient() = default;
    // Whether the press lies on something that a drag would pick up.
    virtual bool HasPressed() const = 0;
    // A drag of the pressed thing starts; the window calls ItemClicks::EndPress when the
    // pick-up took it.
    virtual void PickUp() = 0;
    // A single click once the double-click time passed, at the press's grab point.
    virtual void SingleClick(int32_t x, int32_t y) = 0;
    virtual void DoubleClick(int32_t x, int32_t y) = 0;
    // The pointer moved by (dx, dy) from the grab point while nothing is pressed.
    virtual void MoveWindow(int32_t dx, int32_t dy) = 0;
};

class ItemClicks {
public:
    enum Phase : uint32_t { kNone = 0, kFirst = 1, kSecond = 2 };

    // The gump keeps the grab point in its grabX, grabY.
    void Press(CGump& gump, int32_t x, int32_t y);
    // The gump comes to the front, then the press; false when the gump went meanwhile.
    bool PressInFront(CGump& gump, int32_t x, int32_t y);
    void Move(CGump& gump, ItemClickClient& client, int32_t x, int32_t y);
    void Idle(CGump& gump, ItemClickClient& client);
    void Release(ItemClickClient& client, int32_t x, int32_t y);
    // The release, then the gump lets the mouse go; false when the gump went meanwhile.
    bool ReleaseAndLetGo(CGump& gump, ItemClickClient& client, int32_t x, int32_t y);
    // The press is over: a pick-up took the pointer away.
    void EndPress() { held = dragging = phase = 0; }

    uint32_t dragging = 0;
    uint32_t held = 0;
    uint32_t phase = kNone;
    uint32_t firstClickTime = 0;
};

// Moves beyond this many pixels in x or y make a press a drag.
constexpr int32_t kClickSlack = 4;
// The desktop's double-click time, read once.
uint32_t ItemDoubleClickTime();

// The player is dead: nothing is used or taken.
bool PlayerIsDead();
// The pointer over a window of items: the target cursor while one is armed.
void ShowItemWindowCursor();
// A single click on an item in a window: an armed target takes it, else the server is asked
// for its name.
void SingleClickItem(CItem& item);
