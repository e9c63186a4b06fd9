/*
 * Tracks the pointer, chooses and draws the cursor picture, and passes buttons and movement to the
 * gumps. PrepareCursors must run before hot spots and pictures are available. Button events, the
 * timer and the frame drawing store positions through SetPointerPos, which then lets UpdateShape
 * choose the type. The timer only requests a presentation through Redraw; the pixels change in
 * DrawIntoFrame, and EraseFromFrame puts them back. The pointer, type and size mutexes are not
 * recursive, so code holding one must not call a method that locks it.
 */
#include "shell/CMouse.h"

#include <algorithm>
#include <thread>

#include "gump/CGumpManager.h"
#include "net/LoginFlow.h"
#include "net/TargetResponse.h"
#include "platform/Video.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/Config.h"
#include "shell/MainWndProc.h"
#include "world/ArtPicture.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/PixelFormat.h"
#include "world/RowPainters.h"
#include "world/SpriteBlitter.h"
#include "world/TargetCursor.h"

Global<CMouse> g_Mouse;

namespace {

constexpr int32_t kCentreX = kViewWidth / 2, kCentreY = kViewHeight / 2;

bool s_busy = false;  // guarded by the application lock
// True while one tick does its work; a tick that finds it set skips that work.
std::atomic<bool> s_tickRunning{false};

// The first art of a kind in war mode: the arrows, then the pictures of kinds 16 to 22, where
// kind 17 has two frames.
int32_t WarArtOf(int32_t kind) {
    // Kinds 0 to 7 and 8 to 15 share the eight arrows: kind 10 gives 24659 + 2 = 24661. From kind
    // 18 on, one is added for the second frame of kind 17, so kind 18 gives 24659 + 8 + 2 + 1 =
    // 24670.
    if (kind < 16) return int32_t(kFirstCursorArt) + (kind & 7);
    return int32_t(kFirstCursorArt) + 8 + (kind - 16) + (kind >= 18 ? 1 : 0);
}

}  // namespace

// Splits the circle into eight sectors whose borders have slopes 1/2 and 2, using integers only.
// For (100, -60), -60 < -200 fails but -120 < -100 holds, giving 1, up and right; (-100, 30) falls
// through to 60 > -100 and gives 6, left. The centre itself gives 0.
int32_t PointerDirectionOf(int32_t dx, int32_t dy) {
    if (dx <= 0) {
        if (dy > -2 * dx) return 4;
        if (2 * dy > -dx) return 5;
        if (2 * dy > dx) return 6;
        if (dy > 2 * dx) return 7;
        return 0;
    }
    if (dy < -2 * dx) return 0;
    if (2 * dy < -dx) return 1;
    if (2 * dy < dx) return 2;
    if (dy < 2 * dx) return 3;
    return 4;
}

CMouse::CMouse() {
    for (int32_t kind = 0; kind < kCursorKinds; ++kind) {
        const int32_t first = WarArtOf(kind);
        const int32_t last = kind == kPlainCursorKind ? first + 1 : first;
        records[kind].firstArt = first;
        records[kind].lastArt = last;
        // The peace pictures repeat the war pictures 23 arts later: kind 22 is 24674 in war mode
        // and 24697, the last cursor art, in peace.
        records[kind + kCursorKinds].firstArt = first + kCursorKinds;
        records[kind + kCursorKinds].lastArt = last + kCursorKinds;
    }
}

