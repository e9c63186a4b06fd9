#pragma once
// The program's entry: the global objects, start-up, the main loop and shutdown.

// Constructs the global objects, starts up (a refused start ends the program), runs the main
// loop until WM_QUIT and shuts down; returns WM_QUIT's exit code.
int WinMain();

// Stops the cursor timer under the cursor manager's drawing lock; run at shutdown and at exit.
void KillCursorTimer();
