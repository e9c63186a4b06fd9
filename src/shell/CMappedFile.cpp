/*
 * Wraps the platform's file mappings in two owning classes, one read-only and one read-write. Open
 * drops any earlier mapping, maps again and returns the view, or null after ReportFailure; a view
 * must therefore not be used after a second Open or the object's end.
 */
#include "shell/CMappedFile.h"

#include <cstring>
#include <utility>

#include "shell/CApp.h"
#include "shell/ErrorBox.h"

// A lack of memory goes to the out-of-memory handler; anything else is shown with the system's
// error code. kind is "mmf" or "mmf_wr".
static void ReportFailure(const platform::MapResult& result, const char* kind,
                          const std::string& path) {
    if (result.outOfMemory) OutOfMemoryHandler();
    std::string text = result.failed == platform::MapStep::Open
                           ? std::string("Failed to open ") + kind + " "
                           : std::string("Failed to create mapping for ") + kind + " ";
    text += path + ": Error " + std::to_string(result.error) + ".";
    ErrorBox(text.c_str(), "MMF Error", 0);
}

CMappedFile::CMappedFile(std::string path) : path_(std::move(path)) {}

CMappedFile::~CMappedFile() {
    Close();
}

const uint8_t* CMappedFile::Open() {
    Close();
    if (path_.empty()) return nullptr;
    platform::MapResult result = platform::MapReadOnly(path_, map_);
    if (result.failed != platform::MapStep::None) {
        ReportFailure(result, "mmf", path_);
        return nullptr;
    }
    return map_.view;
}

bool CMappedFile::Read(uint64_t offset, uint64_t length, void* destination) const {
    // Subtracting, where offset + length could wrap around, keeps huge values out. With size 100
    // and offset 90, 10 bytes remain: length 10 passes and 20 fails.
    if (offset > map_.size || length > map_.size - offset) return false;
    if (length > 0) std::memcpy(destination, map_.view + offset, length);
    return true;
}

void CMappedFile::Close() {
    platform::Unmap(map_);
}

CMappedFileRW::CMappedFileRW(std::string path, uint64_t size)
    : size_(size), path_(std::move(path)) {}

CMappedFileRW::~CMappedFileRW() {
    Close();
}

uint8_t* CMappedFileRW::Open() {
    Close();
    platform::MapResult result = platform::MapReadWrite(path_, size_, map_);
    if (result.failed != platform::MapStep::None) {
        ReportFailure(result, "mmf_wr", path_);
        return nullptr;
    }
    return map_.view;
}

void CMappedFileRW::Close() {
    // The flush needs the view, so it comes before the unmap. Open calls Close too, so both calls
    // also meet a map that holds nothing yet.
    platform::FlushMapped(map_);
    platform::Unmap(map_);
}
