#pragma once
// The allocator every object and buffer goes through. The tag names the allocating class and
// buffer for a reader of the code ("framedata for CBarkGump"); it is not kept.
#include <cstddef>

class CMemory {
public:
    // size bytes; when memory runs out the out-of-memory handler runs (it ends the program) and
    // a null pointer comes back only when no handler is installed or it returned.
    static void* Alloc(size_t size, const char* tag);
    static void Free(void* pointer, const char* tag);

    // Also the handler of a failed new.
    static void SetOutOfMemoryHandler(void (*handler)());
};
