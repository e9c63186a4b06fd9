/*
 * Allocates a picture's zeroed pixels, multiplying in size_t against int overflow.
 */
#include "gump/Bitmap16.h"

Bitmap16::Bitmap16(uint16_t width, uint16_t height)
    : width(width), height(height), pixels_(new uint16_t[size_t{width} * height]()) {}
