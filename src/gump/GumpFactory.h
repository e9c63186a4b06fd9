#pragma once
// The gump ids that the gump factory opens windows by, and which of them show an object.
#include <cstdint>

// Gump ids with a meaning of their own to the factory.
constexpr int32_t kTextGumpId = 7;
constexpr int32_t kStatusGumpId = 8;
constexpr int32_t kPaperdollGumpId = 10;
constexpr int32_t kShopGumpId = 48;
constexpr int32_t kStackGumpId = 49;
constexpr int32_t kClientCfgGumpId = 5000;
constexpr int32_t kSmallRadarGumpId = 5010;
constexpr int32_t kLargeRadarGumpId = 5011;

// Windows that show an object: none is made without one (the server may ask by id alone).
bool NeedsOwner(int32_t id, bool isContainer);