void CMouse::PrepareCursors() {
    for (CursorRecord& record : records) {
        for (int32_t art = record.firstArt; art <= record.lastArt; ++art) {
            const ArtPicture picture = GetArt(static_cast<uint32_t>(art));
            if (!picture || picture.IsLand()) continue;
            // The hot spot is marked with the colour 0x03E0: its column in the top row, and the
            // first row that starts with it; a picture without the marker uses (0, 0).
            for (int32_t x = 0; x < picture.Width(); ++x)
                if (GetArtPixel(picture, x, 0) == kHotSpotMarker) {
                    // The field is a byte, so a column beyond 255 is held at 255. In a record with
                    // two arts, a marker found in the second replaces the first one's value.
                    record.hotX = static_cast<uint8_t>(std::min(x, 255));
                    break;
                }
            for (int32_t y = 0; y < picture.Height(); ++y)
                if (GetArtPixel(picture, 0, y) == kHotSpotMarker) {
                    record.hotY = static_cast<uint8_t>(std::min(y, 255));
                    break;
                }
            record.width = std::max(record.width, uint32_t(picture.Width()));
            record.height = std::max(record.height, uint32_t(picture.Height()));
        }
        // Set even when an art was missing or carried no marker; the hot spot then keeps its (0,
        // 0).
        record.prepared = 1;
    }
    const bool use565 = g_Config.use565;
    for (int32_t i = 0; i < kCursorPictures; ++i) {
        CursorPicture& out = pictures[i];
        out = {};
        const ArtPicture picture = GetArt(kFirstCursorArt + uint32_t(i));
        if (!picture || picture.IsLand()) continue;
        // Rows of an even number of pixels; an odd last column is left out.
        out.width = picture.Width() & ~1;
        out.height = picture.Height();
        out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
        if (out.pixels.empty()) continue;
        SetBlitTarget(out.pixels.data(), out.width);
        BlitRleSprite(BlitRowTransparent, picture, {0, 0, out.width, out.height}, 0, 0);
        // The pixels are converted once here, so drawing can copy them as they are. Zero is left
        // alone because it means transparent.
        if (use565)
            for (uint16_t& p : out.pixels)
                if (p != 0) p = To565(p);
    }
}

// Only stores the request; the next UpdateShape acts on it. Kind 0 asks for an arrow chosen from
// the pointer's position.
void CMouse::SetCursor(int32_t kind) {
    requestedKind.exchange(g_LoginFlow.inGame ? uint32_t(kind) : uint32_t(kPlainCursorKind));
}

// Reads currentType without locking, so the caller must hold typeLock; taking it here would
// deadlock GetPosition and SetPointerPos.
void CMouse::HotSpot(int32_t& x, int32_t& y) {
    x = y = 0;
    if (currentType < 0 || currentType >= kCursorTypes || !records[currentType].prepared) return;
    x = records[currentType].hotX;
    y = records[currentType].hotY;
}

void CMouse::GetPosition(int32_t& x, int32_t& y) {
    std::lock_guard pointer(pointerLock);
    std::lock_guard type(typeLock);
    int32_t hotX, hotY;
    HotSpot(hotX, hotY);
    x = cursorX + hotX;
    y = cursorY + hotY;
}

int32_t CMouse::GetPointerDirection() {
    int32_t x, y;
    GetPosition(x, y);
    return PointerDirectionOf(x - kCentreX, y - kCentreY);
}

bool CMouse::IsPointerNearCentre() {
    int32_t x, y;
    GetPosition(x, y);
    // The ellipse reaches 213 pixels sideways (9 x 213² = 408,321) and 160 up or down (16 x 160² =
    // 409,600, just inside). The 64-bit type keeps the squares from overflowing for far-off
    // positions.
    const int64_t dx = x - kCentreX, dy = y - kCentreY;
    return 9 * dx * dx + 16 * dy * dy < 409601;
}

// The holder is returned even when it is another gump, whose capture then stays, so a caller must
// compare the result to know whether anything was released.
CGump* CMouse::ReleaseCapture(CGump* gump) {
    CGump* previous = captureGump.Get();
    if (previous == gump) captureGump = nullptr;
    return previous;
}

void CMouse::SetPointerPos(int32_t x, int32_t y) {
    {
        std::lock_guard pointer(pointerLock);
        std::lock_guard type(typeLock);
        int32_t hotX, hotY;
        HotSpot(hotX, hotY);
        cursorX = x - hotX;
        cursorY = y - hotY;
    }
    // Has to wait until both locks are released: UpdateShape takes them again, and a thread that
    // locks a std::mutex twice can hang.
    UpdateShape();
}

void CMouse::UpdateShape() {
    if (!g_Player) return;
    int32_t kind = int32_t(requestedKind.load());
    // With the pointer 100 pixels right of the centre, the direction is 2 and the ellipse adds 8,
    // giving kind 10; in peace that becomes type 33, whose art is 24684.
    if (kind == 0) kind = GetPointerDirection() + (IsPointerNearCentre() ? 8 : 0);
    if (kind < 0 || kind >= kCursorKinds) kind = kPlainCursorKind;
    const int32_t type = playerWarMode.load() ? kind : kind + kCursorKinds;
    std::lock_guard lock(typeLock);
    if (type == currentType) return;
    // Tells the timer that the picture differs from the last one shown, even if the pointer has
    // not moved.
    changed.exchange(1);
    {
        std::lock_guard size(sizeLock);
        currentWidth = records[type].width;
        currentHeight = records[type].height;
    }
    currentType = type;
    frame = 0;
    currentArt = uint32_t(records[type].firstArt);
}

