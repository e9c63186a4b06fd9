#pragma once
// Typed speech on its way to the server; CApp::SendSpeech is defined with it.

// Squeezes every run of spaces in text to one space, in place.
void CollapseSpaces(char* text);
