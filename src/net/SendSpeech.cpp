/*
 * Cleans up typed speech in the caller's own buffer, copies it into a request and sends that if
 * there is a connection.
 */
#include "net/SendSpeech.h"

#include <cstring>

#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"

namespace {

// The speech request's head and the text's terminator take 9 bytes of the buffer.
constexpr size_t kMaxSpeechText = kSpeechMsgBufferSize - 9;

}  // namespace

void CollapseSpaces(char* text) {
    char* to = text;
    char previous = 0;
    for (const char* from = text; *from; ++from) {
        // A space is dropped only behind another space, so one is kept at either end too. The
        // write position never passes the read position, which lets the text shrink in place.
        if (*from != ' ' || previous != ' ') *to++ = *from;
        previous = *from;
    }
    *to = 0;
}

void CApp::SendSpeech(char* text, int32_t /*length*/, uint8_t mode) {
    CollapseSpaces(text);
    char speech[kMaxSpeechText];
    size_t length;
    if (mode == kSpeechModeEmote) {
        // Two characters fewer than the buffer holds, to leave room for both asterisks.
        length = strnlen(text, kMaxSpeechText - 2);
        speech[0] = '*';
        std::memcpy(speech + 1, text, length);
        speech[length + 1] = '*';
        length += 2;
    } else {
        length = strnlen(text, kMaxSpeechText);
        std::memcpy(speech, text, length);
    }
    uint8_t msg[kSpeechMsgBufferSize];
    // speech has no terminator, so the length must go with it.
    CProtocol::BuildMsgSpeechRequest(msg, speech, static_cast<uint16_t>(length), mode);
    if (connection) connection->SendMsg(msg);
}
