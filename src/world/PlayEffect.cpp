/*
 * Turns the arguments of a graphic effect into a CMissileGump linked at top level. PlayEffect
 * packs its arguments into an EffectArgs and offers them to RecordSequenceEffect first; if that
 * declines, CreateEffect picks the factory by type. The four CreateMissile functions skip both
 * steps and go straight to Flight, with Place and Object building the two ends.
 */
#include "world/PlayEffect.h"

#include "world/CEffectSequence.h"
#include "world/CMissileGump.h"
#include "world/CMobile.h"

namespace {

constexpr uint8_t kFlight = 0, kLightning = 1, kAtPlace = 2, kAttached = 3;

// Unpacks signed 16-bit coordinates: xy 0x00640032 gives x 50 and y 100, and a half of 0xFFFF
// becomes -1. Of z just the low 16 bits are kept.
EffectEnd Place(uint32_t xy, int32_t z) {
    EffectEnd end;
    end.x = static_cast<int16_t>(xy & 0xFFFF);
    end.y = static_cast<int16_t>(xy >> 16);
    end.z = static_cast<int16_t>(z);
    return end;
}

EffectEnd Object(CMobile& object) {
    EffectEnd end;
    end.object = &object;
    return end;
}

CMissileGump* Linked(CMissileGump* effect) {
    effect->AddToParent(nullptr);
    return effect;
}

CMissileGump* Flight(uint16_t art, const EffectEnd& from, const EffectEnd& to, uint8_t speed,
                     uint8_t fixedDirection, uint8_t explode) {
    return Linked(CMissileGump::NewFlight(art, from, to, speed, fixedDirection != 0, explode != 0));
}

}  // namespace

CMissileGump* CreateEffect(const EffectArgs& a) {
    switch (a.type) {
        case kFlight: {
            // Each end is chosen on its own, and a mobile wins over the packed place: with a
            // source but no target, the flight runs from the mobile to targetXY and targetZ.
            const EffectEnd from = a.source ? Object(*a.source) : Place(a.sourceXY, a.sourceZ);
            const EffectEnd to = a.target ? Object(*a.target) : Place(a.targetXY, a.targetZ);
            return Flight(a.art, from, to, a.speed, a.fixedDirection, a.explode);
        }
        case kLightning:
            return a.source ? Linked(CMissileGump::NewLightning(*a.source)) : nullptr;
        case kAtPlace: {
            // The place comes from the source coordinates even when a source mobile is given; the
            // target is not read.
            const EffectEnd at = Place(a.sourceXY, a.sourceZ);
            return Linked(CMissileGump::NewStationary(at.x, at.y, at.z, a.art, a.speed, a.duration,
                                                      a.reverse != 0, a.bounce != 0));
        }
        case kAttached:
            if (!a.source) return nullptr;
            return Linked(CMissileGump::NewAttached(*a.source, a.art, a.speed, a.duration,
                                                    a.reverse != 0, a.bounce != 0));
        default:
            return nullptr;
    }
}

void PlayEffect(uint8_t type, CMobile* source, CMobile* target, uint16_t art, uint32_t sourceXY,
                int32_t sourceZ, uint32_t targetXY, int32_t targetZ, uint8_t speed,
                uint8_t duration, uint8_t reverse, uint8_t bounce, uint8_t fixedDirection,
                uint8_t explode) {
    // Filled by position, so the order must match the fields of EffectArgs; two swapped uint8_t
    // values would still compile.
    const EffectArgs args{type,    source, target,   art,     sourceXY, sourceZ,        targetXY,
                          targetZ, speed,  duration, reverse, bounce,   fixedDirection, explode};
    // True means the effect was taken as a record, so nothing is made now.
    if (RecordSequenceEffect(args)) return;
    CreateEffect(args);
}

// Unlike PlayEffect, this and the three functions below do not ask RecordSequenceEffect, and they
// hand the flight back to the caller.
CMissileGump* CreateMissileLocToLoc(uint16_t art, uint32_t sourceXY, int32_t sourceZ,
                                    uint32_t targetXY, int32_t targetZ, uint8_t speed,
                                    uint8_t fixedDirection, uint8_t explode) {
    return Flight(art, Place(sourceXY, sourceZ), Place(targetXY, targetZ), speed, fixedDirection,
                  explode);
}

CMissileGump* CreateMissileLocToObj(uint16_t art, uint32_t sourceXY, int32_t sourceZ,
                                    CMobile& target, uint8_t speed, uint8_t fixedDirection,
                                    uint8_t explode) {
    return Flight(art, Place(sourceXY, sourceZ), Object(target), speed, fixedDirection, explode);
}

CMissileGump* CreateMissileObjToLoc(uint16_t art, CMobile& source, uint32_t targetXY,
                                    int32_t targetZ, uint8_t speed, uint8_t fixedDirection,
                                    uint8_t explode) {
    return Flight(art, Object(source), Place(targetXY, targetZ), speed, fixedDirection, explode);
}

CMissileGump* CreateMissileObjToObj(uint16_t art, CMobile& source, CMobile& target, uint8_t speed,
                                    uint8_t fixedDirection, uint8_t explode) {
    return Flight(art, Object(source), Object(target), speed, fixedDirection, explode);
}
