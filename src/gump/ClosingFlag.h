#pragma once
// Set by the main window when it is destroyed: the program is closing and tears its lists down
// as a whole, so destructors leave world objects alone and no focus gump finishes its input.

extern bool g_Closing;
