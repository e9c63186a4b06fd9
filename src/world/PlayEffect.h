#pragma once
// The server's graphic effects: what PlayEffect makes of each type (flights, lightning, art at
// a place, art on a mobile), and the four flights that the drag animation makes directly. Every
// effect made is linked at top level.
#include <cstdint>

class CMissileGump;
class CMobile;

// Tile positions are packed with x in the low 16 bits and y in the high ones.
struct EffectArgs {
    uint8_t type = 0;  // 0 flight, 1 lightning, 2 at the source place, 3 on the source mobile
    CMobile* source = nullptr;
    CMobile* target = nullptr;
    uint16_t art = 0;
    uint32_t sourceXY = 0;
    int32_t sourceZ = 0;
    uint32_t targetXY = 0;
    int32_t targetZ = 0;
    uint8_t speed = 0, duration = 0, reverse = 0, bounce = 0, fixedDirection = 0, explode = 0;
};

// Makes the effect of the arguments, linked at top level; null when the type makes nothing
// (lightning or an attached effect without a source mobile, an unknown type).
CMissileGump* CreateEffect(const EffectArgs& args);

// While an effect sequence is recorded the effect becomes one of its records instead.
void PlayEffect(uint8_t type, CMobile* source, CMobile* target, uint16_t art, uint32_t sourceXY,
                int32_t sourceZ, uint32_t targetXY, int32_t targetZ, uint8_t speed,
                uint8_t duration, uint8_t reverse, uint8_t bounce, uint8_t fixedDirection,
                uint8_t explode);

CMissileGump* CreateMissileLocToLoc(uint16_t art, uint32_t sourceXY, int32_t sourceZ,
                                    uint32_t targetXY, int32_t targetZ, uint8_t speed,
                                    uint8_t fixedDirection, uint8_t explode);
CMissileGump* CreateMissileLocToObj(uint16_t art, uint32_t sourceXY, int32_t sourceZ,
                                    CMobile& target, uint8_t speed, uint8_t fixedDirection,
                                    uint8_t explode);
CMissileGump* CreateMissileObjToLoc(uint16_t art, CMobile& source, uint32_t targetXY,
                                    int32_t targetZ, uint8_t speed, uint8_t fixedDirection,
                                    uint8_t explode);
CMissileGump* CreateMissileObjToObj(uint16_t art, CMobile& source, CMobile& target, uint8_t speed,
                                    uint8_t fixedDirection, uint8_t explode);
