#pragma once
// The dot commands a line in Command mode reaches: the first word names the command, the rest
// is its argument. No key of the typed line enters Command mode.
#include <cstdint>

struct DotCommand {
    int32_t id;
    const char* word;
};
// Ended by id -1.
extern const DotCommand DotCommandTable[];

// The id of word in the table, or -1.
int32_t FindDotCommand(const char* word);
// Runs the command of the line; with echo a known word is shown first as ".word argument".
void ProcessDotCommand(const char* line, bool echo);
