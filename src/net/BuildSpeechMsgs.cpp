// Builders of the speech, text-command and help messages.
#include "net/BuildCheck.h"
#include "net/BuildFields.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "shell/CApp.h"

namespace {

constexpr uint16_t kHelpTextSize = 256;

}  // namespace

void CProtocol::BuildMsgSpeechRequest(uint8_t* msg, const char* text, uint16_t length,
                                      uint8_t mode) {
    const CApp& app = *g_App;
    // Only this mode takes the emote pair; any other value, known or not, takes the speech hue and
    // font.
    bool emote = mode == kSpeechModeEmote;
    StartMsg(msg, MsgSpeechRequest);
    PutMsgU8(msg, mode);
    PutMsgU16(msg, emote ? app.emoteHue : app.speechHue);
    PutMsgU16(msg, emote ? app.emoteFont : app.speechFont);
    // The text makes the length variable, so no fixed length is checked. A text of 247 bytes and
    // its zero leave 8 of the 256 buffer bytes for what stands before it.
    PutMsgZText(msg, text, length);
}

void CProtocol::BuildMsgTextCommand(uint8_t* msg, uint8_t type, const char* text, uint16_t length) {
    StartMsg(msg, MsgTextCommand);
    PutMsgU8(msg, type);
    PutMsgZText(msg, text, length);
}

void CProtocol::BuildMsgHelpRequest(uint8_t* msg, uint8_t type, const char* text) {
    StartMsg(msg, MsgHelpRequest);
    PutMsgU8(msg, type);
    // The text fills 256 bytes even when short, which makes the message fixed-length and allows
    // the check.
    PutMsgText(msg, text, kHelpTextSize);
    CheckFixedMsgLength(msg);
}
