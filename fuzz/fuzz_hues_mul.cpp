// hues.mul as read at start, and the same bytes as the lines of a colour list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ingame/CHues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HueEntry entries[kHueCount];
    ReadHuesFile(data, size, entries);
    // A zero in the last byte means the name ends inside its array.
    for (const HueEntry& entry : entries)
        if (entry.name[sizeof entry.name - 1] != '\0') __builtin_trap();

    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    // With <= the empty line after a final newline is parsed too: "a\n" gives "a", then "" at
    // start 2, and start 3 ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Left unset here, so they are range-checked only after the parser accepts the line.
        int32_t r, g, b;
        if (ParseColourLine(line.c_str(), r, g, b) &&
            (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255))
            __builtin_trap();
        start = end + 1;
    }
    return 0;
}