template <class Press>
void CMouse::PressAt(int32_t x, int32_t y, Press press) {
    // A press while a gump already holds the capture goes to that gump, wherever the pointer is.
    // With no gump under the point, the press is dropped.
    if (!captureGump && g_GumpManager.Exists())
        captureGump = g_GumpManager->GumpAt(x, y, nullptr, true);
    if (CGump* gump = captureGump.Get()) {
        CGump::ScreenToLocal(gump, x, y);
        press(gump, x, y);
    }
}

void CMouse::OnLButtonDown(int32_t x, int32_t y) {
    SetPointerPos(x, y);
    PressAt(x, y, [](CGump* g, int32_t lx, int32_t ly) { g->OnLButtonDown(lx, ly); });
}

void CMouse::OnRButtonDown(int32_t x, int32_t y) {
    SetPointerPos(x, y);
    // While a target is armed, a right press only cancels it; no gump sees the press and the
    // capture is unchanged.
    if (IsTargetArmed()) {
        SendTargetCancel();
        return;
    }
    PressAt(x, y, [](CGump* g, int32_t lx, int32_t ly) { g->OnRButtonDown(lx, ly); });
}

void CMouse::OnLButtonUp(int32_t x, int32_t y) {
    SetPointerPos(x, y);
    // The release goes to the capturing gump even when the pointer has left it. The capture is not
    // cleared here; ReleaseCapture does that.
    if (CGump* gump = captureGump.Get()) {
        CGump::ScreenToLocal(gump, x, y);
        gump->OnLButtonUp(x, y);
    }
}

void CMouse::OnRButtonUp(int32_t x, int32_t y) {
    SetPointerPos(x, y);
    if (CGump* gump = captureGump.Get()) {
        CGump::ScreenToLocal(gump, x, y);
        gump->OnRButtonUp(x, y);
    }
}

void CMouse::Update() {
    playerWarMode.store(g_Player && g_Player->warMode ? 1u : 0u);
    if (!g_GumpManager.Exists()) return;
    int32_t x, y;
    GetPosition(x, y);
    // Every call may delete the gump it reaches: each step reads the references again.
    if (CGump* gump = captureGump.Get()) {
        int32_t lx = x, ly = y;
        CGump::ScreenToLocal(gump, lx, ly);
        gump->OnMouseMove(lx, ly);
    }
    CGumpManager& manager = *g_GumpManager;
    // Held as a reference, not a plain pointer, because OnMouseLeave on the old gump may delete
    // the one just found.
    GumpRef<> found(manager.GumpAt(x, y, nullptr, true));
    if (CGump* hover = manager.hover.Get(); hover && hover != found.Get()) hover->OnMouseLeave();
    manager.hover = found.Get();
    if (CGump* gump = manager.hover.Get()) {
        int32_t lx = x, ly = y;
        CGump::ScreenToLocal(gump, lx, ly);
        gump->OnMouseOver(lx, ly);
        if (CGump* still = manager.hover.Get()) still->OnIdle();
    }
    // A gump that is both under the pointer and holding the capture gets OnIdle twice in one
    // Update.
    if (CGump* gump = captureGump.Get()) gump->OnIdle();
}

const CursorPicture* CMouse::PictureOf(uint32_t art) const {
    if (art < kFirstCursorArt || art > kLastCursorArt) return nullptr;
    const CursorPicture& p = pictures[art - kFirstCursorArt];
    return p.pixels.empty() ? nullptr : &p;
}

void CMouse::TakeSnapshot() {
    std::lock_guard pointer(pointerLock);
    std::lock_guard type(typeLock);
    std::lock_guard size(sizeLock);
    const CursorPicture* picture = PictureOf(currentArt);
    // The size comes from the rendered picture, whose width is even, and not from currentWidth,
    // which is the art's own. Without a picture the rectangle is empty.
    drawRect = {cursorX, cursorY, cursorX + (picture ? picture->width : 0),
                cursorY + (picture ? picture->height : 0)};
    drawType = currentType;
    drawArt = currentArt;
}

void CMouse::Redraw() {
    if (g_ClosingFlag || currentType < 0 || !drawingEnabled) return;
    std::lock_guard drawing(drawingLock);
    TakeSnapshot();
    // No pixel is touched here; the picture appears when the frame is next presented.
    presentRequested.exchange(1);
    changed.exchange(0);
}

