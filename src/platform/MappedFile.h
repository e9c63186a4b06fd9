#pragma once
// Files seam, mappings: a whole file mapped read-only, or a file mapped read-write at a chosen
// size. The data-file layer maps every game data file and its disk cache through it; a few
// readers (course map, light table) map their files directly.
#include <cstdint>
#include <string>

namespace platform {

struct MappedFile {
    int handle = -1;          // the open file, -1 when none
    uint8_t* view = nullptr;  // the mapped bytes; not null for an open empty file
    uint64_t size = 0;        // bytes mapped
};

enum class MapStep { None, Open, Map };

struct MapResult {
    MapStep failed = MapStep::None;  // the step that failed, None on success
    int error = 0;                   // the system's error code of that step
    bool outOfMemory = false;        // the system reported a lack of memory
};

// Opens path for reading and maps all of it read-only. An empty file gives an empty view.
MapResult MapReadOnly(const std::string& path, MappedFile& file);

// Opens or creates path for reading and writing and maps size bytes of it; a shorter file is
// first grown to size with zero bytes whose disk space is reserved, so that writes through the
// view cannot fail later for lack of space.
MapResult MapReadWrite(const std::string& path, uint64_t size, MappedFile& file);

// Writes the view's changed pages to the file; false when the system refuses.
bool FlushMapped(const MappedFile& file);

// Unmaps the view and closes the file; nothing when file is not open.
void Unmap(MappedFile& file);

}  // namespace platform
