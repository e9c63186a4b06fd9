#pragma once
// Turns the platform's events into window messages for MainWndProc, with the translations a
// Windows message loop made: accelerators into commands, and keys and typed text into the
// character stream of WM_CHAR.
#include <cstdint>

#include "shell/MainWndProc.h"

enum class PumpResult { None, Dispatched, Quit };

// Takes the next waiting message (posted ones first, then the quit request, then the
// platform's events) and dispatches it. None when nothing waits; Quit gives the exit code of
// PostQuitMessage and dispatches nothing.
PumpResult PumpWindowMessage(int& exitCode);

// Queues a message behind those waiting; any thread may post.
void PostWindowMessage(const WindowMessage& msg);
// Ends the message loop once the posted messages are handled.
void PostQuitMessage(int exitCode);
// Forgets the waiting messages and the quit request.
void ResetWindowMessages();