void CMouse::DrawIntoFrame() {
    // Cleared before the early returns, so that EraseFromFrame restores nothing when no cursor was
    // drawn.
    saved = false;
    if (!drawingEnabled) return;
    std::lock_guard drawing(drawingLock);
    int32_t px, py, hx, hy;
    platform::GetPointerPosition(px, py);
    GetPosition(hx, hy);
    // The pointer may have moved since the last tick or message; reading it again draws the cursor
    // where it is now.
    if (px != hx || py != hy) SetPointerPos(px, py);
    TakeSnapshot();
    const CursorPicture* picture = PictureOf(drawArt);
    uint16_t* buffer = g_BackBufferPixels;
    const Rect r = drawRect;
    if (!picture || !buffer || r.right <= 0 || r.bottom <= 0 || r.left >= kViewWidth ||
        r.top >= kViewHeight)
        return;
    savedRect = r;
    saveUnder.resize(size_t(picture->width) * size_t(picture->height));
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, kViewHeight); ++y) {
        // Rows count from the unclipped top and columns from the unclipped left: with r.left = -5,
        // drawing starts at screen column 0 with picture column 5.
        const uint16_t* source = picture->pixels.data() + size_t(y - r.top) * picture->width;
        uint16_t* save = saveUnder.data() + size_t(y - r.top) * picture->width;
        for (int32_t x = std::max(r.left, 0); x < std::min(r.right, kViewWidth); ++x) {
            uint16_t& p = buffer[RingIndex(x, y)];
            // Saved before the cursor pixel is written, and for transparent pixels too, since the
            // restore copies the whole clipped rectangle.
            save[x - r.left] = p;
            if (const uint16_t c = source[x - r.left]) p = c;
        }
    }
    saved = true;
}

void CMouse::EraseFromFrame() {
    std::lock_guard drawing(drawingLock);
    uint16_t* buffer = g_BackBufferPixels;
    if (saved && buffer) {
        const Rect r = savedRect;
        const int32_t width = r.right - r.left;
        for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, kViewHeight); ++y) {
            const uint16_t* save = saveUnder.data() + size_t(y - r.top) * width;
            // Uses the same clipping and indexing as the drawing, so g_BackBufferPixels and the
            // ring must not move between the two calls, or the saved pixels land elsewhere.
            for (int32_t x = std::max(r.left, 0); x < std::min(r.right, kViewWidth); ++x)
                buffer[RingIndex(x, y)] = save[x - r.left];
        }
        screenRect = r;
        onScreen = 1;
    } else {
        onScreen = 0;
    }
    saved = false;
    changed.exchange(0);
}

// The caller must keep the result in a named variable; an ignored result would unlock again at
// once.
std::unique_lock<std::recursive_mutex> LockCursorDrawing() {
    if (!g_Mouse.Exists()) return {};
    return std::unique_lock(g_Mouse->drawingLock);
}

void CursorTimerProc(uint32_t timerId, uintptr_t user) {
    if (!g_App.Exists()) return;
    {
        std::lock_guard lock(g_App->appLock);
        // The flag belongs to another holder here, so this return must not clear it. appLock is
        // held just for the test and the set, not during the tick.
        if (s_busy) return;
        s_busy = true;
    }
    if (timerId == g_CursorTimerId && user == kCursorTimerUser && g_Mouse.Exists() &&
        !s_tickRunning.exchange(true)) {
        CMouse& mouse = *g_Mouse;
        int32_t px, py, hx, hy;
        platform::GetPointerPosition(px, py);
        mouse.GetPosition(hx, hy);
        mouse.UpdateShape();
        // A new shape may have a different hot spot, so the corner is computed again even when the
        // pointer stood still.
        if (px != hx || py != hy || mouse.changed.load()) {
            mouse.SetPointerPos(px, py);
            mouse.Redraw();
        }
        s_tickRunning = false;
    }
    std::lock_guard lock(g_App->appLock);
    s_busy = false;
}

// The flag records no owner and does not nest: a second call before ReleaseBusyLock waits forever,
// even on the same thread.
void AcquireBusyLock() {
    if (!g_App.Exists()) return;
    for (;;) {
        {
            std::lock_guard lock(g_App->appLock);
            if (!s_busy) {
                s_busy = true;
                return;
            }
        }
        // Sleeps after appLock is released, since the holder needs that lock to clear the flag.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ReleaseBusyLock() {
    if (!g_App.Exists()) return;
    std::lock_guard lock(g_App->appLock);
    s_busy = false;
}
