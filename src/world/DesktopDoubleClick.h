#pragma once
// The desktop's double-click time: the longest pause, in milliseconds, between the two presses
// of a double click.
#include <cstdint>

constexpr uint32_t kDefaultDoubleClickTime = 500;

// The "gtk-double-click-time" of the desktop's GTK settings file
// (${XDG_CONFIG_HOME:-$HOME/.config}/gtk-3.0/settings.ini); 500 when the file or the setting is
// missing or its value is not a number from 1 to 5000.
uint32_t DesktopDoubleClickTime();
