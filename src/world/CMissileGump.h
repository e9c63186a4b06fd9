#pragma once
// A graphic effect: art flying from a place or a mobile to another, art playing at a place or
// on a mobile, or lightning. The gump draws nothing itself; the gump manager ticks it once a
// frame, and its picture is drawn by the world: through its CMissileObj, which sits in the cell
// of the effect's tile, or, for an effect attached to a mobile, by the mobile's own drawing.
#include <cstdint>

#include "gump/CGump.h"

class CEffectSequence;
class CMissileObj;
class CMobile;

// One end of a flight: a mobile (its box centre and tile), or a tile.
struct EffectEnd {
    CMobile* object = nullptr;
    int16_t x = 0, y = 0, z = 0;
};

// Homing speeds above this many pixels per tick could step past the arrival window.
constexpr int32_t kMaxHomingStep = 48;
// The arrival window of a homing flight, in pixels each way from the target's box centre.
constexpr int32_t kHomingArrival = 24;

class CMissileGump : public CGump {
public:
    // The constructors leave the gump unlinked; the caller links it at top level.
    // Flying art (speed s): to a tile in (distance div (2s + 10)) steps, or homing at
    // (s + 3) * 2 pixels a tick; turned along its flight unless fixedDirection.
    static CMissileGump* NewFlight(uint16_t art, const EffectEnd& from, const EffectEnd& to,
                                   uint8_t speed, bool fixedDirection, bool explode);
    // Art playing at a tile for duration ticks (0: 256), a frame every 11 - speed ticks.
    static CMissileGump* NewStationary(int16_t x, int16_t y, int16_t z, uint16_t art, uint8_t speed,
                                       uint8_t duration, bool reverse, bool bounce);
    // The same on a mobile, drawn by the mobile and appended to its attached effects.
    static CMissileGump* NewAttached(CMobile& object, uint16_t art, uint8_t speed, uint8_t duration,
                                     bool reverse, bool bounce);
    // Six ticks of random gump arts 20000 to 20009 at the mobile's tile.
    static CMissileGump* NewLightning(CMobile& object);

    ~CMissileGump() override;

    void SaveUnder(const Rect&) override {}
    void RestoreUnder(const Rect&) override {}
    void Draw(const Rect&) override {}
    bool HitTest(int32_t, int32_t) override { return false; }
    void Tick() override;
    bool IsMissileGump() override { return true; }
    bool ClosesOnEscape() override { return false; }

    // The view scrolled: the flight keeps to its path in the world.
    void Shift(int32_t dx, int32_t dy);

    int16_t targetX = 0, targetY = 0, targetZ = 0;
    CMobile* targetObject = nullptr;
    CMissileObj* missileObj = nullptr;
    int32_t destX = 0, destY = 0;
    double stepX = 0, stepY = 0;
    double posX = 0, posY = 0;
    uint8_t angle = 0;
    uint8_t ticksLeft = 0;
    uint8_t frameDelay = 0;
    uint8_t delayCounter = 0;
    int32_t pixelsPerStep = 0;
    uint16_t firstArt = 0;
    uint16_t lastArt = 0;
    uint16_t currentArt = 0;
    uint32_t explode = 0;
    uint32_t reaim = 0;
    uint32_t stationary = 0;
    uint32_t reverse = 0;
    uint32_t bounce = 0;
    uint32_t animated = 0;
    uint32_t randomGumpArt = 0;
    CMissileGump* nextAttached = nullptr;
    CEffectSequence* sequence = nullptr;

private:
    CMissileGump();

    void SetUpArt(uint16_t art, bool oneFrame);
    void PlaceAt(int32_t screenX, int32_t screenY);
    void MakeMissileObj(int16_t x, int16_t y, int16_t z);
    void StartStationary(uint8_t speed, uint8_t duration, bool reverse, bool bounce);
    // The homing flight takes its target's tile and box centre again.
    void Reaim();
    // True when the flight has arrived (and the gump is gone).
    bool Fly();
    bool FlyHoming();
    void Arrive(int16_t z, uint16_t explosionArt, uint8_t duration);
    void StepFrame();
    // The frame of an animated art at its frame position.
    void TakeAnimatedFrame();
    void MoveMissileObj();
    void Refresh();
};

// The anchors of a tile (the bottom of the tile at its height) and of a mobile (its box centre),
// in back-buffer pixels.
void TileAnchor(int32_t x, int32_t y, int32_t z, int32_t& ax, int32_t& ay);
void ObjectAnchor(const CMobile& object, int32_t& ax, int32_t& ay);

// The mobile's attached effects (the mobile's chain, then nextAttached): the art size of one,
// and the drawing of all centred on (centreX, centreY) in world-screen pixels.
void AttachedEffectSize(const CMissileGump& effect, int32_t& width, int32_t& height);
void DrawAttachedEffects(const CMobile& mobile, const Rect& clip, int32_t centreX, int32_t centreY);
// Deletes the mobile's attached effects and every effect flying at it.
void DeleteEffectsOf(CMobile& mobile);
