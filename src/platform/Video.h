#pragma once
// Video seam: the one 640 x 480 game window. Called by the main window (window life, title, focus,
// capture, full screen, cursor), by start-up (desktop depth) and by the presentation of each frame,
// all on the main thread; only WindowHasFocus and GetPointerPosition may be called from the cursor
// timer's thread too (there they give what the main thread last saw).
#include <cstdint>

namespace platform {

// Desktop colour depth, asked by start-up before any window exists; 0 when there is no display.
int DesktopBitsPerPixel();

// Makes the window with a client area of width x height, showing black until the first frame;
// false when no window can be made. Titles are in the game's code page.
bool CreateMainWindow(const char* title, int width, int height);
void DestroyMainWindow();
void SetMainWindowTitle(const char* title);
// Whether the window is on the screen: made, and neither hidden nor minimised.
bool MainWindowVisible();

// Desktop full screen with a 640 x 480 logical size (letterboxed); never a mode change.
// Returns false when the switch could not be made (the window stays as it was).
bool SetFullScreen(bool on);

// Puts the window back to its client size after a maximise or a resize; nothing in full screen.
void RestoreClientSize(int width, int height);

void ShowSystemCursor(bool shown);
bool WindowHasFocus();
// Gives the window the keyboard focus.
void TakeKeyboardFocus();
// While captured, the window gets the pointer's events also outside it: a button pressed over
// the window is released there.
void SetMouseCapture(bool captured);
// Pointer in client coordinates, outside the client area too (negative or past the edge); in
// full screen in the 640 x 480 logical coordinates of the scaled frame.
void GetPointerPosition(int& x, int& y);

// One piece of a frame: a rectangle of the screen and where its pixels start in the source.
struct FramePiece {
    const uint16_t* pixels;   // first pixel of the piece's top row
    int pitch;                // pixels from one row to the next in the source
    int x, y, width, height;  // destination on the 640 x 480 screen
};

// Shows a whole frame given as up to four pieces; is565 chooses 5-6-5 over 5-5-5 pixels.
void PresentFrame(const FramePiece* pieces, int count, bool is565);

}  // namespace platform
