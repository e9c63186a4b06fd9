// Feeds arbitrary framed traffic to the dispatcher with every world, movement, character and
// speech handler plugged in, after the world has been entered: the world, the player and the
// gump manager are live, so the handlers meet each other's objects. The first byte chooses the
// size of the chunks in which the bytes arrive, and its lowest bit edit mode ("EditServer"
// set), in which the server's patches write the data files of the target's program folder.
#include <cstddef>
#include <cstdint>

#include "WorldMessagesState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    world_messages::EnterWorld(data[0] & 1);
    size_t chunk = data[0] >= 0xF0 ? kConnectionBufferSize : data[0] % 97u + 1u;
    world_messages::FeedMessages(data + 1, size - 1, chunk);
    world_messages::LeaveWorld();
    return 0;
}
