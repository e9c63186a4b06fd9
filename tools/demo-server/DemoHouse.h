#pragma once
// The demo server's house placing: the deed in the backpack asks where a house like the demo's
// goes (the program shows it under the pointer), and the answer puts the house there when the
// ground allows, or says why not. The placed house stands for the rest of the session; its
// walls block the player's walk. The demo's own house is told of as the multi item it is.
#include <cstdint>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "peer/WorldMessages.h"

struct DemoSession;

// One connection's house.
struct HouseState {
    bool asked = false;  // the placement request is armed
    bool placed = false;
    int32_t x = 0, y = 0;
    int8_t z = 0;
    bool seen = false;     // the program holds the placed house
    bool seesOwn = false;  // the program holds the demo's own house
};

namespace demohouse {

inline constexpr uint32_t kPlacedHouseSerial = 0x40004001;
// The placement request's target id: the deed's own serial.
inline constexpr uint32_t kPlaceTargetId = demoworld::kDeedSerial;
// How far from the player, in tiles each way, a house may be placed.
inline constexpr int32_t kReach = 12;

// MsgMultiTarget (0x99): a place asked for, with the multi shown under the pointer at the
// offset given (the multi's own point under the pointer when 0).
PeerBytes MultiTargetMsg(uint32_t targetId, uint16_t multiId, uint16_t dx, uint16_t dy,
                         uint16_t dz);

// A double click on the deed while the player carries it: the placement is asked for. False
// for any other serial.
bool OnUse(DemoSession& s, uint32_t serial);
// MsgTarget (0x6C) from the program: true when it answers the placement request, which it
// then settles; false when it answers another request.
bool OnTargetAnswer(DemoSession& s, const PeerBytes& m,
                    const std::vector<demoworld::Mobile>& creatures);
// Whether the placed house blocks the tile for walking.
bool Blocks(const DemoSession& s, int32_t x, int32_t y);
// Tells the program of the demo's own house and the placed one when they have come within
// the range.
void Sight(DemoSession& s, int32_t range);

}  // namespace demohouse
