#pragma once
// The player's own mobile: one instance, made at start-up (g_Player points to it).
#include <cstdint>

#include "world/CMobile.h"

struct AttributePair {
    uint32_t current = 0;
    uint32_t maximum = 0;
};

class CPlayer : public CMobile {
public:
    CPlayer(uint32_t serial, uint16_t graphic, int8_t frameOffset);
    ~CPlayer() override;

    bool IsPlayer() const override { return true; }
    // The player's drawn height follows the walker's steps (and scrolls the view).
    void FitZ() override;
    bool IsCulled() const override { return CRenderObj::IsCulled(); }

    // The player's own light level: while placed, the global light level moves by the change.
    void SetPersonalLight(int32_t level);

    AttributePair attributes[3];
    uint32_t following = 0;
    uint32_t followedSerial = 0;
};
