// Typed speech of any bytes and any mode: the speech request must fit its 256-byte buffer, carry
// a length that matches its text, and end in the text's terminator.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "net/BuilderHooks.h"
#include "net/BuildLimits.h"
#include "net/MsgWriter.h"
#include "net/SendSpeech.h"
#include "shell/CApp.h"

namespace {

void CheckSpeechRequest(uint8_t* msg) {
    uint16_t length = GetMsgWriteCursor(msg);
    if (length < 9 || length > kSpeechMsgBufferSize) std::abort();
    if (msg[length - 1] != 0) std::abort();
    if (std::memchr(msg + 8, 0, length - 9) != nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (!g_App.Exists()) g_App.Construct();
    g_BuilderHooks.sendMsg = CheckSpeechRequest;

    // The first byte is the mode; the rest is the line, up to its first zero byte.
    std::vector<char> text(data + 1, data + size);
    text.push_back(0);
    SendSpeech(text.data(), static_cast<int32_t>(std::strlen(text.data())), data[0]);
    return 0;
}
