/*
 * Adds to a mobile the walker's height fitting, the upkeep of g_Player and a personal light level.
 */
#include "world/CPlayer.h"

#include "shell/CApp.h"
#include "world/CWalker.h"
#include "world/WorldLight.h"

CPlayer::CPlayer(uint32_t newSerial, uint16_t newGraphic, int8_t newFrameOffset)
    : CMobile(newSerial, newGraphic, newFrameOffset) {}

void CPlayer::FitZ() {
    if (g_Walker.Exists())
        FitPlayerZ(*this, *g_Walker);
    else
        CMobile::FitZ();
}

CPlayer::~CPlayer() {
    if (g_Player == this) g_Player = nullptr;
}

void CPlayer::SetPersonalLight(int32_t level) {
    // Going from 5 to 8 passes on 3; while unplaced, the level is only stored.
    if (level != lightLevel && !unplaced) AdjustPersonalLight(level - lightLevel);
    lightLevel = level;
}
