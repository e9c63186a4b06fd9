#pragma once

// Start-up, the main loop and shutdown; returns the program's exit code.
int WinMain();
