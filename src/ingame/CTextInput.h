#pragma once
// The line at the bottom of the screen that takes what the player types while no gump holds
// the keyboard focus. Enter sends it as speech in the line's mode, or as a help request once
// one was begun; with an empty line the arrow and page keys walk; Ctrl+Q recalls the last line.
#include <cstdint>

#include "gump/GumpRef.h"

class CInputGump;

// Speech modes, the number SendSpeech puts into the speech request.
enum SpeechMode : int32_t {
    kSpeechSay = 0,
    kSpeechBroadcast = 1,
    kSpeechEmote = 2,
    kSpeechTell = 3,
    kSpeechTalk = 4,
    kSpeechCommand = 5,
};
extern const char* const SpeechModeNames[6];

class CTextInput {
public:
    static constexpr int32_t kMaxLength = 128;
    // A character is not added once the line is this wide in font 3.
    static constexpr int32_t kMaxLineWidth = 600;

    CTextInput() = default;
    virtual ~CTextInput() = default;
    CTextInput(const CTextInput&) = delete;
    CTextInput& operator=(const CTextInput&) = delete;

    // One typed character (never Tab or Escape): edits or sends the line. Nothing outside the
    // world.
    void OnChar(int32_t code);
    // A key press that no macro took while no gump holds the focus: 1 when handled. Outside the
    // world and while the line holds text every key is handled and does nothing.
    int32_t OnKeyDown(uint32_t virtualKey, uint32_t keyData);
    // Shows the line through the input gump, with the caret while no gump holds the focus, in
    // the mode's hue and font.
    void Echo();
    // Gives the keyboard focus to the main window.
    void FocusMainWindow();

    int32_t length = 0;
    char line[kMaxLength + 2] = {};  // room for the caret and the terminator
    int32_t mode = kSpeechSay;
    int32_t echoSwitch = 0;  // echo a known command before it runs
    GumpRef<CInputGump> inputGump;
    char lastLine[kMaxLength + 2] = {};
    int32_t lastMode = kSpeechSay;

private:
    void Append(char c, bool testGlyph);
    void Send();
};

// Set by BeginHelpRequest: the next line sent goes out as a help request.
extern bool g_HelpRequestArmed;
// Set by Ctrl+Q: the control character of that key press is not typed.
extern bool g_SwallowNextChar;

// Arms the help request and tells the player to type its reason.
void BeginHelpRequest();
// Every subsystem's way to print a system line: an ownerless bark that enters the journal as a
// plain line. 0 when nothing was shown (the font is missing).
int32_t ShowSystemMessage(uint16_t hue, uint16_t font, const char* text);
// Once per rendered frame: with the frame counter on, redraws the line (without its caret, in
// the speech hue and font) so that its frame rate stays current.
void UpdateFpsDisplay();
