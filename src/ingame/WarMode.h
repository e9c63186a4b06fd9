#pragma once

// Asks the server to flip the player's war mode (with the fighting style of the application);
// a dead player first answers the death menu with choice 0.
void ToggleWarMode();
