// Typed speech of any bytes and any mode: the speech request that goes on the wire must fit its
// 256-byte buffer, carry a length that matches its text, and end in the text's terminator.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "net/BuildLimits.h"
#include "net/CConnection.h"
#include "shell/CApp.h"

namespace {

// The connection keeps what is sent unscrambled in its send buffer.
void CheckSpeechRequest(const CConnection& connection) {
    const uint8_t* msg = connection.sendBuffer;
    const int32_t length = connection.sendFill;
    if (length < 9 || length > kSpeechMsgBufferSize) std::abort();
    if ((msg[1] << 8 | msg[2]) != length) std::abort();
    if (msg[length - 1] != 0) std::abort();
    if (std::memchr(msg + 8, 0, static_cast<size_t>(length - 9)) != nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (!g_App.Exists()) {
        g_App.Construct();
        g_App->connection = new CConnection;
    }
    CConnection& connection = *g_App->connection;
    connection.sendFill = 0;

    // The first byte is the mode; the rest is the line, up to its first zero byte.
    std::vector<char> text(data + 1, data + size);
    text.push_back(0);
    g_App->SendSpeech(text.data(), static_cast<int32_t>(std::strlen(text.data())), data[0]);
    CheckSpeechRequest(connection);
    return 0;
}
