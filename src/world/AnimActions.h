#pragma once
// Which animation a body shows: the action from its state (standing, walking, running, riding,
// war mode, an action the server asked for), the frame, and the order in which a person's worn
// layers are drawn.
#include <cstdint>

class CItem;
class CMobile;

constexpr int32_t kLayerOrderLength = 25;
constexpr int32_t kHeldLayer = 1;
constexpr int32_t kSecondHandLayer = 2;

// Bodies drawn without a shadow: 21, 52, 150, 151, 221.
bool IsNoShadowBody(uint32_t body);
// Worn layers in draw order by direction & 7; the first is drawn before the body.
const uint8_t* LayerDrawOrder(uint32_t direction);
// Layers 3 and 4 under a robe (layer 24), 13 and 19 under layer 22.
bool IsLayerCovered(int32_t layer, CItem* const* layerSlots);
// The body whose frames a worn item uses (its tile data's animation number).
uint16_t ItemAnimation(const CItem& item);

struct AnimChoice {
    int32_t entry = 0;
    int32_t frame = 0;
    int32_t action = 0;
};

// The entry and frame to show of animation number b (a body, or a worn item's animation
// number) for the mobile: the resting choice from its state, or, while an action plays
// (frame not -1), the given action and frame.
AnimChoice ChooseAnimAction(uint32_t b, uint32_t direction, int32_t counter, int32_t frame,
                            int32_t action, bool running, const CMobile& mobile);

// The action and frame whose footsteps sound (the weapon lists left out); idle and a held
// light count only for the player.
AnimChoice ChooseFootstepAction(uint32_t body, int32_t counter, int32_t frame, int32_t action,
                                bool running, const CMobile& mobile);
