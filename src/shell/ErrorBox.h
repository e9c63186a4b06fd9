#pragma once

// A message box with an OK button; with fatal set the program then ends with exit code 1.
void ErrorBox(const char* text, const char* caption, int fatal);
