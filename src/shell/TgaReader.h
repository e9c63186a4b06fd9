#pragma once
// The tutorial pictures: 24-bit TGA files, uncompressed or run-length compressed, read into a
// picture of 16-bit pixels whose size the caller has set.
#include <cstddef>
#include <cstdint>

// Reads the file at path into pixels (width x height, top row first). False without a message
// when the file is missing, of another size or cut short; false after "Invalid TGA file." when
// it is not a 24-bit true-colour TGA.
bool ReadTGA(const char* path, uint16_t width, uint16_t height, uint16_t* pixels);
// The same for a file's bytes in memory.
bool ReadTGAData(const uint8_t* data, size_t size, uint16_t width, uint16_t height,
                 uint16_t* pixels);
