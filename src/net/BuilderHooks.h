#pragma once
// Where the builders and the answers that send reach parts that keep their own state. Each hook
// stands for the function or field named beside it; the defaults are safe until those parts
// plug their own in.
#include <cstdint>

struct BuilderHooks {
    // CConnection::SendMsg on the application's current connection. Default: that call, or
    // nothing while there is no connection.
    void (*sendMsg)(uint8_t* msg);
    // The target cursor's targetMode := 0. Default: nothing.
    void (*clearTargetMode)();
    // The application's friend lists: list 1 is the permit list, 2 the friends. Entries are
    // 0 to count - 1; a name is zero-terminated. Default: empty lists.
    int32_t (*friendCount)(uint8_t list);
    const char* (*friendName)(uint8_t list, int32_t index);
    uint32_t (*friendSerial)(uint8_t list, int32_t index);
};

extern BuilderHooks g_BuilderHooks;

// Every hook back to its default.
void ResetBuilderHooks();
