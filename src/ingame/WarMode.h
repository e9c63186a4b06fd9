#pragma once
// War and peace of the player: the request to switch, and the server's answer applied to the
// player's mobile and to its windows.
#include <cstdint>

// Asks the server for the state opposite to the player's (a dead player first leaves the death
// menu), with the application's fighting-style bytes.
void ToggleWarMode();
// The server's war flag: the player is resorted in its cell, its status gumps repainted and its
// paperdolls' war buttons given the arts of the new state.
void SetPlayerWarMode(uint8_t warFlag);
