#pragma once
// The tutorial pictures: 24-bit TGA files, uncompressed or run-length compressed, read into a
// picture of 16-bit pixels whose size the caller has set.
#include <cstddef>
#include <cstdint>

class Bitmap16;

// Reads the file at path into the picture, which has the size the file must have. False
// without a message when the file is missing, of another size or cut short; false after
// "Invalid TGA file." when it is not a 24-bit true-colour TGA.
bool ReadTGA(const char* path, Bitmap16& bitmap);
// The same for a file's bytes in memory.
bool ReadTGAData(const uint8_t* data, size_t size, Bitmap16& bitmap);
