// ReadTGAData over any bytes, with the picture size taken from the bytes' own header so that
// the pixels are decoded.
#include <cstddef>
#include <cstdint>

#include "gump/Bitmap16.h"
#include "platform/headless/Headless.h"
#include "shell/TgaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr uint16_t kLargest = 256;
    headless::Reset();  // drops the message boxes of earlier inputs
    uint16_t width = 1, height = 1;
    if (size >= 16) {
        width = static_cast<uint16_t>(data[12] | data[13] << 8);
        height = static_cast<uint16_t>(data[14] | data[15] << 8);
        if (width > kLargest || height > kLargest) width = height = 1;
    }
    Bitmap16 bitmap(width, height);
    ReadTGAData(data, size, bitmap);
    return 0;
}
