/*
 * Splits a command line into a lower-case word and an argument, finds the word's id in the table
 * and runs the matching case. Output goes to an ownerless bark or to the server, and server
 * commands are skipped without a connection.
 */
#include "ingame/DotCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gump/CBarkGump.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"

// Words must be lower case here, because the typed word is lowered before an exact comparison. The
// last entry stops the search.
const DotCommand DotCommandTable[] = {
    {10, "who"},     {11, "where"},    {20, "query"}, {201, "fullscreen"}, {199, "action"},
    {202, "helpme"}, {203, "version"}, {204, "a"},    {-1, nullptr},
};

namespace {

enum : int32_t { kWhere = 11, kAction = 199, kHelpMe = 202, kVersion = 203 };

void ShowCommandBark(const char* text) {
    CBarkGump::Create(nullptr, text, 0, 0, nullptr);
}

}  // namespace

int32_t FindDotCommand(const char* word) {
    for (const DotCommand* c = DotCommandTable; c->id != -1; ++c)
        if (std::strcmp(c->word, word) == 0) return c->id;
    return -1;
}

void ProcessDotCommand(const char* line, bool echo) {
    while (*line == ' ') ++line;
    char word[CTextInput::kMaxLength + 2];
    size_t n = 0;
    // Stops at 129 characters to keep a byte for the terminator. "Where  x" gives the word
    // "where"; one space is skipped below, so the argument is " x".
    for (; line[n] && line[n] != ' ' && n < sizeof word - 1; ++n)
        word[n] =
            line[n] >= 'A' && line[n] <= 'Z' ? static_cast<char>(line[n] - 'A' + 'a') : line[n];
    word[n] = 0;
    const char* argument = line + n;
    if (*argument == ' ') ++argument;

    const int32_t id = FindDotCommand(word);
    // An unknown word ends here, before the echo, so nothing is shown for it.
    if (id < 0) return;
    char shown[2 * sizeof word + 8];
    if (echo) {
        std::snprintf(shown, sizeof shown, ".%s %s", word, argument);
        ShowCommandBark(shown);
    }
    CConnection* connection = g_App->connection;
    switch (id) {
        case kWhere: {
            // Without a player the place reads as zeros.
            const int32_t x = g_Player ? g_Player->x : 0, y = g_Player ? g_Player->y : 0;
            const int32_t z = g_Player ? g_Player->z : 0;
            std::snprintf(shown, sizeof shown, "You are at: %d %d %d in %s.", x, y, z, "");
            ShowCommandBark(shown);
            break;
        }
        case kAction:
            if (connection) {
                // The buffer is 138 bytes, which caps the argument at 133.
                uint8_t msg[8 + sizeof word];
                // The id, length, type and terminator take 5 bytes of the buffer.
                const size_t length = std::min(std::strlen(argument), sizeof msg - 5);
                CProtocol::BuildMsgTextCommand(msg, kAction, argument,
                                               static_cast<uint16_t>(length));
                connection->SendMsg(msg);
            }
            break;
        case kHelpMe:
            if (connection) {
                uint8_t msg[258];
                CProtocol::BuildMsgHelpRequest(msg, 0, argument);
                connection->SendMsg(msg);
            }
            break;
        case kVersion:
            PrintVersionLine();
            break;
        // Table words without a case, such as "who", do nothing beyond the optional echo.
        default:
            break;
    }
}
