#pragma once
// Rain and snow: up to 70 small particles, each a top-level dumb gump drawn over the world,
// that drift across the screen and are placed anew at a random point when their life runs out.
// Snow has gusts that push every flake sideways for a while.
#include <cstdint>

#include "gump/CDumbGump.h"
#include "gump/GumpRef.h"
#include "shell/Global.h"

constexpr int32_t kWeatherSlots = 70;

class CWeather {
public:
    enum Type : uint8_t { kNone = 0, kRain = 1, kSnow = 2, kKeep = 4 };

    CWeather() = default;
    // Deletes every particle.
    ~CWeather();
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    // The server's weather: starts rain or snow, changes the number of particles, or (type 0)
    // ends it.
    void Set(uint8_t newType, uint8_t newCount);
    // Once per game tick: moves every particle, places anew those whose life ran out, and
    // blows the gusts.
    void Update();
    // The view scrolled: every particle moves by (dx, dy).
    void Shift(int32_t dx, int32_t dy);

    // The particle of a slot; null when the slot is free.
    CDumbGump* Particle(int32_t slot) const { return particles[slot]; }
    // The number of slots occupied.
    int32_t ParticleCount() const;

    GumpRef<CDumbGump> particles[kWeatherSlots];
    uint8_t type = kNone;
    uint8_t count = 0;  // the particles there are after the last message
    uint32_t gust = 0;
    int32_t gustTick = 0;
    int32_t gustLength = 0;
    int32_t gustWind = 0;
    int32_t gustStep = 0;
    int32_t gustMax = 0;

private:
    // Adds one particle of the kind to the first free slot; nothing when the count asked for is
    // above 70 or no slot is free.
    void AddRainDrop(int32_t asked);
    void AddSnowFlake(int32_t asked);
    void Add(uint8_t kind, int32_t asked);
    void DeleteFirst();
    void DeleteAll();
    void Blow();
    void Move(CDumbGump& particle);
    void PlaceAnew(CDumbGump& particle);
    int32_t FreeSlot() const;
};

extern Global<CWeather> g_Weather;
