#pragma once
// The mouse and cursor manager: the pointer position, the cursor picture the program draws in
// place of the system pointer (from game art, with its hot spot marked in the art), the
// dispatch of buttons and pointer movement to the gumps, the cursor drawn into every frame
// before it is presented, and the 25 ms cursor timer. It also owns the busy flag that keeps the
// timer away while the music and sound code talk to the system.
//
// Locks, always taken in this order: drawing (every drawing of the cursor and every
// presentation; recursive, as the presentation's cursor drawing may redraw), pointer (cursorX,
// cursorY), type (currentType, frame, currentArt), size (currentWidth, currentHeight).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "gump/GumpRef.h"
#include "shell/Global.h"
#include "shell/Rect.h"

constexpr int32_t kCursorTypes = 46;
constexpr int32_t kCursorKinds = 23;  // type = kind in war mode, kind + 23 in peace
constexpr uint32_t kFirstCursorArt = 24659, kLastCursorArt = 24697;
constexpr int32_t kCursorPictures = kLastCursorArt - kFirstCursorArt + 1;
constexpr int32_t kPlainCursorKind = 17;
constexpr uint16_t kHotSpotMarker = 0x03E0;
constexpr uint32_t kCursorTimerPeriodMs = 25;
constexpr uintptr_t kCursorTimerUser = 1;

struct CursorRecord {
    int32_t firstArt = 0, lastArt = 0;
    uint8_t hotX = 0, hotY = 0;
    uint32_t width = 0, height = 0;
    uint32_t prepared = 0;
};

// A cursor picture in the back buffer's pixel layout, 0 transparent.
struct CursorPicture {
    std::vector<uint16_t> pixels;
    int32_t width = 0, height = 0;
};

class CMouse {
public:
    CMouse();
    virtual ~CMouse() = default;
    CMouse(const CMouse&) = delete;
    CMouse& operator=(const CMouse&) = delete;

    // Finds the hot spots and renders the 39 pictures; once the data files are open.
    void PrepareCursors();
    void EnableDrawing(bool on) { drawingEnabled = on ? 1 : 0; }
    // Stores the kind to show; before the login completes every request shows the pointer.
    void SetCursor(int32_t kind);
    // The pointer position: the cursor's corner plus the current type's hot spot.
    void GetPosition(int32_t& x, int32_t& y);
    // The screen direction 0 to 7 (clockwise from up) from the centre (320, 240) to the pointer.
    int32_t GetPointerDirection();
    // Inside the ellipse 9 dx² + 16 dy² < 409,601 around the centre: the player walks there.
    bool IsPointerNearCentre();
    // Clears the capture when gump holds it; the gump that held it.
    CGump* ReleaseCapture(CGump* gump);
    void OnLButtonDown(int32_t x, int32_t y);
    void OnLButtonUp(int32_t x, int32_t y);
    void OnRButtonDown(int32_t x, int32_t y);
    void OnRButtonUp(int32_t x, int32_t y);
    // The frame's pointer dispatch: moves to the capture, leave / over / idle to the gump under
    // the pointer, idle to the capture. It also notes the player's war mode for the cursor.
    void Update();
    // Around the presentation of a frame, under the drawing lock: the cursor is drawn into the
    // back buffer (a ring, clipped to 640 x 480) and the pixels under it put back afterwards.
    void DrawIntoFrame();
    void EraseFromFrame();
    // The cursor between frames: the screen cannot be drawn on from the timer's thread, so the
    // cursor asks for the frame to be presented again (see PresentRequested).
    void Redraw();
    // Stores a new pointer position (the corner from the hot spot) and chooses the picture.
    void SetPointerPos(int32_t x, int32_t y);
    // Chooses the cursor type from the requested kind, the pointer and war mode.
    void UpdateShape();
    // Whether the timer asked for a presentation since the last call; clears the request.
    bool TakePresentRequest() { return presentRequested.exchange(0) != 0; }

    std::recursive_mutex drawingLock;
    std::mutex pointerLock, typeLock, sizeLock;

    std::atomic<uint32_t> changed{1};
    std::atomic<uint32_t> requestedKind{0};
    std::atomic<uint32_t> presentRequested{0};
    // The player's war mode as the last frame saw it: the cursor timer's thread reads it, the
    // player object belongs to the main thread.
    std::atomic<uint32_t> playerWarMode{0};
    uint32_t drawingEnabled = 0;
    GumpRef<> captureGump;
    int32_t currentType = -1;
    uint32_t frame = 0;
    CursorRecord records[kCursorTypes];
    uint32_t currentArt = 0;
    int32_t cursorX = 0, cursorY = 0;
    uint32_t currentWidth = 0, currentHeight = 0;
    CursorPicture pictures[kCursorPictures];
    // The back-buffer pixels under the cursor drawn into the frame.
    std::vector<uint16_t> saveUnder;
    Rect savedRect;  // where saveUnder came from
    bool saved = false;
    uint32_t onScreen = 0;
    Rect screenRect, drawRect;
    int32_t drawType = -1;
    uint32_t drawArt = 0;

private:
    // The hot spot of the current type, (0, 0) when there is none.
    void HotSpot(int32_t& x, int32_t& y);
    // drawRect, drawType and drawArt from the current state.
    void TakeSnapshot();
    const CursorPicture* PictureOf(uint32_t art) const;
    // Gives a button to the gump under the point (unless a gump holds the capture), which
    // captures it.
    template <class Press>
    void PressAt(int32_t x, int32_t y, Press press);
};

extern Global<CMouse> g_Mouse;

// Holds the cursor's drawing lock (around a presentation, a screen-mode switch); holds nothing
// while there is no cursor manager.
std::unique_lock<std::recursive_mutex> LockCursorDrawing();

// The screen direction (0 up, clockwise) of an offset from the centre, y growing downwards.
int32_t PointerDirectionOf(int32_t dx, int32_t dy);

// The 25 ms cursor timer's callback.
void CursorTimerProc(uint32_t timerId, uintptr_t user);

// The busy flag shared by the cursor timer, the music and the sound: Acquire waits for it
// (1 ms at a time); the timer skips its tick while it is held.
void AcquireBusyLock();
void ReleaseBusyLock();
