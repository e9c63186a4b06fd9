#pragma once
// The game server's messages of the demo's magic, built byte by byte in their wire layout: a
// graphic effect, a sound, a target request, a course map and its pins.
#include <cstdint>

#include "peer/WorldMessages.h"

struct PeerEffect {
    uint8_t type = 0;  // 0 flies from the source to the target
    uint32_t source = 0, target = 0;
    uint16_t art = 0;
    uint16_t sourceX = 0, sourceY = 0;
    int8_t sourceZ = 0;
    uint16_t targetX = 0, targetY = 0;
    int8_t targetZ = 0;
    uint8_t speed = 0, duration = 0;
    bool explode = false;
};
// MsgGraphicEffect (0x70), never reversed, bouncing or of a fixed direction.
PeerBytes GraphicEffectMsg(const PeerEffect& effect);
// MsgPlaySound (0x54) in mode 1: the sound once, at the place.
PeerBytes PlaySoundMsg(uint16_t sound, uint16_t x, uint16_t y, int8_t z);
// MsgTarget (0x6C) from the server: type 0 asks for an object, 1 for a place.
PeerBytes TargetRequestMsg(uint8_t type, uint32_t targetId);

struct PeerCourseMap {
    uint32_t serial;
    uint16_t art;
    uint16_t x1, y1, x2, y2;  // the world rectangle shown
    uint16_t width, height;   // the picture's size
};
// MsgOpenCourseMap (0x90).
PeerBytes OpenCourseMapMsg(const PeerCourseMap& map);
// MsgMapPlot (0x56): a pin command for the map item, with (x, y) on the map picture.
PeerBytes MapPlotMsg(uint32_t map, uint8_t command, uint8_t pin, uint16_t x, uint16_t y);
