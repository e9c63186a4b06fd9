#pragma once
// A serial without bit 0x40000000: a person, monster or animal. Its worn items hang in 30 layer
// slots; the server's updates queue up to 4 steps that the movement plays one by one.
#include <cstdint>

#include "world/CContainer.h"

class CEffectSequence;
class CMissileGump;

constexpr int32_t kMaxQueuedSteps = 4;
constexpr int32_t kMobileHeight = 15;
constexpr int32_t kMaxAnimFrames = 64;
constexpr int32_t kMountLayer = 25;

struct MobileStep {
    int16_t x = 0, y = 0, z = 0;
    uint16_t graphic = 0;
    uint8_t direction = 0;  // 0x80 running
    uint8_t statusFlags = 0;
};

// The action being played (current frame, frame count, ...); frame count and current frame
// stay within the 64 frames an animation entry can hold.
struct AnimationState {
    uint16_t currentFrame = 0;
    uint16_t frameCount = 0;
    uint16_t action = 0;
    uint16_t delayCounter = 0;
    uint16_t delay = 0;
    uint16_t backward = 0;
    uint16_t pingPong = 0;
    uint16_t repeatCount = 0;
    uint16_t repetition = 0;

    void SetFrames(int32_t count, int32_t current);
};

class CMobile : public CContainer {
public:
    CMobile(uint32_t serial, uint16_t graphic, int8_t frameOffset);
    ~CMobile() override;

    // --- render object slots ---
    void Release() override { CRenderObj::Release(); }
    void Draw(const Rect& clip) override;
    void CalcScreenBox() override;
    void InsertIntoCell() override;
    void RemoveFromCell() override;
    void Invalidate() override;
    bool IsMobile() const override { return true; }
    bool IsCulled() const override;
    uint32_t GetTileFlags() const override { return 0; }

    // --- object operations ---
    bool IsMovable() const override { return false; }
    int32_t GetHeight() const override { return kMobileHeight; }
    uint32_t GetLightId() const override { return 1; }
    // A figurine by body; 0 for other bodies.
    uint32_t GetArtId() const override;

    // --- mobile operations ---
    virtual int32_t GetAnimFrame();
    virtual void FitZ();
    bool IsDead() const { return graphic == 402 || graphic == 403; }
    virtual void ChooseAnimation();

    // The worn item of a layer; null outside 0..29.
    CItem* LayerItem(int32_t layer) const;

    CMobile* nextMobile = nullptr;
    CMobile* prevMobile = nullptr;
    CItem* layers[kLayerCount] = {};
    int32_t stepFramesLeft = 0;
    int32_t animationCounter = 0;
    uint32_t running = 0;
    uint32_t idle = 0;
    uint32_t lastMoveTime = 0;
    uint32_t warMode = 0;
    MobileStep steps[kMaxQueuedSteps];
    int16_t previousX = 0, previousY = 0, previousZ = 0;
    int32_t stepCount = 0;
    int32_t stepOffsetX = 0, stepOffsetY = 0;
    int32_t drawnZ = 0;
    uint32_t dropping = 0;
    int32_t dropHeight = 0;
    uint32_t actionPlaying = 0;
    AnimationState animation;
    int32_t animationSlot = -1;
    CMissileGump* attachedEffects = nullptr;
    CEffectSequence* sequence = nullptr;
    uint32_t effectMarginX = 0, effectMarginY = 0;
    GumpRef<> tradeGump;
};
