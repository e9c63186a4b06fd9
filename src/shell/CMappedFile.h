#pragma once
// Memory-mapped files: a data file mapped whole and read-only, and a file mapped read-write at
// a fixed size (the disk cache). Failures show an "MMF Error" box and give a null view; a lack
// of memory ends the program through the application's out-of-memory handler.
#include <cstdint>
#include <string>

#include "platform/MappedFile.h"

class CMappedFile {
public:
    explicit CMappedFile(std::string path);
    ~CMappedFile();
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;

    // Maps the whole file; the view, or null when the path is empty or the file cannot be
    // mapped. The view stays valid until Close.
    const uint8_t* Open();
    // Copies length bytes at offset into destination; false (and nothing copied) when they do
    // not all lie inside the mapped file.
    bool Read(uint64_t offset, uint64_t length, void* destination) const;
    void Close();

    const uint8_t* View() const { return map_.view; }
    uint64_t Size() const { return map_.size; }
    const std::string& Path() const { return path_; }

private:
    platform::MappedFile map_;
    std::string path_;
};

class CMappedFileRW {
public:
    CMappedFileRW(std::string path, uint64_t size);
    // Flushes the view to the file before unmapping it.
    ~CMappedFileRW();
    CMappedFileRW(const CMappedFileRW&) = delete;
    CMappedFileRW& operator=(const CMappedFileRW&) = delete;

    // Opens or creates the file and maps size bytes of it writable (growing it with zeros);
    // the view, or null.
    uint8_t* Open();
    void Close();

    uint8_t* View() const { return map_.view; }
    uint64_t Size() const { return size_; }

private:
    platform::MappedFile map_;
    uint64_t size_;
    std::string path_;
};
