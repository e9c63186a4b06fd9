#pragma once
// The typed-text line shows its caret only while no gump holds the keyboard focus: whatever
// moves the focus refreshes the line.

// CTextInput::Echo of the program's typed-text line; nothing before the line exists.
void EchoTypedLine();
