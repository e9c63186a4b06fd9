/*
 * Edits the typed line, sends it and redraws it through the input gump. Characters arrive at
 * OnChar, which edits through Append or passes the line to Send; OnKeyDown walks or recalls while
 * the line is empty. Edits, sends and recalls end in Echo, so the gump follows the buffer. Two
 * flags carry over between calls: g_HelpRequestArmed diverts the next Send, and g_SwallowNextChar
 * affects the next OnChar.
 */
#include "ingame/CTextInput.h"

#include <cstring>

#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputGump.h"
#include "ingame/CJournal.h"
#include "ingame/DotCommands.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/LoginFlow.h"
#include "platform/Events.h"
#include "platform/Video.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "world/CFontTable.h"
#include "world/CWalker.h"

// Indexed by SpeechMode value, so the order must match the enum.
const char* const SpeechModeNames[6] = {"Say", "Broadcast", "Emote", "Tell", "Talk", "Command"};

bool g_HelpRequestArmed = false;
bool g_SwallowNextChar = false;

namespace {

constexpr uint16_t kSystemHue = 946;
constexpr uint16_t kSystemFont = 3;
constexpr uint16_t kLineFont = 3;  // the font the line is measured and tested in
constexpr char kCtrlQ = 17;
constexpr uint32_t kVkControl = 0x11, kVkQ = 0x51;

// The walk direction of each navigation key, by virtual-key code from Page Up (0x21) to Down
// (0x28): Page Up, Page Down, End, Home, Left, Up, Right, Down.
constexpr int32_t kWalkDirections[8] = {1, 3, 5, 7, 6, 0, 2, 4};
constexpr uint32_t kVkPageUp = 0x21, kVkDown = 0x28;

// A missing gump manager counts as no focus, so Echo still draws the caret then.
bool NoFocusGump() {
    return !g_GumpManager.Exists() || !g_GumpManager->focus;
}

}  // namespace

void CTextInput::OnChar(int32_t code) {
    if (!g_LoginFlow.inGame) return;
    if (g_SwallowNextChar) {
        // Cleared by whichever character comes next, so the flag cannot swallow a later one.
        g_SwallowNextChar = false;
        // Only the control character of the Ctrl+Q press itself goes; anything else is typed.
        if (code == kCtrlQ) return;
    }
    switch (code) {
        case 8:
            if (length < 1) return;
            line[--length] = 0;
            // Deleting the last character also drops an emote or recalled mode back to Say.
            if (length == 0) mode = kSpeechSay;
            Echo();
            return;
        case 10:
        case 13:
            if (length >= 1) Send();
            return;
        case ' ':
            // A lone colon or apostrophe followed by a space picks the mode and is removed: ":"
            // then space leaves an empty line in emote mode.
            if (length == 1 && (line[0] == '\'' || line[0] == ':')) {
                mode = line[0] == ':' ? kSpeechEmote : kSpeechSay;
                line[length = 0] = 0;
                Echo();
                return;
            }
            Append(' ', false);
            return;
        case '.':
            Append('.', false);
            return;
        default:
            // Code 0 would end the string early, and codes from 256 up do not fit one char.
            if (code > 0 && code < 256) Append(static_cast<char>(code), true);
            return;
    }
}

void CTextInput::Append(char c, bool testGlyph) {
    if (!g_FontTable.Exists()) return;
    if (testGlyph && !g_FontTable->HasGlyph(kLineFont, static_cast<uint8_t>(c))) return;
    if (length >= kMaxLength) return;
    // Measures the line before the new character joins it, so the final width can pass the limit
    // by that character.
    if (g_FontTable->GetTextWidthN(kLineFont, length, line) >= kMaxLineWidth) return;
    line[length++] = c;
    line[length] = 0;
    Echo();
}

void CTextInput::Send() {
    line[length] = 0;
    // Saved before the line is cleared below, for the recall in OnKeyDown. The mode is saved with
    // it and is not reset by sending.
    std::memcpy(lastLine, line, sizeof lastLine);
    lastMode = mode;
    CConnection* connection = g_App->connection;
    // An armed help request takes precedence over the mode, even Command mode.
    if (g_HelpRequestArmed) {
        if (connection) {
            uint8_t msg[258];
            CProtocol::BuildMsgHelpRequest(msg, 0, line);
            connection->SendMsg(msg);
        }
        g_HelpRequestArmed = false;
    } else if (mode == kSpeechCommand) {
        ProcessDotCommand(line, echoSwitch != 0);
    } else {
        g_App->SendSpeech(line, length, static_cast<uint8_t>(mode));
    }
    line[length = 0] = 0;
    Echo();
}

int32_t CTextInput::OnKeyDown(uint32_t virtualKey, uint32_t keyData) {
    if (!g_LoginFlow.inGame || length > 0) return 1;
    if (virtualKey >= kVkPageUp && virtualKey <= kVkDown) {
        // The table holds 0 to 7 and the walker gets 1 to 8: Up (0x26) is index 5, direction 0,
        // passed as 1.
        if (g_Walker.Exists())
            g_Walker->OnWalkKey(kWalkDirections[virtualKey - kVkPageUp] + 1, keyData);
        return 1;
    }
    if (virtualKey == kVkQ && platform::IsKeyDown(kVkControl)) {
        std::memcpy(line, lastLine, sizeof line);
        // Guarantees a terminator for strlen and leaves the last two bytes for Echo's caret.
        line[kMaxLength] = 0;
        mode = lastMode;
        length = static_cast<int32_t>(std::strlen(line));
        Echo();
        g_SwallowNextChar = true;
        return 1;
    }
    return 0;
}

void CTextInput::Echo() {
    const bool caret = NoFocusGump();
    if (caret) {
        // The caret sits in the buffer only while the gump takes the text; the last line of this
        // method removes it. At length 128 it uses bytes 128 and 129, the end of the array.
        line[length] = '_';
        line[length + 1] = 0;
    }
    const CApp& app = *g_App;
    uint16_t hue = app.speechHue, font = app.speechFont;
    if (mode == kSpeechEmote) {
        hue = app.emoteHue;
        font = app.emoteFont;
    } else if (mode == kSpeechCommand) {
        hue = kSystemHue;
    }
    if (inputGump)
        inputGump->SetText(line, hue, font);
    else
        inputGump = new CInputGump(line, hue, font);
    line[length] = 0;
}

void CTextInput::FocusMainWindow() {
    platform::TakeKeyboardFocus();
}

void BeginHelpRequest() {
    g_HelpRequestArmed = true;
    ShowSystemMessage(kSystemHue, kSystemFont,
                      "Please enter the reason for this help request and press enter.");
}

int32_t ShowSystemMessage(uint16_t hue, uint16_t font, const char* text) {
    if (!g_FontTable.Exists() || !g_FontTable->HasFont(font)) return 0;
    // Set directly before the bark is created so that it applies to this text; the font check
    // comes first, so a refused message leaves the kind untouched.
    g_Journal.nextLineKind = kJournalPlain;
    return CBarkGump::Create(nullptr, text, hue, font, nullptr) ? 1 : 0;
}

void UpdateFpsDisplay() {
    if (!g_Config.frameCounter || !g_App.Exists()) return;
    CTextInput* input = g_App->textInput;
    // Only refreshes a gump that Echo has already made; it creates none itself.
    if (!input || !input->inputGump) return;
    input->inputGump->SetText(input->line, g_App->speechHue, g_App->speechFont);
}
