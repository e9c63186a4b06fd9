#pragma once

// Writes chardata.mul in the program folder: the five saved speech hues, then the five saved
// emote hues, u16 little-endian each; nothing when it cannot be written.
void SaveCharData();
