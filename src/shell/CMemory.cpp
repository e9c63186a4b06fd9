#include "shell/CMemory.h"

#include <cstdlib>
#include <new>

namespace {
void (*s_outOfMemoryHandler)() = nullptr;
}

void* CMemory::Alloc(size_t size, const char*) {
    // malloc(0) may give null, which is not a lack of memory.
    void* pointer = std::malloc(size ? size : 1);
    if (!pointer && s_outOfMemoryHandler) s_outOfMemoryHandler();
    return pointer;
}

void CMemory::Free(void* pointer, const char*) {
    std::free(pointer);
}

void CMemory::SetOutOfMemoryHandler(void (*handler)()) {
    s_outOfMemoryHandler = handler;
    std::set_new_handler(handler);
}
